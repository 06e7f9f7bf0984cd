// CameraRig.h: builds the camera rig of "Main": CameraController with the main camera as its child.
#pragma once

#include "game/ui/CameraController.h"
#include "platform/math/Vector3.h"

/// Creates "CameraRig" at position (world units) with the Euler rotation euler (degrees), with
/// a child "Main Camera" tagged "MainCamera" at its origin. The rig follows `follow`; without
/// one it follows a new object "CameraTarget" at the world origin, so the offset is position.
Ref<CameraController> BuildCameraRig(const Vector3& position = Vector3(0, 12, -8.5f),
                                     const Vector3& euler = Vector3(55, 0, 0),
                                     Transform* follow = nullptr);
