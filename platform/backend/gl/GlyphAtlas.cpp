// GlyphAtlas.cpp: stb_truetype baking of distance-field glyphs, the baked file, and line layout.
#include "platform/backend/gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/backend/gl/TrueTypeCheck.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/FileSystem.h"

// Static linkage keeps this copy of stb_truetype private to the renderer.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

// The code points baked, as hex ranges ("20-7E,A0-FF,2026"), set by the build.
#ifndef TAPSERVE_GLYPHS
#error "TAPSERVE_GLYPHS must list the code points to bake"
#endif

namespace {

// Glyph quads are divided by this and stored in ems, so layout does not depend on the baking size.
constexpr float kBakeEm = 40;  // pixels per em in the atlas
constexpr int kPadding = 5;    // distance-field reach around each glyph, in atlas pixels
constexpr unsigned char kOnEdge = 160;
// 160 / 5 = 32 levels per pixel, so the field falls to 0 just where the padding ends and a glyph's
// quad has no visible border.
constexpr float kDistScale = 160.0f / kPadding;
constexpr int kAtlasWidth = 1024;
constexpr int kMaxAtlasHeight = 2048;  // the smallest texture height every GLES 3 device takes
constexpr int kMaxGlyphPixels = int(4 * kBakeEm);  // larger outlines are damage, not letters

// Baked file layout: header, then per glyph its code point and nine floats, then the pixels.
constexpr char kMagic[8] = {'T', 'S', 'G', 'L', 'Y', 'P', 'H', 'S'};
constexpr std::uint32_t kFormat = 1;  // bump when the layout or the baking changes
// Written in the machine's own order. A reader of the other order sees 0x04030201 and refuses the
// file, so no number in it needs swapping.
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::uint32_t kBoxCode = 0x110000;  // past Unicode: the record of the fallback box

// Serves to tell fonts, glyph sets and damaged files apart. Words are read in machine order, so
// the result depends on byte order, which is acceptable because LoadBaked refuses files of the
// other order.
std::uint64_t Hash64(const void* bytes, std::size_t n, std::uint64_t seed) {
    // FNV-1a over 8-byte words, then the tail: fast enough for a few megabytes per start.
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint64_t h = 0xcbf29ce484222325ull ^ seed;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        // memcpy, because `bytes` need not be aligned for 8-byte reads.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        // The multiplication carries changes upwards only; this folds the high half back into the
        // low bits.
        h ^= h >> 32;
    }
    // For 19 bytes the loop above takes two words and this one the last three bytes.
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

/// The glyph set and the baking parameters: a baked file of another set is stale.
std::uint64_t SetId() {
    // The height limit, the glyph size limit and the shape of the fallback box are not in this
    // list, so a change to one of them needs a new kFormat to make old baked files stale.
    const float params[] = {kBakeEm, float(kPadding), float(kOnEdge), kDistScale,
                            float(kAtlasWidth)};
    // The inner hash, seeded with the format, seeds the outer one, so a change in format,
    // parameters or code points gives another id. The - 1 leaves out the string's closing null.
    return Hash64(TAPSERVE_GLYPHS, sizeof TAPSERVE_GLYPHS - 1,
                  Hash64(params, sizeof params, kFormat));
}

// Ranges include both ends: "20-7E,A0-FF,2026" gives 95 + 96 + 1 = 192 code points. An item that
// does not start with a hex number makes std::stoul throw.
std::vector<std::uint32_t> GlyphSet() {
    std::vector<std::uint32_t> out;
    const std::string list = TAPSERVE_GLYPHS;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        // Without a dash, `dash` is npos and substr takes the whole item.
        const auto first = std::uint32_t(std::stoul(item.substr(0, dash), nullptr, 16));
        const auto last = dash == std::string::npos
                              ? first
                              : std::uint32_t(std::stoul(item.substr(dash + 1), nullptr, 16));
        for (std::uint32_t cp = first; cp <= last; ++cp) out.push_back(cp);
        at = comma + 1;
    }
    return out;
}

/// A hollow rectangle as a distance field in stb's convention (kOnEdge on the edge, larger
/// inside the stroke), `w` x `h` pixels including the padding.
std::vector<std::uint8_t> BoxField(int w, int h, float stroke) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h));
    const float cx = float(w) / 2, cy = float(h) / 2;
    // The outer edge lies kPadding pixels inside the picture, leaving room for the field to fade
    // out.
    const float hx = cx - float(kPadding), hy = cy - float(kPadding);
    // Signed distance to a centred rectangle of half sizes (ax, ay): negative inside.
    auto rect = [](float x, float y, float ax, float ay) {
        // Outside a corner this is the straight distance: for half sizes 3 and 2, the point (6, 6)
        // has dx 3 and dy 4, so 5. Inside, both are negative and the nearer side counts: the
        // centre gives max(-3, -2) = -2.
        const float dx = std::abs(x) - ax, dy = std::abs(y) - ay;
        const float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are taken at pixel centres, hence the half.
            const float fx = float(x) + 0.5f - cx, fy = float(y) + 0.5f - cy;
            // The stroke is what lies inside the outer rectangle and outside the inner one. The
            // larger of the first distance and the negated second is negative exactly there and 0
            // on both edges.
            const float band =
                std::max(rect(fx, fy, hx, hy), -rect(fx, fy, hx - stroke, hy - stroke));
            const float v = float(kOnEdge) - band * kDistScale;
            // The clamp must come before the cast, as converting an out-of-range float to an
            // integer is undefined.
            px[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                std::uint8_t(std::clamp(v, 0.0f, 255.0f));
        }
    return px;
}

// Writes the value's bytes as they lie in memory, whole arrays included, so T must be trivially
// copyable and free of padding. LoadBaked has to read the same types in the same order.
template <typename T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

/// Sequential reads of a baked file; every read checks the size first.
struct Reader {
    // Held by reference: the string must outlive the reader.
    const std::string& bytes;
    std::size_t at = 0;
    template <typename T>
    bool Get(T& v) {
        // `at` never passes the end, so the subtraction cannot wrap. A failed read leaves both `v`
        // and the position as they were.
        if (bytes.size() - at < sizeof v) return false;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
};

std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes, from the lead byte's top bits: 110, 1110 and 11110
        // announce 1, 2 and 3. A stray continuation byte or an impossible lead gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For a multi-byte sequence this is true when its last byte would lie past the end, so the
        // loop below stays within the string. The added 1 keeps a plain one-byte character from
        // being caught.
        if (extra < 0 || i + std::size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xfffd);  // a broken sequence shows one replacement per byte
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07. The bytes E2 80 A6 give 2,
        // then 0x80, then 0x2026.
        std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((n & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3f);
        }
        out.push_back(ok ? cp : 0xfffd);
        // After a broken sequence just the lead byte is skipped, so C3 41 shows a replacement and
        // then still an A.
        i += ok ? std::size_t(extra) + 1 : 1;
    }
    return out;
}

}  // namespace

std::string GlyphAtlas::FindDefaultFont(FileSystem& files, std::vector<std::string>& tried) {
    // The first path that is a file wins. Each path looked at is added to `tried`, so that the
    // caller can name them all when the result is empty.
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/local/share/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans.ttf"}) {
        tried.push_back(p);
        if (files.KindOf(p) == FileSystem::Kind::File) return p;
    }
    return "";
}

// The line metrics and the white point are not reset; a successful Bake or LoadBaked sets them all
// anew.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    pixels_.clear();
    width_ = height_ = 0;
    box_ = Glyph{};
    fontId_ = 0;
    fromBakedFile_ = false;
}

std::uint64_t GlyphAtlas::FontId(const std::string& font) {
    return Hash64(font.data(), font.size(), font.size());
}

bool GlyphAtlas::Load(FileSystem& files, const std::string& fontPath, const std::string& bakedPath,
                      std::string& error, std::string& note) {
    // The font is read even when a baked atlas exists, because the atlas is accepted only if it
    // was baked from exactly these bytes. An unusable baked file is no failure: it leaves a note
    // and the glyphs are baked. `error` is written only when the result is false.
    Clear();
    note.clear();
    std::string why;
    const std::optional<std::string> font = files.ReadFile(fontPath, kMaxFontBytes, why);
    if (!font) {
        error = "the font file '" + fontPath + "' " + why;
        return false;
    }
    // A baked file that does not exist is passed over without a note.
    if (!bakedPath.empty() && files.KindOf(bakedPath, false) != FileSystem::Kind::Missing) {
        const std::optional<std::string> baked = files.ReadFile(bakedPath, kMaxBakedBytes, why);
        // Both LoadBaked and Bake clear the atlas first, so nothing of a refused file gets into
        // the fresh bake.
        if (baked && LoadBaked(*baked, FontId(*font), why)) {
            fromBakedFile_ = true;
            return true;
        }
        note = "the baked glyph atlas '" + bakedPath + "' " + why + "; baking the glyphs instead";
    }
    if (!Bake(*font, why)) {
        error = "the font file '" + fontPath + "' " + why;
        return false;
    }
    return true;
}

// Reports through the result: a non-empty `error` means there is no atlas, while `note` can be set
// beside a usable one.
FontLoad LoadDefaultFont(const std::string& bakedPath) {
    FontLoad out;
    PosixFileSystem files;
    std::vector<std::string> tried;
    const std::string font = GlyphAtlas::FindDefaultFont(files, tried);
    std::string why;
    if (font.empty()) {
        std::string list;
        for (const std::string& t : tried) list += (list.empty() ? "" : ", ") + t;
        out.error = "text is not drawn: no DejaVu Sans font found (looked in " + list + ")";
    } else if (!out.atlas.Load(files, font, bakedPath, why, out.note)) {
        out.error = "text is not drawn: " + why;
    }
    return out;
}

// Shelf packing: pictures side by side in rows of the atlas's width, the rows from the top.
struct GlyphAtlas::Shelves {
    std::vector<std::uint8_t> top;  // rows from the top, grown as pictures are placed
    int penX = 0, penY = 0, rowH = 0;

    /// Copies a `w` x `h` picture in and says where it went; false when it does not fit.
    bool Place(const std::uint8_t* px, int w, int h, int& x, int& y) {
        // Also refuses empty pictures, so a caller sees false for them as well as for a lack of
        // room.
        if (w <= 0 || h <= 0 || w > kAtlasWidth) return false;
        // At penX 1000 a picture 30 wide would end at 1030, past 1024, so it opens a new row below
        // the tallest picture of this one. The spare pixel between rows and columns keeps linear
        // filtering from picking up a neighbour.
        if (penX + w > kAtlasWidth) penX = 0, penY += rowH + 1, rowH = 0;
        if (penY + h > kMaxAtlasHeight) return false;
        // Later pictures in a row may be lower than earlier ones, so max keeps the buffer from
        // shrinking. New rows are zero, which in the distance field means far outside.
        top.resize(std::max(top.size(), std::size_t(penY + h) * std::size_t(kAtlasWidth)));
        for (int row = 0; row < h; ++row)
            std::copy_n(px + std::size_t(row) * std::size_t(w), w,
                        top.begin() + std::ptrdiff_t(penY + row) * kAtlasWidth + penX);
        x = penX;
        y = penY;
        penX += w + 1;
        rowH = std::max(rowH, h);
        return true;
    }
};

// Turns stb's offsets, whose y points down from the baseline, into ems with y up: yoff -30 and h
// 35 give y1 = 0.75 and y0 = -0.125. The advance is left to the caller.
void GlyphAtlas::Place(Shelves& shelves, const std::uint8_t* px, int w, int h, int xoff, int yoff,
                       Glyph& g) {
    int x = 0, y = 0;
    // Such a glyph keeps u0 equal to u1, the sign by which FinishBake and Layout know that it has
    // no picture.
    if (!shelves.Place(px, w, h, x, y)) return;  // a glyph left out keeps an empty quad
    g.x0 = float(xoff) / kBakeEm;
    g.x1 = float(xoff + w) / kBakeEm;
    g.y1 = float(-yoff) / kBakeEm;
    g.y0 = float(-yoff - h) / kBakeEm;
    g.u0 = float(x) / float(kAtlasWidth);
    g.u1 = float(x + w) / float(kAtlasWidth);
    // Pixel rows from the top until the atlas's height is known (FinishBake).
    g.v1 = float(y);
    g.v0 = float(y + h);
}

bool GlyphAtlas::Bake(const std::string& font, std::string& error) {
    Clear();
    // stb_truetype trusts the file's offsets; nothing reaches it before they are checked.
    const auto* data = reinterpret_cast<const unsigned char*>(font.data());
    error = TrueTypeCheck(data, font.size());
    if (!error.empty()) return false;
    stbtt_fontinfo info;
    // stb takes a mutable pointer but only reads through it.
    if (!stbtt_InitFont(&info, const_cast<unsigned char*>(data), 0)) {
        error = "is not a TrueType font";
        return false;
    }
    // Font units times `scale` are atlas pixels, and dividing by kBakeEm makes them ems. In a font
    // of 2048 units per em, an advance of 1024 becomes 20 pixels and then 0.5 em.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeEm);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    ascent_ = float(asc) * scale / kBakeEm;
    // The descent is negative in stb, so subtracting it adds its depth to the height.
    lineHeight_ = float(asc - desc + gap) * scale / kBakeEm;

    width_ = kAtlasWidth;
    Shelves shelves;
    // The full-alpha patch first, in the top-left corner.
    const std::vector<std::uint8_t> white(16, 255);
    Glyph patch{};
    Place(shelves, white.data(), 4, 4, 0, 0, patch);
    // The box for missing code points: a cap-height outline with a thin stroke.
    const int boxW = int(0.55f * kBakeEm) + 2 * kPadding, boxH = int(0.7f * kBakeEm) + 2 * kPadding;
    const std::vector<std::uint8_t> box = BoxField(boxW, boxH, 0.07f * kBakeEm);
    // Place does not touch the advance, so it is set here. The box's visible edge starts 0.075 em
    // from the pen and, as the offsets below take the padding off, stands on the baseline.
    box_.advance = 0.7f;
    Place(shelves, box.data(), boxW, boxH, int(0.075f * kBakeEm) - kPadding, -(boxH - kPadding),
          box_);
    BakeGlyphs(info, scale, shelves);
    // A font can be valid and still lack the whole glyph set; an atlas of nothing but fallback
    // boxes counts as a failure.
    if (glyphs_.empty()) {
        error = "has none of the letters drawn";
        Clear();
        return false;
    }
    // Must follow the last Place: the texture coordinates need the final height.
    FinishBake(shelves, patch);
    fontId_ = FontId(font);
    return true;
}

void GlyphAtlas::BakeGlyphs(const stbtt_fontinfo& info, float scale, Shelves& shelves) {
    for (std::uint32_t cp : GlyphSet()) {
        const int index = stbtt_FindGlyphIndex(&info, int(cp));
        // Index 0 is the font's own "missing" glyph. A code point skipped here has no entry, so
        // Find answers with the box.
        if (index <= 0 || index >= info.numGlyphs) continue;  // not in the font: the box
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
        // Starts with an empty quad and the real advance. A space yields no picture but is still
        // stored, so it moves the pen and does not show as a box.
        Glyph g{0, 0, 0, 0, 0, 0, 0, 0, float(adv) * scale / kBakeEm};
        int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &bx0, &by0, &bx1, &by1);
        // Checked before the field is made, since the memory and time that takes grow with the
        // box.
        if (bx1 < bx0 || by1 < by0 || bx1 - bx0 > kMaxGlyphPixels || by1 - by0 > kMaxGlyphPixels)
            continue;  // an outline box no letter has
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, kDistScale,
                                               &w, &h, &xoff, &yoff);
        if (sdf) Place(shelves, sdf, w, h, xoff, yoff, g);
        // Place has copied the pixels, so the buffer can go at once, whether or not it fitted.
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        glyphs_[cp] = g;
    }
}

void GlyphAtlas::FinishBake(Shelves& shelves, Glyph& patch) {
    // Rounds up to a multiple of four, so 501 rows become 504. As kMaxAtlasHeight is such a
    // multiple itself, the result stays within it.
    height_ = (shelves.penY + shelves.rowH + 3) / 4 * 4;
    auto toV = [this](Glyph& g) {
        if (g.u1 <= g.u0) return;
        // Turns rows from the top into v from the bottom: in an atlas 400 high, a picture at row
        // 100 and 50 high gets v1 = 0.75 and v0 = 0.625.
        g.v1 = 1.0f - g.v1 / float(height_);
        g.v0 = 1.0f - g.v0 / float(height_);
    };
    for (auto& [cp, g] : glyphs_) toV(g);
    toV(box_);
    toV(patch);
    // The middle of the 4 x 4 patch is a full pixel or more from its border, so linear filtering
    // there reads nothing but 255.
    whiteU_ = (patch.u0 + patch.u1) / 2;
    whiteV_ = (patch.v0 + patch.v1) / 2;
    // Rows from the bottom, as textures are uploaded.
    std::vector<std::uint8_t>& top = shelves.top;
    // Fills the rows added by the rounding with zeros.
    top.resize(std::size_t(width_) * std::size_t(height_));
    pixels_.resize(top.size());
    for (int y = 0; y < height_; ++y)
        std::copy_n(top.begin() + std::ptrdiff_t(y) * std::ptrdiff_t(width_), width_,
                    pixels_.begin() + std::ptrdiff_t(height_ - 1 - y) * std::ptrdiff_t(width_));
}

std::string GlyphAtlas::Save(const std::string& font) const { return SaveFor(FontId(font)); }

// Uses the font id kept by the last successful Bake or LoadBaked.
std::string GlyphAtlas::Save() const { return SaveFor(fontId_); }

// Writes the fields in the order in which LoadBaked reads them; a change on either side needs the
// other and a new kFormat.
std::string GlyphAtlas::SaveFor(std::uint64_t fontId) const {
    std::string out(kMagic, sizeof kMagic);
    Put(out, kByteOrder);
    Put(out, kFormat);
    Put(out, fontId);
    Put(out, SetId());
    // The count includes the fallback box, hence the + 1.
    const std::uint32_t dims[3] = {std::uint32_t(width_), std::uint32_t(height_),
                                   std::uint32_t(glyphs_.size() + 1)};
    Put(out, dims);
    const float metrics[4] = {ascent_, lineHeight_, whiteU_, whiteV_};
    Put(out, metrics);
    // The offset just past the hash field. The hash covers the glyph records and the pixels but
    // not the header, whose fields LoadBaked checks one by one.
    const std::size_t checked = out.size() + sizeof(std::uint64_t);
    Put(out, std::uint64_t{0});  // the hash of what follows, filled in below
    auto record = [&out](std::uint32_t cp, const Glyph& g) {
        Put(out, cp);
        const float f[9] = {g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, g.advance};
        Put(out, f);
    };
    // LoadBaked insists that the box is the first record.
    record(kBoxCode, box_);
    // Sorted, so the same bake writes the same bytes.
    std::vector<std::uint32_t> codes;
    for (const auto& [cp, g] : glyphs_) codes.push_back(cp);
    std::sort(codes.begin(), codes.end());
    for (std::uint32_t cp : codes) record(cp, glyphs_.at(cp));
    out.append(reinterpret_cast<const char*>(pixels_.data()), pixels_.size());
    const std::uint64_t hash = Hash64(out.data() + checked, out.size() - checked, 0);
    std::memcpy(out.data() + checked - sizeof hash, &hash, sizeof hash);
    return out;
}

bool GlyphAtlas::LoadBaked(const std::string& file, std::uint64_t fontId, std::string& error) {
    Clear();
    // Clears again, so a file refused halfway through its records leaves no glyphs behind.
    auto fail = [this, &error](const char* why) {
        Clear();
        error = why;
        return false;
    };
    Reader r{file};
    char magic[sizeof kMagic] = {};
    std::uint32_t order = 0, format = 0, dims[3] = {};
    std::uint64_t font = 0, set = 0, hash = 0;
    float metrics[4] = {};
    if (!r.Get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.Get(order) ||
        order != kByteOrder)
        return fail("is not a glyph atlas");
    // Tested before the rest is read, since another format may lay out the following fields
    // differently.
    if (!r.Get(format) || format != kFormat) return fail("is of another format version");
    if (!r.Get(font) || !r.Get(set) || !r.Get(dims) || !r.Get(metrics) || !r.Get(hash))
        return fail("is cut short");
    if (font != fontId) return fail("was baked from another font");
    if (set != SetId()) return fail("holds another glyph set");
    const std::uint32_t w = dims[0], h = dims[1], count = dims[2];
    // The limits also keep the size computed below small, far from overflowing. A count of 1
    // passes here but holds just the box and is refused after the loop.
    if (w == 0 || h == 0 || w > 4096 || h > 4096 || count == 0 || count > 0x10000)
        return fail("has impossible dimensions");
    const std::size_t glyphBytes = std::size_t(count) * (sizeof(std::uint32_t) + 9 * sizeof(float));
    // A record is 4 + 36 = 40 bytes. Since the size must match exactly, the reads in the loop
    // below cannot run short and their results need no test.
    if (file.size() - r.at != glyphBytes + std::size_t(w) * h) return fail("has the wrong size");
    if (Hash64(file.data() + r.at, file.size() - r.at, 0) != hash) return fail("is damaged");
    for (float m : metrics)
        if (!std::isfinite(m)) return fail("is damaged");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t cp = 0;
        float f[9] = {};
        r.Get(cp);
        r.Get(f);
        // Entries 4 to 7 are the texture coordinates and must lie within 0 to 1; the others just
        // have to be finite.
        for (int k = 0; k < 9; ++k)
            if (!std::isfinite(f[k]) || (k >= 4 && k < 8 && (f[k] < 0 || f[k] > 1)))
                return fail("is damaged");
        const Glyph g{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
        // The box must come first and may not come again; other codes from 0x110000 up are refused
        // too.
        if (i == 0 && cp == kBoxCode)
            box_ = g;
        else if (i == 0 || cp >= kBoxCode)
            return fail("is damaged");
        else
            glyphs_[cp] = g;
    }
    if (glyphs_.empty()) return fail("holds no glyphs");
    width_ = int(w);
    height_ = int(h);
    ascent_ = metrics[0];
    lineHeight_ = metrics[1];
    whiteU_ = metrics[2];
    whiteV_ = metrics[3];
    // The reader now stands behind the last record, so what remains is exactly the w * h pixels.
    pixels_.assign(file.begin() + std::ptrdiff_t(r.at), file.end());
    fontId_ = fontId;
    return true;
}

// Always gives a glyph, so layout needs no case for missing ones. The reference points into the
// atlas and holds until the atlas changes.
const GlyphAtlas::Glyph& GlyphAtlas::Find(std::uint32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? box_ : it->second;
}

// In ems, as a plain sum of advances without kerning; Layout places glyphs the same way, so
// measured and drawn widths agree.
float GlyphAtlas::Advance(const std::vector<std::uint32_t>& line) const {
    float w = 0;
    for (std::uint32_t cp : line) w += Find(cp).advance;
    return w;
}

void GlyphAtlas::Layout(const std::string& text, float size, const ::Rect& box, float alignX,
                        float alignY, bool wrap, float lineSpacing,
                        std::vector<GlyphQuad>& out) const {
    // Written as !(size > 0) so that NaN is refused too. Quads are appended to `out`, which is not
    // cleared here.
    if (!Loaded() || !(size > 0)) return;
    // Break into lines (em units), wrapping at spaces when asked.
    std::vector<std::vector<std::uint32_t>> lines(1);
    // The limit in ems, to compare with Advance: a box 300 wide at size 20 holds 15.
    const float maxWidth = box.width / size;
    for (std::uint32_t cp : DecodeUtf8(text)) {
        // A newline breaks the line whether or not wrapping is on. One at the end leaves an empty
        // last line, which counts towards the block's height.
        if (cp == '\n') {
            lines.emplace_back();
            continue;
        }
        if (cp == '\r') continue;
        lines.back().push_back(cp);
        // Measured after each added code point, so a line is cut as soon as it grows too wide. A
        // box of no width does not wrap.
        if (wrap && box.width > 0 && Advance(lines.back()) > maxWidth) {
            auto& line = lines.back();
            // Searches from the end for the last space. In "ab cd" it gives cut = 3 - 1 = 2: "ab"
            // stays, "cd" moves down and the space is dropped. A word too long for the box has no
            // space to break at and runs over the edge.
            auto space = std::find(line.rbegin(), line.rend(), std::uint32_t(' '));
            if (space != line.rend()) {
                std::size_t cut = std::size_t(line.rend() - space) - 1;
                std::vector<std::uint32_t> rest(line.begin() + std::ptrdiff_t(cut) + 1, line.end());
                // Cut before the push below, which may move the lines in memory and leave `line`
                // dangling.
                line.resize(cut);
                lines.push_back(std::move(rest));
            }
        }
    }
    const float step = lineHeight_ * lineSpacing * size;
    // Spacing applies between lines, not after the last. Three lines at size 20 with line height
    // 1.2 and spacing 1.5 give steps of 36 and a block of 72 + 24 = 96.
    const float blockH = step * float(lines.size() - 1) + lineHeight_ * size;
    // alignY 1 puts the block's top at the box's top, and 0 puts its bottom at the box's bottom.
    // For a box 200 high at y 0, a block of 96 at 0.5 starts at 200 - 104 * 0.5 = 148 and ends at
    // 52.
    float top = box.y + box.height - (box.height - blockH) * (1 - alignY);
    float baseline = top - ascent_ * size;
    for (const auto& line : lines) {
        // Each line is aligned by its own width. With a box of no width the line hangs to the left
        // of box.x by its width times alignX.
        float x = box.x + (box.width - Advance(line) * size) * alignX;
        for (std::uint32_t cp : line) {
            const Glyph& g = Find(cp);
            if (g.u1 > g.u0)
                out.push_back({x + g.x0 * size, baseline + g.y0 * size, x + g.x1 * size,
                               baseline + g.y1 * size, g.u0, g.v0, g.u1, g.v1});
            // Glyphs without a picture, such as spaces, still move the pen.
            x += g.advance * size;
        }
        // y points up, so the next line lies lower.
        baseline -= step;
    }
}
