// GlMaterialState.cpp: blend factors, the transparent test and the cutout threshold.
#include "platform/backend/gl/GlMaterialState.h"

#include <cstddef>
#include <iterator>

#include "platform/backend/gl/GlProgram.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

namespace GlMaterialState {

namespace {

// By BlendMode value.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
// Ties the table's length to the last enum value, so a mode added at the end fails to compile
// until it has a factor. The order of the entries is not checked.
static_assert(std::size(kBlendFactors) == std::size_t(BlendMode::OneMinusSrcAlpha) + 1);

GLenum BlendFactor(BlendMode m) {
    const auto i = std::size_t(m);
    // A value outside the enum reads as GL_ONE instead of reaching past the table.
    return i < std::size(kBlendFactors) ? kBlendFactors[i] : GL_ONE;
}

}  // namespace

// Only the destination factor decides: at zero nothing of the background remains, so blending can
// stay off whatever the source factor is.
bool Blends(const Material& m) { return m.DstBlend() != BlendMode::Zero; }

bool DrawsTransparent(const MeshDraw& d) {
    return Blends(*d.material) || d.queue >= RenderQueue::Transparent;
}

float Cutoff(const Material& m) {
    // Either the keyword or a queue from AlphaTest up to, but not including, Transparent turns
    // cutout on; without a cutoff property the threshold is 0.5.
    const bool cutout =
        m.IsKeywordEnabled("_ALPHATEST_ON") ||
        (m.RenderQueue() >= RenderQueue::AlphaTest && m.RenderQueue() < RenderQueue::Transparent);
    if (!cutout) return -1;
    const PropertyId& alphaCut = GlInputs().alphaCut;
    return m.HasProperty(alphaCut) ? m.GetFloat(alphaCut) : 0.5f;
}

void Apply(const GlApi& gl, const Material& m) {
    if (Blends(m)) {
        gl.Enable(GL_BLEND);
        gl.BlendFunc(BlendFactor(m.SrcBlend()), BlendFactor(m.DstBlend()));
    } else {
        gl.Disable(GL_BLEND);
    }
    // Nothing here restores the state. The depth mask also governs glClear, so it has to be on
    // again before depth is next cleared.
    gl.DepthMask(m.ZWrite() ? GL_TRUE : GL_FALSE);
}

}  // namespace GlMaterialState
