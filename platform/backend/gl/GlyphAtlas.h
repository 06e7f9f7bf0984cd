// GlyphAtlas.h: one font's glyphs as signed-distance pictures in one atlas, and text layout.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"

/// A glyph quad of laid-out text: corners in layout units (x right, y up) and atlas uv.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

/// Bakes printable ASCII and Latin-1 of one TrueType font into an alpha atlas of distance
/// fields, so one texture serves every text size (the shader sharpens the edge at any scale).
/// The atlas also holds a patch of full alpha (WhiteUv) so plain quads and text share a
/// texture and batch together. Other characters draw as "?". Cost: about 10 ms to bake.
class GlyphAtlas {
public:
    /// Reads and bakes the font file. False, with `error` naming the path, when the file
    /// cannot be read or is not a font.
    bool Load(const std::string& path, std::string& error);
    bool Loaded() const { return !glyphs_.empty(); }

    /// The first DejaVu Sans found in the usual font folders ("" if none); `tried` gets every
    /// path looked at, for the error message.
    static std::string FindDefaultFont(std::vector<std::string>& tried);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Rows from the bottom, one byte per pixel.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    /// A uv point inside the full-alpha patch.
    float WhiteU() const { return whiteU_; }
    float WhiteV() const { return whiteV_; }

    /// Lays out UTF-8 `text` at `size` units per em inside `box`: lines break at "\n" and,
    /// with `wrap`, at spaces before the box's right edge. `alignX` places lines (0 left, 0.5
    /// centre, 1 right) and `alignY` the block (0 bottom, 0.5 middle, 1 top). Appends quads.
    void Layout(const std::string& text, float size, const ::Rect& box, float alignX, float alignY,
                bool wrap, float lineSpacing, std::vector<GlyphQuad>& out) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;  // quad around the pen at the baseline, em units, y up
        float u0, v0, u1, v1;
        float advance;  // em units
    };
    const Glyph& Find(std::uint32_t cp) const;
    float Advance(const std::vector<std::uint32_t>& line) const;

    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    float ascent_ = 0.8f;  // em units
    float lineHeight_ = 1.2f;
    float whiteU_ = 0;
    float whiteV_ = 0;
};
