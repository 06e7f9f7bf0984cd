// ExtensionFamily.h: the scene-object extension family under its four receiver names.
//
// The operations are written once (SceneExt.h, Mat.h, ExtensionRigidbody.h) over a resolver of
// the first argument; each family namespace below names every one of them, so
// ExtensionComponent::Tp(component) and ExtensionSceneObject::Tp(sceneObject) are the same code.
//   ExtensionSceneObject  a scene object (or a Ref to one): that object
//   ExtensionComponent    a component (or a Ref to one): the object owning it
//   ExtensionCollision    a 3D contact: the object of the other collider
//   ExtensionCollision2D  a 2D contact: the object of the other collider
#pragma once

#include "framework/extensions/scene/ExtensionRigidbody.h"
#include "framework/extensions/scene/Mat.h"
#include "framework/extensions/scene/SceneExt.h"

// Every operation of the family, once. F(name) is applied to each.
// clang-format off
#define SCENE_EXT_PLACEMENT_NAMES(F, P) \
    F(P) F(P##X) F(P##Y) F(P##Z) F(P##Xy) F(P##Xz) F(P##Yz) \
    F(P##D) F(P##Dx) F(P##Dy) F(P##Dz) F(P##Dxy) F(P##Dxz) F(P##Dyz)

#define SCENE_EXT_NAMES(F) \
    F(Gc) F(Gcic) F(Gcip) F(Gcs) F(Gcsic) F(Gcsip) F(Gca) F(Contains) \
    F(Parent) F(ParentGo) F(Sibling) F(SiblingGo) F(Child) F(ChildGo) F(ParentChild) \
    F(ParentChildGo) F(Childs) F(ChildGos) F(Find) F(FindGo) F(SibIdx) F(SibFirst) F(SibLast) \
    F(Active) F(SiblingActive) F(ParentActive) F(ChildActive) F(ParentChildActive) \
    F(Hide) F(SiblingHide) F(ParentHide) F(ChildHide) F(ParentChildHide) \
    F(Show) F(SiblingShow) F(ParentShow) F(ChildShow) F(ParentChildShow) F(Enabled) F(Tag) \
    F(TfDir) F(TfInvDir) F(TfVec) F(TfInvVec) F(TfPnt) F(TfInvPnt) F(TfLookAt) F(TfRot) \
    F(TfRotAround) F(TfTra) \
    SCENE_EXT_PLACEMENT_NAMES(F, Tp) SCENE_EXT_PLACEMENT_NAMES(F, Tlp) \
    SCENE_EXT_PLACEMENT_NAMES(F, Tls) SCENE_EXT_PLACEMENT_NAMES(F, Te) \
    SCENE_EXT_PLACEMENT_NAMES(F, Tle) F(Tr) F(Tlr) F(Ts) \
    F(RenMat) F(RenMats) F(RenMatCol) F(MatLis) F(MatLisTransparent) F(UiCol) \
    F(Rb) F(RbConstraints) F(RbFreezeAll) F(RbFreezePos) F(RbFreezeRot) F(RbNone) F(RbV0) \
    F(RbUseG) F(RbNoG) \
    F(Destroy) F(DestroyChilds)
// clang-format on

#define SCENE_EXT_USING(name) using SceneExt::name;

namespace ExtensionSceneObject {
SCENE_EXT_NAMES(SCENE_EXT_USING)
}
namespace ExtensionComponent {
SCENE_EXT_NAMES(SCENE_EXT_USING)
}
namespace ExtensionCollision {
SCENE_EXT_NAMES(SCENE_EXT_USING)
}
namespace ExtensionCollision2D {
SCENE_EXT_NAMES(SCENE_EXT_USING)
}

#undef SCENE_EXT_USING
#undef SCENE_EXT_NAMES
#undef SCENE_EXT_PLACEMENT_NAMES
