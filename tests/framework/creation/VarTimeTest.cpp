// Timed values, delayed field assignments by name, and the shared waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/creation/VarTime.h"
#include "framework/creation/Wfs.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/platform/EngineFixture.h"

namespace {

/// A stand-in for the game controller's fields.
struct Panel : Behaviour {
    // The three fields have different types, so each VarTime type used below has one to write to.
    int level = 0;
    float score = 0;
    std::string name;
};
// A component that is not a behaviour, so it cannot run a wait itself. Its field shares the name
// "level" with Panel's, which is allowed because fields are registered per class.
struct Plain : Component {
    int level = 0;
};
struct Host : Behaviour {};

class VarTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        A::RegisterField("level", &Panel::level);
        A::RegisterField("score", &Panel::score);
        A::RegisterField("name", &Panel::name);
        A::RegisterField("level", &Plain::level);
        panel = SceneObject::Create("panel")->Add<Panel>();
        host = SceneObject::Create("controller")->Add<Host>();
        // The lambda reads host each time it is called, so it captures the fixture and not the
        // pointer's present value.
        GameHost::Controller([this] { return static_cast<Behaviour*>(host); });
    }
    // Clears the controller first, since its function refers to this fixture and to an object in
    // the scene.
    void TearDown() override {
        GameHost::Controller(nullptr);
        EngineTest::TearDown();
    }
    Panel* panel = nullptr;
    Host* host = nullptr;
};

TEST_F(VarTimeTest, ValuesCarryTheTimeTheyWereSet) {
    VarTime<int> v(3, 1.5f);
    EXPECT_EQ(v.value, 3);
    EXPECT_FLOAT_EQ(v.time, 1.5f);
    Frames(30);
    // Without a time the value is stamped with the current game time, here about half a second
    // after 30 frames. The later Set(5, 9) shows that a given time wins.
    v.Set(4);
    EXPECT_EQ(v.value, 4);
    EXPECT_FLOAT_EQ(v.time, Time::TimeSinceStart());
    EXPECT_GT(v.time, 0.4f);
    v.Set(5, 9);
    EXPECT_FLOAT_EQ(v.time, 9);
}

TEST_F(VarTimeTest, FieldsAreAssignedByNameAfterTheDelay) {
    VarTime<int>::Set(panel, "level", 7, 0.5f);
    VarTime<float>::Set(panel, "score", 2.5f, 0.25f);
    VarTime<std::string>::Set(panel, "name", std::string("Ann"), 0);
    EXPECT_EQ(host->RoutineCount(), 3u) << "the waits run on the game controller";
    EXPECT_EQ(panel->level, 0);
    Frames(1);
    EXPECT_EQ(panel->name, "Ann") << "a delay of 0 assigns on the next frame";
    // With the frame before, this makes 15 frames or 0.25 s, when score is due and level is not.
    Frames(14);
    EXPECT_FLOAT_EQ(panel->score, 2.5f);
    EXPECT_EQ(panel->level, 0);
    Time::TimeScale(0);
    Frames(100);
    EXPECT_EQ(panel->level, 0) << "game time holds the wait";
    Time::TimeScale(1);
    // The 100 frames at time scale 0 add nothing, so the clock goes on from 15 frames. 16 more
    // make 31, just past the 30 that 0.5 s takes.
    Frames(16);
    EXPECT_EQ(panel->level, 7);
    EXPECT_EQ(host->RoutineCount(), 0u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VarTimeTest, AssignmentsEndWithTheirTargetOrHost) {
    Panel* doomed = SceneObject::Create("doomed")->Add<Panel>();
    VarTime<int>::Set(doomed, "level", 1, 0.2f);
    // The target goes while the wait is still running on the controller, so the wait has to notice
    // this before it writes.
    Objects::Destroy(doomed->GetSceneObject());
    Frames(20);
    EXPECT_EQ(Errors(), 0) << "a target destroyed meanwhile is skipped";

    VarTime<int>::Set(panel, "level", 9, 0.2f);
    // Here the target lives on and the host goes, taking its routines with it, so the value is
    // never written.
    Objects::Destroy(host->GetSceneObject());
    Frames(20);
    EXPECT_EQ(panel->level, 0) << "the assignment belongs to the controller";

    // Without a controller a behaviour target carries its own wait; a plain component cannot.
    GameHost::Controller(nullptr);
    VarTime<int>::Set(panel, "level", 4, 0);
    EXPECT_EQ(panel->RoutineCount(), 1u);
    Frames(1);
    EXPECT_EQ(panel->level, 4);
    Plain* plain = SceneObject::Create("plain")->Add<Plain>();
    EXPECT_THROW(VarTime<int>::Set(plain, "level", 1, 0), EngineError);
}

TEST_F(VarTimeTest, BadRequestsAreRefusedAtOnce) {
    EXPECT_THROW(VarTime<int>::Set(panel, "Level", 1, 0), ContentError) << "names are exact";
    // The type must match exactly: a float is not converted to fit an int field.
    EXPECT_THROW(VarTime<float>::Set(panel, "level", 1.0f, 0), ContentError)
        << "the field holds an int";
    EXPECT_THROW(VarTime<int>::Set(static_cast<Panel*>(nullptr), "level", 1, 0),
                 MissingReferenceError);
    // All three requests failed before a wait was started, so nothing is left running on the
    // controller.
    EXPECT_EQ(host->RoutineCount(), 0u);
}

// Stores the game time at which the chosen wait ended. The order of this list must match the one
// in SharedWaits, since both are read with the same index.
Routine WaitShared(Panel* self, int which) {
    const WaitSeconds* waits[] = {&A::Wfs01, &A::Wfs02, &A::Wfs05, &A::Wfs025, &A::Wfs1};
    co_await *waits[which];
    self->score = Time::TimeSinceStart();
}

TEST_F(VarTimeTest, SharedWaits) {
    // Each length belongs to the wait at the same index below, so Wfs05 is expected to last 0.25 s
    // and Wfs025 0.5 s.
    const float seconds[] = {0.1f, 0.2f, 0.25f, 0.5f, 1.0f};
    const WaitSeconds* waits[] = {&A::Wfs01, &A::Wfs02, &A::Wfs05, &A::Wfs025, &A::Wfs1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(waits[i]->seconds, seconds[i]);
        // Starting the engine afresh sets the clock back, so the time stored by WaitShared is the
        // length of the wait itself. The panel is created after this because the reset clears the
        // scene.
        Engine::Reset();
        Panel* p = SceneObject::Create("p")->Add<Panel>();
        p->StartRoutine(WaitShared(p, i));
        Frames(70);
        // 70 frames outlast the longest wait of 1 s. A wait can only end on a frame, hence the
        // tolerance of one and a half frames.
        EXPECT_NEAR(p->score, seconds[i], 1.5f / 60) << i;
    }
}

}  // namespace
