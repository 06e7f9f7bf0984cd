// Lifecycle order, deferred destruction, activation and error isolation of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

namespace {

// Checks the engine's callback order by having components write "id.Callback" strings into a
// shared log and comparing that log with the expected sequence. Components are made through a
// helper that names them before their first callback, and Frames(n) then drives the engine between
// checks. Ref handles show whether an object is still present after a destroy or a scene load. The
// log is global, so the fixture empties it before each test, and tests empty it again to look at
// one stretch alone.
std::vector<std::string> g_events;

struct Recorder : Behaviour {
    std::string id = "?";
    bool throwInUpdate = false;
    int updates = 0;
    void OnCreate() override { g_events.push_back(id + ".OnCreate"); }
    void OnActivate() override { g_events.push_back(id + ".OnActivate"); }
    void OnStart() override { g_events.push_back(id + ".OnStart"); }
    // Counts and logs before throwing, so a failing frame still shows up in updates and in the
    // log.
    void OnFrame() override {
        ++updates;
        g_events.push_back(id + ".OnFrame");
        if (throwInUpdate) throw IndexOutOfRangeError(7LL, 3, "row");
    }
    void OnLateFrame() override { g_events.push_back(id + ".OnLateFrame"); }
    void OnDeactivate() override { g_events.push_back(id + ".OnDeactivate"); }
    void OnTeardown() override { g_events.push_back(id + ".OnTeardown"); }
};

// The scope ends on return, so under an active parent the caller gets a component whose OnCreate
// and OnActivate have already been logged under its own id. Under an inactive parent they stay
// pending.
Recorder* MakeRecorder(const std::string& id, Transform* parent = nullptr) {
    CreationScope scope;  // OnCreate waits until the id is set
    auto* r = SceneObject::Create(id, parent)->Add<Recorder>();
    r->id = id;
    return r;
}

std::vector<int> g_steps;  // fixed steps seen per frame

struct Stepper : Behaviour {
    // Needs g_steps to be non-empty, since back() on an empty vector is undefined. The test pushes
    // a 0 before each frame it counts.
    void OnFixedStep() override { ++g_steps.back(); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};

TEST_F(LifecycleTest, CallbacksRunInFrameOrder) {
    Recorder* a = MakeRecorder("a");
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnCreate", "a.OnActivate"}));
    g_events.clear();
    Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnStart", "a.OnFrame", "a.OnLateFrame",
                                                  "a.OnFrame", "a.OnLateFrame"}));
    g_events.clear();
    Ref<Recorder> ref(a);
    // Destroy only marks the object: the next frame still gives it OnFrame and OnLateFrame, then
    // OnDeactivate and OnTeardown at its end.
    Objects::Destroy(a->GetSceneObject());
    EXPECT_TRUE(ref) << "still present until the end of the frame";
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnFrame", "a.OnLateFrame", "a.OnDeactivate",
                                                  "a.OnTeardown"}));
    EXPECT_FALSE(ref);
    // A Ref to a destroyed component throws on access instead of reading dead memory.
    EXPECT_THROW((void)ref->updates, MissingReferenceError);
}

TEST_F(LifecycleTest, ScopeDefersOnCreateUntilFieldsAreSetAndAllOnCreateBeforeStart) {
    {
        // One scope holds back both components. On closing it runs OnCreate and OnActivate as a
        // pair for x, then for y, whereas the frame callbacks go phase by phase across both.
        CreationScope scope;
        auto* x = SceneObject::Create("x")->Add<Recorder>();
        auto* y = SceneObject::Create("y")->Add<Recorder>();
        EXPECT_TRUE(g_events.empty());
        x->id = "x";
        y->id = "y";
    }
    Frames(1);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"x.OnCreate", "x.OnActivate", "y.OnCreate", "y.OnActivate",
                                        "x.OnStart", "y.OnStart", "x.OnFrame", "y.OnFrame",
                                        "x.OnLateFrame", "y.OnLateFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStopUpdating) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    Recorder* child = MakeRecorder("c", parent->GetTransform());
    Frames(1);
    EXPECT_TRUE(g_events.empty()) << "nothing runs below an inactive parent";
    EXPECT_FALSE(child->GetSceneObject()->ActiveInHierarchy());
    // Waking happens inside SetActive, with no frame needed; the deactivation below is just as
    // immediate.
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnCreate", "c.OnActivate"}));
    Frames(1);
    parent->SetActive(false);
    EXPECT_EQ(g_events.back(), "c.OnDeactivate");
    int updates = child->updates;
    Frames(3);
    EXPECT_EQ(child->updates, updates);
    child->Enabled(false);
    parent->SetActive(true);
    EXPECT_EQ(g_events.back(), "c.OnDeactivate") << "a disabled behaviour gets no OnActivate";
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsReportedAndOthersKeepUpdating) {
    Recorder* a = MakeRecorder("a");
    Recorder* bad = MakeRecorder("bad");
    Recorder* c = MakeRecorder("c");
    bad->throwInUpdate = true;
    Frames(3);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(bad->updates, 3);
    EXPECT_EQ(c->updates, 3);
    // One report per failing frame, three in all. ASSERT stops the test here on a mismatch, so
    // log[0] is not read from an empty log.
    ASSERT_EQ(Errors(), 3);
    EXPECT_EQ(log[0].errorType, "IndexOutOfRangeError");
    EXPECT_NE(log[0].trace.find("OnFrame"), std::string::npos);
    EXPECT_NE(log[0].trace.find("bad"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsScaledTime) {
    Recorder* a = MakeRecorder("a");
    Ref<Recorder> ref(a);
    Objects::Destroy(a->GetSceneObject(), 0.5f);
    // The 0.5 s delay takes 30 scaled frames: 29 here, none from the 10 at scale 0, and the last
    // one after the scale returns to 1.
    Frames(29);
    EXPECT_TRUE(ref);
    Time::TimeScale(0);
    Frames(10);
    EXPECT_TRUE(ref) << "a time scale of 0 holds a delayed destroy";
    Time::TimeScale(1);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndAComponentAlone) {
    Recorder* p = MakeRecorder("p");
    Recorder* k = MakeRecorder("k", p->GetTransform());
    Ref<Recorder> kr(k);
    auto* extra = p->GetSceneObject()->Add<Recorder>();
    Ref<Recorder> er(extra);
    Frames(1);
    // Destroys one of two Recorders on the same object; the object, its other Recorder and its
    // child must remain.
    Objects::Destroy(extra);
    Frames(1);
    EXPECT_FALSE(er);
    EXPECT_TRUE(kr);
    EXPECT_EQ(p->GetSceneObject()->GetAll<Recorder>().size(), 1u);
    Objects::Destroy(p->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(kr);
}

// A child that a sibling's OnTeardown makes under the dying parent goes with it, rather than
// staying behind under a parent that no longer exists.
struct SiblingMaker : Behaviour {
    void OnTeardown() override {
        if (Transform* parent = GetTransform()->Parent()) SceneObject::Create("late", parent);
    }
};

TEST_F(LifecycleTest, AChildAddedWhileItsParentIsTornDownGoesToo) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject::Create("maker", parent->GetTransform())->Add<SiblingMaker>();
    // A second child, which must also go although the parent's child list grows during the
    // teardown.
    SceneObject::Create("next", parent->GetTransform());
    Frames(1);
    Objects::Destroy(parent);
    Frames(1);
    EXPECT_EQ(SceneObject::Find("late"), nullptr);
    EXPECT_EQ(SceneObject::Find("next"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LifecycleTest, SceneReloadKeepsSurvivorsAndRebuildsTheRest) {
    static int builds = 0;
    // A static keeps its value if the test is repeated in one process, so it is reset here.
    builds = 0;
    Scenes::Register("Level", [] {
        ++builds;
        MakeRecorder("scene");
    });
    Recorder* keeper = MakeRecorder("keeper");
    Objects::KeepAcrossLoads(keeper->GetSceneObject());
    Ref<Recorder> keep(keeper);
    Scenes::Load("Level");
    EXPECT_EQ(builds, 0) << "a load completes at the start of the next frame";
    Frames(1);
    EXPECT_EQ(builds, 1);
    // The keeper is older and comes first in scene order, so back() is the Recorder the load just
    // built.
    Ref<Recorder> first(Objects::FindAll<Recorder>().back());
    EXPECT_EQ(first->id, "scene");
    Scenes::Load("Level");
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(keep);
    EXPECT_EQ(Objects::FindAll<Recorder>().size(), 2u);
    // An unregistered name logs an error at once and leaves no load pending.
    Scenes::Load("Nowhere");
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Scenes::PendingScene(), "");
}

TEST_F(LifecycleTest, EverySceneStartsOnAFreshFixedStepClock) {
    // Fixed steps per frame depend on the time left over from earlier frames; a scene load
    // starts that count again, so a scene plays the same whatever ran before it.
    std::vector<int>& steps = g_steps;
    steps.clear();
    Scenes::Register("Steps", [] { SceneObject::Create("s")->Add<Stepper>(); });
    auto firstFrames = [&](int before) {
        // Uses up a different number of frames before each load, to vary the leftover time. Steps
        // counted here by the previous scene's Stepper land in an entry already copied to counts.
        Frames(before);
        // The load takes effect inside the first Frames(1) of the loop, so counts[0] is the new
        // scene's first frame.
        Scenes::Load("Steps");
        std::vector<int> counts;
        for (int i = 0; i < 6; ++i) {
            steps.push_back(0);
            Frames(1);
            counts.push_back(steps.back());
        }
        return counts;
    };
    std::vector<int> fresh = firstFrames(0);
    EXPECT_EQ(firstFrames(1), fresh);
    EXPECT_EQ(firstFrames(2), fresh);
}

TEST_F(LifecycleTest, CloneCopiesHierarchyAndRemapsNothingElse) {
    Recorder* p = MakeRecorder("p");
    MakeRecorder("k", p->GetTransform());
    p->GetTransform()->LocalPosition(Vector3(1, 2, 3));
    g_events.clear();
    SceneObject* copy = Objects::Clone(p->GetSceneObject());
    EXPECT_EQ(copy->Name(), "p");
    EXPECT_EQ(copy->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // The search includes the object itself; the child alone would give "k".
    EXPECT_EQ(copy->FindInChildren<Recorder>()->id, "p");
    // The copies log as p and k, not "?", so the id is copied before OnCreate runs, parent first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.OnCreate", "p.OnActivate", "k.OnCreate",
                                                  "k.OnActivate"}));
}

}  // namespace
