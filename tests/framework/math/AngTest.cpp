// Angles on a circle: shortest turns, directed wraps, arcs, clamps and headings.
#include <gtest/gtest.h>

#include "framework/math/Ang.h"

namespace {

// Checks angle helpers, in degrees, through tables of labelled calls and expected results, so a
// failure names the call that broke. The first table covers signed turns and wrapping, the second
// arc membership and clamping, and the last test the change between maths angles and yaw. Turns
// are signed, and an exact half turn counts as +180 whichever way it is written.
TEST(Ang, TurnsStepsAndWraps) {
    // Results continue from the start angle: 350 plus half of the 20 degree turn is 360, not 0.
    // With false the turn runs downwards, so 0 to 90 becomes 0 to -270, and its middle is -135.
    struct Case {
        const char* what;
        float got, want;
    } cases[] = {
        {"Dis(350, 10)", Ang::Dis(350, 10), 20},
        {"Dis(10, 350)", Ang::Dis(10, 350), -20},
        {"Dis(0, 180)", Ang::Dis(0, 180), 180},
        {"Dis(0, -180)", Ang::Dis(0, -180), 180},
        {"Dis(0, 720)", Ang::Dis(0, 720), 0},
        {"Move(350, 10, 5)", Ang::Move(350, 10, 5), 355},
        {"Move(350, 10, 30)", Ang::Move(350, 10, 30), 10},
        {"Move(10, 350, 5)", Ang::Move(10, 350, 5), 5},
        {"Lerp(350, 10, 0.5): not wrapped", Ang::Lerp(350, 10, 0.5f), 360},
        {"Lerp(350, 10, 2): t clamped", Ang::Lerp(350, 10, 2), 370},
        {"Rep(-30)", Ang::Rep(-30), 330},
        {"Rep(30, 0, false)", Ang::Rep(30, 0, false), -330},
        {"Rep(30, 100)", Ang::Rep(30, 100), 390},
        {"Lerp(0, 90, 0.5, false): the long way", Ang::Lerp(0, 90, 0.5f, false), -135},
        {"Move(0, 90, 10, false)", Ang::Move(0, 90, 10, false), -10},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
}

// With a direction flag, membership depends on which way the shorter arc runs, so swapping the
// ends can change the answer at an end point. IsNear tests the side, not the distance: 190 is
// reached from 0 by a turn of -170, so it passes only with false.
TEST(Ang, ArcTestsAndClampFollowTheShorterArc) {
    struct Case {
        const char* what;
        bool got, want;
    } cases[] = {
        {"10 on [0, 20] cw", Ang::IsBet(10, 0, 20, true), true},
        {"end point 0, arc runs cw", Ang::IsBet(0, 0, 20, true), true},
        {"200 on [0, 20] cw", Ang::IsBet(200, 0, 20, true), false},
        {"10 on [20, 0] cw", Ang::IsBet(10, 20, 0, true), true},
        {"end point 20, arc runs against cw", Ang::IsBet(20, 20, 0, true), false},
        {"370 wraps onto [0, 20]", Ang::IsBet(370, 0, 20, true), true},
        {"half turn: 90 is on the cw half", Ang::IsBet(90, 0, 180, true), false},
        {"half turn: 270 is on the other half", Ang::IsBet(270, 0, 180, true), true},
        {"undirected 10 on [350, 20]", Ang::IsBet(10, 350, 20), true},
        {"undirected 180 on [350, 20]", Ang::IsBet(180, 350, 20), false},
        {"undirected end point", Ang::IsBet(20, 350, 20), true},
        {"IsNear(0, 170)", Ang::IsNear(0, 170), true},
        {"IsNear(0, 190)", Ang::IsNear(0, 190), false},
        {"IsNear(0, 190, false)", Ang::IsNear(0, 190, false), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    // The ends may come in either order. The value is first wrapped upwards from the arc's start
    // and then capped: -1 becomes 359 and drops to 90, while on 350..20, which spans 350..380, 5
    // becomes 365.
    struct CCase {
        float f, a, b, want;
    } clamps[] = {
        {-1, 0, 90, 90},  // just below the arc comes back as its upper end
        {45, 0, 90, 45},    {45, 90, 0, 45},   {100, 0, 90, 90},
        {350, 0, 90, 90},   {5, 350, 20, 365},  // the result lies in [lo, lo + 360]
        {-5, 350, 20, 355},
    };
    for (const CCase& c : clamps)
        EXPECT_FLOAT_EQ(Ang::Clamp(c.f, c.a, c.b), c.want) << c.f << " on " << c.a << ".." << c.b;
}

// A heading is 90 minus the maths angle, wrapped into [0, 360), so 180 gives -90 and then 270.
// LookDown works on x and z and ignores height; LookForward works on x and y.
TEST(Ang, HeadingsTurnMathAnglesIntoYaw) {
    EXPECT_FLOAT_EQ(Ang::HeadingOrMath(0, true), 90);
    EXPECT_FLOAT_EQ(Ang::HeadingOrMath(90, true), 0);
    EXPECT_FLOAT_EQ(Ang::HeadingOrMath(-90, false), 270);
    EXPECT_FLOAT_EQ(Ang::HeadingOrMath(180, true), 270);
    Vector3 o(1, 1, 1);
    EXPECT_FLOAT_EQ(Ang::LookDown(o, Vector3(1, 5, 2)), 0) << "+z is yaw 0";
    EXPECT_FLOAT_EQ(Ang::LookDown(o, Vector3(2, 1, 1)), 90) << "+x is yaw 90";
    EXPECT_FLOAT_EQ(Ang::LookDown(o, Vector3(2, 1, 1), false), 0);
    EXPECT_FLOAT_EQ(Ang::LookForward(o, Vector3(1, 2, 1), false), 90);
    EXPECT_FLOAT_EQ(Ang::LookForward(o, Vector3(0, 1, 1)), 270);
    Vector3 p = Ang::V3(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, 2);
}

}  // namespace
