// Stepped routines: waits in scaled time, ordering, ownership and failure.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// The routines below get a raw pointer to this object and append to resumes when a wait is over,
// so the vector shows how often, when and in what order they went on. Two values in it are
// markers, not frame numbers: -1 from Throws and 100 from Parent.
struct Owner : Behaviour {
    std::vector<long> resumes;  // frame numbers at which the routine passed its wait
    int flag = 0;
};

// Counts live frames, so a test can see that a frame was freed with its owner.
struct Alive {
    // One count for the whole process, with no reset between tests: an expected value of exactly 1
    // needs every frame started earlier to be gone.
    static inline int count = 0;
    Alive() { ++count; }
    ~Alive() { --count; }
};

Routine SleepThenRecord(Owner* self, float seconds) {
    // Must stand before the co_await. As a local that lives across the suspension it is kept in
    // the coroutine frame, and its destructor runs when the routine finishes or when a suspended
    // frame is destroyed.
    Alive alive;
    co_await WaitSeconds(seconds);
    self->resumes.push_back(static_cast<long>(Time::FrameCount()));
}

Routine WaitFrames(Owner* self, int n) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame{};
        self->resumes.push_back(static_cast<long>(Time::FrameCount()));
    }
}

Routine WaitFlag(Owner* self) {
    co_await WaitFor([self] { return self->flag != 0; });
    self->resumes.push_back(static_cast<long>(Time::FrameCount()));
}

// The wait comes first so that the exception leaves during a later resume, not inside
// StartRoutine; the -1 proves that the code got as far as the throw.
Routine Throws(Owner* self) {
    co_await NextFrame{};
    self->resumes.push_back(-1);
    throw MissingReferenceError("no table");
}

Routine Parent(Owner* self) {
    co_await WaitFrames(self, 2);
    self->resumes.push_back(100);
}

class RoutineTest : public EngineTest {
protected:
    Owner* Make() {
        auto* o = SceneObject::Create("owner")->Add<Owner>();
        // Brings the count to 1, so a one-frame wait started next ends in frame 2. Each further
        // call to Make moves the clock by another frame.
        Frames(1);  // frame 1
        return o;
    }
};

TEST_F(RoutineTest, SecondsWaitsCountScaledTime) {
    struct Case {
        float seconds;
        float scale;
        int frames;
        size_t expectedResumes;
    };
    // At 60 frames per second 0.5 s is 30 frames; a wait of 0 resumes on the next frame; a time
    // scale of 0 holds a positive wait indefinitely.
    const Case cases[] = {{0.5f, 1, 29, 0},  {0.5f, 1, 30, 1}, {0.0f, 1, 1, 1}, {0.0f, 1, 0, 0},
                          {0.5f, 0, 200, 0}, {1.0f, 2, 30, 1}, {1.0f, 2, 29, 0}};
    for (const Case& c : cases) {
        Engine::Reset();
        Owner* o = Make();
        Time::TimeScale(c.scale);
        o->StartRoutine(SleepThenRecord(o, c.seconds));
        Frames(c.frames);
        EXPECT_EQ(o->resumes.size(), c.expectedResumes)
            << "wait " << c.seconds << " s at scale " << c.scale << " after " << c.frames
            << " frames";
        Time::TimeScale(1);
    }
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndNextFrameResumesOncePerFrame) {
    Owner* o = Make();
    o->StartRoutine(WaitFrames(o, 3));
    EXPECT_TRUE(o->resumes.empty());
    Frames(3);
    // Started in frame 1, the three waits end in frames 2, 3 and 4.
    EXPECT_EQ(o->resumes, (std::vector<long>{2, 3, 4}));
    EXPECT_EQ(o->RoutineCount(), 0u);
}

TEST_F(RoutineTest, ConditionAndNestedRoutines) {
    Owner* o = Make();
    o->StartRoutine(WaitFlag(o));
    Frames(5);
    EXPECT_TRUE(o->resumes.empty());
    o->flag = 1;
    Frames(1);
    // Make and the five idle frames reach frame 6; the flag is set between frames, so frame 7 is
    // the first to see it.
    EXPECT_EQ(o->resumes, (std::vector<long>{7}));
    o->resumes.clear();
    RoutineHandle h = o->StartRoutine(Parent(o));
    EXPECT_TRUE(h.Running());
    Frames(4);
    ASSERT_EQ(o->resumes.size(), 3u);
    EXPECT_EQ(o->resumes.back(), 100) << "the parent resumes after its child ended";
    EXPECT_FALSE(h.Running());
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndWithDeactivation) {
    Owner* o = Make();
    o->StartRoutine(SleepThenRecord(o, 10));
    EXPECT_EQ(Alive::count, 1);
    o->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Alive::count, 0) << "deactivation frees the frame";
    o->GetSceneObject()->SetActive(true);
    // 700 frames at 60 per second are about 11.7 s, longer than the 10 s wait, so a routine that
    // was merely paused would have recorded by now.
    Frames(700);
    EXPECT_TRUE(o->resumes.empty()) << "a stopped routine does not come back on reactivation";

    o->StartRoutine(SleepThenRecord(o, 10));
    EXPECT_EQ(Alive::count, 1);
    Objects::Destroy(o->GetSceneObject());
    Frames(1);
    EXPECT_EQ(Alive::count, 0) << "teardown of the owner frees the frame";
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsReported) {
    Owner* o = Make();
    o->StartRoutine(Throws(o));
    o->StartRoutine(WaitFrames(o, 2));
    Frames(2);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(log[0].errorType, "MissingReferenceError");
    // Both routines resume in frame 2, in the order they were started, hence -1 before 2. The 3
    // shows that the second one carried on in the frame after the exception.
    EXPECT_EQ(o->resumes, (std::vector<long>{-1, 2, 3}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnErrorAndRunsNothing) {
    Owner* o = Make();
    o->GetSceneObject()->SetActive(false);
    RoutineHandle h = o->StartRoutine(WaitFrames(o, 1));
    EXPECT_FALSE(h);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(RoutineTest, SharedWaitObjectServesManyRoutines) {
    // Static, so the lambda can name it without a capture; captures would live in the closure
    // object and not in the coroutine frame.
    static const WaitSeconds kHalf(0.5f);
    Owner* a = Make();
    Owner* b = Make();
    auto body = [](Owner* self) -> Routine {  // capture-less: the frame holds only `self`
        co_await kHalf;
        self->resumes.push_back(static_cast<long>(Time::FrameCount()));
        co_await kHalf;
        self->resumes.push_back(static_cast<long>(Time::FrameCount()));
    };
    a->StartRoutine(body(a));
    Frames(1);
    b->StartRoutine(body(b));
    Frames(61);
    // Two calls to Make put the start of a in frame 2, and b starts in frame 3. Each half second
    // is 30 frames: 2 + 30 + 30 = 62 and 3 + 30 + 30 = 63.
    EXPECT_EQ(a->resumes, (std::vector<long>{32, 62}));
    EXPECT_EQ(b->resumes, (std::vector<long>{33, 63}));
}

}  // namespace
