// Recycled memory for objects: blocks come back by size, and an object built in a recycled
// block is a new object (new id, fresh fields, its own callbacks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/SlabPool.h"
#include "platform/core/World.h"

namespace {

TEST(SlabPoolTest, BlocksComeBackToTheirSizeClassOnly) {
    void* small = SlabPool::Allocate(24);
    SlabPool::Free(small, 24);
    void* other = SlabPool::Allocate(40);  // another class: must not take the 24-byte block
    EXPECT_NE(other, small);
    void* again = SlabPool::Allocate(20);  // same 16-byte class as 24
    EXPECT_EQ(again, small);
    SlabPool::Free(again, 20);
    SlabPool::Free(other, 40);

    // Blocks above the largest class go to operator new and come back through it.
    void* big = SlabPool::Allocate(SlabPool::kMaxBlock + 1);
    ASSERT_NE(big, nullptr);
    SlabPool::Free(big, SlabPool::kMaxBlock + 1);

    std::vector<int, SlabAllocator<int>> v;
    for (int i = 0; i < 1000; ++i) v.push_back(i);  // grows past the pooled sizes
    EXPECT_EQ(v[999], 999);
}

int g_awakes = 0;
std::vector<std::string> g_started;

struct Counter : Behaviour {
    int value = 0;
    std::string label = "fresh";
    void OnCreate() override { ++g_awakes; }
    void OnStart() override { g_started.push_back(label); }
};

class RecycledObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_awakes = 0;
        g_started.clear();
    }
};

TEST_F(RecycledObjectTest, AnObjectInARecycledBlockIsNew) {
    Counter* old = SceneObject::Create("old")->Add<Counter>();
    old->value = 42;
    old->label = "old";
    Ref<Counter> oldRef(old);
    const ObjectId oldId = old->Id();
    void* oldBlock = old;
    World::Get().DestroyImmediate(old->GetSceneObject());
    EXPECT_FALSE(oldRef);

    Counter* fresh = SceneObject::Create("new")->Add<Counter>();
    ASSERT_EQ(static_cast<void*>(fresh), oldBlock) << "the freed block is taken again";
    EXPECT_FALSE(oldRef) << "a reference to the old object stays absent";
    EXPECT_FALSE(fresh->Id() == oldId);
    EXPECT_EQ(fresh->value, 0);
    EXPECT_EQ(fresh->label, "fresh");
    EXPECT_EQ(g_awakes, 2);
    Ref<Counter> freshRef(fresh);
    EXPECT_EQ(freshRef.Get(), fresh);
}

// A behaviour switched on during a OnStart waits for its own OnStart in the next frame; a scene
// load before then tears it down, and it must neither start nor keep a place in the queue.
struct Waker : Behaviour {
    Ref<SceneObject> sleeper;
    void OnStart() override { sleeper->SetActive(true); }
};

TEST_F(RecycledObjectTest, BehavioursQueuedForStartGoWithTheirScene) {
    static int builds = 0;
    builds = 0;
    Scenes::Register("Queue", [] {
        ++builds;
        SceneObject* sleeper = SceneObject::Create("sleeper");
        sleeper->SetActive(false);
        auto* late = sleeper->Add<Counter>();
        late->label = "late " + std::to_string(builds);
        auto* early = SceneObject::Create("waker")->Add<Waker>();
        early->sleeper = sleeper;
        // Two queued behaviours on either side of the one that goes first.
        SceneObject::Create("a")->Add<Counter>()->label = "a " + std::to_string(builds);
        SceneObject::Create("b")->Add<Counter>()->label = "b " + std::to_string(builds);
    });
    Scenes::Load("Queue");
    Frames(1);  // build, then every OnStart: the waker queues the sleeper's Counter
    EXPECT_EQ(g_started, (std::vector<std::string>{"a 1", "b 1"}));
    Scenes::Load("Queue");
    Frames(1);  // the queued Counter goes with the old scene before it starts
    Frames(1);
    EXPECT_EQ(g_started, (std::vector<std::string>{"a 1", "b 1", "a 2", "b 2", "late 2"}));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
