// TexTiles.cpp: finding framed levels in a sheet, tiles and corners, sprite and file helpers.
#include "framework/tiles/TexTiles.h"

#include <algorithm>

#include "framework/extensions/NumText.h"
#include "framework/extensions/TextFile.h"
#include "platform/base/Errors.h"
#include "platform/render/ScreenCapture.h"

namespace {

// The sign tests come before the product because a negative size cast to size_t wraps: -1 by -1
// would multiply to 1 and let a one-colour list pass. Callers index the list freely once this has
// returned.
void CheckBlock(int w, int h, const std::vector<Color>& colors, const char* what) {
    if (w < 0 || h < 0 || colors.size() != std::size_t(w) * std::size_t(h))
        throw ContentError(std::string(what) + ": a " + std::to_string(w) + " x " +
                           std::to_string(h) + " block needs that many colours, not " +
                           std::to_string(colors.size()));
}

/// Neighbour k of a cell, in the fixed order left, left-front, front, right-front, right,
/// right-back, back, left-back (y grows toward the front).
constexpr int kDx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
// Even k are the side neighbours and odd k the diagonals between them; the corner step in
// TexGetTiles depends on that alternation.
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

namespace A {

// Flips y, since lists start at the bottom row: in a 4 x 3 block, cell (1, 0) is element 1 + 2 * 4
// = 9 and cell (1, 2) is element 1.
int TexGetIdx(int x, int y, int w, int h) {
    // Wide arithmetic, then the int the formula names (wrapping, never overflowing).
    long long i = (long long)x + ((long long)h - 1 - y) * w;
    return static_cast<int>(static_cast<unsigned int>(i));
}

Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors) {
    CheckBlock(w, h, colors, "TexGetRectSize");
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0};
    const Color& c = colors[std::size_t(TexGetIdx(x, y, w, h))];
    // Only the start cell's row and column are walked, never the interior. From a frame's top-left
    // corner this measures the top and left borders, so it gives the outer size.
    int rw = 0, rh = 0;
    while (x + rw < w && colors[std::size_t(TexGetIdx(x + rw, y, w, h))] == c) ++rw;
    while (y + rh < h && colors[std::size_t(TexGetIdx(x, y + rh, w, h))] == c) ++rh;
    return {rw, rh};
}

std::optional<std::vector<Color>> TexGetLevelColors(const PixelTexture& tex, const Color& borderCol,
                                                    int level, Vector2Int& size) {
    // Cleared first so that every return without a frame leaves (0, 0).
    size = {0, 0};
    const int W = tex.Width(), H = tex.Height();
    if (H < 2) return std::nullopt;
    const std::vector<Color> block = tex.GetPixels();
    auto at = [&](int x, int y) -> const Color& {
        return block[std::size_t(TexGetIdx(x, y, W, H))];
    };
    int count = 0;
    int row = 1;
    while (row < H) {
        int x = 0;
        while (x < W && at(x, row) != borderCol) ++x;
        if (x == W) {
            ++row;
            continue;
        }
        // A band is known by the first row holding a border pixel, and only that row is searched
        // for frames, so frames of one band must share their top row.
        int nextRow = row;
        bool first = true;
        while (x < W) {
            if (at(x, row) != borderCol) {
                ++x;
                continue;
            }
            Vector2Int frame = TexGetRectSize(x, row, W, H, block);
            // The count starts at 1 for the first frame, so a level of 0 or less matches none and
            // the scan runs to the end.
            if (++count == level) {
                // Takes one border pixel off each side: a 6 x 5 frame has a 4 x 3 inside. The
                // clamp keeps a one-pixel-wide run from giving -1, which the size_t casts below
                // would turn into a huge reserve.
                const int iw = std::max(0, frame.x - 2), ih = std::max(0, frame.y - 2);
                size = {iw, ih};
                std::vector<Color> inside;
                inside.reserve(std::size_t(iw) * std::size_t(ih));
                for (int r = ih - 1; r >= 0; --r)  // bottom row first
                    for (int c = 0; c < iw; ++c) inside.push_back(at(x + 1 + c, row + 1 + r));
                return inside;
            }
            if (first) {
                // The first frame alone sets the band's height. With its top at row 1 and 5 rows,
                // nextRow is 6 and scanning resumes at row 7; a neighbour reaching that row would
                // be counted again.
                nextRow = row + frame.y;
                first = false;
            }
            // Steps over the frame and one column that is not examined: a frame 6 wide at x = 3
            // continues the search at x = 10.
            x += frame.x + 1;
        }
        row = nextRow + 1;
    }
    return std::nullopt;
}

std::optional<std::vector<Color>> TexGetLevelColors(const std::shared_ptr<PixelTexture>& tex,
                                                    const Color& borderCol, int level,
                                                    Vector2Int& size) {
    if (!tex) throw MissingReferenceError("TexGetLevelColors was given no texture");
    return TexGetLevelColors(*tex, borderCol, level, size);
}

std::vector<LevelTile> TexGetTiles(const std::vector<Color>& colors, const Vector2Int& size,
                                   const Color& emptyCol, bool isCorner) {
    const int w = size.x, h = size.y;
    CheckBlock(w, h, colors, "TexGetTiles");
    // The bounds test must precede the lookup, because neighbours of edge cells lie outside the
    // block.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               colors[std::size_t(TexGetIdx(x, y, w, h))] != emptyCol;
    };
    std::vector<LevelTile> tiles;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::array<bool, 8> around{};
            for (std::size_t k = 0; k < around.size(); ++k)
                around[k] = solid(x + kDx[k], y + kDy[k]);
            std::array<bool, 5> actives{};
            actives[0] = solid(x, y);
            for (std::size_t k = 0; k < 4; ++k) {
                // Corner k uses neighbours 2k to 2k + 2. For k = 3 these are 6, 7 and 8, and the
                // remainder brings 8 back to 0, the left side.
                bool a = around[2 * k], d = around[2 * k + 1], c = around[(2 * k + 2) % 8];
                if (isCorner)
                    actives[k + 1] = actives[0] ? (a || d || c) : (a && c);
                else
                    actives[std::size_t(k) + 1] = actives[0] ? (a || c) : (a && d && c);
            }
            // An empty cell can still yield a tile, with actives[0] false, when solid neighbours
            // light one of its corners.
            if (std::find(actives.begin(), actives.end(), true) != actives.end())
                tiles.emplace_back(Vector2Int(x, y), actives);
        }
    return tiles;
}

std::shared_ptr<PixelTexture> SprTex(const std::shared_ptr<Sprite>& spr) {
    if (!spr) throw MissingReferenceError("SprTex was given no sprite");
    return spr->Texture();
}

std::shared_ptr<Sprite> TexSpr(const std::shared_ptr<PixelTexture>& tex) {
    if (!tex) throw MissingReferenceError("TexSpr was given no texture");
    return Sprite::Create(tex, Rect(0, 0, float(tex->Width()), float(tex->Height())),
                          Vector2(0.5f, 0.5f));
}

void SetSprBorder(const std::string& path, const Vector4& border) {
    const std::string text = TextFile::Read(path);
    const std::string key = "spriteBorder:";
    const std::string value = "spriteBorder: {x: " + NumText::Str(border.x) +
                              ", y: " + NumText::Str(border.y) + ", z: " + NumText::Str(border.z) +
                              ", w: " + NumText::Str(border.w) + "}";
    std::string out;
    out.reserve(text.size() + 64);
    // Everything before pos has already been copied or replaced in out.
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t hit = text.find(key, pos);
        if (hit == std::string::npos) break;
        // The match runs to the end of the line; a line break (\n, or the \r of \r\n) stays.
        std::size_t end = text.find_first_of("\r\n", hit + key.size());
        if (end == std::string::npos) end = text.size();
        // Copies up to the key, so indentation before it survives.
        out.append(text, pos, hit - pos);
        if (end == hit + key.size()) {
            out.append(key);  // nothing follows on this line: no match
        } else {
            out.append(value);
        }
        // Resumes at the line break, which the next append copies unchanged. Since end lies past
        // the key, each pass advances.
        pos = end;
    }
    out.append(text, pos, std::string::npos);
    TextFile::Replace(path, out);
}

void Screenshot(const std::string& path, const std::string& name) {
    ScreenCapture::CaptureScreenshot(path + "/" + name + ".png");
}

}  // namespace A
