// Trigger contacts: reported once when an overlap begins, to both sides, under the engine's catch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

std::vector<std::string> g_heard;

// Records "listener<-other" for every contact its object hears.
struct Ear : Behaviour {
    bool throws = false;
    bool disableOwnColliderOnContact = false;
    void OnContact(Collider* other) override {
        g_heard.push_back(GetSceneObject()->Name() + "<-" + other->GetSceneObject()->Name());
        if (disableOwnColliderOnContact) Get<Collider>()->Enabled(false);
        if (throws) throw ContentError("listener failed");
    }
};

class PhysicsTriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_heard.clear();
    }
    template <class C = BoxCollider>
    C* Make(const std::string& name, Vector3 pos, bool trigger) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->Position(pos);
        o->Add<Ear>();
        C* c = o->Add<C>();
        c->IsTrigger(trigger);
        return c;
    }
    // Two frames always contain at least one 0.02 s step at 1/60 s per frame.
    void Step() { Frames(2); }
    std::vector<std::string> Heard() {
        auto out = g_heard;
        g_heard.clear();
        return out;
    }
    using Log = std::vector<std::string>;
};

TEST_F(PhysicsTriggerTest, EnterIsReportedOncePerNewOverlapToBothSides) {
    Collider* ball = Make<SphereCollider>("ball", {5, 0, 0}, false);  // created first
    Make("zone", {0, 0, 0}, true);
    Step();
    EXPECT_EQ(Heard(), Log{});
    ball->GetTransform()->Position({0.8f, 0, 0});
    Step();
    EXPECT_EQ(Heard(), (Log{"zone<-ball", "ball<-zone"})) << "the trigger's side first";
    Frames(20);
    EXPECT_EQ(Heard(), Log{}) << "a lasting overlap is not reported again";
    ball->GetTransform()->Position({3, 0, 0});
    Step();
    EXPECT_EQ(Heard(), Log{}) << "there is no exit report";
    ball->GetTransform()->Position({-0.9f, 0, 0});
    Step();
    EXPECT_EQ(Heard(), (Log{"zone<-ball", "ball<-zone"})) << "entering again after separating";
}

TEST_F(PhysicsTriggerTest, TouchingCellsOfABoardHearEachOtherOnce) {
    // A 2 x 2 board of unit trigger cells side by side: every cell touches the other three
    // (diagonal ones at an edge), and each contact is heard once by each of its two cells.
    Make("a", {0, 0, 0}, true);
    Make("b", {1, 0, 0}, true);
    Make("c", {0, 0, 1}, true);
    Make("d", {1, 0, 1}, true);
    Make("far", {3, 0, 0}, true);
    Step();
    EXPECT_EQ(Heard(), (Log{"a<-b", "b<-a", "a<-c", "c<-a", "a<-d", "d<-a", "b<-c", "c<-b", "b<-d",
                            "d<-b", "c<-d", "d<-c"}))
        << "pairs in creation order";
    Step();
    EXPECT_EQ(Heard(), Log{});
}

TEST_F(PhysicsTriggerTest, OnlyEnabledCollidersOfActiveObjectsTakePart) {
    struct Case {
        std::string name;
        void (*change)(Collider* zone, Collider* ball);
    };
    // clang-format off
    const Case cases[] = {
        {"trigger disabled", [](Collider* z, Collider*) { z->Enabled(false); }},
        {"other disabled", [](Collider*, Collider* b) { b->Enabled(false); }},
        {"trigger's object inactive", [](Collider* z, Collider*) { z->GetSceneObject()->SetActive(false); }},
        {"other's object inactive", [](Collider*, Collider* b) { b->GetSceneObject()->SetActive(false); }},
        {"neither is a trigger", [](Collider* z, Collider*) { z->IsTrigger(false); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        g_heard.clear();
        Collider* zone = Make("zone", {0, 0, 0}, true);
        Collider* ball = Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
        c.change(zone, ball);
        Step();
        EXPECT_EQ(Heard(), Log{});
    }
    // Coming back while still overlapping counts as a new overlap.
    Engine::Reset();
    g_heard.clear();
    Collider* zone = Make("zone", {0, 0, 0}, true);
    Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
    Step();
    EXPECT_EQ(Heard().size(), 2u);
    zone->Enabled(false);
    Step();
    zone->Enabled(true);
    Step();
    EXPECT_EQ(Heard(), (Log{"zone<-ball", "ball<-zone"}));
}

TEST_F(PhysicsTriggerTest, ASwitchMadeAfterSomeStepsCountsFromTheNextStep) {
    // The steps in between are quiet, so whatever the world keeps of them must follow the switch.
    struct Case {
        std::string name;
        void (*off)(Collider* zone);
        void (*on)(Collider* zone);
    };
    // clang-format off
    const Case cases[] = {
        {"becomes a trigger", [](Collider* z) { z->IsTrigger(false); }, [](Collider* z) { z->IsTrigger(true); }},
        {"its object comes back", [](Collider* z) { z->GetSceneObject()->SetActive(false); }, [](Collider* z) { z->GetSceneObject()->SetActive(true); }},
        {"its parent comes back", [](Collider* z) { z->GetTransform()->Parent()->GetSceneObject()->SetActive(false); }, [](Collider* z) { z->GetTransform()->Parent()->GetSceneObject()->SetActive(true); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        g_heard.clear();
        Collider* zone = Make("zone", {0, 0, 0}, true);
        zone->GetTransform()->SetParent(SceneObject::Create("holder")->GetTransform());
        Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
        c.off(zone);
        Step();
        Step();
        EXPECT_EQ(Heard(), Log{});
        c.on(zone);
        Step();
        EXPECT_EQ(Heard(), (Log{"zone<-ball", "ball<-zone"}));
    }
}

TEST_F(PhysicsTriggerTest, CollidersOfOneObjectDoNotTouchEachOther) {
    Collider* zone = Make("lift", {0, 0, 0}, true);
    zone->GetSceneObject()->Add<SphereCollider>();  // its own solid part
    Step();
    EXPECT_EQ(Heard(), Log{});
}

TEST_F(PhysicsTriggerTest, AContactDisabledByAnEarlierCallbackIsNotReported) {
    // A lift keeps the first cell it touches: its handler switches its trigger off at once, so a
    // second cell touched in the same step is never reported.
    Make("cell1", {0, 0, 0}, false);
    Make("cell2", {0, 0, 1}, false);
    Collider* lift = Make("lift", {0, 0, 0.5f}, true);
    lift->Get<Ear>()->disableOwnColliderOnContact = true;
    Step();
    EXPECT_EQ(Heard(), (Log{"lift<-cell1"}));
}

TEST_F(PhysicsTriggerTest, AFailingListenerIsReportedAndTheOthersStillHear) {
    Collider* zone = Make("zone", {0, 0, 0}, true);
    zone->Get<Ear>()->throws = true;
    Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
    Step();
    EXPECT_EQ(Heard(), (Log{"zone<-ball", "ball<-zone"}));
    ASSERT_EQ(Errors(), 1);
    EXPECT_NE(log.back().trace.find("OnContact"), std::string::npos);
}

TEST_F(PhysicsTriggerTest, AFallingBodyEntersATriggerBelow) {
    Make("floorZone", {0, 0, 0}, true);
    Collider* ball = Make<SphereCollider>("ball", {0, 3, 0}, false);
    ball->GetSceneObject()->Add<Rigidbody>();
    Frames(30);
    EXPECT_EQ(Heard(), Log{});  // 0.5 s: fallen about 1.2, still above 1.0
    Frames(30);
    EXPECT_EQ(Heard(), (Log{"floorZone<-ball", "ball<-floorZone"}));
    Frames(60);
    EXPECT_EQ(Heard(), Log{}) << "falling through and away reports nothing more";
}

}  // namespace
