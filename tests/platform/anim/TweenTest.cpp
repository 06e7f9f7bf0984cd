// Tweens: eases, landing, completion, chaining, dead targets and stale handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/anim/Tween.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

// Checks the ease functions on their own, then runs tweens on scene transforms and compares
// positions, callback counts and active counts after a known number of frames. Starting a tween
// only registers it; values change when a frame advances, at 60 frames to the second. Settings are
// chained on the returned handle before the first frame runs. Completion callbacks capture test
// locals by reference, so those locals must outlive the frames that may call them.
struct EaseCase {
    Ease ease;
    float u;
    float expected;
};

// Expected values follow from the formulas. OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InOutQuad
// at 0.75 is 1 - 2 * 0.25^2 = 0.875. OutBack overshoots: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 =
// 1.0876975. The rows with u = -1 and u = 2 show that u is clamped to 0..1.
TEST(TweenEaseTest, SamplePoints) {
    // clang-format off
    const EaseCase cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutQuad, -1, 0},
        {Ease::OutQuad, 2, 1},
    };
    // clang-format on
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.u), c.expected, 1e-6f) << "u = " << c.u;
    }
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                   Ease::OutBack}) {
        EXPECT_EQ(EaseValue(e, 0), 0);
        // The end is allowed a rounding error, so a tween can't rely on the ease alone to land
        // exactly on its target.
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6f);
    }
}

class TweenTest : public EngineTest {
protected:
    Transform* Make(const std::string& name, Vector3 pos = {}, Transform* parent = nullptr) {
        Transform* t = SceneObject::Create(name, parent)->GetTransform();
        // Set after the parent is attached, so pos is in the parent's space.
        t->LocalPosition(pos);
        return t;
    }
};

TEST_F(TweenTest, MoveFollowsTheEaseAndLandsExactlyThenCompletesOnce) {
    Transform* t = Make("t", {1, 1, 1});
    const Vector3 target(2.1f, -0.7f, 3.3f);
    int done = 0;
    TweenHandle h = Tween::Move(t, target, 0.5f).OnComplete([&] { ++done; });
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(t->Position(), Vector3(1, 1, 1)) << "nothing moves before the frame's tween phase";
    Frames(15);  // u = 0.5 with the default OutQuad: three quarters of the way
    Vector3 mid = t->Position();
    EXPECT_NEAR(mid.x, 1 + 1.1f * 0.75f, 1e-4f);
    EXPECT_NEAR(mid.y, 1 - 1.7f * 0.75f, 1e-4f);
    EXPECT_EQ(done, 0);
    // One frame short of the end, to catch a completion that comes too early.
    Frames(14);
    EXPECT_EQ(done, 0);
    Frames(1);  // 30 frames = 0.5 s
    EXPECT_EQ(done, 1);
    // Compared exactly: the landing must give the target itself, not an interpolated value that is
    // merely close.
    EXPECT_EQ(t->Position().x, target.x);
    EXPECT_EQ(t->Position().y, target.y);
    EXPECT_EQ(t->Position().z, target.z);
    EXPECT_FALSE(h.IsActive());
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LinearLocalMoveAndScaleUnderAParent) {
    Transform* parent = Make("parent", {10, 0, 0});
    parent->LocalScale({2, 2, 2});
    Transform* t = Make("child", {0, 0, 0}, parent);
    Tween::LocalMove(t, {0, 3, 0}, 1).SetEase(Ease::Linear);
    // Has no SetEase, so it keeps OutQuad and is three quarters done at half time: 1 + 0.15 * 0.75
    // = 1.1125.
    Tween::Scale(t, {1.15f, 1.15f, 1.15f}, 1);
    Frames(30);
    // Local y is 1.5 half way; the parent's scale of 2 makes that 3 in the world.
    EXPECT_NEAR(t->LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(t->Position().y, 3, 1e-4f) << "local values, scaled by the parent";
    EXPECT_NEAR(t->LocalScale().x, 1 + 0.15f * 0.75f, 1e-4f);
    Frames(30);
    EXPECT_EQ(t->LocalPosition().y, 3);
    EXPECT_EQ(t->LocalScale().z, 1.15f);
}

TEST_F(TweenTest, ATweenStartedOnCompletionStartsWhereTheFirstLanded) {
    Transform* t = Make("t");
    std::vector<std::string> order;
    Tween::Move(t, {4, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        order.push_back("first");
        // Started from inside the callback, after the first move has landed, so its start is read
        // as x = 4. A start read any earlier would show up as a drift in x later on.
        Tween::Move(t, {4, 8, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
            order.push_back("second");
        });
    });
    Frames(12);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(t->Position().x, 4);
    // Six of twelve frames puts y at 4, so the second tween neither skips nor repeats the frame it
    // was started in.
    Frames(6);  // half of the second
    EXPECT_NEAR(t->Position().x, 4, 1e-5f);
    EXPECT_NEAR(t->Position().y, 4, 1e-4f);
    Frames(6);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    Transform* t = Make("doomed");
    int done = 0;
    TweenHandle h = Tween::Move(t, {5, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    Frames(10);
    Objects::Destroy(t->GetSceneObject());
    // Well past the 20 frames the tween had left, so a callback that still ran would have been
    // counted by now.
    Frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheNextAdvanceEvenWhenPaused) {
    Transform* t = Make("t");
    int done = 0;
    // With the time scale at 0 no scaled time passes, so landing here can't depend on elapsed
    // time.
    Tween::Move(t, {1, 2, 3}, 0).OnComplete([&] { ++done; });
    Time::TimeScale(0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->Position().z, 3);
    Time::TimeScale(1);
    // After the warning it behaves like a zero duration and lands on the next frame.
    Tween::Move(t, {0, 0, 0}, -1);
    EXPECT_EQ(log.back().type, LogType::Warning) << "a negative duration is reported";
    Frames(1);
    EXPECT_EQ(t->Position().z, 0);
}

TEST_F(TweenTest, ScaledTimeAndDelay) {
    Transform* t = Make("t");
    Tween::Move(t, {6, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Time::TimeScale(0);
    // Longer than the 15-frame delay. The checks after it show that the delay stands still too
    // when time is stopped, not just the movement.
    Frames(30);
    EXPECT_EQ(t->Position().x, 0) << "a time scale of 0 holds tweens";
    Time::TimeScale(1);
    Frames(15);
    EXPECT_NEAR(t->Position().x, 0, 1e-4f) << "still in its delay";
    Frames(15);
    EXPECT_NEAR(t->Position().x, 3, 1e-3f) << "half way, counted from the end of the delay";
    Time::TimeScale(2);
    // 15 frames of movement were left, so the last step overshoots the end by one; the position
    // must still be exactly 6.
    Frames(8);  // 16 frames' worth
    EXPECT_EQ(t->Position().x, 6);
}

TEST_F(TweenTest, KillingStopsTweensWithOrWithoutCompleting) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    int doneA = 0, doneB = 0;
    TweenHandle ha = Tween::Move(a, {10, 0, 0}, 1).OnComplete([&] { ++doneA; });
    TweenHandle hb = Tween::Move(b, {10, 0, 0}, 1).OnComplete([&] { ++doneB; });
    Frames(10);
    // Kill without an argument leaves the target where it is, so this value has to survive the
    // frames below.
    float stopped = a->Position().x;
    ha.Kill();
    // Passing true puts the target at its end value and runs the callback. The 60 frames that
    // follow check that it isn't run a second time.
    hb.Kill(true);
    Frames(60);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(a->Position().x, stopped);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(b->Position().x, 10);

    // Two moves on one target both run (the later one wins each frame) until killed together.
    int done = 0;
    Tween::Move(a, {0, 5, 0}, 1).OnComplete([&] { ++done; });
    Tween::Move(a, {0, -5, 0}, 1).OnComplete([&] { ++done; });
    // A scale tween on the same target counts in ActiveCount and is killed with the moves, but it
    // has no callback, so done reaches 2 while Kill returns 3.
    Tween::Scale(a, {3, 3, 3}, 1);
    Frames(5);
    EXPECT_LT(a->Position().y, 0);
    EXPECT_EQ(Tween::ActiveCount(), 3);
    EXPECT_EQ(Tween::Kill(a, true), 3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(a->Position().y, -5) << "completed in creation order: the last one lands last";
    EXPECT_EQ(a->LocalScale().x, 3);
}

TEST_F(TweenTest, StaleHandlesAreInert) {
    Transform* t = Make("t");
    // Zero duration, so a single frame is enough to end it and leave its handle stale.
    TweenHandle old = Tween::Move(t, {1, 0, 0}, 0);
    Frames(1);
    ASSERT_FALSE(old.IsActive());
    int done = 0;
    TweenHandle fresh = Tween::Move(t, {2, 0, 0}, 0.5f);  // likely reuses the old slot
    // Calls on a stale handle can still be chained but have no effect. Adding 100 would make a run
    // of this callback stand out in the count below.
    old.OnComplete([&] { done += 100; }).SetEase(Ease::Linear);
    old.Kill();
    EXPECT_TRUE(fresh.IsActive()) << "an old handle never reaches a newer tween";
    fresh.OnComplete([&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(TweenHandle().IsActive());
    TweenHandle().Kill();  // a default handle is harmless
}

TEST_F(TweenTest, FailingCallbacksAreReportedAndOthersGoOn) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    // Created before the tween on b and due on the same frame, so b has to land even though this
    // callback has just thrown.
    Tween::Move(a, {1, 0, 0}, 0.1f).OnComplete([] { throw ContentError("callback failed"); });
    Tween::Move(b, {1, 0, 0}, 0.1f);
    Frames(6);
    EXPECT_EQ(b->Position().x, 1);
    ASSERT_EQ(Errors(), 1);
    // The trace names the callback as the place of the failure, since the exception itself never
    // reaches the test.
    EXPECT_NE(log.back().trace.find("tween OnComplete"), std::string::npos);
    // A null target is refused at the call itself, with an exception the caller can catch, instead
    // of being logged later during a frame.
    EXPECT_THROW(Tween::Move(nullptr, {}, 1), MissingReferenceError);
}

}  // namespace
