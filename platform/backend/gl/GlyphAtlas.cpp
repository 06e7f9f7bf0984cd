// GlyphAtlas.cpp: stb_truetype baking of distance-field glyphs, and line layout.
#include "platform/backend/gl/GlyphAtlas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

// Static linkage keeps this copy of stb_truetype private to the renderer.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

// Metrics are divided by this to get em units, which Layout multiplies by the text size.
constexpr float kBakeEm = 40;  // pixels per em in the atlas
constexpr int kPadding = 5;    // distance-field reach around each glyph, in atlas pixels
// The stored value on a glyph's outline, with higher values inside. The Flat shader's 0.627 is
// 160/255, so change both together.
constexpr unsigned char kOnEdge = 160;
// 160 / 5 = 32 levels per pixel: the value falls from 160 on the outline to 0 five pixels outside,
// just where the padding ends.
constexpr float kDistScale = 160.0f / kPadding;

std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, before the loop below reads
        // its bytes.
        if (extra < 0 || i + std::size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back('?');  // a broken sequence shows as one "?" per byte
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1f, 0x0f or 0x07 for 1, 2 or 3 extra
        // bytes. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((n & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3f);
        }
        out.push_back(ok ? cp : '?');
        // After a bad continuation byte, step over the lead byte alone, so a valid character right
        // behind it is still decoded.
        i += ok ? std::size_t(extra) + 1 : 1;
    }
    return out;
}

}  // namespace

// Returns the first path that opens, or "" if none does. The paths looked at are appended to
// `tried`, the successful one included.
std::string GlyphAtlas::FindDefaultFont(std::vector<std::string>& tried) {
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/local/share/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans.ttf"}) {
        tried.push_back(p);
        if (std::ifstream(p, std::ios::binary)) return p;
    }
    return "";
}

// On failure `error` is set and the glyph table stays empty, because it is cleared before anything
// can fail.
bool GlyphAtlas::Load(const std::string& path, std::string& error) {
    glyphs_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the font file '" + path + "'";
        return false;
    }
    // The file is needed only while baking: every glyph is baked up front.
    std::vector<std::uint8_t> file(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>{});
    // stb keeps a pointer into `file`, so the buffer must outlive every use of `info`.
    stbtt_fontinfo info;
    // The size test comes first so that stb does not look for a header in a shorter file. Index 0
    // picks the first font of a collection.
    if (file.size() < 12 || stbtt_GetFontOffsetForIndex(file.data(), 0) < 0 ||
        !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        error = "'" + path + "' is not a TrueType font";
        return false;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeEm);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    // Font units times `scale` are atlas pixels, and dividing by kBakeEm gives ems: at 2048 units
    // per em, 1024 becomes 20 pixels, then 0.5. `desc` is negative below the baseline, so
    // subtracting it adds to the height.
    ascent_ = float(asc) * scale / kBakeEm;
    lineHeight_ = float(asc - desc + gap) * scale / kBakeEm;

    width_ = 1024;
    height_ = 512;
    std::vector<std::uint8_t> top(std::size_t(width_) * std::size_t(height_),
                                  0);  // rows from the top
    // The full-alpha patch first, in the top-left corner.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            top[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = 255;
    // The middle of the 4x4 patch, so linear filtering blends nothing but full-alpha pixels. v
    // counts from the bottom, hence the 1 minus.
    whiteU_ = 2.0f / float(width_);
    whiteV_ = 1.0f - 2.0f / float(height_);
    // The pen starts right of the patch, and the row height of 6 keeps the second row below it.
    int penX = 6, penY = 0, rowH = 6;
    // Packs glyphs left to right in rows. A glyph without a shape, such as the space, or without
    // room is still stored with its advance, and its zero uv range tells Layout to draw nothing.
    auto bake = [&](std::uint32_t cp) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, int(cp), &adv, &lsb);
        Glyph g{0, 0, 0, 0, 0, 0, 0, 0, float(adv) * scale / kBakeEm};
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, int(cp), kPadding, kOnEdge,
                                                   kDistScale, &w, &h, &xoff, &yoff);
        if (sdf && w > 0 && h > 0) {
            // Start a new row when the glyph and its one-pixel gap do not fit: at penX 1000 a
            // width of 30 needs 1031 of 1024. The gap keeps filtering from picking up a neighbour.
            if (penX + w + 1 > width_) penX = 0, penY += rowH + 1, rowH = 0;
            if (penY + h <= height_) {
                for (int y = 0; y < h; ++y)
                    std::copy_n(
                        sdf + std::size_t(y) * std::size_t(w), w,
                        top.begin() + std::ptrdiff_t(penY + y) * std::ptrdiff_t(width_) + penX);
                g.x0 = float(xoff) / kBakeEm;
                g.x1 = float(xoff + w) / kBakeEm;
                // stb's yoff runs downwards from the baseline, while glyph boxes have y up. With
                // yoff -35 and h 40, y1 is 0.875 and y0 is -0.125.
                g.y1 = float(-yoff) / kBakeEm;
                g.y0 = float(-yoff - h) / kBakeEm;
                g.u0 = float(penX) / float(width_);
                g.u1 = float(penX + w) / float(width_);
                g.v1 = 1.0f - float(penY) / float(height_);
                g.v0 = 1.0f - float(penY + h) / float(height_);
                penX += w + 1;
                rowH = std::max(rowH, h);
            }
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        glyphs_[cp] = g;
    };
    for (std::uint32_t cp = 32; cp < 127; ++cp) bake(cp);
    // With the loop above this covers printable ASCII and the upper Latin-1 range; Find shows
    // other characters as '?'.
    for (std::uint32_t cp = 160; cp < 256; ++cp) bake(cp);
    // Rows from the bottom, as textures are uploaded.
    pixels_.resize(top.size());
    for (int y = 0; y < height_; ++y)
        std::copy_n(top.begin() + std::ptrdiff_t(y) * std::ptrdiff_t(width_), width_,
                    pixels_.begin() + std::ptrdiff_t(height_ - 1 - y) * std::ptrdiff_t(width_));
    return true;
}

// Needs a successful Load: the fallback '?' is baked there, and without it the iterator would be
// invalid to dereference.
const GlyphAtlas::Glyph& GlyphAtlas::Find(std::uint32_t cp) const {
    auto it = glyphs_.find(cp);
    if (it == glyphs_.end()) it = glyphs_.find('?');
    return it->second;
}

float GlyphAtlas::Advance(const std::vector<std::uint32_t>& line) const {
    float w = 0;
    for (std::uint32_t cp : line) w += Find(cp).advance;
    return w;
}

// Appends quads to `out` in the box's units, with y up. alignX runs from 0 (left) to 1 (right),
// alignY from 0 (bottom) to 1 (top). Text larger than the box is not clipped.
void GlyphAtlas::Layout(const std::string& text, float size, const ::Rect& box, float alignX,
                        float alignY, bool wrap, float lineSpacing,
                        std::vector<GlyphQuad>& out) const {
    // Written as !(size > 0) so that NaN is refused too; the division below needs a nonzero size.
    if (!Loaded() || !(size > 0)) return;
    // Break into lines (em units), wrapping at spaces when asked.
    std::vector<std::vector<std::uint32_t>> lines(1);
    const float maxWidth = box.width / size;
    for (std::uint32_t cp : DecodeUtf8(text)) {
        if (cp == '\n') {
            lines.emplace_back();
            continue;
        }
        if (cp == '\r') continue;
        lines.back().push_back(cp);
        // The width is tested after each added character, so a line is cut as soon as it grows too
        // long. A word with no space before it stays whole and sticks out.
        if (wrap && box.width > 0 && Advance(lines.back()) > maxWidth) {
            auto& line = lines.back();
            auto space = std::find(line.rbegin(), line.rend(), std::uint32_t(' '));
            if (space != line.rend()) {
                // Turns the reverse iterator into an index: in "ab cd" the distance is 3, so cut
                // is 2. The line keeps "ab", "cd" moves on and the space is dropped.
                std::size_t cut = std::size_t(line.rend() - space) - 1;
                std::vector<std::uint32_t> rest(line.begin() + std::ptrdiff_t(cut) + 1, line.end());
                line.resize(cut);
                // Must come last, since growing `lines` can invalidate the reference `line`.
                lines.push_back(std::move(rest));
            }
        }
    }
    const float step = lineHeight_ * lineSpacing * size;
    // Line spacing applies between baselines, so three lines take two steps plus one plain line
    // height.
    const float blockH = step * float(lines.size() - 1) + lineHeight_ * size;
    // With a box from 0 to 100, a block 40 high and alignY 0.5, top is 100 - 60 * 0.5 = 70, which
    // centres the block.
    float top = box.y + box.height - (box.height - blockH) * (1 - alignY);
    float baseline = top - ascent_ * size;
    for (const auto& line : lines) {
        float x = box.x + (box.width - Advance(line) * size) * alignX;
        for (std::uint32_t cp : line) {
            const Glyph& g = Find(cp);
            if (g.u1 > g.u0)
                out.push_back({x + g.x0 * size, baseline + g.y0 * size, x + g.x1 * size,
                               baseline + g.y1 * size, g.u0, g.v0, g.u1, g.v1});
            x += g.advance * size;
        }
        baseline -= step;
    }
}
