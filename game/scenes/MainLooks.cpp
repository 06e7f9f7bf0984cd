// MainLooks.cpp: meshes of figures, props and board frames.
#include "game/scenes/MainLooks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "framework/meshes/MeshParts.h"
#include "framework/meshes/Msh.h"
#include "game/scenes/MainLayout.h"
#include "platform/math/MathUtil.h"
#include "platform/render/PixelTexture.h"

namespace MainLooks {

namespace {

// Painted parts share one white material: the vertex colours give the look.
constexpr Color kStone{0.58f, 0.52f, 0.46f, 1};
constexpr Color kStoneMark{0.32f, 0.28f, 0.25f, 1};
constexpr Color kLiftBody{0.7f, 0.82f, 0.95f, 1};
constexpr Color kArrow{0.95f, 1, 0.95f, 1};
constexpr Color kFloor{0.22f, 0.24f, 0.3f, 1};
constexpr Color kRim{0.6f, 0.45f, 0.3f, 1};
constexpr Color kTile{0.42f, 0.45f, 0.52f, 1};
constexpr Color kExit{0.3f, 0.72f, 0.4f, 1};

Mesh Block(const Vector3& size) {
    Mesh m;
    Msh::Box(m, size);
    return m;
}

// Shared vertices (smooth normals) keep round parts cheap: the pool draws hundreds of them.
Mesh Column(int sides, float radius, float height) {
    Mesh m;
    Msh::Cone(m, sides, radius, radius, height, true);
    return m;
}

// A tapered body standing on y = 0, 0.42 high.
Mesh Body(int sides) {
    Mesh m;
    Msh::Cone(m, sides, 0.13f, 0.07f, 0.42f, true);
    Msh::UpdTf(m, Tf(Vector3(0, 0.21f, 0)));
    return m;
}

Mesh Ball(float radius, int segments, int rings) {
    Mesh m;
    Msh::UvSphere(m, segments, rings, radius, true);
    return m;
}

// A flat triangle on the floor pointing along +z.
Mesh Arrow(float radius) {
    Mesh m;
    Msh::Cone(m, 3, radius, radius, 0.01f, false);
    Msh::UpdTf(m, Tf(Vector3::Zero(), Vector3(0, -90, 0)));
    return m;
}

}  // namespace

const std::shared_ptr<Mesh>& Figure() {
    static const auto mesh =
        MeshParts().Add(Body(10)).Add(Ball(0.1f, 10, 6), Tf(Vector3(0, 0.5f, 0))).Build("Figure");
    return mesh;
}

const std::shared_ptr<Mesh>& Buyer() {
    // Forty to a line and mostly far away: fewer sides.
    static const auto mesh =
        MeshParts()
            .Add(Body(6), Tf(Vector3::Zero(), Vector3::Zero(), Vector3(0.8f, 1, 0.8f)))
            .Add(Ball(0.085f, 6, 4), Tf(Vector3(0, 0.5f, 0)))
            .Build("Buyer");
    return mesh;
}

const std::shared_ptr<Mesh>& CellMarker() {
    static const auto mesh =
        MeshParts().Add(Column(12, 0.19f, 0.02f), Tf(Vector3(0, 0.01f, 0))).Build("CellMarker");
    return mesh;
}

const std::shared_ptr<Mesh>& Obstacle() {
    static const auto mesh = [] {
        MeshParts parts;
        parts.Add(Block(Vector3(0.44f, 0.36f, 0.44f)), Tf(Vector3(0, 0.18f, 0)), 0, kStone);
        for (float yaw : {45.0f, -45.0f})
            parts.Add(Block(Vector3(0.5f, 0.02f, 0.07f)),
                      Tf(Vector3(0, 0.37f, 0), Vector3(0, yaw, 0)), 0, kStoneMark);
        return parts.Build("Obstacle");
    }();
    return mesh;
}

const std::shared_ptr<Mesh>& Lift() {
    static const auto mesh = [] {
        // A low open drum, the queue gauge standing inside, kept below the figure on the cell it
        // feeds so that figure shows whole from the camera behind and above. On its cap an
        // arrow points at that cell.
        MeshParts parts;
        parts.Add(Column(12, 0.22f, 0.06f), Tf(Vector3(0, 0.03f, 0)), 0, kLiftBody);
        parts.Add(Column(12, 0.23f, 0.05f), Tf(Vector3(0, kLiftTop - 0.025f, 0)), 0, kLiftBody);
        for (float deg : {90.0f, 210.0f, 330.0f}) {
            float a = deg * MathUtil::Deg2Rad;
            parts.Add(Column(6, 0.025f, kLiftTop),
                      Tf(Vector3(0.2f * std::cos(a), kLiftTop * 0.5f, 0.2f * std::sin(a))), 0,
                      kLiftBody);
        }
        parts.Add(Arrow(0.12f), Tf(Vector3(0, kLiftTop + 0.005f, 0.1f)), 0, kArrow);
        return parts.Build("Lift");
    }();
    return mesh;
}

const std::shared_ptr<Mesh>& LiftGauge() {
    static const auto mesh =
        MeshParts()
            .Add(Column(12, kGaugeRadius, kGaugeHeight), Tf(Vector3(0, kGaugeCentre, 0)))
            .Build("LiftGauge");
    return mesh;
}

const std::shared_ptr<Mesh>& Padlock() {
    // A brass body under a tall steel shackle (an arch on two legs), with a dark keyhole on
    // both faces: the shape reads as a lock from any side, not as a case with a handle.
    static const auto mesh = [] {
        constexpr Color kBrass{0.93f, 0.7f, 0.18f, 1};
        constexpr Color kSteel{0.78f, 0.8f, 0.86f, 1};
        constexpr Color kHole{0.12f, 0.1f, 0.08f, 1};
        constexpr float kBodyH = 0.2f, kArchR = 0.075f, kLeg = 0.07f;
        Mesh arch;
        Msh::Torus(arch, 16, 6, kArchR, 0.022f, true);
        MeshParts parts;
        parts.Add(Block(Vector3(0.26f, kBodyH, 0.12f)), Tf(Vector3(0, kBodyH / 2, 0)), 0, kBrass)
            .Add(arch, Tf(Vector3(0, kBodyH + kLeg, 0), Vector3(90, 0, 0)), 0, kSteel);
        for (float x : {-kArchR, kArchR})
            parts.Add(Column(8, 0.022f, kLeg), Tf(Vector3(x, kBodyH + kLeg / 2, 0)), 0, kSteel);
        for (float z : {-0.061f, 0.061f}) {
            parts
                .Add(Column(10, 0.026f, 0.004f),
                     Tf(Vector3(0, kBodyH * 0.6f, z), Vector3(90, 0, 0)), 0, kHole)
                .Add(Block(Vector3(0.018f, 0.05f, 0.004f)), Tf(Vector3(0, kBodyH * 0.4f, z)), 0,
                     kHole);
        }
        return parts.Build("Padlock");
    }();
    return mesh;
}

std::shared_ptr<Mesh> BoardFrame(int rows, int columns) {
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> cache;
    auto& slot = cache[{rows, columns}];
    if (slot) return slot;
    using MainLayout::kCell;
    const float w = kCell * float(columns) + 0.2f, d = kCell * float(rows) + 0.2f;
    // Beyond the exit row an apron with one arrow per column leads the eye to the tables.
    const float apron = 0.4f;
    MeshParts parts;
    parts.Add(Block(Vector3(w, 0.04f, d)), Tf(), 0, kFloor);
    parts.Add(Block(Vector3(w, 0.04f, apron)), Tf(Vector3(0, 0, d / 2 + apron / 2)), 0, kExit);
    // Rim on the back and the two sides; the exit side stays open.
    parts.Add(Block(Vector3(w + 0.08f, 0.08f, 0.06f)), Tf(Vector3(0, 0.02f, -d / 2 - 0.03f)), 0,
              kRim);
    for (float side : {1.0f, -1.0f})
        parts.Add(Block(Vector3(0.06f, 0.08f, d + apron)),
                  Tf(Vector3(side * (w / 2 + 0.01f), 0.02f, apron / 2)), 0, kRim);
    const float exitZ = kCell * float(rows - 1) * 0.5f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Vector3 at(kCell * (float(c) - float(columns - 1) * 0.5f), 0.025f,
                       exitZ - kCell * float(r));
            parts.Add(Block(Vector3(0.44f, 0.01f, 0.44f)), Tf(at), 0, r == 0 ? kExit : kTile);
            if (r == 0)
                parts.Add(Arrow(0.11f), Tf(Vector3(at.x, 0.025f, d / 2 + apron / 2)), 0, kArrow);
        }
    slot = parts.Build("Frame " + std::to_string(rows) + "x" + std::to_string(columns));
    return slot;
}

namespace {

std::shared_ptr<Sprite> BuildTableSquare(bool filled, float size) {
    constexpr int kPixels = 16;
    auto tex = PixelTexture::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            bool edge = x < 2 || y < 2 || x >= kPixels - 2 || y >= kPixels - 2;
            tex->SetPixel(x, y, filled || edge ? Color::White() : Color(1, 1, 1, 0));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, kPixels, kPixels), Vector2(0.5f, 0.5f),
                          float(kPixels) / size);
}

}  // namespace

namespace {

// Signed distance from p to the segment a-b widened by r (negative inside).
float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 ab = b - a, ap = p - a;
    const float t = std::clamp(Vector2::Dot(ap, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return (ap - ab * t).Magnitude() - r;
}

// Signed distance to a box from lo to hi with corners rounded by r.
float RoundBox(Vector2 p, Vector2 lo, Vector2 hi, float r) {
    const Vector2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f - Vector2(r, r);
    const float dx = std::abs(p.x - c.x) - half.x, dy = std::abs(p.y - c.y) - half.y;
    const Vector2 out(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return out.Magnitude() + std::min(std::max(dx, dy), 0.0f) - r;
}

std::shared_ptr<Sprite> BuildPointingHand() {
    constexpr int kPixels = 128;
    constexpr float kRim = 0.035f;  // dark rim, in picture widths
    const Color rim(0.15f, 0.15f, 0.2f, 1);
    auto tex = PixelTexture::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            // u from the left, t from the top, both 0..1.
            const Vector2 p((float(x) + 0.5f) / kPixels, 1 - (float(y) + 0.5f) / kPixels);
            float d = Capsule(p, Vector2(0.30f, 0.11f), Vector2(0.30f, 0.55f), 0.09f);  // finger
            d = std::min(d, RoundBox(p, Vector2(0.21f, 0.44f), Vector2(0.80f, 0.95f), 0.12f));
            for (float fx : {0.45f, 0.59f, 0.72f})  // folded fingers
                d = std::min(d, Capsule(p, Vector2(fx, 0.46f), Vector2(fx, 0.56f), 0.07f));
            d = std::min(d, Capsule(p, Vector2(0.22f, 0.66f), Vector2(0.09f, 0.52f), 0.07f));
            // The rim also runs between the fingers, where the shapes meet.
            const float seam = std::min(std::abs(p.x - 0.52f), std::abs(p.x - 0.655f));
            const bool knuckles = p.y > 0.40f && p.y < 0.56f && p.x > 0.38f && seam < 0.012f;
            // One pixel of soft edge outside the rim.
            const float alpha = std::clamp((kRim - d) * kPixels, 0.0f, 1.0f);
            tex->SetPixel(x, y,
                          d < 0 && !knuckles ? Color::White() : Color(rim.r, rim.g, rim.b, alpha));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, kPixels, kPixels), Vector2(0.3f, 1), kPixels);
}

// A gold coin seen face on: a rim, a raised face with a stamped bar and a highlight.
std::shared_ptr<Sprite> BuildCoin() {
    constexpr int kPixels = 64;
    const Color rim(0.72f, 0.45f, 0.05f, 1), face(1, 0.8f, 0.15f, 1), stamp(0.85f, 0.58f, 0.08f, 1);
    auto tex = PixelTexture::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            const Vector2 p((float(x) + 0.5f) / kPixels - 0.5f, (float(y) + 0.5f) / kPixels - 0.5f);
            const float r = p.Magnitude();
            Color c = r < 0.36f ? face : rim;
            if (r < 0.36f && r > 0.31f) c = stamp;  // the face's raised edge
            if (std::abs(p.x) < 0.05f && std::abs(p.y) < 0.18f) c = stamp;
            // Light from the upper left.
            const float light =
                std::clamp(0.25f - Vector2::Distance(p, Vector2(-0.15f, 0.17f)), 0.0f, 1.0f);
            c = Color::Lerp(c, Color::White(), light * 2.2f);
            c.a = std::clamp((0.5f - r) * kPixels, 0.0f, 1.0f);  // one pixel of soft edge
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, kPixels, kPixels), Vector2(0.5f, 0.5f), kPixels);
}

// A white five-pointed star, to be tinted.
std::shared_ptr<Sprite> BuildStar() {
    constexpr int kPixels = 32;
    auto tex = PixelTexture::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            const Vector2 p((float(x) + 0.5f) / kPixels - 0.5f, (float(y) + 0.5f) / kPixels - 0.5f);
            // The outline's radius swings between the points (0.5) and the notches (0.2).
            const float a = std::atan2(p.x, p.y) / (2 * MathUtil::PI) * 5;
            const float swing = std::abs(a - std::round(a)) * 2;  // 0 at a point, 1 at a notch
            const float edge = 0.48f - 0.27f * swing;
            const float alpha = std::clamp((edge - p.Magnitude()) * kPixels, 0.0f, 1.0f);
            tex->SetPixel(x, y, Color(1, 1, 1, alpha));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, kPixels, kPixels), Vector2(0.5f, 0.5f), kPixels);
}

}  // namespace

const std::shared_ptr<Sprite>& Coin() {
    static const std::shared_ptr<Sprite> coin = BuildCoin();
    return coin;
}

const std::shared_ptr<Sprite>& Star() {
    static const std::shared_ptr<Sprite> star = BuildStar();
    return star;
}

const std::shared_ptr<Sprite>& PointingHand() {
    static const std::shared_ptr<Sprite> hand = BuildPointingHand();
    return hand;
}

std::shared_ptr<Sprite> TableSquare(bool filled, float size) {
    // Drawn only (the tables tint their renderers), so one sprite per look serves every load.
    static std::map<std::pair<bool, float>, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[{filled, size}];
    if (!slot) slot = BuildTableSquare(filled, size);
    return slot;
}

}  // namespace MainLooks
