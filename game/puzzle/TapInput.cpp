// TapInput.cpp: the pointer-down ray from the main camera to the unit under it.
#include "game/puzzle/TapInput.h"

#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "platform/core/Input.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

Food* TapInput::UnitAt(const Vector3& screenPoint) {
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    Ray ray = cam->RayFromScreen(screenPoint);
    // Trigger volumes (cells, lift sensors) are not things a finger touches; the first solid
    // body on the ray takes the tap, so a unit behind an obstacle or a lift is out of reach.
    for (const RayHit& hit : Physics::RaycastAll(ray.Origin(), ray.Direction())) {
        if (!hit.collider || hit.collider->IsTrigger()) continue;
        return hit.collider->FindInParent<Food>();
    }
    // Past every figure the ray meets the floor: a tap on the visible part of a cell sends the
    // unit standing there, and one between two cells the nearer cell's.
    if (ray.Direction().y >= 0) return nullptr;
    const float t = -ray.Origin().y / ray.Direction().y;
    return Board::UnitOnFloor(ray.Origin() + ray.Direction() * t);
}

std::optional<Vector3> TapInput::TapPoint(const Food* f) {
    Camera* cam = Camera::Main();
    const Collider* body = f ? f->Get<Collider>() : nullptr;
    if (!cam || !body) return std::nullopt;
    // The middle of the body first, then the rest of it from the top down: the top is what
    // shows over a lift or an obstacle in front.
    Bounds b = body->GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    const float heights[] = {0.5f, 0.95f, 0.85f, 0.75f, 0.65f, 0.35f, 0.2f, 0.05f};
    const float sides[] = {0.5f, 0.15f, 0.85f};
    for (float h : heights)
        for (float sx : sides) {
            Vector3 world(lo.x + (hi.x - lo.x) * sx, lo.y + (hi.y - lo.y) * h, b.center.z);
            Vector3 s = cam->WorldToScreenPoint(world);
            Vector3 pixel(s.x, s.y, 0);
            if (s.z > 0 && UnitAt(pixel) == f) return pixel;
        }
    return std::nullopt;
}

void TapInput::OnFrame() {
    if (!Input::Down() || Input::OverInteractiveUI() || A::BoardHeld()) return;
    if (Food* f = UnitAt(Input::Position())) f->Move();
}
