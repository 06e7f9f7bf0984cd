// TapInput.cpp: the pointer-down ray from the main camera to the unit under it.
#include "game/puzzle/TapInput.h"

#include "game/puzzle/Food.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

Food* TapInput::UnitAt(const Vector3& screenPoint) {
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    Ray ray = cam->ScreenPointToRay(screenPoint);
    // Cell triggers and other volumes may lie in front of a unit; the first hit that belongs
    // to a unit is the one tapped.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin(), ray.Direction()))
        if (hit.collider)
            if (Food* f = hit.collider->GetComponentInParent<Food>()) return f;
    return nullptr;
}

void TapInput::Update() {
    if (!Input::Down() || Input::OverInteractiveUI()) return;
    if (Food* f = UnitAt(Input::Position())) f->Move();
}
