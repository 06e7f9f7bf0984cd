// MatrixTest.cpp: TRS against quaternion rotation, general inverse, projections, checked access.
#include <gtest/gtest.h>

#include "platform/math/Matrix4.h"
#include "tests/platform/math/MathTestUtil.h"

namespace {

::testing::AssertionResult NearMatrix(const Matrix4& a, const Matrix4& b, float tol = 1e-4f) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return ::testing::AssertionSuccess();
}

struct Placement {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};
// The mirrored entry has determinant -1, so an inverse must not take a negative determinant for a
// singular one. In the last entry the scales differ by a factor of a million while the determinant
// stays 1e-3 * 1e3 * 1 = 1.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {30, -70, 110}, {2, 3, 0.5f}},
    {{100, -200, 5}, {89, 1, 0}, {-1, 1, 1}},  // mirrored
    {{0, 0, 0}, {0, 0, 0}, {1e-3f, 1e3f, 1}},
};

TEST(Matrix4, TrsMatchesScaleThenRotateThenMove) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3.5f}};
    for (const Placement& pl : kPlacements) {
        Quaternion q = Quaternion::Euler(pl.euler);
        Matrix4 m = Matrix4::TRS(pl.pos, q, pl.scale);
        for (const Vector3& p : points) {
            // Built without a matrix, so it checks TRS independently: scale, then rotate, then
            // move. Another order gives other points as soon as the scale is uneven or the
            // position is not zero.
            Vector3 expected = q * Vector3::Scale(p, pl.scale) + pl.pos;
            EXPECT_TRUE(Near3(m.MultiplyPoint3x4(p), expected, 1e-3f));
            EXPECT_TRUE(Near3(m.MultiplyPoint(p), expected, 1e-3f));
            // A direction takes the scale and rotation but not the position.
            EXPECT_TRUE(Near3(m.MultiplyVector(p), q * Vector3::Scale(p, pl.scale), 1e-3f));
        }
        EXPECT_TRUE(Near3(m.GetPosition(), pl.pos));
    }
    // Composition: parent * child places like applying child then parent.
    Matrix4 parent = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Matrix4 child = Matrix4::TRS({0, 0, 1}, Quaternion::Euler(45, 0, 0), {1, 1, 1});
    // The product must send the point through the child first and then through the parent;
    // swapping the factors would place it elsewhere.
    Vector3 p(0.5f, 0.25f, -1);
    EXPECT_TRUE(Near3((parent * child).MultiplyPoint3x4(p),
                      parent.MultiplyPoint3x4(child.MultiplyPoint3x4(p))));
    EXPECT_TRUE(
        NearMatrix(Matrix4::Translate({1, 2, 3}) * Matrix4::Rotate(Quaternion::Euler(0, 90, 0)) *
                       Matrix4::Scale({2, 2, 2}),
                   Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2})));
}

TEST(Matrix4, InverseRoundTrips) {
    for (const Placement& pl : kPlacements) {
        Matrix4 m = Matrix4::TRS(pl.pos, Quaternion::Euler(pl.euler), pl.scale);
        Matrix4 inv = m.Inverse();
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4::Identity(), 1e-3f));
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4::Identity(), 1e-3f));
    }
    // A general (projective, non-affine) matrix.
    Matrix4 g({2, 1, 0, 1}, {0, 3, 1, 0}, {1, 0, 4, 2}, {0, 2, 1, 5});
    EXPECT_TRUE(NearMatrix(g * g.Inverse(), Matrix4::Identity()));
    Matrix4 proj = Matrix4::Perspective(60, 1.5f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(proj * proj.Inverse(), Matrix4::Identity()));
    // Singular matrices give zero, not infinities.
    EXPECT_TRUE(Matrix4::Zero().Inverse().m[0] == 0);
    // A scale of 0 in y flattens space, so the determinant is 0 and nothing can undo it. The whole
    // result has to be zero, not just the flattened axis.
    Matrix4 flat = Matrix4::Scale({1, 0, 1});
    EXPECT_TRUE(NearMatrix(flat.Inverse(), Matrix4::Zero(), 0));
    // Two equal vectors make the determinant 0 whether they are taken as rows or as columns,
    // although no element pattern gives it away as a zero scale does.
    Matrix4 dup({1, 2, 3, 4}, {1, 2, 3, 4}, {0, 1, 0, 0}, {0, 0, 0, 1});
    EXPECT_TRUE(NearMatrix(dup.Inverse(), Matrix4::Zero(), 0));
    EXPECT_FLOAT_EQ(Matrix4::Scale({2, 3, 4}).Determinant(), 24);
    EXPECT_FLOAT_EQ(g.Determinant(), g.Transpose().Determinant());
}

TEST(Matrix4, ProjectionsFollowOpenGlClipSpace) {
    Matrix4 p = Matrix4::Perspective(90, 2, 1, 10);
    // The camera looks down -z: near plane to clip z -1, far plane to +1.
    EXPECT_TRUE(Near3(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(Near3(p.MultiplyPoint({0, 0, -10}), {0, 0, 1}));
    // 90 degrees vertical: the top edge at distance d is y = d; aspect 2 doubles the width.
    EXPECT_TRUE(Near3(p.MultiplyPoint({0, 5, -5}), {0, 1, p.MultiplyPoint({0, 0, -5}).z}));
    // At distance 5 the half height is 5 and the half width 5 * 2 = 10, so x = 10 lands on the
    // right edge. Depth depends on the distance alone, hence the z of the centre point.
    EXPECT_TRUE(Near3(p.MultiplyPoint({10, 0, -5}), {1, 0, p.MultiplyPoint({0, 0, -5}).z}));

    Matrix4 o = Matrix4::Ortho(0, 540, 0, 960, -1, 1);
    EXPECT_TRUE(Near3(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0}));
    EXPECT_TRUE(Near3(o.MultiplyPoint({540, 960, 0}), {1, 1, 0}));
    // Half of 540 by 960 is the centre. Looking down -z, z = 1 lies at distance -1, which is the
    // near plane, so clip z is -1.
    EXPECT_TRUE(Near3(o.MultiplyPoint({270, 480, 1}), {0, 0, -1}));

    // Each call has one bad argument. A zero angle, a zero aspect or two equal planes would divide
    // by zero; a near plane at 0 would send every depth to the same clip value.
    EXPECT_THROW(Matrix4::Perspective(0, 1, 1, 10), ContentError);
    EXPECT_THROW(Matrix4::Perspective(60, 0, 1, 10), ContentError);
    EXPECT_THROW(Matrix4::Perspective(60, 1, 0, 10), ContentError);
    EXPECT_THROW(Matrix4::Perspective(60, 1, 5, 5), ContentError);
    EXPECT_THROW(Matrix4::Ortho(1, 1, 0, 1, 0, 1), ContentError);

    // The result places an object in the world with its +z towards the target; it is not a view
    // matrix. The target here already lies along +z, so only the move is left.
    Matrix4 look = Matrix4::LookAt({1, 1, 1}, {1, 1, 5}, Vector3::Up());
    EXPECT_TRUE(NearMatrix(look, Matrix4::Translate({1, 1, 1})));
    Matrix4 side = Matrix4::LookAt({0, 0, 0}, {3, 0, 0}, Vector3::Up());
    EXPECT_TRUE(Near3(side.MultiplyVector(Vector3::Forward()), Vector3::Right()));
    // The inverse goes from world to local: a target 3 units away ends up 3 units straight ahead.
    EXPECT_TRUE(Near3(side.Inverse().MultiplyPoint3x4({3, 0, 0}), {0, 0, 3}));
}

TEST(Matrix4, ElementsRowsAndColumns) {
    Matrix4 m;
    m.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(m(2, 1), 3);
    // The flat index is column * 4 + row, so 4 + 3 is row 3 of column 1.
    EXPECT_EQ(m[4 + 3], 4);  // column-major
    m.SetRow(0, {9, 8, 7, 6});
    EXPECT_EQ(m.GetRow(0).w, 6);
    // SetRow wrote over the top of column 1, changing its x from 1 to 8; the transpose then shows
    // the same element at (1, 0).
    EXPECT_EQ(m.GetColumn(1).x, 8);
    EXPECT_EQ(m.Transpose()(1, 0), 8);
    m(3, 3) = 5;
    EXPECT_EQ(m.GetColumn(3).w, 5);
    // Row and column need checks of their own: row 4 of column 0 would be flat index 4, which is
    // inside the array but belongs to column 1.
    EXPECT_THROW(m(4, 0), IndexOutOfRangeError);
    EXPECT_THROW(m(0, -1), IndexOutOfRangeError);
    EXPECT_THROW(m[16], IndexOutOfRangeError);
    EXPECT_THROW(m.GetColumn(4), IndexOutOfRangeError);
    EXPECT_TRUE(Matrix4() == Matrix4::Zero());
    EXPECT_TRUE(Matrix4::Identity() * Matrix4::Identity() == Matrix4::Identity());
    Vector4 v = Matrix4::Identity() * Vector4(1, 2, 3, 4);
    EXPECT_EQ(v.w, 4);
    // w == 0 from the projective divide is passed through instead of dividing by zero.
    Matrix4 noW = Matrix4::Identity();
    // With the last element cleared, w is 0 for every point this matrix is applied to.
    noW(3, 3) = 0;
    EXPECT_TRUE(Near3(noW.MultiplyPoint({1, 2, 3}), {1, 2, 3}));
}

}  // namespace
