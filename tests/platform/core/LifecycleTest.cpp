// Lifecycle order, deferred destruction, activation and error isolation of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// Drives components through whole frames and checks which callbacks ran, in what order, and what
// was left alive. Recorder logs its id and the callback's name here, and the fixture empties this
// global log before each test; tests clear it again to look at one phase alone. Ref handles show
// destruction, since they turn false once their target is gone. Fixed steps are counted apart, in
// g_steps, with one entry per measured frame.
std::vector<std::string> g_events;

struct Recorder : Behaviour {
    std::string id = "?";
    bool throwInUpdate = false;
    int updates = 0;
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override {
        ++updates;
        g_events.push_back(id + ".Update");
        // Thrown after the count and the log entry, so a failing frame still shows in updates.
        if (throwInUpdate) throw IndexOutOfRangeError(7LL, 3, "row");
    }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

Recorder* MakeRecorder(const std::string& id, Transform* parent = nullptr) {
    CreationScope scope;  // Awake waits until the id is set
    auto* r = SceneObject::Create(id, parent)->AddComponent<Recorder>();
    r->id = id;
    // The scope closes on return, so under active parents the caller gets a recorder whose Awake
    // and OnEnable are already logged under its id.
    return r;
}

std::vector<int> g_steps;  // fixed steps seen per frame

struct Stepper : Behaviour {
    // Adds to the newest entry, so an entry must have been pushed before a frame runs a Stepper;
    // back() on an empty vector is undefined.
    void FixedUpdate() override { ++g_steps.back(); }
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
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_events.clear();
    Frames(2);
    // Start comes once, just before the first Update; the second frame has only Update and
    // LateUpdate.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                                  "a.LateUpdate"}));
    g_events.clear();
    Ref<Recorder> ref(a);
    Objects::Destroy(a->GetSceneObject());
    EXPECT_TRUE(ref) << "still present until the end of the frame";
    Frames(1);
    // Destroy is deferred: the object still gets this frame's Update and LateUpdate, then
    // OnDisable and OnDestroy at its end.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->updates, MissingReferenceError);
}

TEST_F(LifecycleTest, ScopeDefersAwakeUntilFieldsAreSetAndAllAwakeBeforeStart) {
    {
        CreationScope scope;
        auto* x = SceneObject::Create("x")->AddComponent<Recorder>();
        auto* y = SceneObject::Create("y")->AddComponent<Recorder>();
        EXPECT_TRUE(g_events.empty());
        x->id = "x";
        y->id = "y";
    }
    Frames(1);
    // On closing, the scope wakes the objects one by one in creation order, OnEnable right after
    // each Awake. Within the frame each callback then runs for both objects before the next
    // callback begins.
    EXPECT_EQ(g_events, (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable",
                                                  "x.Start", "y.Start", "x.Update", "y.Update",
                                                  "x.LateUpdate", "y.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStopUpdating) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    Recorder* child = MakeRecorder("c", parent->GetTransform());
    Frames(1);
    EXPECT_TRUE(g_events.empty()) << "nothing runs below an inactive parent";
    EXPECT_FALSE(child->GetSceneObject()->ActiveInHierarchy());
    parent->SetActive(true);
    // Activation wakes the child inside the SetActive call; no frame has to run in between.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Frames(1);
    parent->SetActive(false);
    EXPECT_EQ(g_events.back(), "c.OnDisable");
    int updates = child->updates;
    Frames(3);
    EXPECT_EQ(child->updates, updates);
    // Disabled while its parent is inactive, so reactivating the parent must log nothing and leave
    // OnDisable as the last event.
    child->Enabled(false);
    parent->SetActive(true);
    EXPECT_EQ(g_events.back(), "c.OnDisable") << "a disabled behaviour gets no OnEnable";
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsReportedAndOthersKeepUpdating) {
    Recorder* a = MakeRecorder("a");
    Recorder* bad = MakeRecorder("bad");
    Recorder* c = MakeRecorder("c");
    bad->throwInUpdate = true;
    Frames(3);
    EXPECT_EQ(a->updates, 3);
    // A throw does not disable the behaviour: it is called again in each of the three frames and
    // so reports three errors.
    EXPECT_EQ(bad->updates, 3);
    EXPECT_EQ(c->updates, 3);
    ASSERT_EQ(Errors(), 3);
    EXPECT_EQ(log[0].errorType, "IndexOutOfRangeError");
    // The trace has to name both the callback and the object that failed.
    EXPECT_NE(log[0].trace.find("Update"), std::string::npos);
    EXPECT_NE(log[0].trace.find("bad"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsScaledTime) {
    Recorder* a = MakeRecorder("a");
    Ref<Recorder> ref(a);
    Objects::Destroy(a->GetSceneObject(), 0.5f);
    // At 60 frames a second 0.5 s is 30 frames. 29 leave it one short, the ten at scale 0 add
    // nothing, and the single frame after them completes it.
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
    // A second Recorder on the same object, so that destroying one component can be told apart
    // from destroying its object.
    auto* extra = p->GetSceneObject()->AddComponent<Recorder>();
    Ref<Recorder> er(extra);
    Frames(1);
    Objects::Destroy(extra);
    Frames(1);
    EXPECT_FALSE(er);
    EXPECT_TRUE(kr);
    EXPECT_EQ(p->GetSceneObject()->GetComponents<Recorder>().size(), 1u);
    Objects::Destroy(p->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(kr);
}

// A child that a sibling's OnDestroy makes under the dying parent goes with it, rather than
// staying behind under a parent that no longer exists.
struct SiblingMaker : Behaviour {
    void OnDestroy() override {
        if (Transform* parent = GetTransform()->Parent()) SceneObject::Create("late", parent);
    }
};

TEST_F(LifecycleTest, AChildAddedWhileItsParentIsTornDownGoesToo) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject::Create("maker", parent->GetTransform())->AddComponent<SiblingMaker>();
    // Comes after the maker, so the parent still has a child to tear down when "late" is added in
    // the middle.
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
    // The static initialiser runs only once per process, so a repeated run of this test needs the
    // reset.
    builds = 0;
    SceneManager::Register("Level", [] {
        ++builds;
        MakeRecorder("scene");
    });
    Recorder* keeper = MakeRecorder("keeper");
    Objects::DontDestroyOnLoad(keeper->GetSceneObject());
    Ref<Recorder> keep(keeper);
    SceneManager::LoadScene("Level");
    EXPECT_EQ(builds, 0) << "a load completes at the start of the next frame";
    Frames(1);
    EXPECT_EQ(builds, 1);
    // The kept object is older, so the scene's recorder is last in the list.
    Ref<Recorder> first(Objects::FindObjectsOfType<Recorder>().back());
    EXPECT_EQ(first->id, "scene");
    SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(keep);
    // The keeper and the newly built recorder; the one from the first load is gone.
    EXPECT_EQ(Objects::FindObjectsOfType<Recorder>().size(), 2u);
    SceneManager::LoadScene("Nowhere");
    // An unknown name is reported by LoadScene itself, before any frame, and leaves no load
    // pending.
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(SceneManager::PendingScene(), "");
}

TEST_F(LifecycleTest, EverySceneStartsOnAFreshFixedStepClock) {
    // Fixed steps per frame depend on the time left over from earlier frames; a scene load
    // starts that count again, so a scene plays the same whatever ran before it.
    std::vector<int>& steps = g_steps;
    steps.clear();
    SceneManager::Register("Steps", [] { SceneObject::Create("s")->AddComponent<Stepper>(); });
    auto firstFrames = [&](int before) {
        // In later calls the Stepper of the previous load still runs here. It adds to the last old
        // entry of steps, which that call has already copied into its own counts.
        Frames(before);
        SceneManager::LoadScene("Steps");
        std::vector<int> counts;
        for (int i = 0; i < 6; ++i) {
            // Pushed before the frame, because the scene's Stepper adds to the last entry while
            // the frame runs.
            steps.push_back(0);
            Frames(1);
            counts.push_back(steps.back());
        }
        return counts;
    };
    std::vector<int> fresh = firstFrames(0);
    // One or two extra frames would shift the leftover time, and with it the pattern of steps, if
    // the load did not start the clock again.
    EXPECT_EQ(firstFrames(1), fresh);
    EXPECT_EQ(firstFrames(2), fresh);
}

TEST_F(LifecycleTest, InstantiateCopiesHierarchyAndRemapsNothingElse) {
    Recorder* p = MakeRecorder("p");
    MakeRecorder("k", p->GetTransform());
    p->GetTransform()->LocalPosition(Vector3(1, 2, 3));
    g_events.clear();
    SceneObject* copy = Objects::Instantiate(p->GetSceneObject());
    EXPECT_EQ(copy->Name(), "p(Clone)");
    EXPECT_EQ(copy->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // The search begins at the copy itself, so this is the root's recorder, with its id field
    // copied.
    EXPECT_EQ(copy->GetComponentInChildren<Recorder>()->id, "p");
    // The copied ids are in place before Awake, or the log would show "?"; the parent wakes before
    // its child.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "k.Awake", "k.OnEnable"}));
}

}  // namespace
