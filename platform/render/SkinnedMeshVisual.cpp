// SkinnedMeshVisual.cpp: bone references after copying.
#include "platform/render/SkinnedMeshVisual.h"

#include "platform/core/CloneMap.h"

void SkinnedMeshVisual::OnCloned(const CloneMap& map) {
    for (Ref<Transform>& b : bones_) map.Remap(b);
    map.Remap(rootBone_);
}
