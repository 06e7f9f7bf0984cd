// Transforms, hierarchy edits, look-ups, templates and layers.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/core/LayerMask.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/resources/Resources.h"

namespace {

// Counts per instance, so 0 means that this very object never woke and 1 that it woke exactly
// once.
struct Tagged : Behaviour {
    int awakes = 0;
    void OnCreate() override { ++awakes; }
};

class SceneGraphTest : public EngineTest {};

bool Near(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-4f; }

TEST_F(SceneGraphTest, WorldPlacementFollowsParentsAndSurvivesReparenting) {
    Transform* root = SceneObject::Create("root")->GetTransform();
    root->Position(Vector3(10, 0, 0));
    root->Rotation(Quaternion::Euler(0, 90, 0));
    root->LocalScale(Vector3(2, 2, 2));
    Transform* child = SceneObject::Create("child", root)->GetTransform();
    child->LocalPosition(Vector3(0, 0, 1));
    // Yaw 90 turns +z into +x; scale 2 doubles the offset.
    EXPECT_TRUE(Near(child->Position(), Vector3(12, 0, 0))) << child->Position().x;
    EXPECT_TRUE(Near(child->InverseTransformPoint(child->Position()), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(root->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1)));

    // With true the world placement is kept and the local values are rewritten: without a parent,
    // the local position becomes (12, 0, 0) and the scale 2.
    child->SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->Position(), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(child->LossyScale(), Vector3(2, 2, 2)));
    child->SetParent(root, false);
    EXPECT_TRUE(Near(child->LocalPosition(), Vector3(12, 0, 0))) << "local values kept";
    // With the root at the origin only its scale and turn are left: the local (12, 0, 0) doubles
    // to (24, 0, 0) and is then turned.
    root->Position(Vector3(0, 0, 0));
    // Yaw 90 turns +x into -z.
    EXPECT_TRUE(Near(child->Position(), Vector3(0, 0, -24)));
}

// The world rotation is kept between calls: every edit above, whatever was read before it,
// must reach it, and it must equal the product up the chain bit for bit.
TEST_F(SceneGraphTest, WorldRotationFollowsEveryEditAbove) {
    Transform* root = SceneObject::Create("root")->GetTransform();
    Transform* mid = SceneObject::Create("mid", root)->GetTransform();
    Transform* leaf = SceneObject::Create("leaf", mid)->GetTransform();
    Transform* other = SceneObject::Create("other")->GetTransform();
    root->LocalRotation(Quaternion::Euler(10, 20, 30));
    mid->LocalRotation(Quaternion::Euler(0, 45, 0));
    leaf->LocalRotation(Quaternion::Euler(5, 0, 0));
    other->LocalRotation(Quaternion::Euler(0, 0, 70));
    // Compares the leaf with a product of local rotations, choosing the chain by its current
    // parent. Float products depend on grouping, so the brackets must stay root times mid first
    // for the exact comparison to hold. Each call also reads the leaf's rotation, which sets up
    // the kept value that the next edit has to reach.
    auto expectChain = [&](const char* after) {
        const Quaternion want =
            leaf->Parent() == mid
                ? (root->LocalRotation() * mid->LocalRotation()) * leaf->LocalRotation()
                : other->LocalRotation() * leaf->LocalRotation();
        const Quaternion got = leaf->Rotation();
        EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w)
            << after;
    };
    expectChain("first read");
    // The rotation is read but no matrix yet: the root's edit must still reach the leaf.
    root->LocalRotation(Quaternion::Euler(0, 90, 0));
    expectChain("root turned after a rotation read");
    (void)leaf->Position();  // the matrices above are now known too
    mid->LocalRotation(Quaternion::Euler(30, 0, 0));
    expectChain("mid turned after a position read");
    // False keeps the leaf's local rotation at Euler(5, 0, 0); the check after the move back
    // builds its expected direction from that value.
    leaf->SetParent(other, false);
    expectChain("moved under another root");
    other->Rotate(Vector3(0, 15, 0));
    expectChain("new root turned");
    // True rewrites the leaf's local rotation so that its world rotation stays. That calculation
    // rounds, so the direction is compared with Near, while the chain check uses the new local
    // value and can still be exact.
    leaf->SetParent(mid, true);
    EXPECT_TRUE(Near(leaf->Forward(),
                     (other->LocalRotation() * Quaternion::Euler(5, 0, 0)) * Vector3(0, 0, 1)))
        << "the world rotation stays when moved back";
    expectChain("moved back");
}

TEST_F(SceneGraphTest, HierarchyEditsAreCheckedAndOrdered) {
    Transform* a = SceneObject::Create("a")->GetTransform();
    Transform* b = SceneObject::Create("b", a)->GetTransform();
    Transform* c = SceneObject::Create("c", a)->GetTransform();
    SceneObject::Create("d", c);
    // c is a child of a, so this would close a loop. The refused call must leave the tree as it
    // was, because the checks below still expect b and c under a.
    EXPECT_THROW(a->SetParent(c), EngineError) << "no cycles";
    // The children are b at 0 and c at 1, so 2 is the first index past the end.
    EXPECT_THROW(a->GetChild(2), IndexOutOfRangeError);
    EXPECT_EQ(a->GetChild(1), c);
    // Moving c to the front shifts b from 0 to 1 and keeps both under the same parent.
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(a->Find("c/d")->GetSceneObject()->Name(), "d");
    EXPECT_EQ(a->Find("c/x"), nullptr);
    // This path starts at the root object's own name, whereas Transform::Find starts below the
    // transform it is called on.
    EXPECT_EQ(SceneObject::Find("a/c/d"), a->Find("c/d")->GetSceneObject());
    c->GetSceneObject()->SetActive(false);
    // Only the parent c was switched off, not d itself: the look-up goes by activity in the
    // hierarchy.
    EXPECT_EQ(SceneObject::Find("d"), nullptr) << "inactive objects are not found by name";
    EXPECT_THROW(a->GetSceneObject()->Layer(32), IndexOutOfRangeError);
}

TEST_F(SceneGraphTest, FindAllRespectsActivity) {
    auto* x = SceneObject::Create("x")->Add<Tagged>();
    SceneObject::Create("y")->Add<Tagged>();
    x->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Objects::FindAll<Tagged>().size(), 1u);
    EXPECT_EQ(Objects::FindAll<Tagged>(true).size(), 2u);
    // No frame has run in this test, so the wake-up belongs to adding the behaviour to an active
    // object, not to a later frame.
    EXPECT_EQ(x->awakes, 1) << "created active, then deactivated";
}

TEST_F(SceneGraphTest, TemplatesAreBuiltOnceStayDormantAndCopiesWake) {
    int builds = 0;
    // The builder holds a reference to a local of this test, so it may run only while the test is
    // still running.
    Resources::RegisterTemplate("Test/Thing", [&builds] {
        ++builds;
        SceneObject* o = SceneObject::Create("Thing");
        SceneObject::Create("Part", o->GetTransform())->Add<Tagged>();
        return o;
    });
    SceneObject* t = Resources::Load("Test/Thing");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Resources::Load("Test/Thing"), t);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(t->ActiveInHierarchy());
    // The builder adds Tagged just as other code does, yet OnCreate must not run there. The true
    // is needed because the part sits in an inactive hierarchy.
    EXPECT_EQ(t->FindInChildren<Tagged>(true)->awakes, 0) << "templates never wake";
    EXPECT_TRUE(Objects::FindAll<Tagged>().empty());
    EXPECT_EQ(Objects::FindAll<Tagged>(true).size(), 1u)
        << "all-objects look-ups include templates";
    // The copy is active and has woken by the time Clone returns; no frame is needed.
    SceneObject* copy = Objects::Clone(t);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->FindInChildren<Tagged>()->awakes, 1);
    EXPECT_EQ(Resources::LoadAll("Test").size(), 1u);
    EXPECT_EQ(Resources::Load("Test/Missing"), nullptr);
}

TEST_F(SceneGraphTest, LayerNames) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);
    LayerMask::SetLayerName(8, "Board");
    // The unknown name adds no bit and raises no error: 256 | 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"Board", "UI", "nope"}), (1u << 8) | (1u << 5));
    EXPECT_THROW(LayerMask::SetLayerName(40, "x"), IndexOutOfRangeError);
    // Takes the name away again, so that the look-up that expects -1 above also holds if the test
    // is repeated in one process.
    LayerMask::SetLayerName(8, "");
}

// Tags and scene names are shared between objects; each object must still keep its own.
TEST_F(SceneGraphTest, TagsAndSceneNamesBelongToEachObject) {
    // Static, because the scene's builder captures nothing and must still hand its objects to the
    // test.
    static SceneObject* built[2];
    Scenes::Register("Yard", [] {
        built[0] = SceneObject::Create("a");
        built[1] = SceneObject::Create("b", built[0]->GetTransform());
    });
    Scenes::Load("Yard");
    // The scene is built during the frame after Load, so the pointers are read only after it.
    Frames(1);
    SceneObject *a = built[0], *b = built[1];
    EXPECT_EQ(a->Tag(), "Untagged");
    EXPECT_EQ(a->SceneName(), "Yard");
    EXPECT_EQ(b->SceneName(), "Yard");

    a->Tag(std::string("Play") + "er");  // a built string, not the literal's storage
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_FALSE(b->CompareTag("Player")) << "tagging one object leaves the others alone";
    EXPECT_FALSE(a->CompareTag("Play"));
    EXPECT_EQ(SceneObject::FindWithTag("Player"), a);
    b->Tag("Player");
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Player").size(), 2u);
    // An empty tag is stored as given and does not fall back to "Untagged".
    a->Tag("");
    EXPECT_EQ(a->Tag(), "");
    EXPECT_EQ(b->Tag(), "Player");

    // Only a is named, but its child b leaves the scene with it. The current scene stays "Yard",
    // so an object created afterwards still gets that name.
    Objects::KeepAcrossLoads(a);
    EXPECT_EQ(a->SceneName(), "") << "a survivor belongs to no scene";
    EXPECT_EQ(b->SceneName(), "");
    EXPECT_EQ(SceneObject::Create("c")->SceneName(), "Yard");
    EXPECT_EQ(ObjectRegistry::Get().CurrentScene(), "Yard");
}

}  // namespace
