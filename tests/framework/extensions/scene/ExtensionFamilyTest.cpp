// Scene-object extension family: receivers, navigation, digit paths, activation, placement
// shortcuts, look-ups, rendering, rigid bodies and destruction ranges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/extensions/scene/ExtensionFamily.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/EngineFixture.h"

namespace {

namespace X = ExtensionSceneObject;

// Exercises shortcuts that act on a scene object however it is reached: by plain pointer,
// component, reference or contact. Fixture-based tests start from a freshly built tree, call a
// shortcut, then read the outcome back through the engine's own transforms, components and
// materials, or through the matching getter. Within a test, steps often build on the state the
// previous ones left, so reordering them changes the expected numbers. Destruction takes effect
// over frames, so those tests advance the engine before looking. These two empty components exist
// to be found, or missed, by type.
struct Marker : Component {};
struct Other : Component {};

// Compares by distance, since rotations and parent transforms leave rounding errors that an exact
// comparison would reject.
bool Near(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-4f; }

/// root / a / c0 c1 c2 c3, with c1 / g0 g1.
class ExtensionFamilyTest : public EngineTest {
protected:
    // The base fixture must be set up before any object is created. Children are created in index
    // order, so c[i] is child i of a and g[i] is child i of c1; the digit paths and sibling
    // indices in the tests rely on this.
    void SetUp() override {
        EngineTest::SetUp();
        root = SceneObject::Create("root");
        a = SceneObject::Create("a", root->GetTransform());
        for (int i = 0; i < 4; ++i)
            c.push_back(SceneObject::Create("c" + std::to_string(i), a->GetTransform()));
        g.push_back(SceneObject::Create("g0", c[1]->GetTransform()));
        g.push_back(SceneObject::Create("g1", c[1]->GetTransform()));
    }
    // Plain pointers that the fixture never deletes. A test that destroys an object and still
    // wants to ask about it has to hold a Ref instead.
    SceneObject* root = nullptr;
    SceneObject* a = nullptr;
    std::vector<SceneObject*> c, g;
};

TEST_F(ExtensionFamilyTest, EveryReceiverResolvesToItsSceneObject) {
    // A separate root outside the tree, so that a write through a contact can be told apart from a
    // write to a.
    SceneObject* other = SceneObject::Create("other");
    auto* collider = other->Add<BoxCollider>();
    Marker* m = a->Add<Marker>();

    // One axis is written through each kind of receiver. Reading (1, 2, 3) back shows that all
    // three reached the same object and that no call disturbed the axes set before it.
    X::TpX(a, 1);
    ExtensionComponent::TpY(m, 2);
    ExtensionComponent::TpZ(Ref<Marker>(m), 3);
    EXPECT_TRUE(Near(X::Tp(Ref<SceneObject>(a)), Vector3(1, 2, 3)));

    // A contact names the other party.
    ExtensionCollision::Tp(SceneContact::Collision{collider}, 7, 8, 9);
    ExtensionCollision2D::TlsX(SceneContact::Collision2D{collider}, 4);
    EXPECT_TRUE(Near(other->GetTransform()->Position(), Vector3(7, 8, 9)));
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalScale().x, 4);
    EXPECT_TRUE(Near(X::Tp(a), Vector3(1, 2, 3))) << "our own object is untouched";
}

TEST_F(ExtensionFamilyTest, AbsentReceiversAreClearErrors) {
    Ref<SceneObject> gone(SceneObject::Create("gone"));
    Objects::Destroy(gone.Get());
    // Lets the destruction finish, so that gone is a reference to an object that no longer exists,
    // as distinct from the plain null below.
    Frames(1);
    SceneObject* none = nullptr;
    EXPECT_THROW(X::Tp(gone), MissingReferenceError);
    EXPECT_THROW(X::Hide(none), MissingReferenceError);
    EXPECT_THROW(ExtensionCollision::Tp(SceneContact::Collision{}), MissingReferenceError);
    // The cast gives the null a type, which selects the component form of the call.
    EXPECT_THROW(X::Gc<Marker>(static_cast<Component*>(nullptr)), MissingReferenceError);
    // Enabled is the one query that answers for an absent object.
    EXPECT_FALSE(X::Enabled(gone));
    EXPECT_FALSE(X::Enabled(none));
    EXPECT_TRUE(X::Enabled(a));
    c[0]->SetActive(false);
    EXPECT_FALSE(X::Enabled(c[0]));
    // c1 stays switched on itself while its parent a is off, which is the case that separates the
    // two meanings of enabled.
    a->SetActive(false);
    EXPECT_TRUE(X::Enabled(c[1])) << "its own flag, not the hierarchy";
}

TEST_F(ExtensionFamilyTest, ParentAndSiblingIndices) {
    Transform* g0 = g[0]->GetTransform();
    struct Case {
        int parent;
        SceneObject* expected;
    };
    // Counting starts at 0 for the direct parent: from g0, 1 is a and 2 is root. Going past the
    // root yields null instead of an error, and a negative count behaves like 0.
    for (const Case& k :
         std::vector<Case>{{0, c[1]}, {1, a}, {2, root}, {3, nullptr}, {-4, c[1]}}) {
        Transform* t = X::Parent(g0, k.parent);
        EXPECT_EQ(t ? t->GetSceneObject() : nullptr, k.expected) << "parent " << k.parent;
        EXPECT_EQ(X::ParentGo(g0, k.parent), k.expected);
    }
    EXPECT_EQ(X::Parent(g0), c[1]->GetTransform()) << "default 0 is the direct parent";
    EXPECT_EQ(X::Parent<Transform>(g0, 5), nullptr);

    // The index defaults to 0, so this is the first child of the shared parent, not a neighbour of
    // c2.
    EXPECT_EQ(X::SiblingGo(c[2]), c[0]);
    EXPECT_EQ(X::SiblingGo(c[0], 0), c[0]) << "possibly itself";
    EXPECT_EQ(X::SiblingGo(c[0], 3), c[3]);
    EXPECT_EQ(X::Sibling(root), nullptr) << "a root has no siblings to count";
    // Unlike the missing parent above, an index outside 0 to 3 under a real parent is an error.
    EXPECT_THROW(X::Sibling(c[0], 4), IndexOutOfRangeError);
    EXPECT_THROW(X::Sibling(c[0], -1), IndexOutOfRangeError);
}

TEST_F(ExtensionFamilyTest, DigitPathsAndIndexListsDescendAlike) {
    struct Case {
        ChildPath path;
        SceneObject* expected;
    };
    // The views refer to these, which outlive the table.
    const std::vector<int> list = {1, 1};
    static constexpr int two[] = {2};
    const std::string three = "3";
    // Each run of digits is one index and whatever lies between runs only separates them: "a1b0c"
    // is 1 then 0, and "01" is the single index 1, not two steps. A path without digits takes no
    // step and returns the start object.
    const Case cases[] = {
        {"2", c[2]},     {std::span<const int>(two), c[2]},
        {"1/0", g[0]},   {"1 0", g[0]},
        {"a1b0c", g[0]}, {"//1//1/", g[1]},
        {"", a},         {{}, a},
        {list, g[1]},    {three, c[3]},
        {"01", c[1]},    {"x", a},
    };
    for (const Case& k : cases)
        EXPECT_EQ(X::ChildGo(a, k.path), k.expected) << testing::PrintToString(k.path.Indices());
    EXPECT_EQ(X::ChildGo(a), a);
    EXPECT_EQ(X::Child<Transform>(a, "1/1"), g[1]->GetTransform());
    // The child exists but has no Marker, so the answer is null; only a missing child throws.
    EXPECT_EQ(X::Child<Marker>(a, "1"), nullptr);

    // In turn: one past the last of four children, one past the two under c1, a step below a
    // childless object, and a number too large for an int.
    for (const char* bad : {"4", "1/2", "0/0", "99999999999999999999"})
        EXPECT_THROW(X::Child(a, bad), IndexOutOfRangeError) << bad;

    // The climb comes first, then the descent: from g0, parent 1 is a, whose child 3 is c3. With
    // parent 0 the descent starts at c1.
    EXPECT_EQ(X::ParentChildGo(g[0], 1, "3"), c[3]);
    EXPECT_EQ(X::ParentChildGo(g[0], 0, {1}), g[1]);
    EXPECT_EQ(X::ParentChildGo(g[0]), c[1]) << "defaults: the parent itself";
    EXPECT_THROW(X::ParentChild(root, 0, "0"), MissingReferenceError) << "no parent to start from";
}

TEST_F(ExtensionFamilyTest, ActivationFormsReachTheirTargets) {
    using Op = std::function<void()>;
    struct Case {
        const char* name;
        Op op;
        SceneObject* target;
        bool active;
    };
    // Rows run in order on one tree, and each hide is followed by a row that shows the same target
    // again. Taken alone, a show row would pass without doing anything, because the target is
    // already active.
    const std::vector<Case> cases = {
        {"SiblingHide", [&] { X::SiblingHide(c[0], 3); }, c[3], false},
        {"SiblingShow", [&] { X::SiblingShow(c[0], 3); }, c[3], true},
        {"ParentHide", [&] { X::ParentHide(g[0]); }, c[1], false},
        {"ParentShow", [&] { X::ParentShow(g[0], 0); }, c[1], true},
        {"ChildHide", [&] { X::ChildHide(a, "1/1"); }, g[1], false},
        {"ChildActive",
         [&] {
             X::ChildActive(a, true, {1, 1});
         },
         g[1], true},
        {"ParentChildHide", [&] { X::ParentChildHide(g[0], 1, "2"); }, c[2], false},
        {"ParentChildActive", [&] { X::ParentChildActive(g[0], true, 1, "2"); }, c[2], true},
        {"Hide", [&] { X::Hide(ExtensionComponent::Gc<Transform>(a)); }, a, false},
        {"Show", [&] { X::Show(a); }, a, true},
    };
    for (const Case& k : cases) {
        k.op();
        // Reads the object's own flag, so a hidden ancestor cannot make a row pass.
        EXPECT_EQ(k.target->ActiveSelf(), k.active) << k.name;
    }
    // Without a parent there is nothing to act on, and the call must not fall back on the receiver
    // itself, which the last check confirms.
    EXPECT_THROW(X::SiblingHide(root), MissingReferenceError);
    EXPECT_THROW(X::ParentHide(root), MissingReferenceError);
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(ExtensionFamilyTest, PlacementSettersReplaceOrAddOnlyTheirComponents) {
    Transform* t = c[0]->GetTransform();
    a->GetTransform()->Position(Vector3(100, 0, 0));  // world and local differ below it
    using Op = std::function<void(SceneObject*)>;
    struct Case {
        const char* name;
        Op op;
        // Chooses the space in which the row is judged: world position, local position or local
        // scale.
        std::function<Vector3()> read;
        Vector3 expected;
    };
    auto local = [t] { return t->LocalPosition(); };
    auto world = [t] { return t->Position(); };
    auto scale = [t] { return t->LocalScale(); };
    const std::vector<Case> cases = {
        {"TpY", [](SceneObject* o) { X::TpY(o, 5); }, world, {101, 5, 3}},
        {"TpXz", [](SceneObject* o) { X::TpXz(o, 7, 8); }, world, {7, 2, 8}},
        {"TpD", [](SceneObject* o) { X::TpD(o, 1, 1, 1); }, world, {102, 3, 4}},
        {"TpDyz", [](SceneObject* o) { X::TpDyz(o, -2, 1); }, world, {101, 0, 4}},
        {"Tp", [](SceneObject* o) { X::Tp(o, Vector3(9, 9, 9)); }, world, {9, 9, 9}},
        {"TlpX", [](SceneObject* o) { X::TlpX(o, -1); }, local, {-1, 2, 3}},
        {"TlpYz", [](SceneObject* o) { X::TlpYz(o, 4, 5); }, local, {1, 4, 5}},
        {"TlpDz", [](SceneObject* o) { X::TlpDz(o, 0.5f); }, local, {1, 2, 3.5f}},
        {"TlsDx", [](SceneObject* o) { X::TlsDx(o, 1); }, scale, {2, 1, 1}},
        {"TlsXy", [](SceneObject* o) { X::TlsXy(o, 3, 4); }, scale, {3, 4, 1}},
        {"TlsD", [](SceneObject* o) { X::TlsD(o, Vector3(1, 2, 3)); }, scale, {2, 3, 4}},
        {"TlsDxz", [](SceneObject* o) { X::TlsDxz(o, 1, 1); }, scale, {2, 1, 2}},
    };
    // Every row starts from local (1, 2, 3) and scale 1, so rows do not depend on each other. With
    // a at x = 100 the world start is (101, 2, 3); TpDyz with -2 and 1 therefore ends at (101, 0,
    // 4).
    for (const Case& k : cases) {
        t->LocalPosition(Vector3(1, 2, 3));
        t->LocalScale(Vector3(1, 1, 1));
        k.op(c[0]);
        EXPECT_TRUE(Near(k.read(), k.expected))
            << k.name << ": " << k.read().x << ", " << k.read().y << ", " << k.read().z;
    }

    // Euler forms read back each angle in [0, 360).
    X::Tle(c[0], 0, 0, 0);
    X::TleY(c[0], -90);
    EXPECT_TRUE(Near(X::Tle(c[0]), Vector3(0, 270, 0)));
    // 270 + 100 = 370, which reads back as 10.
    X::TleDy(c[0], 100);
    EXPECT_TRUE(Near(X::Tle(c[0]), Vector3(0, 10, 0)));
    a->GetTransform()->Rotation(Quaternion::Euler(0, 30, 0));
    // The parent's 30 and the local 10 make a world angle of 40. Adding 20 in world space gives
    // 60, which leaves a local angle of 30.
    X::TeDy(c[0], 20);
    EXPECT_TRUE(Near(X::Te(c[0]), Vector3(0, 60, 0)));
    EXPECT_TRUE(Near(X::Tle(c[0]), Vector3(0, 30, 0)));
    // Facing the world's way under a parent turned by 30 takes a local turn of -30.
    X::Tr(c[0], Quaternion::Identity());
    EXPECT_TRUE(X::Tlr(c[0]) == Quaternion::Euler(0, -30, 0));
    a->GetTransform()->LocalScale(Vector3(2, 3, 4));
    t->LocalScale(Vector3(1, 1, 1));
    // The world scale is expected to be the parent's times the local one, axis by axis, even
    // though c0 is turned against a.
    EXPECT_TRUE(Near(X::Ts(c[0]), Vector3(2, 3, 4)));
}

TEST_F(ExtensionFamilyTest, TurnsAndMovesInTheirSpaces) {
    Transform* t = c[0]->GetTransform();
    a->GetTransform()->Rotation(Quaternion::Euler(0, 90, 0));  // c0's own +z points along world +x
    // Without a space argument the move follows the object's own axes, so z = 1 goes along world
    // x. The next two moves add to this position.
    X::TfTra(c[0], 0, 0, 1);
    EXPECT_TRUE(Near(t->Position(), Vector3(1, 0, 0)));
    X::TfTra(c[0], Vector3(0, 0, 1), Space::World);
    EXPECT_TRUE(Near(t->Position(), Vector3(1, 0, 1)));
    // The axes are those of the given transform; root is not turned, so this adds 2 along world z.
    X::TfTra(c[0], 0, 0, 2, root->GetTransform());
    EXPECT_TRUE(Near(t->Position(), Vector3(1, 0, 3)));

    // A pitch about the object's own x (world -z here) tips its nose down either way.
    X::TfRot(c[0], Vector3(1, 0, 0), 90);
    EXPECT_TRUE(Near(t->Forward(), Vector3(0, -1, 0)));
    // Undoes the pitch so that the world-space turn starts from the parent's heading, with forward
    // along +x again.
    t->LocalRotation(Quaternion::Identity());
    X::TfRot(c[0], Vector3(1, 0, 0), 90, Space::World);
    EXPECT_TRUE(Near(t->Forward(), Vector3(1, 0, 0))) << "world x leaves a forward along +x alone";
    X::TfRot(c[0], 0, 90, 0, Space::World);
    EXPECT_TRUE(Near(t->Forward(), Vector3(0, 0, -1)));

    t->Position(Vector3(0, 0, 0));
    X::TfLookAt(c[0], 0, 0, 5);
    EXPECT_TRUE(Near(t->Forward(), Vector3(0, 0, 1)));
    c[3]->GetTransform()->Position(Vector3(0, 0, -3));
    X::TfLookAt(c[0], c[3]->GetTransform());
    EXPECT_TRUE(Near(t->Forward(), Vector3(0, 0, -1)));
    EXPECT_THROW(X::TfLookAt(c[0], static_cast<const Transform*>(nullptr)), MissingReferenceError);
    // The origin lies one unit from the pivot at x = 1, so half a turn about the vertical carries
    // it to x = 2.
    X::TfRotAround(c[0], Vector3(1, 0, 0), Vector3(0, 1, 0), 180);
    EXPECT_TRUE(Near(t->Position(), Vector3(2, 0, 0)));
    // Checks only that the two conversions undo each other, whatever pose the earlier steps left.
    EXPECT_TRUE(Near(X::TfInvPnt(c[0], X::TfPnt(c[0], 1, 2, 3)), Vector3(1, 2, 3)));
}

TEST_F(ExtensionFamilyTest, ComponentLookUps) {
    Marker* onA = a->Add<Marker>();
    Marker* onC1 = c[1]->Add<Marker>();
    Marker* onG1 = g[1]->Add<Marker>();
    c[2]->Add<Other>();
    // g0 carries a Marker but is inactive, which is what separates the look-ups that skip inactive
    // objects from those that include them.
    g[0]->SetActive(false);
    Marker* hidden = g[0]->Add<Marker>();

    EXPECT_EQ(X::Gc<Marker>(a), onA);
    EXPECT_EQ(X::Gc<Other>(a), nullptr);
    EXPECT_TRUE(X::Contains<Marker>(c[1]));
    EXPECT_FALSE(X::Contains<Marker>(c[0]));
    EXPECT_EQ(X::Gcic<Marker>(c[1]), onC1);
    // The search covers the object itself and then its descendants: a has no Other, so the one on
    // c2 is found, while c1 above answers with its own Marker.
    EXPECT_EQ(X::Gcic<Other>(a), c[2]->Get<Other>());
    EXPECT_EQ(X::Gcip<Marker>(g[1]), onG1);
    // c3 has no Marker, so the search climbs to a.
    EXPECT_EQ(X::Gcip<Marker>(c[3]), onA);
    EXPECT_EQ(X::Gcs<Marker>(a), std::vector<Marker*>{onA});
    // Parents come before their children, so the order is a, c1, then g1. The upward list further
    // down runs the other way, nearest first.
    EXPECT_EQ(X::Gcsic<Marker>(a), (std::vector<Marker*>{onA, onC1, onG1}))
        << "active objects only";
    EXPECT_EQ(X::Gca<Marker>(a), (std::vector<Marker*>{onA, onC1, hidden, onG1}))
        << "inactive ones too";
    EXPECT_EQ(X::Gcsip<Marker>(g[1]), (std::vector<Marker*>{onG1, onC1, onA}));
    // Direct children only: c1's own Marker is left out and the inactive g0 is included.
    EXPECT_EQ(X::Childs<Marker>(c[1]), (std::vector<Marker*>{hidden, onG1}));
    EXPECT_EQ(X::ChildGos(c[1]), (std::vector<SceneObject*>{g[0], g[1]}));
    EXPECT_EQ(X::Childs(c[1]).size(), 2u);
    EXPECT_EQ(X::FindGo(a, "c1/g1"), g[1]);
    EXPECT_EQ(X::Find<Marker>(a, "c1"), onC1);
    EXPECT_EQ(X::FindGo(a, "g1"), nullptr) << "names are looked up from a's children";
}

TEST_F(ExtensionFamilyTest, SiblingOrderAndReparenting) {
    X::SibLast(c[0]);
    EXPECT_EQ(X::SibIdx(c[0]), 3);
    X::SibFirst(c[0]);
    EXPECT_EQ(X::SibIdx(c[0]), 0);
    // With an index the same name moves the object instead of reporting its place. The others
    // close up, giving c1, c2, c0, c3.
    X::SibIdx(c[0], 2);
    EXPECT_EQ(a->GetTransform()->GetChild(2), c[0]->GetTransform());

    a->GetTransform()->Position(Vector3(5, 0, 0));
    // World x = 6 under a parent at 5 is local x = 1. If the move to root kept the local value, c3
    // would jump to 1.
    X::Tp(c[3], 6, 0, 0);
    X::Parent(c[3], root->GetTransform());
    EXPECT_EQ(X::ParentGo(c[3]), root);
    EXPECT_TRUE(Near(X::Tp(c[3]), Vector3(6, 0, 0))) << "world placement kept";
    // A null parent detaches the object and makes it a root.
    X::Parent(c[3], nullptr);
    EXPECT_EQ(X::Parent(c[3]), nullptr);
}

TEST_F(ExtensionFamilyTest, DestroyChildsRanges) {
    struct Case {
        int sta, end;
        std::vector<bool> destroyed;
    };
    // The start is included and the end is not; an end of -1 means through the last child. A start
    // at or beyond the end, or beyond the child count with an open end, destroys nothing.
    const Case cases[] = {
        {1, -1, {false, true, true, true}},    {0, 2, {true, true, false, false}},
        {0, -1, {true, true, true, true}},     {2, 2, {false, false, false, false}},
        {3, 1, {false, false, false, false}},  {3, 4, {false, false, false, true}},
        {5, -1, {false, false, false, false}},
    };
    for (const Case& k : cases) {
        // Each row gets its own parent with four children, since the previous row's are partly
        // gone.
        SceneObject* p = SceneObject::Create("p");
        // References can still be asked about a destroyed child and then give null; plain pointers
        // would dangle.
        std::vector<Ref<SceneObject>> kids;
        for (int i = 0; i < 4; ++i) kids.emplace_back(SceneObject::Create("k", p->GetTransform()));
        X::DestroyChilds(p, k.sta, k.end);
        Frames(1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(kids[std::size_t(i)].Get() == nullptr, k.destroyed[std::size_t(i)])
                << k.sta << ".." << k.end << " child " << i;
    }

    // Bad ranges are refused before anything goes.
    for (auto [sta, end] : std::vector<std::pair<int, int>>{{-1, -1}, {0, 5}, {-2, 3}})
        EXPECT_THROW(X::DestroyChilds(a, sta, end), IndexOutOfRangeError) << sta << ".." << end;
    // Gives any destruction that was wrongly queued before the throw the time to show up in the
    // count.
    Frames(1);
    EXPECT_EQ(a->GetTransform()->ChildCount(), 4);

    // The typed form counts only the children with a T, and removes whole children.
    c[0]->Add<Marker>();
    c[2]->Add<Marker>();
    c[3]->Add<Marker>();
    // c0, c2 and c3 have a Marker, so typed index 1 is c2 and the open end takes c3 as well. c1 is
    // not counted and stays, although it sits between them.
    X::DestroyChilds<Marker>(a, 1);
    Frames(1);
    ASSERT_EQ(a->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(a->GetTransform()->GetChild(0), c[0]->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetChild(1), c[1]->GetTransform());
    // Two children remain, but only c0 has a Marker, so an end of 2 is out of range for the typed
    // count.
    EXPECT_THROW(X::DestroyChilds<Marker>(a, 0, 2), IndexOutOfRangeError);

    Ref<SceneObject> later(c[1]);
    X::Destroy(c[1], 0.5f);
    // Twenty frames must fall short of the half second and forty must pass it, so these counts
    // depend on the frame length the fixture uses.
    Frames(20);
    EXPECT_TRUE(later.Get());
    Frames(20);
    EXPECT_FALSE(later.Get());
}

TEST_F(ExtensionFamilyTest, RendererColoursAreOwnCopies) {
    auto shared = Material::Create("Standard");
    shared->Name("Body");
    shared->SetColor(Color::Red());
    auto* r0 = c[0]->Add<MeshVisual>();
    r0->SharedMaterial(shared);
    auto* r1 = c[1]->Add<MeshVisual>();
    auto second = Material::Create("Standard");
    second->Name("Trim");
    // Both renderers use the same shared material, so a colour written to it by mistake would show
    // on c1 too.
    r1->SharedMaterials({shared, second});

    X::RenMatCol(c[0], Color::Green());
    EXPECT_EQ(X::RenMatCol(c[0]), Color::Green());
    EXPECT_EQ(shared->GetColor(), Color::Red()) << "the shared material is left alone";
    X::RenMatCol(c[0], "_GlowColor", Color::Blue());
    EXPECT_EQ(X::RenMatCol(c[0], "_GlowColor"), Color::Blue());
    // Reading the material through the renderer gives the very object the shortcut returned; a
    // copy made on each access would lose the colours set above.
    EXPECT_EQ(X::RenMat(c[0]), r0->Material()) << "one own copy, made once";
    EXPECT_EQ(X::RenMats(c[1]).size(), 2u);

    auto all = X::MatLis(a);
    // One slot on c0 plus two on c1.
    ASSERT_EQ(all.size(), 3u) << "renderer by renderer, every slot";
    EXPECT_EQ(Mat::FindName(c[1], "Trim"), r1->Materials()[1]);
    EXPECT_EQ(Mat::FindName(c[1], "Body"), r1->Materials()[0]);
    // The whole name has to match; sharing the beginning "Body" is not enough.
    EXPECT_EQ(Mat::FindName(c[1], "Bodyx"), nullptr);
    // The returned materials are already switched over. The check after the loop shows that this,
    // too, was done on the renderers' own copies and not on the shared material.
    for (const MaterialPtr& m : X::MatLisTransparent(a)) {
        EXPECT_EQ(m->GetInt("_DstBlend"), 10);
        EXPECT_EQ(m->RenderQueue(), 3000);
    }
    EXPECT_NE(shared->RenderQueue(), 3000);

    // c2 has no renderer, which is an error for setting and reading alike.
    EXPECT_THROW(X::RenMatCol(c[2], Color::Red()), MissingReferenceError);
    EXPECT_THROW(X::RenMat(c[2]), MissingReferenceError);
}

TEST_F(ExtensionFamilyTest, UiColourTakesTheFirstGraphicOrTheFallback) {
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(X::UiCol(c[0], fallback), fallback);
    EXPECT_EQ(X::UiCol(c[0]), Color()) << "default fallback (0, 0, 0, 0)";
    // The graphics are added in reverse order of precedence, from 3D text to image, so each step
    // shows that the kind of graphic decides and not which was added first.
    c[1]->Add<WorldText>()->SetColor(Color::Blue());
    EXPECT_EQ(X::UiCol(c[1], fallback), Color::Blue());
    c[1]->Add<UI::Text>()->SetColor(Color::Green());
    EXPECT_EQ(X::UiCol(c[1], fallback), Color::Green()) << "a text before a 3D text";
    c[1]->Add<UI::Image>()->SetColor(Color::Red());
    EXPECT_EQ(X::UiCol(c[1], fallback), Color::Red()) << "an image before a text";
}

TEST_F(ExtensionFamilyTest, RigidBodySettings) {
    auto* rb = c[0]->Add<Rigidbody>();
    using C = FreezeAxes;
    // The flags are position x, y, z, then rotation x, y, z, so the first, third and fifth give
    // the mask expected below.
    X::RbConstraints(c[0], true, false, true, false, true, false);
    EXPECT_EQ(rb->Constraints(), C::FreezePositionX | C::FreezePositionZ | C::FreezeRotationY);
    // Each call replaces the whole mask instead of adding to it: the y rotation frozen just before
    // is released here.
    X::RbFreezePos(c[0]);
    EXPECT_EQ(rb->Constraints(), C::FreezePosition) << "exactly the position axes";
    X::RbFreezeRot(c[0]);
    EXPECT_EQ(rb->Constraints(), C::FreezeRotation);
    X::RbFreezeAll(c[0]);
    EXPECT_EQ(rb->Constraints(), C::FreezeAll);
    X::RbNone(c[0]);
    EXPECT_EQ(rb->Constraints(), C::None);
    X::RbConstraints(c[0]);
    EXPECT_EQ(rb->Constraints(), C::None) << "every flag defaults to false";

    // Starts from a moving body, so that the zero read back is the work of the call.
    rb->Velocity(Vector3(1, 2, 3));
    X::RbV0(c[0]);
    EXPECT_TRUE(Near(rb->Velocity(), Vector3::Zero()));
    X::RbNoG(c[0]);
    EXPECT_FALSE(rb->UseGravity());
    X::RbUseG(c[0]);
    EXPECT_TRUE(rb->UseGravity());
    ExtensionRigidbody::UseG(rb, false);
    EXPECT_FALSE(rb->UseGravity());
    EXPECT_EQ(X::Rb(c[0]), rb);
    // Asking for a body that is not there gives null, whereas the calls below that would change
    // one throw.
    EXPECT_EQ(X::Rb(c[1]), nullptr);

    EXPECT_THROW(X::RbV0(c[1]), MissingReferenceError);
    EXPECT_THROW(ExtensionRigidbody::FreezeAll(nullptr), MissingReferenceError);
}

TEST_F(ExtensionFamilyTest, TagsAreCompared) {
    a->Tag("Player");
    EXPECT_TRUE(X::Tag(a, "Player"));
    // c0 is a child of a, yet the parent's tag does not carry over to it.
    EXPECT_FALSE(X::Tag(c[0], "Player"));
}

}  // namespace
