// GlInterfacePass.h: the interface and the overlay, in the list's order, batched by texture.
#pragma once

#include <vector>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/GlyphAtlas.h"

class GlFlatBatch;
class GlTextAtlas;
class GlTextureCache;
struct DrawList;
struct UiDraw;

/// Draws the list's interface items over everything, in screen pixels of the list's screen
/// (stretched to the viewport), with no depth test: text (with its rim, shortening and caret),
/// sprites whole or in nine slices, textures and plain quads. Plain quads use the atlas's
/// full-alpha patch, so they batch with the text around them.
class GlInterfacePass {
public:
    GlInterfacePass(const GlApi& gl, GlFlatBatch& flat, GlTextureCache& textures,
                    const GlTextAtlas& text)
        : gl_(gl), flat_(flat), textures_(textures), text_(text) {}

    void Draw(const DrawList& list);

private:
    struct Ink {
        float rgba[4];
    };
    /// An axis-aligned quad; empty or inverted ones are skipped.
    void Quad(unsigned tex, bool sdf, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, const Ink& ink);
    void Plain(float x0, float y0, float x1, float y1, const Ink& ink);
    void Text(const UiDraw& d, const Ink& ink);
    void Rim(const UiDraw& d);
    void Caret(const UiDraw& d, const Ink& ink);
    /// Lays out a shorter text ending in an ellipsis until the line fits the item's box.
    void ShortenToFit(const UiDraw& d);
    void Sprite(const UiDraw& d, const Ink& ink);
    void Sliced(const UiDraw& d, unsigned tex, const Ink& ink);

    const GlApi& gl_;
    GlFlatBatch& flat_;
    GlTextureCache& textures_;
    const GlTextAtlas& text_;
    std::vector<GlyphQuad> glyphs_;  // the current text item's, kept for its capacity
};
