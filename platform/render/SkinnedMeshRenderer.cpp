// SkinnedMeshRenderer.cpp: bone references after copying.
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/CloneMap.h"

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
    for (Ref<Transform>& b : bones_) map.Remap(b);
    map.Remap(rootBone_);
}
