// Animation curves: Hermite segments against hand-worked values, key bookkeeping, edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/anim/KeyCurve.h"
#include "platform/base/Errors.h"

namespace {

// Checks KeyCurve in two ways: a table of curves evaluated at one time each against values worked
// by hand, and a series of edits to one key list, where each step relies on the keys the step
// before it left. The infinity here serves as a tangent, which turns a segment into a step that
// holds its first value.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
    std::string name;
    KeyCurve curve;
    float t;
    float expected;
};

TEST(CurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // Keys (0, 0) leaving with slope 2 and (2, 1) arriving with slope -1. With s = t / 2 and the
    // Hermite basis h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 -
    // s^2:
    //   t = 1:   s = 0.5:  0.125 * 2 * 2 + 0.5 * 1 + (-0.125) * 2 * (-1)          = 1.25
    //   t = 0.5: s = 0.25: 0.140625 * 2 * 2 + 0.15625 * 1 + (-0.046875) * 2 * (-1) = 0.8125
    const KeyCurve bent{Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)};
    // Keys given without tangents are flat, so half way down the second segment is exactly 0.5.
    const KeyCurve hill{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)};
    // Two keys share time 1: just before it the first one's 0 holds, and from exactly 1 on the
    // second one's 5 counts.
    const KeyCurve jump{Keyframe(0, 0), Keyframe(1, 0), Keyframe(1, 5), Keyframe(2, 5)};
    // clang-format off
    const Sample samples[] = {
        {"bent middle", bent, 1, 1.25f},
        {"bent quarter", bent, 0.5f, 0.8125f},
        {"bent at first key", bent, 0, 0},
        {"bent at last key", bent, 2, 1},
        {"held before the first key", bent, -3, 0},
        {"held after the last key", bent, 9, 1},
        {"fade at half way", KeyCurve::EaseInOut(0, 1, 1, 0), 0.5f, 0.5f},
        {"fade at a quarter (h00)", KeyCurve::EaseInOut(0, 1, 1, 0), 0.25f, 0.84375f},
        {"ease over a shifted span", KeyCurve::EaseInOut(2, 10, 4, 20), 3, 15},
        {"linear is a straight line", KeyCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"linear later", KeyCurve::Linear(0, 0, 2, 4), 1.5f, 3},
        {"constant", KeyCurve::Constant(0, 1, 3), 0.5f, 3},
        {"second segment picked", hill, 1.5f, 0.5f},
        {"middle key exact", hill, 1, 1},
        {"just before an equal-time pair", jump, 0.999f, 0},
        {"equal-time pair jumps", jump, 1, 5},
        {"after the jump", jump, 1.5f, 5},
        {"infinite tangent steps", KeyCurve{Keyframe(0, 2, 0, kInf), Keyframe(1, 7)}, 0.99f, 2},
        {"one key is constant", KeyCurve{Keyframe(5, 4)}, -100, 4},
        {"no keys is zero", KeyCurve{}, 3, 0},
        {"degenerate ease is one key", KeyCurve::EaseInOut(1, 3, 1, 8), 0, 8},
    };
    // clang-format on
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        // For the fade at a quarter just h00 contributes, as both slopes and the end value are 0:
        // 2 * 0.015625 - 3 * 0.0625 + 1 = 0.84375.
        EXPECT_NEAR(s.curve.Evaluate(s.t), s.expected, 1e-5f);
    }
    // Kept out of the table because a NaN fails EXPECT_NEAR whatever the expected value.
    EXPECT_TRUE(std::isnan(bent.Evaluate(NAN)));
}

TEST(CurveTest, KeysStaySortedAndBadIndicesAreRefused) {
    KeyCurve c;
    // AddKey returns the index the key lands on: time 2 takes 0, time 0 goes in front of it at 0,
    // and time 1 fits between them at 1.
    EXPECT_EQ(c.AddKey(2, 20), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1) << "a second key at the same time is refused";
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c[1].value, 10);
    // Times 0, 1, 2 become 1, 2, 3, and the result is the key's new index.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2) << "moved past the others";
    EXPECT_EQ(c[0].time, 1);
    EXPECT_NEAR(c.Evaluate(2.5f), 25, 1e-4f) << "flat keys 20 and 30 meet half way";
    c.RemoveKey(0);
    EXPECT_EQ(c.Length(), 2);
    // Two keys are left, so 2 is the first index past the end.
    EXPECT_THROW(c.RemoveKey(2), IndexOutOfRangeError);
    EXPECT_THROW(c.MoveKey(-1, Keyframe()), IndexOutOfRangeError);
    EXPECT_THROW(c[7], IndexOutOfRangeError);
    KeyCurve unsorted{Keyframe(3, 1), Keyframe(1, 0)};
    EXPECT_EQ(unsorted[0].time, 1) << "constructor sorts";
}

}  // namespace
