// TexTiles.h: level layouts painted as pixels, the tiles they give, and sprite/screenshot helpers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector4.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/Sprite.h"

/// One cell of a level that holds a block or needs a corner piece. actives: body, then the
/// corners left-front, right-front, right-back, left-back.
struct LevelTile {
    Vector2Int pos;
    std::array<bool, 5> actives{};

    LevelTile(const Vector2Int& pos_, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
        : pos(pos_), actives{isBody, isLF, isRF, isRB, isLB} {}
    LevelTile(const Vector2Int& pos_, const std::array<bool, 5>& actives_)
        : pos(pos_), actives(actives_) {}
};

/// Pixel blocks are lists of w * h colours, bottom row first, each row left to right (as
/// PixelTexture::GetPixels gives them); cell (x, y) counts y from the top row down, so its colour
/// is element TexGetIdx(x, y, w, h). Colours match when their squared channel differences sum
/// below 9.9999994e-11.
namespace A {

/// The inner pixels of the level-th rectangle framed by a one-pixel border of borderCol (level
/// counts from 1), and their size. Levels are numbered in reading order: bands from the top
/// (each as tall as its first frame plus one separating row), frames left to right in a band
/// (each followed by at least one separating column); the top pixel row is never scanned.
/// Nothing, with size (0, 0), when there is no such frame. A frame too thin to have an inside
/// gives an empty list with the inside's size clamped to 0.
std::optional<std::vector<Color>> TexGetLevelColors(const PixelTexture& tex, const Color& borderCol,
                                                    int level, Vector2Int& size);
/// MissingReferenceError for a null texture.
std::optional<std::vector<Color>> TexGetLevelColors(const std::shared_ptr<PixelTexture>& tex,
                                                    const Color& borderCol, int level,
                                                    Vector2Int& size);

/// The tiles of a block of size (w, h) in which emptyCol marks the cells without a block (cells
/// outside the block count as empty too), row by row from y = 0, left to right. A corner joins
/// the two side neighbours and the diagonal one between them: with isCorner a body cell gets it
/// when any of the three is solid and an empty cell when both sides are; without, a body cell
/// when either side is and an empty cell when all three are. Cells with no flag get no tile.
/// ContentError when colors does not hold w * h colours.
std::vector<LevelTile> TexGetTiles(const std::vector<Color>& colors, const Vector2Int& size,
                                   const Color& emptyCol, bool isCorner);
/// (width, height) of the run of cells matching the colour of cell (x, y): rightward from x
/// and downward from y, each including the start cell; (0, 0) for a start outside the block.
/// ContentError when colors does not hold w * h colours.
Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors);
/// x + (h - 1 - y) * w.
int TexGetIdx(int x, int y, int w, int h);

/// The texture of a sprite (MissingReferenceError for none).
std::shared_ptr<PixelTexture> SprTex(const std::shared_ptr<Sprite>& spr);
/// A new sprite over the whole texture, pivot at its centre.
std::shared_ptr<Sprite> TexSpr(const std::shared_ptr<PixelTexture>& tex);
/// The border (l, b, r, t): the order sprites keep it in.
constexpr Vector4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }
/// Rewrites the text file at path (relative to the working folder): the rest of every line
/// after "spriteBorder:" (when anything follows it) becomes " {x: X, y: Y, z: Z, w: W}" with
/// the border's components in general number text. The file is replaced whole (temporary
/// file, then rename); EngineError when it cannot be read or written, leaving it as it was.
void SetSprBorder(const std::string& path, const Vector4& border);
/// Saves the last rendered frame, at full size, as path + "/" + name + ".png", creating the
/// folder when missing. EngineError before any frame has been rendered (or when the file
/// cannot be written).
void Screenshot(const std::string& path, const std::string& name);

}  // namespace A
