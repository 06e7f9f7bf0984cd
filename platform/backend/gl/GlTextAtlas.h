// GlTextAtlas.h: the font's glyph atlas as a texture, and text laid out by anchor.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/gl/GlObjectOwner.h"
#include "platform/backend/gl/GlyphAtlas.h"

enum class TextAnchor;

/// The glyph atlas the passes draw text with, and its one-channel texture (the flat program
/// reads distance fields from red).
class GlTextAtlas : GlObjectOwner {
public:
    using GlObjectOwner::GlObjectOwner;
    ~GlTextAtlas();

    GlyphAtlas& Atlas() { return atlas_; }
    const GlyphAtlas& Atlas() const { return atlas_; }
    bool Loaded() const { return atlas_.Loaded(); }
    /// Makes the texture from the loaded atlas.
    void Upload();
    unsigned Texture() const { return texture_; }

    /// Lays out `text` in `box` at `size` per line, aligned as `anchor` asks (see
    /// GlyphAtlas::Layout).
    void Layout(const std::string& text, float size, const ::Rect& box, TextAnchor anchor,
                bool wrap, float lineSpacing, std::vector<GlyphQuad>& out) const;
    /// Where `anchor` puts text across its box: 0 left, 0.5 centre, 1 right.
    static float AlignX(TextAnchor anchor);
    /// Where `anchor` puts text up its box: 1 top, 0.5 middle, 0 bottom.
    static float AlignY(TextAnchor anchor);

private:
    GlyphAtlas atlas_;
    unsigned texture_ = 0;
};
