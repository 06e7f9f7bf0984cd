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

class FileSystem;
struct stbtt_fontinfo;

/// Bakes the glyph set of one TrueType font (Latin, Latin-1, Latin Extended-A, General
/// Punctuation and the symbols the interface draws; the set is fixed at build time) into an
/// alpha atlas of distance fields, so one texture serves every text size (the shader sharpens the
/// edge at any scale). The atlas also holds a patch of full alpha (WhiteUv) so plain quads and
/// text share a texture and batch together, and a hollow box drawn for every code point the font
/// lacks. Baking costs tens of milliseconds, so the build bakes once (Save) and start-up loads
/// that file (LoadBaked), tied to the font's bytes and the glyph set.
class GlyphAtlas {
public:
    /// Reads the font through `files` and loads the baked atlas at `bakedPath` when that was
    /// baked from these very bytes; otherwise bakes. `note` says why a baked file present was
    /// not used. False, with `error` naming the font, when the font cannot be read or is
    /// damaged (checked before any of it is parsed).
    bool Load(FileSystem& files, const std::string& fontPath, const std::string& bakedPath,
              std::string& error, std::string& note);
    /// Bakes from a TrueType file's bytes; false with `error` saying what is wrong with them.
    bool Bake(const std::string& font, std::string& error);
    /// The atlas as a file for LoadBaked, tied to the font whose bytes are `font`.
    std::string Save(const std::string& font) const;
    /// The same, tied to the font it was made from (by Bake, LoadBaked or Load).
    std::string Save() const;
    /// Loads what Save wrote for the font `fontId` (FontId of its bytes). False, with `error`
    /// saying why, for anything else: another font, glyph set or format, or a damaged file.
    bool LoadBaked(const std::string& file, std::uint64_t fontId, std::string& error);
    /// The identity of a font file: its size and a hash of its bytes.
    static std::uint64_t FontId(const std::string& font);
    bool Loaded() const { return !glyphs_.empty(); }
    /// Whether Load took the baked file (rather than baking).
    bool FromBakedFile() const { return fromBakedFile_; }
    /// Whether the font has a glyph for `cp` (otherwise Layout draws the box).
    bool Has(std::uint32_t cp) const { return glyphs_.count(cp) != 0; }

    /// The largest font file read, and the largest baked file.
    static constexpr std::size_t kMaxFontBytes = 16u << 20;
    static constexpr std::size_t kMaxBakedBytes = 32u << 20;

    /// The first DejaVu Sans found in the usual font folders ("" if none); `tried` gets every
    /// path looked at, for the error message.
    static std::string FindDefaultFont(FileSystem& files, std::vector<std::string>& tried);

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
    struct Shelves;  // the packing of a bake
    // Bake's steps: place one picture, bake the glyph set, then turn rows into v and flip.
    static void Place(Shelves& shelves, const std::uint8_t* px, int w, int h, int xoff, int yoff,
                      Glyph& g);
    void BakeGlyphs(const stbtt_fontinfo& info, float scale, Shelves& shelves);
    void FinishBake(Shelves& shelves, Glyph& patch);
    const Glyph& Find(std::uint32_t cp) const;
    void Clear();
    std::string SaveFor(std::uint64_t fontId) const;
    float Advance(const std::vector<std::uint32_t>& line) const;

    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    float ascent_ = 0.8f;  // em units
    float lineHeight_ = 1.2f;
    float whiteU_ = 0;
    float whiteV_ = 0;
    Glyph box_{};               // drawn for code points the font lacks
    std::uint64_t fontId_ = 0;  // FontId of the font the atlas was made from
    bool fromBakedFile_ = false;
};

/// What start-up has for text: the default font's atlas, or why there is none.
struct FontLoad {
    GlyphAtlas atlas;
    std::string error;  // "" when text can be drawn
    std::string note;   // why a baked file that was there went unused
};

/// Finds the default font and loads its atlas: the baked file at `bakedPath` when it was baked
/// from this very font, otherwise a bake now. It touches no GL state and logs nothing, so it
/// may run on another thread while the GL library loads.
FontLoad LoadDefaultFont(const std::string& bakedPath);
