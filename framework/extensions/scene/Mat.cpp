// Mat.cpp: blend set-ups written as the shader inputs, keywords and queues the renderer reads.
#include "framework/extensions/scene/Mat.h"

#include "platform/base/Errors.h"
#include "platform/render/Shader.h"

namespace {

// Turns a rendering mode into one row of blend, depth-write, keyword and queue values and applies
// that row to a material. RenMode picks the row before it touches the material, so the early
// return for an unknown mode leaves no half-written state. FindName works apart from this, picking
// one of a renderer's materials by name.
struct BlendSetup {
    int src, dst, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;  // -1: the shader's own
};

void Keyword(Material& m, const char* keyword, bool on) {
    if (on)
        m.EnableKeyword(keyword);
    else
        m.DisableKeyword(keyword);
}

}  // namespace

namespace Mat {

void RenMode(Material* mat, RenderingMode rm) {
    if (!mat) throw MissingReferenceError("RenMode was given no material");
    BlendSetup b;
    switch (rm) {
        case RenderingMode::Opaque:
            b = {1, 0, 1, false, false, false, -1};
            break;
        case RenderingMode::Cutout:
            b = {1, 0, 1, true, false, false, RenderQueue::AlphaTest};
            break;
        case RenderingMode::Fade:
            b = {5, 10, 0, false, true, false, RenderQueue::Transparent};
            break;
        case RenderingMode::Transparent:
            b = {1, 10, 0, false, false, true, RenderQueue::Transparent};
            break;
        default:
            return;
    }
    mat->SetInt("_SrcBlend", b.src);
    mat->SetInt("_DstBlend", b.dst);
    mat->SetInt("_ZWrite", b.zWrite);
    // All three keywords are written each time, off as well as on: going from Fade to Cutout must
    // also clear _ALPHABLEND_ON.
    Keyword(*mat, "_ALPHATEST_ON", b.alphaTest);
    Keyword(*mat, "_ALPHABLEND_ON", b.alphaBlend);
    Keyword(*mat, "_ALPHAPREMULTIPLY_ON", b.premultiply);
    mat->RenderQueue(b.queue);
}

MaterialPtr Detail::FindName(SceneObject* go, std::string_view name) {
    for (MaterialPtr& m : SceneExt::Detail::NeedRenderer(go)->Materials())
        if (m && std::string_view(m->Name()).starts_with(name)) return m;
    return nullptr;
}

}  // namespace Mat
