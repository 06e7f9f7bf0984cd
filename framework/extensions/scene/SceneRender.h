// SceneRender.h: the materials and interface colour of a scene object.
#pragma once

#include <string>
#include <vector>

#include "framework/extensions/scene/SceneResolve.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace SceneExt {

// ---- rendering ----

/// The material of a's renderer: that renderer's own copy, made on first use.
template <Resolvable R>
MaterialPtr RenMat(const R& a) {
    return Detail::NeedRenderer(Detail::Obj(a))->Material();
}
/// Own copies of all of the renderer's material slots.
template <Resolvable R>
std::vector<MaterialPtr> RenMats(const R& a) {
    return Detail::NeedRenderer(Detail::Obj(a))->Materials();
}
/// The main colour ("_Color"), or the colour input name, of RenMat(a).
template <Resolvable R>
void RenMatCol(const R& a, const Color& col) {
    RenMat(a)->SetColor(col);
}
template <Resolvable R>
void RenMatCol(const R& a, const std::string& name, const Color& col) {
    RenMat(a)->SetColor(name, col);
}
template <Resolvable R>
Color RenMatCol(const R& a) {
    return RenMat(a)->GetColor();
}
template <Resolvable R>
Color RenMatCol(const R& a, const std::string& name) {
    return RenMat(a)->GetColor(name);
}

/// Own copies of every material of every renderer on a and below it (active objects), renderer
/// by renderer.
template <Resolvable R>
std::vector<MaterialPtr> MatLis(const R& a) {
    std::vector<MaterialPtr> out;
    for (Renderer* r : Detail::Obj(a)->template FindAllInChildren<Renderer>())
        for (MaterialPtr& m : r->Materials()) out.push_back(std::move(m));
    return out;
}
// MatLisTransparent lives in Mat.h, beside the blend modes it applies.

/// The colour of a's interface graphic, the first present of: an image, a text, a 3D text, a
/// text label; col when a has none. Reads only.
template <Resolvable R>
Color UiCol(const R& a, const Color& col = Color()) {
    return Detail::UiColOf(Detail::Obj(a), col);
}

}  // namespace SceneExt
