// Scalar math: rounding, wrapping, integer number theory, interpolation, powers and trigonometry.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "framework/math/M.h"
#include "platform/math/Vector2.h"

namespace {

// Feeds tables of named calls to M through two CheckAll overloads, one for float results and one
// for integers, so that a failing row prints the call that gave it. The calls run while a table is
// being built, before its first comparison, so one that crashes or never returns stops the test
// without printing a name. Float rows must match exactly unless they carry a tolerance. Yes-or-no
// results go into the integer tables as 1 and 0.
constexpr float kNaN = M::NaN;

// A row with three values leaves tol at 0 and so asks for an exact match; add a tolerance only
// where the result passes through rounding.
struct FCase {
    const char* what;
    float got;
    float want;
    float tol = 0;  // 0: exact (NaN equals NaN)
};

void CheckAll(const std::vector<FCase>& cases) {
    for (const FCase& c : cases) {
        // NaN is unequal even to itself, so an expected NaN needs its own test. An unexpected NaN
        // still fails in the branches below, as every comparison with it is false.
        if (std::isnan(c.want))
            EXPECT_TRUE(std::isnan(c.got)) << c.what << " gave " << c.got;
        else if (c.tol == 0)
            EXPECT_EQ(c.got, c.want) << c.what;
        else
            EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
    }
}

// The wide type takes int and bool results without narrowing, so INT_MIN and wrapped values are
// compared with their sign intact.
struct ICase {
    const char* what;
    long long got;
    long long want;
};

// The element type of the vector picks the overload, which is why the callers spell that type out.
void CheckAll(const std::vector<ICase>& cases) {
    for (const ICase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(M, RoundingHalvesToEvenAndConvertsWithoutUndefinedCasts) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Sgn is more than a sign
    // here: it rounds away from zero, so 0.3 gives 1 and 2.5 gives 3. BaseRound goes to the
    // nearest multiple of the base, and its third argument shifts that grid: base 5 with offset 1
    // has steps at 1, 6 and 11, so 7 gives 6.
    CheckAll(std::vector<FCase>{
        {"Round(2.5)", M::Round(2.5f), 2},
        {"Round(3.5)", M::Round(3.5f), 4},
        {"Round(-2.5)", M::Round(-2.5f), -2},
        {"Round(-3.5)", M::Round(-3.5f), -4},
        {"Round(2.4999)", M::Round(2.4999f), 2},
        // The largest float below 0.5: a float sum would round 0.99999997 up to 1.
        {"Round(0.49999997)", M::Round(0.49999997f), 0},
        {"Round(-0.6)", M::Round(-0.6f), -1},
        {"Round(inf)", M::Round(M::PosInf), M::PosInf},
        {"Round(NaN)", M::Round(kNaN), kNaN},
        {"Sgn(0.3)", M::Sgn(0.3f), 1},
        {"Sgn(-0.3)", M::Sgn(-0.3f), -1},
        {"Sgn(2.5)", M::Sgn(2.5f), 3},
        {"Sgn(0)", M::Sgn(0.0f), 0},
        {"Truncate(-2.5)", M::Truncate(-2.5f), -2},
        {"Truncate(2.5)", M::Truncate(2.5f), 2},
        {"BaseRound(7, 5)", M::BaseRound(7, 5), 5},
        {"BaseRound(8, 5)", M::BaseRound(8, 5), 10},
        {"BaseRound(7, 5, 1)", M::BaseRound(7, 5, 1), 6},
        {"BaseFloor(-1, 5)", M::BaseFloor(-1, 5), -5},
        {"BaseCeil(1, 5)", M::BaseCeil(1, 5), 5},
    });
    // The integer forms must agree with the float ones on ties. Casting a float that does not fit
    // in an int is undefined in C++, so 1e10, well above the limit of about 2.147e9, has to be
    // caught before the cast.
    CheckAll(std::vector<ICase>{
        {"RoundInt(2.5)", M::RoundInt(2.5f), 2},
        {"RoundInt(3.5)", M::RoundInt(3.5f), 4},
        {"RoundInt(-2.5)", M::RoundInt(-2.5f), -2},
        {"RoundInt(2.4999)", M::RoundInt(2.4999f), 2},
        {"RoundInt(0.49999997)", M::RoundInt(0.49999997f), 0},
        {"FloorInt(-0.5)", M::FloorInt(-0.5f), -1},
        {"CeilInt(0.1)", M::CeilInt(0.1f), 1},
        {"TruncateInt(-2.7)", M::TruncateInt(-2.7f), -2},
        {"SgnInt(-2.2)", M::SgnInt(-2.2f), -3},
        {"SgnInt(2.2)", M::SgnInt(2.2f), 3},
        // Outside the int range and NaN: defined, saturating results.
        {"RoundInt(NaN)", M::RoundInt(kNaN), 0},
        {"FloorInt(1e10)", M::FloorInt(1e10f), INT_MAX},
        {"CeilInt(-1e10)", M::CeilInt(-1e10f), INT_MIN},
        {"RoundInt(-inf)", M::RoundInt(M::NegInf), INT_MIN},
    });
}

TEST(M, WrappingMirrorsNegativeRangesAndFollowsIeeeForZero) {
    // The results fit x - n * floor(x / n). For Rep(10, -360) the floor of -0.028 is -1, which
    // gives 10 - 360 = -350; a length of 0 ends in NaN. PingPong runs up and back, so 3 on a
    // length of 2 has returned to 1. With two bounds it counts from the lower one: 5 in 2 to 4 is
    // 3 past the start, folds to 1 and gives 2 + 1 = 3.
    CheckAll(std::vector<FCase>{
        {"Rep(370, 360)", M::Rep(370, 360), 10},
        {"Rep(-10, 360)", M::Rep(-10, 360), 350},
        {"Rep(10, -360)", M::Rep(10, -360), -350},
        {"Rep(360, 360)", M::Rep(360, 360), 0},
        {"Rep(-1e-10, 360)", M::Rep(-1e-10f, 360), 360},  // rounding, kept inside [0, n]
        {"Rep(15, 0, 10)", M::Rep(15, 0, 10), 5},
        // A descending range wraps downwards: its top end is kept, its bottom end wraps.
        {"Rep(10, 10, 0)", M::Rep(10, 10, 0), 10},
        {"Rep(0, 10, 0)", M::Rep(0, 10, 0), 10},
        {"Rep(10, 0, 10)", M::Rep(10, 0, 10), 0},
        {"Rep(5, 0)", M::Rep(5, 0), kNaN},
        {"Rep(5, NaN)", M::Rep(5, kNaN), kNaN},
        {"PingPong(3, 2)", M::PingPong(3, 2), 1},
        {"PingPong(5, 2)", M::PingPong(5, 2), 1},
        {"PingPong(-1, 2)", M::PingPong(-1, 2), 1},
        {"PingPong(1, -2)", M::PingPong(1, -2), -1},
        {"PingPong(5, 2, 4)", M::PingPong(5, 2, 4), 3},
    });
    // An index just before the start lands on the last element and one just past the end on the
    // first. A count of 0 gives index 0, so callers must still check for an empty list themselves.
    CheckAll(std::vector<ICase>{
        {"RepIdx(-1, 4)", M::RepIdx(-1, 4), 3},
        {"RepIdx(4, 4)", M::RepIdx(4, 4), 0},
        {"RepIdx(9, 4)", M::RepIdx(9, 4), 1},
        {"RepIdx(3, 0)", M::RepIdx(3, 0), 0},  // NaN inside, a defined 0 outside
    });
}

// Overflowing results are expected to equal the true value modulo 2^32, read as a signed int, so
// callers get no sign that a result no longer fits.
TEST(M, IntegerFunctionsWrapInTwosComplement) {
    // Fibonacci(47) is 2971215073, and taking off 2^32 leaves -1323752223. LCM(65536, 65537) is
    // 2^32 + 65536, so 65536 remains. 34! holds 32 factors of two, so it and all larger factorials
    // wrap to 0. Fibonacci(INT_MAX) is only compared with itself: the row checks that the call
    // returns, not its value. Prime counts from 0, so Prime(99) is the hundredth prime, and an
    // index whose prime does not fit in an int gives 0.
    CheckAll(std::vector<ICase>{
        {"Fibonacci(0)", M::Fibonacci(0), 0},
        {"Fibonacci(1)", M::Fibonacci(1), 1},
        {"Fibonacci(10)", M::Fibonacci(10), 55},
        {"Fibonacci(-5)", M::Fibonacci(-5), -5},
        {"Fibonacci(46)", M::Fibonacci(46), 1836311903},
        {"Fibonacci(47)", M::Fibonacci(47), -1323752223},
        {"Fibonacci(100)", M::Fibonacci(100), -980107325},
        {"Fibonacci(1000000)", M::Fibonacci(1000000), 1884755131},
        {"Fibonacci(INT_MAX) terminates", M::Fibonacci(INT_MAX) == M::Fibonacci(INT_MAX), 1},
        {"GCD(12, 18)", M::GCD(12, 18), 6},
        {"GCD(7, 0)", M::GCD(7, 0), 7},
        {"GCD(0, 7)", M::GCD(0, 7), 7},
        {"GCD(0, 0)", M::GCD(0, 0), 0},
        {"GCD(INT_MIN, -1)", M::GCD(INT_MIN, -1), -1},
        {"LCM(4, 6)", M::LCM(4, 6), 12},
        {"LCM(0, 5)", M::LCM(0, 5), 0},
        {"LCM(65536, 65537) wraps", M::LCM(65536, 65537), 65536},
        {"LCM(INT_MIN, -1)", M::LCM(INT_MIN, -1), INT_MIN},
        {"Factorial(0)", M::Factorial(0), 1},
        {"Factorial(-3)", M::Factorial(-3), 1},
        {"Factorial(5)", M::Factorial(5), 120},
        {"Factorial(12)", M::Factorial(12), 479001600},
        {"Factorial(13)", M::Factorial(13), 1932053504},
        {"Factorial(20)", M::Factorial(20), -2102132736},
        {"Factorial(34)", M::Factorial(34), 0},
        {"Factorial(INT_MAX)", M::Factorial(INT_MAX), 0},
        {"IsPrime(1)", M::IsPrime(1), 0},
        {"IsPrime(2)", M::IsPrime(2), 1},
        {"IsPrime(3)", M::IsPrime(3), 1},
        {"IsPrime(4)", M::IsPrime(4), 0},
        {"IsPrime(5)", M::IsPrime(5), 1},
        {"IsPrime(9)", M::IsPrime(9), 0},
        {"IsPrime(25)", M::IsPrime(25), 0},
        {"IsPrime(97)", M::IsPrime(97), 1},
        {"IsPrime(-7)", M::IsPrime(-7), 0},
        {"IsPrime(2147483647)", M::IsPrime(2147483647), 1},
        {"IsPrime(2147483646)", M::IsPrime(2147483646), 0},
        {"Prime(-1)", M::Prime(-1), 2},
        {"Prime(0)", M::Prime(0), 2},
        {"Prime(1)", M::Prime(1), 3},
        {"Prime(2)", M::Prime(2), 5},
        {"Prime(4)", M::Prime(4), 11},
        {"Prime(99)", M::Prime(99), 541},
        {"Prime(beyond 32 bits)", M::Prime(105097565), 0},
    });
    // These come back as floats. The exact match on 12! is sound because 479001600 is 2^10 *
    // 467775, which a float holds without rounding.
    CheckAll(std::vector<FCase>{
        {"Permutation(5, 2)", M::Permutation(5, 2), 20},
        {"Permutation(12, 12)", M::Permutation(12, 12), 479001600},
        {"Combination(5, 2)", M::Combination(5, 2), 10},
        {"Combination(10, 3)", M::Combination(10, 3), 120},
    });
}

TEST(M, QuadraticEquationRootsAndDegenerateCases) {
    // The larger root comes first: x^2 - 3x + 2 gives 2 and then 1. A double root is returned
    // twice, and a missing one is NaN. With a = 0.0005 the true roots are near 1.999 and -4002, so
    // the expected 2 and NaN hold only if the equation is solved as 2x - 4 = 0.
    struct Case {
        float a, b, c;
        Vector2 want;
    } cases[] = {
        {1, -3, 2, {2, 1}},      {0.0005f, 2, -4, {2, kNaN}},  // a treated as 0: linear
        {1, 0, 1, {kNaN, kNaN}},                               // no real root
        {0, 0, 5, {kNaN, kNaN}}, {2, 4, 2, {-1, -1}},
    };
    for (const Case& c : cases) {
        Vector2 r = M::QuadraticEquation(c.a, c.b, c.c);
        // A NaN root is matched by the isnan branch of CheckAll, whatever the tolerance.
        CheckAll(std::vector<FCase>{{"first root", r.x, c.want.x, 1e-6f},
                                    {"second root", r.y, c.want.y, 1e-6f}});
    }
}

TEST(M, ComparisonsClampsAndInterpolation) {
    // The repeated 1 puts a tie in the minimum. The forty values are all equal, so any blend whose
    // weights add up to 1 must return 7, however many rounds it takes.
    const std::vector<float> empty, three{3, 1, 1}, forty(40, 7.0f);
    // Move stops at its target, so 9 towards 10 by 3 gives 10. The Unc forms skip the clamp: the
    // smooth curve 3t^2 - 2t^3 at t = 2 is -4, hence -40. DegLerp blends neighbours until one
    // value is left: at 0.25, [0, 10, 0] becomes [2.5, 7.5] and then 3.75. Reversed ranges clamp
    // by direction, so 25 lies before the start of 20 to 10 and gives the first value. SinLerp
    // peaks halfway, Sinerp at the end.
    CheckAll(std::vector<FCase>{
        {"Near(5, 0, 10): a tie yields b", M::Near(5, 0, 10), 10},
        {"Near(4, 0, 10)", M::Near(4, 0, 10), 0},
        {"Move(0, 10, 3)", M::Move(0, 10, 3), 3},
        {"Move(0, -10, 3)", M::Move(0, -10, 3), -3},
        {"Move(9, 10, 3)", M::Move(9, 10, 3), 10},
        {"Remap(5, 0, 10, 100, 200)", M::Remap(5, 0, 10, 100, 200), 150},
        {"Min([])", M::Min(empty), 0},
        {"Max([])", M::Max(empty), 0},
        {"Min([3, 1, 1])", M::Min(three), 1},
        {"Max([3, 1, 1])", M::Max(three), 3},
        {"Clamp(1.5, 0, 1) mixes float and int", M::Clamp(1.5f, 0, 1), 1},
        {"Clamp(-2)", M::Clamp(-2.0f), -1},
        {"ClampN(5, 3)", M::ClampN(5, 3), 3},
        {"Clamp01(NaN)", M::Clamp01(kNaN), kNaN},
        {"Lerp(0, 10, 2)", M::Lerp(0, 10, 2), 10},
        {"Lerp(0, 10, -1)", M::Lerp(0, 10, -1), 0},
        {"UncLerp(0, 10, 2)", M::UncLerp(0, 10, 2), 20},
        {"InvLerp(0, 10, -5)", M::InvLerp(0, 10, -5), 0},
        {"InvLerp(10, 0, -5)", M::InvLerp(10, 0, -5), 1},
        {"InvLerp(10, 0, 15)", M::InvLerp(10, 0, 15), 0},
        {"InvLerp(0, 10, 5)", M::InvLerp(0, 10, 5), 0.5f},
        {"InvUncLerp(1, 1, 1)", M::InvUncLerp(1, 1, 1), kNaN},
        {"SmoothStep(0, 10, 0.5)", M::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep(0, 10, 0.25)", M::SmoothStep(0, 10, 0.25f), 1.5625f},
        {"SmoothStep(0, 10, 3)", M::SmoothStep(0, 10, 3), 10},
        {"UncSmoothStep(0, 10, 2)", M::UncSmoothStep(0, 10, 2), -40},
        {"SuperLerp(0, 10, 0, 2, 1)", M::SuperLerp(0, 10, 0, 2, 1), 5},
        {"SuperLerp(0, 10, 20, 10, 25): reversed range", M::SuperLerp(0, 10, 20, 10, 25), 0},
        {"UncSuperLerp(0, 10, 0, 2, 4)", M::UncSuperLerp(0, 10, 0, 2, 4), 20},
        {"DegLerp(0.5, [0, 10])", M::DegLerp(0.5f, std::vector<float>{0, 10}), 5},
        {"DegLerp(0.5, [0, 10, 0])", M::DegLerp(0.5f, std::vector<float>{0, 10, 0}), 5},
        {"DegLerp(0.25, [0, 10, 0])", M::DegLerp(0.25f, std::vector<float>{0, 10, 0}), 3.75f},
        {"DegLerp(2, [0, 10])", M::DegLerp(2, std::vector<float>{0, 10}), 10},
        {"DegLerp(t, [])", M::DegLerp(0.5f, empty), 0},
        {"DegLerp over 40 values", M::DegLerp(0.3f, forty), 7, 1e-5f},
        {"Sinerp(0, 10, 1)", M::Sinerp(0, 10, 1), 10, 1e-5f},
        {"SinLerp(0, 10, 0.5)", M::SinLerp(0, 10, 0.5f), 10, 1e-5f},
        {"Coserp(0, 10, 0)", M::Coserp(0, 10, 0), 0},
        {"Coserp(0, 10, 1)", M::Coserp(0, 10, 1), 10, 1e-5f},
        {"Berp(0, 1, 0)", M::Berp(0, 1, 0), 0},
        {"Berp(0, 1, 1)", M::Berp(0, 1, 1), 1},
        {"Berp(0, 1, 5): clamped", M::Berp(0, 1, 5), 1},
        {"Bounce(0, 1, 1)", M::Bounce(0, 1, 1), 0},
    });
    // A purely relative tolerance would shrink to nothing around 0, so Apx has a tiny absolute
    // floor that 1e-45 passes and 1e-40 does not. IsBet takes its bounds in either order. ClampIdx
    // stops at the last index, count - 1, so 5 in a list of 3 gives 2.
    CheckAll(std::vector<ICase>{
        {"Apx(1, 1 + 1e-7)", M::Apx(1, 1 + 1e-7f), 1},
        {"Apx(0, 1e-45): absolute floor", M::Apx(0, 1e-45f), 1},
        {"Apx(0, 1e-40)", M::Apx(0, 1e-40f), 0},
        {"Apx(1, 1.1, 0.2)", M::Apx(1, 1.1f, 0.2f), 1},
        {"IsZero(-0.1, 0.1)", M::IsZero(-0.1f, 0.1f), 1},
        {"IsBet(5, 10, 0)", M::IsBet(5, 10, 0), 1},
        {"IsBet(11, 10, 0)", M::IsBet(11, 10, 0), 0},
        {"Clamp(5, 0, 3) on ints", M::Clamp(5, 0, 3), 3},
        {"Min(2, 7)", M::Min(2, 7), 2},
        {"Abs(INT_MIN) wraps", M::Abs(INT_MIN), INT_MIN},
        {"ClampIdx(5, 3)", M::ClampIdx(5, 3), 2},
        {"ClampIdx(-1, 3)", M::ClampIdx(-1, 3), 0},
    });
    // A float bound makes the whole call float.
    EXPECT_EQ(M::Max(1, 2.5f), 2.5f);
}

TEST(M, PowersRootsLogarithmsAndUnits) {
    // Angles are in degrees both ways, so Sin(90) is 1 and Asin(1) is 90; RadAtan2 is the one row
    // in radians. A negative base keeps its sign for an odd root, but an even root has no real
    // value and gives NaN. A logarithm to base 1 would divide by ln 1 = 0, and the result must be
    // NaN, not infinity. Epsilon is the smallest positive float, not the gap next to 1, so it is
    // no use as a general tolerance.
    CheckAll(std::vector<FCase>{
        {"Cbrt(-27)", M::Cbrt(-27), -3, 1e-5f},
        {"Cbrt(8)", M::Cbrt(8), 2, 1e-5f},
        {"NthRoot(-32, 5)", M::NthRoot(-32, 5), -2, 1e-5f},
        {"NthRoot(-16, 4)", M::NthRoot(-16, 4), kNaN},
        {"NthRoot(-8, -3): only positive odd n keep the sign", M::NthRoot(-8, -3), kNaN},
        {"NthRoot(81, 4)", M::NthRoot(81, 4), 3, 1e-5f},
        {"Log(8, 2)", M::Log(8, 2), 3, 1e-6f},
        {"Log(5, 1)", M::Log(5, 1), kNaN},
        {"Lb(1024)", M::Lb(1024), 10, 1e-6f},
        {"Lg(1000)", M::Lg(1000), 3, 1e-6f},
        {"Ln(e)", M::Ln(M::e), 1, 1e-6f},
        {"Pow10(3)", M::Pow10(3), 1000},
        {"Pow2(-1)", M::Pow2(-1), 0.5f},
        {"PowNeg1(3)", M::PowNeg1(3), -1},
        {"PowNeg1(0.5)", M::PowNeg1(0.5f), kNaN},
        {"Cf(100)", M::Cf(100), 212},
        {"Fc(32)", M::Fc(32), 0},
        {"Kf(273.15)", M::Kf(273.15f), 32, 1e-4f},
        {"Fk(32)", M::Fk(32), 273.15f},
        {"Sin(90)", M::Sin(90), 1, 1e-6f},
        {"Cos(180)", M::Cos(180), -1, 1e-6f},
        {"Tan(45)", M::Tan(45), 1, 1e-6f},
        {"Csc(90)", M::Csc(90), 1, 1e-6f},
        {"Asin(1)", M::Asin(1), 90, 1e-4f},
        {"Acot(1)", M::Acot(1), 45, 1e-4f},
        {"Asec(2)", M::Asec(2), 60, 1e-4f},
        {"Atan2(1, 1)", M::Atan2(1, 1), 45, 1e-4f},
        {"RadAtan2(1, -1)", M::RadAtan2(1, -1), 3 * M::PI / 4, 1e-6f},
        {"Epsilon", M::Epsilon, 1.401298e-45f},
    });
    // The power above INT_MAX is 2^31, which wraps to INT_MIN. CloPow2 picks the smaller distance:
    // 5 is 1 from 4 and 3 from 8, while 6 is 2 from both and goes up. Inputs of 0 for NxtPow2 and
    // -3 for CloPow2 give 1, the smallest whole power.
    CheckAll(std::vector<ICase>{
        {"IsPow2(64)", M::IsPow2(64), 1},
        {"IsPow2(0)", M::IsPow2(0), 0},
        {"IsPow2(-8)", M::IsPow2(-8), 0},
        {"IsPow2(6.9): truncated", M::IsPow2(6.9f), 0},
        {"IsPow2(8.9): truncated", M::IsPow2(8.9f), 1},
        {"NxtPow2(5)", M::NxtPow2(5), 8},
        {"NxtPow2(8)", M::NxtPow2(8), 8},
        {"NxtPow2(0)", M::NxtPow2(0), 1},
        {"NxtPow2(INT_MAX) wraps", M::NxtPow2(INT_MAX), INT_MIN},
        {"CloPow2(5)", M::CloPow2(5), 4},
        {"CloPow2(7)", M::CloPow2(7), 8},
        {"CloPow2(6): a tie goes up", M::CloPow2(6), 8},
        {"CloPow2(-3)", M::CloPow2(-3), 1},
    });
}

}  // namespace
