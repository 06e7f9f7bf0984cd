// Scene ray casts and sphere overlaps: nearest hit, filters, live transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace {

class PhysicsRaycastTest : public EngineTest {
protected:
    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size = {1, 1, 1},
                     Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->GetTransform()->Position(pos);
        auto* b = o->Add<BoxCollider>();
        b->Size(size);
        return b;
    }
    SphereCollider* Ball(const std::string& name, Vector3 pos, float radius) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->Position(pos);
        auto* s = o->Add<SphereCollider>();
        s->Radius(radius);
        return s;
    }
    // Name of what an upward ray from the origin hits first, or "" for nothing.
    std::string Up(Vector3 from = {0, 0, 0}, float maxDistance = Physics::Infinity,
                   int mask = Physics::AllLayers) {
        RayHit hit;
        if (!Physics::Raycast(from, {0, 1, 0}, hit, maxDistance, mask)) return "";
        return hit.collider->GetSceneObject()->Name();
    }
};

TEST_F(PhysicsRaycastTest, NearestHitWithPointNormalDistanceAndTransform) {
    Box("far", {0, 10, 0});
    BoxCollider* nearBox = Box("near", {0, 3, 0});
    Ball("off", {5, 2, 0}, 1);
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 2, 0}, hit)) << "direction need not be unit length";
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.transform, nearBox->GetTransform());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-5f);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}));
}

TEST_F(PhysicsRaycastTest, FiltersAndLimits) {
    // One table over the rules that decide whether the box at y = 3 is seen from the origin.
    struct Case {
        std::string name;
        // Changes the finished box before the ray is cast. A plain function pointer is enough
        // because the lambdas capture nothing.
        void (*setup)(BoxCollider*);
        Vector3 origin;
        float maxDistance;
        int mask;
        bool hit;
    };
    // clang-format off
    const Case cases[] = {
        {"plain", [](BoxCollider*) {}, {0, 0, 0}, Physics::Infinity, Physics::AllLayers, true},
        {"trigger still hit", [](BoxCollider* b) { b->IsTrigger(true); }, {0, 0, 0}, Physics::Infinity,
         Physics::AllLayers, true},
        {"disabled collider", [](BoxCollider* b) { b->Enabled(false); }, {0, 0, 0}, Physics::Infinity,
         Physics::AllLayers, false},
        {"inactive object", [](BoxCollider* b) { b->GetSceneObject()->SetActive(false); }, {0, 0, 0},
         Physics::Infinity, Physics::AllLayers, false},
        {"inactive parent",
         [](BoxCollider* b) {
             // The box itself stays active; switching off an ancestor alone must hide it from
             // rays.
             SceneObject* p = SceneObject::Create("parent");
             b->GetTransform()->SetParent(p->GetTransform());
             p->SetActive(false);
         },
         {0, 0, 0}, Physics::Infinity, Physics::AllLayers, false},
        {"origin inside", [](BoxCollider*) {}, {0, 3, 0}, Physics::Infinity, Physics::AllLayers, false},
        {"short of the box", [](BoxCollider*) {}, {0, 0, 0}, 2.49f, Physics::AllLayers, false},
        {"reaches the face", [](BoxCollider*) {}, {0, 0, 0}, 2.5f, Physics::AllLayers, true},
        {"layer masked out", [](BoxCollider* b) { b->GetSceneObject()->Layer(5); }, {0, 0, 0}, Physics::Infinity,
         ~(1 << 5), false},
        {"layer in mask", [](BoxCollider* b) { b->GetSceneObject()->Layer(5); }, {0, 0, 0}, Physics::Infinity,
         1 << 5, true},
        {"negative max distance", [](BoxCollider*) {}, {0, 0, 0}, -1, Physics::AllLayers, false},
        {"NaN max distance", [](BoxCollider*) {}, {0, 0, 0}, NAN, Physics::AllLayers, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty scene, or the box of the case before could answer the ray.
        Engine::Reset();
        BoxCollider* b = Box("box", {0, 3, 0});
        c.setup(b);
        EXPECT_EQ(Up(c.origin, c.maxDistance, c.mask), c.hit ? "box" : "");
    }
    Engine::Reset();
    Box("box", {0, 3, 0});
    // Neither direction can be normalised, so the query reports a miss although a box is in place
    // overhead.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "zero direction";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {NAN, 1, 0})) << "NaN direction";
}

TEST_F(PhysicsRaycastTest, OriginInsideOneColliderStillHitsTheNextOne) {
    // A board cell's probe starts inside the cell's own volume and must find what stands on it.
    Box("cell", {0, 0, 0}, {1, 0.2f, 1})->IsTrigger(true);
    // The cell spans y from -0.1 to 0.1 and the unit starts at 0.5. The cell is passed over
    // because the ray starts inside it, not because it is a trigger, since triggers are hit.
    Box("unit", {0, 1, 0});
    EXPECT_EQ(Up(), "unit");
}

TEST_F(PhysicsRaycastTest, RotatedAndScaledBoxesAndScaledSpheres) {
    // A 4 x 1 x 1 box turned 90 degrees about z stands upright: 4 tall, so reached at 4 - 2 = 2.
    BoxCollider* plank = Box("plank", {3, 4, 0}, {4, 1, 1});
    plank->GetTransform()->Rotation(Quaternion::Euler(0, 0, 90));
    RayHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.distance, 2, 1e-4f);
    EXPECT_TRUE(Physics::Raycast({3.45f, 0, 0}, {0, 1, 0})) << "0.5 thick after the turn";
    EXPECT_FALSE(Physics::Raycast({3.55f, 0, 0}, {0, 1, 0}));

    // Scale on a parent stretches the child's box: centre (0, 1, 0) and size 1 become 2 and 2.
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform()->Position({-10, 0, 0});
    parent->GetTransform()->LocalScale({2, 2, 2});
    BoxCollider* child = Box("child", {0, 0, 0}, {1, 1, 1}, parent->GetTransform());
    child->GetTransform()->LocalPosition({0, 0, 0});
    child->Center({0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-10, -5, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, child);
    EXPECT_NEAR(hit.distance, 6, 1e-4f);  // bottom face at y = 2 * (1 - 0.5) = 1

    // A sphere's radius follows the largest scale component: 0.5 * 3.
    SphereCollider* ball = Ball("ball", {20, 5, 0}, 0.5f);
    ball->GetTransform()->LocalScale({1, -3, 0.5f});
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(ball->GetBounds().extents.x, 1.5f, 1e-5f);
}

// Each change is followed by a ray, so anything cached from the last query has to be refreshed by
// moves, parent changes, new sizes and destruction alike.
TEST_F(PhysicsRaycastTest, MovesAndEditsAreSeenByTheNextRay) {
    BoxCollider* b = Box("box", {0, 3, 0});
    EXPECT_EQ(Up(), "box");  // fills the cache
    b->GetTransform()->Position({5, 3, 0});
    EXPECT_EQ(Up(), "") << "moved away";
    SceneObject* parent = SceneObject::Create("parent");
    b->GetTransform()->SetParent(parent->GetTransform());  // keeps world (5, 3, 0)
    // The box sits at local (5, 3, 0) under this parent, so moving the parent by -5 brings it back
    // to x = 0.
    parent->GetTransform()->Position({-5, 0, 0});
    EXPECT_EQ(Up(), "box") << "carried back over the origin by its parent";
    parent->GetTransform()->Rotation(Quaternion::Euler(0, 0, 180));
    EXPECT_EQ(Up(), "") << "the parent's half turn swings it to (-10, -3, 0)";
    parent->GetTransform()->Rotation(Quaternion::Identity());
    EXPECT_EQ(Up(), "box");
    // Two moves between rays, the second above a transform the first left stale.
    SceneObject* grand = SceneObject::Create("grand");
    parent->GetTransform()->SetParent(grand->GetTransform());
    EXPECT_EQ(Up(), "box");
    // No ray runs between these two moves, so the second must still reach the box through a parent
    // already marked as changed. The offsets 7 and -7 cancel, which leaves the box at (0, 3, 0).
    parent->GetTransform()->LocalPosition({-5, 7, 0});
    grand->GetTransform()->Position({0, -7, 0});
    EXPECT_EQ(Up(), "box") << "back where it was";
    // The parent's local 7 still applies, so the box ends at y = 3 + 7 - 20 = -10.
    grand->GetTransform()->Position({0, -20, 0});
    EXPECT_EQ(Up(), "") << "below the origin now";
    grand->GetTransform()->Position({0, 0, 0});
    parent->GetTransform()->LocalPosition({-5, 0, 0});
    EXPECT_EQ(Up(), "box");
    // A depth of 20 spans z from -10 to 10, which takes in the ray at z = 9; a depth of 1 does
    // not.
    b->Size({1, 1, 20});
    EXPECT_EQ(Up({0, 0, 9}), "box") << "a new size takes effect at once";
    b->Size({1, 1, 1});
    EXPECT_EQ(Up({0, 0, 9}), "");
    Objects::Destroy(b->GetSceneObject());
    EXPECT_EQ(Up(), "box") << "present until the end of the frame";
    // Destroy takes effect when the frame ends, so one frame has to run before the box is gone.
    Frames(1);
    EXPECT_EQ(Up(), "");
}

// Between rays only the colliders that moved are looked at; what happens to the others while
// nothing is added or switched must still show.
TEST_F(PhysicsRaycastTest, RaysSeeMovesMadeWhileSwitchedOffOrNextToOtherMoves) {
    BoxCollider* a = Box("a", {0, 3, 0});
    BoxCollider* b = Box("b", {5, 3, 0});
    EXPECT_EQ(Up(), "a");
    a->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Up(), "");
    b->GetTransform()->Position({0, 2, 0});
    EXPECT_EQ(Up(), "b");
    // Moved while off, then on again: its cached shape is from before the move.
    a->GetTransform()->Position({0, 1, 0});
    EXPECT_EQ(Up(), "b");
    a->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Up(), "a") << "switched on below b";

    // A second collider on a moved object moves with it.
    auto* top = a->GetSceneObject()->Add<SphereCollider>();
    top->Radius(0.25f);
    a->GetTransform()->Position({5, 1, 0});
    EXPECT_EQ(Up(), "b");
    EXPECT_EQ(Up({5, 0, 0}), "a");

    // A moved collider destroyed before the next ray: the ray must not look at it.
    b->GetTransform()->Position({0, 4, 0});
    Objects::Destroy(b->GetSceneObject());
    Frames(1);
    EXPECT_EQ(Up(), "");
    a->GetTransform()->Position({0, 1, 0});
    EXPECT_EQ(Up(), "a");

    // New, switched and reshaped colliders between rays, as a board's cells are built.
    Box("low", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Up(), "low");
    a->Enabled(false);
    EXPECT_EQ(Up({0.4f, 0, 0}), "");
    a->Enabled(true);
    EXPECT_EQ(Up({0.4f, 0, 0}), "a");
    a->Size({0.2f, 1, 1});
    EXPECT_EQ(Up({0.4f, 0, 0}), "");
}

TEST_F(PhysicsRaycastTest, RaycastAllSortsByDistanceAndOverlapSphereTouches) {
    // Created in the order c, a, b, so the expected a, b, c can come only from sorting by
    // distance: 2, 5.5 and 8.5.
    Box("c", {0, 9, 0});
    Ball("a", {0, 3, 0}, 1)->IsTrigger(true);
    Box("b", {0, 6, 0});
    Box("inside", {0, 0, 0});
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 1, 0});
    ASSERT_EQ(hits.size(), 3u) << "the box around the origin is not hit";
    EXPECT_EQ(hits[0].transform->GetSceneObject()->Name(), "a");
    EXPECT_EQ(hits[1].transform->GetSceneObject()->Name(), "b");
    EXPECT_EQ(hits[2].transform->GetSceneObject()->Name(), "c");
    // The lower face of b is at 5.5, so 5.4 leaves only the ball.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 1, 0}, 5.4f).size(), 1u);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 1, 0}, 5.5f).size(), 2u)
        << "the limit is inclusive";

    // The sphere spans y from 3.5 to 5.5, so mere contact with the box counts as overlap. The ball
    // is a trigger and is reported all the same.
    auto found =
        Physics::OverlapSphere({0, 4.5f, 0}, 1);  // touches the box at 5.5 and the ball's top at 4
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetSceneObject()->Name(), "a");
    EXPECT_EQ(found[1]->GetSceneObject()->Name(), "b");
    // A negative radius finds nothing; it must not act like its positive value, which squaring it
    // would cause.
    EXPECT_TRUE(Physics::OverlapSphere({0, 4.5f, 0}, -1).empty());
}

}  // namespace
