// IconScene.cpp: three unit figures seen from behind and above, as the board shows them.
#include "game/scenes/IconScene.h"

#include "game/puzzle/FoodLook.h"
#include "game/scenes/MainLooks.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"

namespace {

void Shape(SceneObject* o, const std::shared_ptr<Mesh>& mesh, const MaterialPtr& material) {
    o->Add<MeshHolder>()->SharedMesh(mesh);
    o->Add<MeshVisual>()->SharedMaterial(material);
}

}  // namespace

void BuildIconScene() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->Tag("MainCamera");
    cam->GetTransform()->Position(Vector3(0, 0.95f, -1.45f));
    cam->GetTransform()->EulerAngles(Vector3(22, 0, 0));
    auto* camera = cam->Add<Camera>();
    camera->ClearFlags(CameraClearFlags::SolidColor);
    camera->BackgroundColor(Color(0.98f, 0.86f, 0.55f, 1));
    camera->FieldOfView(40);

    SceneObject* sun = SceneObject::Create("Directional Light");
    sun->GetTransform()->EulerAngles(Vector3(40, 20, 0));
    sun->Add<Light>();

    // The middle unit a little ahead, the outer two turned towards it; each shows its badge to
    // the camera, as units on the board show theirs.
    const struct {
        float x, z, yaw;
    } units[] = {{-0.34f, 0.08f, -20}, {0, -0.08f, 0}, {0.34f, 0.08f, 20}};
    for (int i = 0; i < 3; ++i) {
        SceneObject* unit = SceneObject::Create("Unit");
        unit->GetTransform()->Position(Vector3(units[i].x, 0, units[i].z));
        unit->GetTransform()->EulerAngles(Vector3(0, units[i].yaw, 0));
        auto body = Material::Create("Standard");
        body->SetColor(FoodLook::Colors().at(static_cast<std::size_t>(i)));
        Shape(unit, MainLooks::Figure(), body);
        SceneObject* badge = SceneObject::Create("Badge", unit->GetTransform());
        badge->GetTransform()->LocalPosition(Vector3(0, 0.3f, -0.16f));
        badge->GetTransform()->LocalScale(Vector3(0.24f, 0.24f, 0.24f));
        badge->GetTransform()->LocalEulerAngles(Vector3(-40, 0, 0));
        Shape(badge, FoodLook::Badge(i), FoodLook::BadgeMaterial());
    }
}
