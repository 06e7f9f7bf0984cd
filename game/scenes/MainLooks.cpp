// MainLooks.cpp: meshes of figures, props and board frames.
#include "game/scenes/MainLooks.h"

#include <cmath>
#include <map>
#include <utility>

#include "framework/meshes/MeshParts.h"
#include "framework/meshes/Msh.h"
#include "game/scenes/MainScene.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Texture2D.h"

namespace MainLooks {

namespace {

Mesh Block(const Vector3& size) {
    Mesh m;
    Msh::Box(m, size);
    return m;
}

Mesh Column(int sides, float radius, float height) {
    Mesh m;
    Msh::Cone(m, sides, radius, radius, height, false);
    return m;
}

Mesh Ball(float radius) {
    Mesh m;
    Msh::UvSphere(m, 16, 10, radius, true);
    return m;
}

Mesh Body() {
    Mesh m;
    Msh::RotModel(m, true, false, 16,
                  {{0.12f, 0}, {0.13f, 0.04f}, {0.12f, 0.2f}, {0.09f, 0.34f}, {0.05f, 0.42f}},
                  Tf());
    return m;
}

// A flat triangle on the floor pointing along +z.
Mesh Arrow(float radius) {
    Mesh m;
    Msh::Cone(m, 3, radius, radius, 0.01f, false);
    Msh::UpdTf(m, Tf(Vector3::Zero(), Vector3(0, -90, 0)));
    return m;
}

std::shared_ptr<Mesh> Made(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->Name(name);
    return mesh;
}

std::shared_ptr<Mesh> Single(Mesh m, const char* name) {
    return Made(std::make_shared<Mesh>(std::move(m)), name);
}

}  // namespace

const std::shared_ptr<Mesh>& FigureBody() {
    static const auto mesh = Single(Body(), "FigureBody");
    return mesh;
}

const std::shared_ptr<Mesh>& FigureHead() {
    static const auto mesh =
        MeshParts().Add(Ball(0.1f), Tf(Vector3(0, 0.5f, 0))).Build("FigureHead");
    return mesh;
}

const std::shared_ptr<Mesh>& Buyer() {
    static const auto mesh =
        MeshParts()
            .Add(Body(), Tf(Vector3::Zero(), Vector3::Zero(), Vector3(0.8f, 1, 0.8f)))
            .Add(Ball(0.085f), Tf(Vector3(0, 0.5f, 0)))
            .Build("Buyer");
    return mesh;
}

const std::shared_ptr<Mesh>& CellMarker() {
    static const auto mesh =
        MeshParts().Add(Column(24, 0.19f, 0.02f), Tf(Vector3(0, 0.01f, 0))).Build("CellMarker");
    return mesh;
}

const std::shared_ptr<Mesh>& Obstacle() {
    static const auto mesh = [] {
        MeshParts parts;
        parts.Add(Block(Vector3(0.44f, 0.36f, 0.44f)), Tf(Vector3(0, 0.18f, 0)), 0);
        for (float yaw : {45.0f, -45.0f})
            parts.Add(Block(Vector3(0.5f, 0.02f, 0.07f)),
                      Tf(Vector3(0, 0.37f, 0), Vector3(0, yaw, 0)), 1);
        return parts.Build("Obstacle");
    }();
    return mesh;
}

const std::shared_ptr<Mesh>& Lift() {
    static const auto mesh = [] {
        // A glass-less tube: base, cap and three posts, the queue gauge standing inside.
        MeshParts parts;
        parts.Add(Column(24, 0.22f, 0.08f), Tf(Vector3(0, 0.04f, 0)), 0);
        parts.Add(Column(24, 0.23f, 0.1f), Tf(Vector3(0, 0.85f, 0)), 0);
        for (float deg : {90.0f, 210.0f, 330.0f}) {
            float a = deg * MathUtil::Deg2Rad;
            parts.Add(Column(8, 0.025f, 0.72f),
                      Tf(Vector3(0.2f * std::cos(a), 0.44f, 0.2f * std::sin(a))), 0);
        }
        parts.Add(Arrow(0.12f), Tf(Vector3(0, 0.01f, 0.3f)), 1);
        return parts.Build("Lift");
    }();
    return mesh;
}

const std::shared_ptr<Mesh>& LiftGauge() {
    static const auto mesh =
        MeshParts()
            .Add(Column(24, kGaugeRadius, kGaugeHeight), Tf(Vector3(0, kGaugeCentre, 0)))
            .Build("LiftGauge");
    return mesh;
}

const std::shared_ptr<Mesh>& Padlock() {
    static const auto mesh = [] {
        Mesh shackle;
        Msh::Torus(shackle, 24, 8, 0.07f, 0.02f, true);
        return MeshParts()
            .Add(Block(Vector3(0.24f, 0.2f, 0.1f)), Tf(Vector3(0, 0.1f, 0)))
            .Add(shackle, Tf(Vector3(0, 0.2f, 0), Vector3(90, 0, 0)))
            .Build("Padlock");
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
    parts.Add(Block(Vector3(w, 0.04f, d)), Tf(), 0);
    parts.Add(Block(Vector3(w, 0.04f, apron)), Tf(Vector3(0, 0, d / 2 + apron / 2)), 3);
    // Rim on the back and the two sides; the exit side stays open.
    parts.Add(Block(Vector3(w + 0.08f, 0.08f, 0.06f)), Tf(Vector3(0, 0.02f, -d / 2 - 0.03f)), 1);
    for (float side : {1.0f, -1.0f})
        parts.Add(Block(Vector3(0.06f, 0.08f, d + apron)),
                  Tf(Vector3(side * (w / 2 + 0.01f), 0.02f, apron / 2)), 1);
    const float exitZ = kCell * float(rows - 1) * 0.5f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Vector3 at(kCell * (float(c) - float(columns - 1) * 0.5f), 0.025f,
                       exitZ - kCell * float(r));
            parts.Add(Block(Vector3(0.44f, 0.01f, 0.44f)), Tf(at), r == 0 ? 3 : 2);
            if (r == 0) parts.Add(Arrow(0.11f), Tf(Vector3(at.x, 0.025f, d / 2 + apron / 2)), 4);
        }
    slot = parts.Build("Frame " + std::to_string(rows) + "x" + std::to_string(columns));
    return slot;
}

std::shared_ptr<Sprite> TableSquare(bool filled, float size) {
    constexpr int kPixels = 16;
    auto tex = Texture2D::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            bool edge = x < 2 || y < 2 || x >= kPixels - 2 || y >= kPixels - 2;
            tex->SetPixel(x, y, filled || edge ? Color::White() : Color(1, 1, 1, 0));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, kPixels, kPixels), Vector2(0.5f, 0.5f),
                          float(kPixels) / size);
}

}  // namespace MainLooks
