// The engine's per-callback lists, its routine pass over owners of routines, and its per-type
// registry: each must give the answers and the order a walk over every behaviour would.
#include <string>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "tests/platform/EngineFixture.h"

namespace {

std::vector<std::string> g_calls;

struct Plain : Behaviour {};
struct Ticker : Behaviour {
    void OnFrame() override { g_calls.push_back("U " + GetSceneObject()->Name()); }
};
struct InheritedTicker : Ticker {};  // overrides through its base
struct LateOnly : Behaviour {
    void OnLateFrame() override { g_calls.push_back("L " + GetSceneObject()->Name()); }
};
class Hidden : public Behaviour {
    void OnFixedStep() override {}  // not public: the check cannot see it
};

static_assert(component_detail::CallbacksOf<Plain>() == 0);
static_assert(component_detail::CallbacksOf<Ticker>() == kFrameBit);
static_assert(component_detail::CallbacksOf<InheritedTicker>() == kFrameBit);
static_assert(component_detail::CallbacksOf<LateOnly>() == kLateFrameBit);
static_assert((component_detail::CallbacksOf<Hidden>() & kFixedStepBit) != 0);

struct Stepper : Behaviour {
    int steps = 0;
    Stepper* wakes = nullptr;  // starts a routine on it from inside its own
};

Routine Count(Stepper* s, int frames) {
    for (int i = 0; i < frames; ++i) {
        g_calls.push_back("R " + s->GetSceneObject()->Name());
        ++s->steps;
        co_await NextFrame{};
    }
}

Routine WakeOther(Stepper* s) {
    co_await NextFrame{};
    g_calls.push_back("R " + s->GetSceneObject()->Name());
    s->wakes->StartRoutine(Count(s->wakes, 2));
}

class CallbackListsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(CallbackListsTest, CallbacksRunInAttachOrderThroughEveryChangeOfState) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    b->Add<Plain>();
    Ticker* tb = b->Add<InheritedTicker>();
    c->Add<Ticker>();
    a->Add<LateOnly>();
    a->Add<Ticker>();  // attached after c's: runs after it
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U b", "U c", "U a", "L a"}));

    g_calls.clear();
    tb->Enabled(false);
    c->SetActive(false);
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U a", "L a"}));

    g_calls.clear();
    tb->Enabled(true);
    c->SetActive(true);
    Objects::Destroy(a);
    Frames(1);  // a still reads as present until the end of this frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U b", "U c", "U a", "L a"}));
    g_calls.clear();
    SceneObject::Create("d")->Add<Ticker>();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U b", "U c", "U d"}));
}

TEST_F(CallbackListsTest, RoutinesStepInAttachOrderAndOwnersJoinAndLeave) {
    Stepper* late = SceneObject::Create("late")->Add<Stepper>();
    Stepper* early = SceneObject::Create("early")->Add<Stepper>();
    Stepper* first = SceneObject::Create("first")->Add<Stepper>();
    Frames(1);
    // late, attached first, has no routine yet; it gets one during the pass and is stepped
    // first from the next frame on.
    first->wakes = late;
    first->StartRoutine(WakeOther(first));
    early->StartRoutine(Count(early, 3));
    g_calls.clear();
    Frames(1);
    // first's routine starts late's, which runs at once to its first wait.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R early", "R first", "R late"}));
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R late", "R early"}));
    g_calls.clear();
    Frames(2);  // both finish; then nothing is stepped
    EXPECT_EQ(g_calls, (std::vector<std::string>{}));
    EXPECT_EQ(early->RoutineCount() + late->RoutineCount() + first->RoutineCount(), 0u);

    early->StartRoutine(Count(early, 2));  // an owner that left comes back
    late->StartRoutine(Count(late, 2));
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R late", "R early"}));
    Objects::Destroy(late->GetSceneObject());
    Frames(1);
    g_calls.clear();
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CallbackListsTest, TypeLookUpsKeepSceneOrderAcrossChanges) {
    SceneObject* older = SceneObject::Create("older");
    SceneObject* newer = SceneObject::Create("newer");
    SceneObject* off = SceneObject::Create("off");
    newer->Add<Ticker>();
    off->Add<Ticker>();
    off->SetActive(false);
    auto names = [](bool inactive) {
        std::vector<std::string> out;
        for (Ticker* t : Objects::FindAll<Ticker>(inactive))
            out.push_back(t->GetSceneObject()->Name() +
                          (dynamic_cast<InheritedTicker*>(t) ? "+" : ""));
        return out;
    };
    EXPECT_EQ(names(false), (std::vector<std::string>{"newer"}));
    // Added later to an older object, and of a derived type: still in scene order.
    older->Add<InheritedTicker>();
    EXPECT_EQ(names(false), (std::vector<std::string>{"older+", "newer"}));
    EXPECT_EQ(names(true), (std::vector<std::string>{"older+", "newer", "off"}));
    newer->Add<InheritedTicker>();
    EXPECT_EQ(names(false), (std::vector<std::string>{"older+", "newer", "newer+"}));
    World::Get().DestroyImmediate(newer);
    off->SetActive(true);
    EXPECT_EQ(names(false), (std::vector<std::string>{"older+", "off"}));
    SceneObject* copy = Objects::Clone(older);
    copy->Name("copy");  // a copy keeps its original's name until it is given one
    EXPECT_EQ(names(false), (std::vector<std::string>{"older+", "off", "copy+"}));
    EXPECT_EQ(copy->Get<Ticker>(), Objects::FindAll<Ticker>().back());
}
