// CameraRig.cpp: the camera rig and the main camera.
#include "game/scenes/CameraRig.h"

#include "platform/render/Camera.h"

// Builds a follow camera from two nested objects: the rig takes the position, the tilt and the
// controller, while the child camera gets no placement of its own, so the view moves and turns
// with the rig.
Ref<CameraController> BuildCameraRig(const Vector3& position, const Vector3& euler,
                                     Transform* follow) {
    CreationScope scope;
    if (!follow) follow = SceneObject::Create("CameraTarget")->GetTransform();

    SceneObject* rig = SceneObject::Create("CameraRig");
    // With the defaults, a tilt of 55 degrees from height 12 meets the floor 12 / tan 55 = 8.4
    // units ahead, so a rig at z -8.5 looks almost at the world origin.
    rig->GetTransform()->Position(position);
    rig->GetTransform()->EulerAngles(euler);
    auto* controller = rig->Add<CameraController>();
    controller->followTf = Ref<Transform>(follow);

    SceneObject* camObj = SceneObject::Create("Main Camera", rig->GetTransform());
    camObj->Tag("MainCamera");
    auto* cam = camObj->Add<Camera>();
    cam->FieldOfView(50);
    cam->NearClipPlane(0.3f);
    cam->FarClipPlane(200);
    cam->BackgroundColor(Color(0.55f, 0.78f, 0.93f, 1));
    cam->ClearFlags(CameraClearFlags::SolidColor);
    return Ref<CameraController>(controller);
}
