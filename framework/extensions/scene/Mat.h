// Mat.h: material look-up by name and the four blend set-ups (opaque, cutout, fade, transparent).
#pragma once

#include <string_view>
#include <vector>

#include "framework/extensions/scene/SceneRender.h"
#include "platform/render/Material.h"

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

namespace Mat {

/// Writes "_SrcBlend", "_DstBlend", "_ZWrite", the keywords "_ALPHATEST_ON", "_ALPHABLEND_ON",
/// "_ALPHAPREMULTIPLY_ON" and the render queue for rm:
///   Opaque       1  0  1   none        queue of the shader
///   Cutout       1  0  1   alpha test  2450
///   Fade         5 10  0   alpha blend 3000
///   Transparent  1 10  0   premultiply 3000
/// Any other rm changes nothing. A null material throws MissingReferenceError.
void RenMode(Material* mat, RenderingMode rm);
inline void RenMode(const MaterialPtr& mat, RenderingMode rm) { RenMode(mat.get(), rm); }

namespace Detail {
MaterialPtr FindName(SceneObject* go, std::string_view name);
}

/// The first of the renderer's own materials whose name starts with name, or nullptr.
/// MissingReferenceError when go has no renderer.
template <SceneExt::Resolvable R>
MaterialPtr FindName(const R& go, std::string_view name) {
    return Detail::FindName(SceneExt::Detail::Obj(go), name);
}

}  // namespace Mat

namespace SceneExt {

/// MatLis(a), each material switched to the Transparent set-up.
template <Resolvable R>
std::vector<MaterialPtr> MatLisTransparent(const R& a) {
    std::vector<MaterialPtr> list = MatLis(a);
    for (const MaterialPtr& m : list) Mat::RenMode(m, RenderingMode::Transparent);
    return list;
}

}  // namespace SceneExt
