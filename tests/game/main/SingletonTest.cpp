// SingletonTest.cpp: finding, creating and keeping scene-wide components across scene loads.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/main/Singleton.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Scenes.h"

namespace {

// Counts its creations and records what Instance returned during its own OnCreate.
class ProbeService : public Singleton<ProbeService> {
public:
    void OnCreate() override {
        ++awakes;
        // Asking for the instance from OnCreate must neither deadlock nor create a second one.
        self = Instance();
    }
    // Static, so it keeps its count between tests; a test that reads it must reset it first.
    static inline int awakes = 0;
    ProbeService* self = nullptr;
};

namespace inner {
// Gives Name both a namespace and a template argument to strip.
template <class T>
class Wrapped : public Singleton<Wrapped<T>> {};
}  // namespace inner

// Put into a scene by the test itself, so Instance has something to find instead of create.
class PlacedService : public Singleton<PlacedService> {};

int CountNamed(const std::string& name) {
    int n = 0;
    ObjectRegistry::Get().ForEachObject([&](SceneObject* o) { n += o->Name() == name; });
    return n;
}

}  // namespace

TEST_F(GameTest, InstanceCreatesOneSurvivingObjectNamedAfterTheClass) {
    Scenes::Register("Empty", [] {});
    ProbeService::awakes = 0;
    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    // The call made inside OnCreate already got the object that was still being set up.
    EXPECT_EQ(first->self, first);
    EXPECT_EQ(ProbeService::awakes, 1);
    EXPECT_EQ(first->GetSceneObject()->Name(), "ProbeService");
    EXPECT_EQ(ProbeService::Instance(), first);

    Scenes::Load("Empty");
    Frames(2);
    // The same pointer after a scene load means that the created object was kept, not rebuilt.
    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_EQ(CountNamed("ProbeService"), 1);
    EXPECT_EQ(ProbeService::awakes, 1);
}

TEST_F(GameTest, InstanceFindsTheSceneComponentAgainAfterAReload) {
    Scenes::Register("WithService", [] { SceneObject::Create("Holder")->Add<PlacedService>(); });
    Scenes::Load("WithService");
    Frames(1);
    PlacedService* first = PlacedService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject()->Name(), "Holder");
    // The Ref turns false once its object is destroyed. Comparing raw pointers would prove
    // nothing, since the new component may get the old address.
    Ref<PlacedService> kept(first);

    Scenes::Load("WithService");
    Frames(1);
    EXPECT_FALSE(kept);
    PlacedService* second = PlacedService::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSceneObject()->Name(), "Holder");
    // A created instance would sit on an object named after its class, so zero such objects proves
    // that both calls found the one on "Holder".
    EXPECT_EQ(CountNamed("PlacedService"), 0);
}

TEST_F(GameTest, CreatedObjectNamesDropNamespacesAndTemplateArguments) {
    EXPECT_EQ(GameController::Name(), "GameController");
    EXPECT_EQ(inner::Wrapped<int>::Name(), "Wrapped");
    EXPECT_EQ(Singleton<PlacedService>::Name(), "PlacedService");
}
