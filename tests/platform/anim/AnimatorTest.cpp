// Animator: states and their normalised time, cross-fades, parameters, transitions, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/InternedName.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// Runs an Animator frame by frame on a headless engine and compares its state, normalised time and
// blend weight with values worked out from 60 frames a second. SetUp builds three states whose
// updates append to a shared list, so a test sees the order and weight of the updates as well as
// the animator's own answers. Time moves on with Frames(), so a check placed right after Play or
// CrossFade sees the switch before any update has run.
struct Call {
    std::string state;
    float t;
    float weight;
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        anim = SceneObject::Create("figure")->Add<Animator>();
        // The returned update copies the name, because the parameter it came from is gone by the
        // time a frame runs. The weight comes from StateWeight() during the call, so it belongs to
        // the state being updated, not to the current one.
        auto record = [this](const std::string& name) {
            return [this, name](Animator& a, float t, float) {
                calls.push_back({name, t, a.StateWeight()});
            };
        };
        anim->AddState("idle", 1, true, record("idle"));
        anim->AddState("walk", 0.5f, true, record("walk"));
        // The one-shot state is filled in by hand because it needs a next state, here "idle",
        // which is already added.
        AnimatorState shake;
        shake.name = "shake";
        shake.length = 0.25f;
        shake.loop = false;
        shake.next = "idle";
        shake.update = record("shake");
        anim->AddState(shake);
    }
    Animator* anim = nullptr;
    std::vector<Call> calls;
};

TEST_F(AnimatorTest, PlaysTheFirstStateAndWrapsLoopingTime) {
    EXPECT_EQ(anim->CurrentState(), "idle") << "current from the moment it is added";
    // 30 frames are 0.5 s, half of idle's one-second loop.
    Frames(30);
    EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-4f);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().state, "idle");
    EXPECT_NEAR(calls.back().t, 0.5f, 1e-4f);
    // The second argument is a normalised start time: half of walk's 0.5 s, not half a second.
    anim->Play("walk", 0.5f);
    EXPECT_EQ(anim->CurrentState(), "walk");
    EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-6f);
    Frames(18);  // 0.3 s of a 0.5 s loop, from half way: 1.1 passes, so 0.1
    EXPECT_NEAR(anim->NormalizedTime(), 0.1f, 1e-3f);
    anim->Speed(0);
    Frames(10);
    EXPECT_NEAR(anim->NormalizedTime(), 0.1f, 1e-3f) << "speed 0 holds";
    anim->Speed(2);
    Frames(6);  // 0.1 s at double speed: 0.4 of the loop
    // 0.1 was held while the speed was 0, and 0.2 s of a 0.5 s loop adds 0.4.
    EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeBlendsOverTheNewStatesLengthThenMovesOn) {
    anim->Play("walk");
    Frames(3);
    // The fade is a fraction of the new state's length; measured against walk's 0.5 s it would
    // take 12 frames instead of 6.
    anim->CrossFade("shake", 0.4f);  // 0.4 x 0.25 s = 0.1 s = 6 frames
    EXPECT_EQ(anim->CurrentState(), "shake");
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->BlendWeight(), 0);
    calls.clear();
    Frames(3);
    EXPECT_NEAR(anim->BlendWeight(), 0.5f, 1e-3f);
    // Guards the size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(calls.size(), 2u);
    // Within a frame the outgoing state updates before the incoming one, so the last two entries
    // are one frame's pair. Both references point into the list and must not be used after the
    // clear() below.
    const Call& out = calls[calls.size() - 2];
    const Call& in = calls.back();
    EXPECT_EQ(out.state, "walk") << "the old state keeps playing while it fades out";
    EXPECT_NEAR(out.weight, 0.5f, 1e-3f);
    EXPECT_EQ(in.state, "shake");
    EXPECT_NEAR(in.weight, 0.5f, 1e-3f);
    Frames(3);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_EQ(anim->BlendWeight(), 1);
    calls.clear();
    // The shake's clock has run since the fade began: 3 + 3 + 9 frames. The last update still
    // belongs to the shake at time 1, although the current state is already idle, so the handover
    // follows the final pose within the same frame.
    Frames(9);  // 15 frames = 0.25 s: the shake is over
    EXPECT_EQ(calls.back().state, "shake");
    EXPECT_NEAR(calls.back().t, 1, 1e-5f) << "a one-shot state ends on its last pose";
    EXPECT_EQ(anim->CurrentState(), "idle") << "then hands over to its next state";
    anim->CrossFade("walk", 0);
    EXPECT_FALSE(anim->IsInTransition()) << "a zero-length fade is a plain switch";
}

TEST_F(AnimatorTest, UnknownStatesWarnAndChangeNothing) {
    // Starts away from 0 so that a refused switch which still reset the time would show.
    anim->Play("walk", 0.25f);
    anim->Play("run");
    anim->CrossFade("fly", 0.5f);
    EXPECT_EQ(anim->CurrentState(), "walk");
    EXPECT_NEAR(anim->NormalizedTime(), 0.25f, 1e-6f);
    int warnings = 0;
    for (const auto& e : log)
        if (e.type == LogType::Warning && e.message.find("\"run\"") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log.back().type, LogType::Warning);
    EXPECT_EQ(Errors(), 0);
    EXPECT_THROW(anim->AddState("bad", 0, true), ContentError);
    // An empty name cannot be a state, since AddTransition takes "" as a source that matches
    // whichever state is current.
    EXPECT_THROW(anim->AddState("", 1, true), ContentError);
    // A transition to an unknown state throws when it is added, whereas Play and CrossFade with an
    // unknown name just log.
    EXPECT_THROW(anim->AddTransition("idle", "nowhere", [](Animator&) { return true; }),
                 ContentError);
}

TEST_F(AnimatorTest, ParametersAndTransitions) {
    EXPECT_EQ(anim->GetInteger("Mode"), 0) << "unset parameters read as zero";
    anim->SetFloat("speed", 1.5f);
    anim->SetBool("happy", true);
    EXPECT_EQ(anim->GetFloat("speed"), 1.5f);
    EXPECT_TRUE(anim->GetBool("happy"));
    EXPECT_FALSE(anim->GetBool("sad"));

    anim->AddTransition("idle", "walk", [](Animator& a) { return a.GetInteger("Mode") == 1; });
    anim->AddTransition("walk", "idle", [](Animator& a) { return a.GetInteger("Mode") == 0; });
    // The empty source lets this fire from walk below. ConsumeTrigger clears the trigger as it
    // reads it, so one SetTrigger gives one shake.
    anim->AddTransition(
        "", "shake", [](Animator& a) { return a.ConsumeTrigger("refuse"); }, 0.01f);
    Frames(5);
    EXPECT_EQ(anim->CurrentState(), "idle");
    // Set by interned name (as per-frame code does), read by text in the conditions.
    const InternedName mode("Mode");
    anim->SetInteger(mode, 1);
    EXPECT_EQ(anim->GetInteger("Mode"), 1);
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "walk");
    anim->SetTrigger("refuse");
    // GetTrigger looks without clearing; otherwise the transition in the next frame would find
    // nothing to consume.
    EXPECT_TRUE(anim->GetTrigger("refuse"));
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "shake");
    EXPECT_FALSE(anim->GetTrigger("refuse")) << "consumed by the transition";
    // Set while the shake still plays: with Mode left at 1, idle would move straight on to walk.
    // 20 frames are 0.33 s, longer than the 0.25 s shake.
    anim->SetInteger("Mode", 0);
    Frames(20);  // shake ends into idle; Mode 0 keeps it there
    EXPECT_EQ(anim->CurrentState(), "idle");
    anim->SetTrigger("refuse");
    anim->ResetTrigger("refuse");
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "idle");
}

// An update that replaces its own state runs to its end, and the replacement is what plays
// from the next frame on.
TEST_F(AnimatorTest, AnUpdateMayReplaceItsOwnState) {
    int first = 0, second = 0;
    anim->AddState("idle", 1, true, [&](Animator& a, float, float) {
        ++first;
        // This replaces the function that is running at that moment, so the animator has to keep
        // the old one alive until the call returns.
        a.AddState("idle", 1, true, [&](Animator&, float, float) { ++second; });
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    // Frame 1 runs the first update, frames 2 and 3 the replacement.
    EXPECT_EQ(second, 2);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnTransform) {
    Animator* bob = SceneObject::Create("bobber")->Add<Animator>();
    // The update reaches the transform through its argument and captures nothing; a captured
    // pointer would make the copy move the original.
    bob->AddState("walk", 1, true, [](Animator& a, float t, float) {
        a.GetTransform()->LocalPosition({0, 0.1f * std::sin(6.2831853f * t), 0});
    });
    Frames(15);
    SceneObject* copy = Objects::Clone(bob->GetSceneObject());
    copy->Get<Animator>()->Play("walk", 0.5f);
    Frames(1);
    // The original is 16 frames in, at t = 0.267, so y is about 0.0995. The copy is one frame past
    // 0.5, at t = 0.517, so y is about -0.01. A shared transform would give the same y twice.
    float original = bob->GetTransform()->LocalPosition().y;
    float copied = copy->GetTransform()->LocalPosition().y;
    EXPECT_GT(original, 0.09f) << "a quarter turn in: near the top";
    EXPECT_LT(copied, 0) << "the copy, half a loop later, is in the lower half";
}

}  // namespace
