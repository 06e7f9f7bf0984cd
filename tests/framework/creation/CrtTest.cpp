// Object creation: template copies, primitives and their meshes, the effect, random scatters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/creation/Crt.h"
#include "framework/creation/GameHost.h"
#include "framework/extensions/scene/ExtensionFamily.h"
#include "framework/random/Rnd.h"
#include "platform/core/Random.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "platform/resources/Resources.h"
#include "tests/platform/EngineFixture.h"

namespace {

// Compares by the length of the difference, so eps bounds the whole distance and not each axis.
// The limit itself does not count as near.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return (a - b).Magnitude() < eps;
}

/// Records what OnCreate saw, so a test can tell when the copy was finished.
struct Probe : Behaviour {
    // Stays empty if OnCreate never runs. If it ran before the copy was named, this would hold the
    // template's name, "Thing", and not the one asked for.
    std::string awakeName;
    Vector3 awakeScale;
    void OnCreate() override {
        awakeName = GetSceneObject()->Name();
        awakeScale = GetTransform()->LocalScale();
    }
};
// Sits only on the grandchild "hand", which lets a test tell a lookup on the root from one that
// follows a child path.
struct Part : Component {};

// An empty behaviour that plays the game controller, giving effects something to be parented to.
struct Host : Behaviour {};

class CrtTest : public EngineTest {
protected:
    // The base fixture is set up first because the template and its copies need a running engine.
    // The fixed seed makes the random picks the same on every run, so the statistical checks below
    // cannot fail by chance.
    void SetUp() override {
        EngineTest::SetUp();
        Random::Seed(77);
        // Thing / body / (hand, Part)
        Resources::RegisterTemplate("Test/Thing", [] {
            SceneObject* o = SceneObject::Create("Thing");
            o->Add<Probe>();
            SceneObject* body = SceneObject::Create("body", o->GetTransform());
            SceneObject::Create("hand", body->GetTransform())->Add<Part>();
            return o;
        });
        pf = Resources::Load("Test/Thing");
    }
    // The controller function may hold a raw pointer into the scene, so it is dropped before the
    // base class takes the engine down.
    void TearDown() override {
        GameHost::Controller(nullptr);
        EngineTest::TearDown();
    }
    // The loaded "Test/Thing" template, which the tests copy from.
    SceneObject* pf = nullptr;
};

TEST_F(CrtTest, GoPlacesScalesNamesAndParentsTheCopy) {
    Transform* parent = SceneObject::Create("parent")->GetTransform();
    // The parent is moved and scaled so that local and world values differ. Were tf.t read as
    // local, the copy would land at (10 + 3 * 1, 3 * 2, 3 * 3) = (13, 6, 9) and not at (1, 2, 3).
    parent->Position(Vector3(10, 0, 0));
    parent->LocalScale(Vector3(3, 3, 3));
    Probe* p = Crt::Go<Probe>(pf, Tf(Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(2, 2, 2)),
                              "Named", parent);
    ASSERT_NE(p, nullptr);
    Transform* t = p->GetTransform();
    EXPECT_EQ(t->Parent(), parent);
    EXPECT_TRUE(Near(t->Position(), Vector3(1, 2, 3))) << "tf.t is a world position";
    EXPECT_TRUE(t->Rotation() == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(t->LocalScale(), Vector3(2, 2, 2))) << "tf.s is the local scale";
    EXPECT_EQ(p->awakeName, "Named") << "OnCreate runs on the finished copy";
    EXPECT_TRUE(Near(p->awakeScale, Vector3(2, 2, 2)));

    // With no name and no parent given, the copy keeps the template's name and stands at the root.
    Probe* unnamed = Crt::Go<Probe>(pf, Tf(Vector3()));
    EXPECT_EQ(unnamed->GetSceneObject()->Name(), "Thing");
    EXPECT_EQ(unnamed->GetTransform()->Parent(), nullptr);

    // Go looks for the component on the root of the copy only, and a missing one gives null rather
    // than an exception.
    EXPECT_EQ(Crt::Go<Part>(pf, Tf()), nullptr) << "the root has no Part";
    // The path is made of child indices: "0/0" is the root's first child, body, and then its first
    // child, hand.
    Part* hand = Crt::GoChild<Part>(pf, Tf(), "0/0");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetSceneObject()->Name(), "hand");
    // The root has a single child, at index 0, so index 1 is out of range and throws.
    EXPECT_THROW(Crt::GoChild<Part>(pf, Tf(), "1"), IndexOutOfRangeError);
    EXPECT_THROW(Crt::Go<Probe>(static_cast<SceneObject*>(nullptr), Tf()), MissingReferenceError);

    // Ref reads as null once its object is destroyed, where a raw pointer would dangle. At 60
    // frames a second, 20 frames are about 0.33 s, within the life of 0.5 s, and 40 frames are
    // about 0.67 s, past it.
    Ref<Probe> brief(Crt::DstGo<Probe>(pf, Tf(), 0.5f));
    Ref<Part> briefHand(Crt::DstGoChild<Part>(pf, Tf(), 0.5f, "0/0", "x"));
    Frames(20);
    EXPECT_TRUE(brief.Get() && briefHand.Get());
    Frames(20);
    EXPECT_FALSE(brief.Get() || briefHand.Get());
}

TEST_F(CrtTest, PrimitivesArePaintedPlacedAndParented) {
    struct Case {
        Color col;
        Color expected;
    };
    // A default Color() means no colour was chosen and gives white, while an opaque black must
    // stay black. The last case shows that alpha is carried through as well.
    for (const Case& k : {Case{Color(), Color::White()}, Case{Color(0, 0, 0, 1), Color::Black()},
                          Case{Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0.2f, 0.4f, 0.6f, 0.8f)}}) {
        SceneObject* o = Crt::Pri(PrimitiveType::Cube, Tf(Vector3()), k.col);
        EXPECT_EQ(ExtensionSceneObject::RenMatCol(o), k.expected);
        EXPECT_EQ(o->Name(), "Cube");
    }
    EXPECT_EQ(Primitives::DefaultMaterial()->GetColor(), Color::White())
        << "painting never touches the shared one";

    Transform* parent = SceneObject::Create("parent")->GetTransform();
    parent->Position(Vector3(10, 0, 0));
    // With this parent, a sphere of world scale 4 needs a local scale of 2. Pri therefore reads
    // tf.s as a world scale when it has a parent, whereas Crt::Go takes it as the local scale.
    parent->LocalScale(Vector3(2, 2, 2));
    SceneObject* s =
        Crt::Pri(PrimitiveType::Sphere, Tf(Vector3(1, 2, 3), Vector3(0, 45, 0), Vector3(4, 4, 4)),
                 Color::Red(), "Ball", parent);
    EXPECT_EQ(s->Name(), "Ball");
    EXPECT_EQ(s->GetTransform()->Parent(), parent);
    EXPECT_TRUE(Near(s->GetTransform()->Position(), Vector3(1, 2, 3)))
        << "world placement kept on parenting";
    EXPECT_TRUE(Near(s->GetTransform()->LossyScale(), Vector3(4, 4, 4)));
    // The pointers are compared, so the sphere must use the shared mesh itself and not an equal
    // copy.
    EXPECT_EQ(s->Get<MeshHolder>()->SharedMesh(), Primitives::GetMesh(PrimitiveType::Sphere));
    EXPECT_THROW(Crt::Pri(static_cast<PrimitiveType>(6), Tf()), ContentError);
}

// Runs without the engine fixture, because the meshes are built from plain data and need no scene.
TEST(PrimitivesTest, MeshesHaveTheirSizesAndFaceOutward) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Sizes are full extents, not half. Capsule and Cylinder are two units tall, and the flat
    // shapes have an extent of 0 along the axis they face.
    const Case cases[] = {
        {PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Cube, {1, 1, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& k : cases) {
        const Mesh& m = *Primitives::GetMesh(k.type);
        const std::string name = Primitives::Name(k.type);
        EXPECT_EQ(m.Name(), name);
        EXPECT_TRUE(Near(m.GetBounds().Size(), k.size, 1e-3f)) << name;
        EXPECT_TRUE(Near(m.GetBounds().center, Vector3(), 1e-3f)) << name;
        // These are ASSERTs because the loop below uses vertex indices to read the normals. With
        // fewer normals than vertices it would read past the end.
        ASSERT_EQ(m.Normals().size(), m.Vertices().size()) << name;
        ASSERT_EQ(m.Uv().size(), m.Vertices().size()) << name;
        // Without triangles the facing loop would check nothing and still pass.
        ASSERT_FALSE(m.Triangles().empty()) << name;
        const auto& v = m.Vertices();
        const auto& n = m.Normals();
        const auto& tri = m.Triangles();
        int inward = 0;
        for (std::size_t i = 0; i < tri.size(); i += 3) {
            auto a = std::size_t(tri[i]), b = std::size_t(tri[i + 1]), c = std::size_t(tri[i + 2]);
            // Front faces run clockwise, i.e. Cross(b - a, c - a) points out of the front.
            Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // Only the sign matters, so neither the face normal nor the sum of the three vertex
            // normals is scaled to length 1. Because of <=, a triangle with no area, whose cross
            // product is zero, counts as a failure too.
            inward += Vector3::Dot(face, n[a] + n[b] + n[c]) <= 0;
        }
        EXPECT_EQ(inward, 0) << name;
        for (const Vector3& normal : n) EXPECT_NEAR(normal.Magnitude(), 1, 1e-4) << name;
    }
    // The two flat shapes face different ways: Quad toward negative z, Plane upward.
    EXPECT_TRUE(Near(Primitives::GetMesh(PrimitiveType::Quad)->Normals()[0], Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(Primitives::GetMesh(PrimitiveType::Plane)->Normals()[0], Vector3(0, 1, 0)));
    EXPECT_THROW(Primitives::GetMesh(static_cast<PrimitiveType>(-1)), ContentError);
}

TEST_F(CrtTest, EffectIsColouredUnderTheControllerAndGoesAfterOneSecond) {
    Host* host = SceneObject::Create("controller")->Add<Host>();
    // The controller is given as a function that is asked for the behaviour. The cast fixes the
    // lambda's return type as Behaviour*.
    GameHost::Controller([host] { return static_cast<Behaviour*>(host); });
    Ref<SceneObject> fx(Crt::Effect(Vector3(1, 2, 3), Color::Green()));
    ASSERT_TRUE(fx.Get());
    EXPECT_EQ(fx->GetTransform()->Parent(), host->GetTransform());
    EXPECT_TRUE(Near(fx->GetTransform()->Position(), Vector3(1, 2, 3)));
    EXPECT_EQ(ExtensionSceneObject::RenMatCol(fx.Get()), Color::Green());
    // 30 frames are half a second, when the effect must still exist but be partly faded. The 31
    // frames after that bring the total to 61, just past the one second it lives.
    Frames(30);
    ASSERT_TRUE(fx.Get());
    EXPECT_LT(ExtensionSceneObject::RenMatCol(fx.Get()).a, 0.8f) << "the built-in look fades";
    Frames(31);
    EXPECT_FALSE(fx.Get());
    EXPECT_EQ(Errors(), 0);

    GameHost::Controller(nullptr);
    EXPECT_EQ(Crt::Effect(Vector3(), Color::Red())->GetTransform()->Parent(), nullptr)
        << "no controller: the root";
}

TEST_F(CrtTest, RndGoPicksATemplateAndTurnsItByRotType) {
    Resources::RegisterTemplate("Test/Turned", [] {
        SceneObject* o = SceneObject::Create("Turned");
        // The template has a turn of its own, so the checks below can tell keeping it from
        // replacing it.
        o->GetTransform()->Rotation(Quaternion::Euler(0, 0, 45));
        return o;
    });
    SceneObject* turned = Resources::Load("Test/Turned");
    const std::vector<SceneObject*> one = {turned};

    SceneObject* def = Crt::RndGo(Vector3(1, 0, 0), one);
    EXPECT_TRUE(def->GetTransform()->Rotation() == Quaternion::Euler(0, 0, 45))
        << "Def keeps the template's";
    EXPECT_TRUE(Near(def->GetTransform()->Position(), Vector3(1, 0, 0)));
    // Rot replaces the template's 45 degrees about z instead of adding to them.
    SceneObject* rot = Crt::RndGo(Vector3(), one, RotType::Rot, Quaternion::Euler(30, 0, 0));
    EXPECT_TRUE(rot->GetTransform()->Rotation() == Quaternion::Euler(30, 0, 0));
    SceneObject* zero = Crt::RndGo(Vector3(), one, RotType::Rot);
    EXPECT_TRUE(zero->GetTransform()->Rotation() == Quaternion::Identity())
        << "the zero default is no turn";
    // Rnd turns about y only. The x and z angles near 0 also show that the template's own z turn
    // is dropped.
    for (int i = 0; i < 20; ++i) {
        Vector3 e = Crt::RndGo(Vector3(), one, RotType::Rnd)->GetTransform()->EulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3);
        EXPECT_NEAR(e.z, 0, 1e-3);
    }

    const std::vector<SceneObject*> two = {pf, turned};
    int fromEach[2] = {0, 0};
    for (int i = 0; i < 100; ++i) {
        SceneObject* o = Crt::RndGo(Vector3(-1, -1, -1), Vector3(1, 1, 1), two);
        // A copy made without a name takes its template's, which tells here which of the two was
        // picked.
        fromEach[o->Name() == "Thing" ? 0 : 1]++;
        Vector3 p = o->GetTransform()->Position();
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= -1 && p.y <= 1 && p.z >= -1 && p.z <= 1);
    }
    // About 50 picks each are expected from 100, so 20 is a loose bound that only a lopsided
    // choice would miss.
    EXPECT_GT(fromEach[0], 20);
    EXPECT_GT(fromEach[1], 20);
    EXPECT_EQ(Crt::RndGos(Vector3(), Vector3(1, 1, 1), two, 7).size(), 7u);
    // With an empty template list there is nothing to pick, and that throws instead of returning
    // null.
    EXPECT_THROW(Crt::RndGo(Vector3(), {}), IndexOutOfRangeError);
}

TEST_F(CrtTest, SpacedScatterKeepsItsDistanceAndCountsExistingObjects) {
    const std::vector<SceneObject*> pfs = {pf};
    const Vector3 lo(-5, 0, -5), hi(5, 0, 5);
    SceneObject* existing = SceneObject::Create("existing");
    existing->GetTransform()->Position(Vector3(0, 0, 0));
    std::vector<SceneObject*> made = Crt::RndGos(lo, hi, {existing}, pfs, 12, 1.5f);
    EXPECT_EQ(made.size(), 11u) << "the existing object counts toward n";
    // The list starts with the place of the existing object, so the pair loop checks the new
    // copies against it as well as against each other.
    std::vector<Vector3> all = {Vector3()};
    for (SceneObject* o : made) all.push_back(o->GetTransform()->Position());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GE(Vector3::Distance(all[i], all[j]), 1.5f);

    SceneObject* far1 = SceneObject::Create("far1");
    SceneObject* far2 = SceneObject::Create("far2");
    far2->GetTransform()->Position(Vector3(100, 0, 0));
    // far2 lies well outside the box and still counts toward n, so 3 - 2 = 1 copy is made. With
    // three existing objects the next call has nothing left to make.
    EXPECT_EQ(Crt::RndGos(lo, hi, {far1, far2}, pfs, 3, 0.1f).size(), 1u);
    EXPECT_TRUE(Crt::RndGos(lo, hi, {far1, far2, existing}, pfs, 3, 0.1f).empty());
    EXPECT_EQ(Crt::RndGos(lo, hi, pfs, 4, 0.5f).size(), 4u);
    // A null among the existing objects is refused, not skipped.
    EXPECT_THROW(Crt::RndGos(lo, hi, {nullptr}, pfs, 3, 0.1f), MissingReferenceError);
}

TEST_F(CrtTest, CrowdedScatterStopsAfterItsDrawBound) {
    // A box of one point: the first draw is kept and every later one is too near.
    const Vector3 p(2, 0, 2);
    const std::vector<SceneObject*> pfs = {pf};
    Random::Seed(5);
    std::vector<SceneObject*> made = Crt::RndGos(p, p, pfs, 5, 1.0f);
    ASSERT_EQ(made.size(), 1u);
    // The next random value shows how far the scatter has advanced the generator, and so how many
    // draws it used.
    const float after = Random::Value();

    // The same draws by hand: exactly kRndGosMaxDraws points, plus the one template pick.
    Random::Seed(5);
    // A box of one point still uses up draws on every try, so the replay has to call Rnd::Pos each
    // time.
    for (int i = 0; i < Crt::kRndGosMaxDraws; ++i) {
        (void)Rnd::Pos(p, p);
        // The template is picked only once a point has been kept, so the pick comes right after
        // the first position. Moving it would shift the sequence for the draws after it.
        if (i == 0) (void)Rnd::List(pfs);
    }
    EXPECT_EQ(Random::Value(), after);
}

}  // namespace
