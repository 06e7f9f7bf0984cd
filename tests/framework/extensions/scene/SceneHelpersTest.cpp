// Placement records, blend set-ups, layer masks and debug lines.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "framework/extensions/ExtensionTypeCast.h"
#include "framework/extensions/scene/Dbg.h"
#include "framework/extensions/scene/Lyr.h"
#include "framework/extensions/scene/Mat.h"
#include "framework/extensions/scene/Tf.h"
#include "platform/base/Errors.h"
#include "platform/core/LayerMask.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/platform/EngineFixture.h"

namespace {

// Checks placement records, material blend modes, layer masks and timed debug lines against worked
// values. Tests that need scene objects or passing frames use a fixture built on EngineTest, and
// the others are plain tests. Vectors are compared through this helper, which wants the length of
// the difference strictly below eps, so angles of 0 and 360 degrees do not count as near. The
// debug tests read back one list of lines behind static calls, so they clear it before each new
// shape is counted.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return (a - b).Magnitude() < eps;
}

TEST(TfTest, RotationsAreStoredAsEulerAnglesInRange) {
    struct Case {
        Quaternion q;
        Vector3 r;
    };
    // Each turn is paired with the angles it must be stored as, wrapped into 0 up to but not
    // including 360: -90 about up becomes 270, and two full turns of 720 become 0.
    const Case cases[] = {
        {Quaternion::AngleAxis(-90, Vector3::Up()), {0, 270, 0}},
        {Quaternion::Identity(), {0, 0, 0}},
        {Quaternion::AngleAxis(-30, Vector3::Right()), {330, 0, 0}},
        {Quaternion::Euler(10, -20, -30), {10, 340, 330}},
        {Quaternion::AngleAxis(720, Vector3::Forward()), {0, 0, 0}},
    };
    for (const Case& k : cases) {
        Tf tf(Vector3(1, 2, 3), k.q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(tf.r[i], 0);
            EXPECT_LT(tf.r[i], 360);
        }
        EXPECT_TRUE(Near(tf.r, k.r)) << tf.r.x << ", " << tf.r.y << ", " << tf.r.z;
        // A quaternion and its negation are the same turn, so either sign passes. Rebuilding -90
        // from the stored 270 halves to 135 degrees instead of -45, which flips the sign of every
        // component.
        EXPECT_TRUE(tf.q() == k.q || tf.q() == Quaternion(-k.q.x, -k.q.y, -k.q.z, -k.q.w));
        EXPECT_TRUE(Near(tf.s, Vector3::One()));
    }
    // Angles given as angles are kept as given.
    EXPECT_TRUE(Near(Tf(Vector3(), Vector3(-90, 400, 0)).r, Vector3(-90, 400, 0)));
    Tf none;
    EXPECT_TRUE(Near(none.t, Vector3::Zero()) && Near(none.r, Vector3::Zero()) &&
                Near(none.s, Vector3::One()));
    Tf at(Vector3(4, 5, 6));
    EXPECT_TRUE(Near(at.t, Vector3(4, 5, 6)) && Near(at.s, Vector3::One()));
    at.Set(Vector3(1, 1, 1), Vector3(0, 90, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(Near(at.r, Vector3(0, 90, 0)) && Near(at.s, Vector3(2, 2, 2)));
}

TEST(TfTest, PointMaths) {
    Tf tf(Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(2, 2, 2));
    // Scale, then turn (+z to +x), then move.
    EXPECT_TRUE(Near(Tf::Pnt(tf, Vector3(0, 0, 1)), Vector3(12, 0, 0)));
    // The inverse undoes the steps in reverse: 12 - 10 leaves 2 on x, turning back puts it on z,
    // and dividing by the scale of 2 gives 1.
    EXPECT_TRUE(Near(Tf::InvPnt(tf, Vector3(12, 0, 0)), Vector3(0, 0, 1)));
    EXPECT_TRUE(Near(Tf::InvPnt(tf, Tf::Pnt(tf, Vector3(1, -2, 3))), Vector3(1, -2, 3)));
    EXPECT_TRUE(Near(Tf::Dir(Vector3(0, 90, 0), Vector3::Forward()), Vector3::Right()));
    EXPECT_TRUE(Near(Tf::Dir(Quaternion::Euler(0, 90, 0), Vector3::Forward()), Vector3::Right()));
    EXPECT_TRUE(Near(Tf::Rot(Vector3(0, 180, 0), Vector3(1, 0, 0)), Vector3(-1, 0, 0)));
    // The pivot is one unit to the right of the record's position at x = 10, so half a turn
    // carries that position to x = 12.
    EXPECT_TRUE(Near(Tf::RotAround(tf, Vector3(11, 0, 0), Vector3::Up(), 180), Vector3(12, 0, 0)));
    // LookAt takes the eye first and the target second; only the direction between them counts,
    // here +z although neither point is the origin.
    EXPECT_TRUE(Near(Tf::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5)) * Vector3::Forward(),
                     Vector3::Forward()));
    EXPECT_TRUE(Near(Tf::LookAt(Vector3(0, 0, 0), Vector3(-3, 0, 0)) * Vector3::Forward(),
                     Vector3::Left()));
}

class TfOfTransformTest : public EngineTest {};

TEST_F(TfOfTransformTest, LocalOrWorldPlacementOfATransform) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->Position(Vector3(1, 2, 3));
    parent->GetTransform()->Rotation(Quaternion::AngleAxis(90, Vector3::Up()));
    parent->GetTransform()->LocalScale(Vector3(2, 2, 2));
    SceneObject* child = SceneObject::Create("Child", parent->GetTransform());
    Transform* c = child->GetTransform();
    c->LocalPosition(Vector3(1, 0, 0));
    c->LocalRotation(Quaternion::AngleAxis(-90, Vector3::Up()));
    c->LocalScale(Vector3(1, 0.5f, 1));

    // Without a space argument the record holds the local values, so the parent's placement must
    // not show in it.
    Tf self = ExtensionTypeCast::Tf(c);
    EXPECT_TRUE(Near(self.t, Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(self.r, Vector3(0, 270, 0)));
    EXPECT_TRUE(Near(self.s, Vector3(1, 0.5f, 1)));

    Tf world = ExtensionTypeCast::Tf(c, Space::World);
    // The local (1, 0, 0) is doubled by the parent's scale, turned from +x to -z, giving (0, 0,
    // -2), and then moved by (1, 2, 3).
    EXPECT_TRUE(Near(world.t, Vector3(1, 2, 1))) << world.t.x << "," << world.t.z;
    // The parent's 90 and the child's -90 cancel, but rounding may leave an angle just under 360,
    // which Near would not take for 0.
    EXPECT_TRUE(Near(world.r, Vector3(0, 0, 0)) || Near(world.r, Vector3(0, 360, 0)));
    EXPECT_TRUE(Near(world.s, Vector3(2, 1, 2)));
    // The world record places a point where the transform does.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(0.5f, -1, 2), Vector3(-3, 1, 0.25f)})
        EXPECT_TRUE(Near(Tf::Pnt(world, p), c->TransformPoint(p)));

    EXPECT_THROW(ExtensionTypeCast::Tf(nullptr), MissingReferenceError);
}

TEST(MatTest, BlendSetUps) {
    struct Case {
        RenderingMode mode;
        int src, dst, zWrite;
        bool test, blend, premultiply;
        int queue;
    };
    auto material = Material::Create("Standard");
    // Read before a mode is set, because RenMode changes the queue and the opaque row must come
    // back to this value.
    const int shaderQueue = material->RenderQueue();
    const Case cases[] = {
        {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
        {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
        {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
        {RenderingMode::Opaque, 1, 0, 1, false, false, false, shaderQueue},
    };
    // One material through every mode, so each set-up must also undo the one before it.
    for (const Case& k : cases) {
        Mat::RenMode(material, k.mode);
        EXPECT_EQ(material->GetInt("_SrcBlend"), k.src);
        EXPECT_EQ(material->GetInt("_DstBlend"), k.dst);
        EXPECT_EQ(material->GetInt("_ZWrite"), k.zWrite);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), k.test);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), k.blend);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), k.premultiply);
        EXPECT_EQ(material->RenderQueue(), k.queue);
    }
    // RenderQueue alone could not tell a cleared override from one that happens to equal the
    // shader's queue; the raw value of -1 can.
    EXPECT_EQ(material->RawRenderQueue(), -1) << "opaque returns to the shader's queue";
    Mat::RenMode(material, static_cast<RenderingMode>(9));
    EXPECT_EQ(material->GetInt("_SrcBlend"), 1) << "an unknown mode changes nothing";
    EXPECT_THROW(Mat::RenMode(MaterialPtr(), RenderingMode::Fade), MissingReferenceError);
}

TEST(LyrTest, MasksAndNames) {
    struct Case {
        int layer, mask;
    };
    // The layer number wraps at 32, so 35 acts as 3 and gives 8, and -1 acts as 31. Bit 31 is the
    // sign bit of an int, hence INT_MIN.
    for (const Case& k :
         {Case{0, 1}, Case{3, 8}, Case{31, INT_MIN}, Case{35, 8}, Case{-1, INT_MIN}})
        EXPECT_EQ(Lyr::LayerLm(k.layer), k.mask) << k.layer;
    // The same pairs are read the other way, from mask to layer. With several bits set the lowest
    // one wins, so 0b1100 gives 2, and an empty mask gives -1.
    for (const Case& k : {Case{3, 8}, Case{0, 1}, Case{31, INT_MIN}, Case{2, 0b1100}, Case{-1, 0}})
        EXPECT_EQ(Lyr::LmLayer(k.mask), k.layer) << k.mask;

    EXPECT_EQ(Lyr::LayerName(5), "UI");
    EXPECT_EQ(Lyr::LmName(32), "UI");
    EXPECT_EQ(Lyr::LmName(0), "");
    EXPECT_EQ(Lyr::NameLayer("Water"), 4);
    EXPECT_EQ(Lyr::NameLm("Water"), 16);
    EXPECT_EQ(Lyr::NameLayer("No Such Layer"), -1);
    // LayerLm(-1) gives INT_MIN above, so the -1 of an unknown name must not simply be turned into
    // a mask.
    EXPECT_EQ(Lyr::NameLm("No Such Layer"), 0) << "no layer, no bit (not layer 31's)";
    EXPECT_EQ(Lyr::NameLm("No Such Layer"),
              static_cast<int>(LayerMask::GetMask({"No Such Layer"})));
}

class DbgTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lines are not held by the fixture, so this keeps those of an earlier test out of the
        // counts.
        Dbg::Clear();
    }
};

TEST_F(DbgTest, WireShapesHaveTheirLinesAndColours) {
    const Vector3 centre(1, 2, 3);
    Dbg::Sphere(centre, 2);
    // Three circles of ten chords each.
    ASSERT_EQ(Dbg::Lines().size(), 30u);
    for (const DebugLine& l : Dbg::Lines()) {
        EXPECT_NEAR((l.a - centre).Magnitude(), 2, 1e-4);
        // A chord is twice the radius times the sine of half its angle: 2 * 2 * sin(18 degrees),
        // about 1.236.
        EXPECT_NEAR((l.b - l.a).Magnitude(), 2 * 2 * std::sin(3.14159265f / 10), 1e-4)
            << "36-degree chords";
        EXPECT_EQ(l.col, Color::Black()) << "(0, 0, 0, 0) draws black";
    }
    Dbg::Clear();
    Dbg::Cube(centre, Vector3(2, 4, 6), Color::Red());
    ASSERT_EQ(Dbg::Lines().size(), 12u);
    int byLength[3] = {0, 0, 0};
    for (const DebugLine& l : Dbg::Lines()) {
        float len = (l.b - l.a).Magnitude();
        // Edge lengths of 2, 4 and 6 are counted in slots 0, 1 and 2. Four of each show that the
        // size is given as full edge lengths, not as half extents.
        for (int i = 0; i < 3; ++i) byLength[i] += std::fabs(len - 2.0f * float(i + 1)) < 1e-4f;
        EXPECT_EQ(l.col, Color::Red());
    }
    EXPECT_EQ(byLength[0], 4);
    EXPECT_EQ(byLength[1], 4);
    EXPECT_EQ(byLength[2], 4);
    Dbg::Clear();
    Dbg::Cylinder(centre, 1, 4);
    ASSERT_EQ(Dbg::Lines().size(), 30u);
    int vertical = 0;
    for (const DebugLine& l : Dbg::Lines()) vertical += Near(l.b - l.a, Vector3(0, 4, 0));
    // Ten uprights run from bottom to top, since the signed difference is compared; the other 20
    // lines are the two rings of ten chords.
    EXPECT_EQ(vertical, 10);
    Dbg::Clear();
    Dbg::Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, Color::Green(), 0, true, 0.5f);
    // Two segments join the three points, then each point adds a sphere of 30 lines. The segments
    // come first, so index 2 is the first line of a point.
    ASSERT_EQ(Dbg::Lines().size(), 2u + 3 * 30);
    EXPECT_EQ(Dbg::Lines()[0].col, Color::Green());
    EXPECT_EQ(Dbg::Lines()[2].col, Color::Black()) << "the points' own colour";
    Dbg::Clear();
    Dbg::Ray(centre, Vector3(0, 0, 2));
    // The second argument is an offset from the start, not an end point: z goes from 3 to 3 + 2 =
    // 5.
    EXPECT_TRUE(Near(Dbg::Lines()[0].b, Vector3(1, 2, 5)));
}

TEST_F(DbgTest, LinesLastTheirDuration) {
    Dbg::Line(Vector3(), Vector3(1, 0, 0));
    Dbg::Line(Vector3(), Vector3(0, 1, 0), Color::Blue(), 0.5f);
    EXPECT_EQ(Dbg::Lines().size(), 2u);
    Frames(1);
    ASSERT_EQ(Dbg::Lines().size(), 1u) << "a line of no duration lasts one frame";
    EXPECT_EQ(Dbg::Lines()[0].col, Color::Blue());
    // The half second is bracketed rather than hit exactly: the blue line must still be there
    // after 26 frames in all and gone after 36. A change to the fixture's frame step may need new
    // counts here.
    Frames(25);
    EXPECT_EQ(Dbg::Lines().size(), 1u);
    Frames(10);
    EXPECT_TRUE(Dbg::Lines().empty());
}

}  // namespace
