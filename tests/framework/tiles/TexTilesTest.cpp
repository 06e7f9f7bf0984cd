// Texture level tiles: finding framed levels, tiles and corners, sprite helpers, file writers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/tiles/TexTiles.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/ImageCodec.h"
#include "tests/platform/EngineFixture.h"

namespace {

// Draws small sheets and blocks as text, turns them into pixels and compares what the tile
// functions find with lists written by hand. Text rows run from the top while pixel rows run from
// the bottom, so Sheet and Block flip them, and the expected colours are listed bottom row first.
// Sheet feeds the search for framed levels, and Block the runs and tiles. The last tests write
// real files in a temporary folder, and the screenshot test swaps in a backend with a known frame.
const Color kBack = Color::White();
const Color kBorder = Color::Red();
const Color kSolid = Color::Black();
const Color kEmpty = Color::White();

/// A sheet drawn as text rows from the top: '.' background, '#' border, digits as greys.
std::shared_ptr<PixelTexture> Sheet(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so all rows must be equally long.
    const int h = int(rows.size()), w = int(rows[0].size());
    auto tex = PixelTexture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char ch = rows[std::size_t(y)][std::size_t(x)];
            // A digit d becomes red d / 10. Digits stop at 0.9, so none can be taken for the pure
            // red border.
            Color c = ch == '#'   ? kBorder
                      : ch == '.' ? kBack
                                  : Color(float(ch - '0') / 10, 0, 0, 1);
            tex->SetPixel(x, h - 1 - y, c);  // pixel rows count from the bottom
        }
    return tex;
}

/// A block from text rows from the top: 'X' solid, '.' empty; bottom row first, as pixels are.
std::vector<Color> Block(const std::vector<std::string>& rows) {
    std::vector<Color> out;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        for (char ch : *it) out.push_back(ch == 'X' ? kSolid : kEmpty);
    return out;
}

// Turns a colour from Sheet back into its digit. Rounding absorbs small losses in a stored
// channel, such as 0.302 for 0.3.
float Grey(const Color& c) { return std::round(c.r * 10); }

TEST(TexTilesTest, FindsFramedLevelsInReadingOrder) {
    auto single = Sheet({
        ".....",
        "#####",
        "#123#",
        "#456#",
        "#####",
    });
    // Starts with a wrong size so that the call is seen to overwrite it.
    Vector2Int size(9, 9);
    auto inside = A::TexGetLevelColors(single, kBorder, 1, size);
    ASSERT_TRUE(inside);
    EXPECT_EQ(size, Vector2Int(3, 2));
    std::vector<float> greys;
    for (const Color& c : *inside) greys.push_back(Grey(c));
    EXPECT_EQ(greys, (std::vector<float>{4, 5, 6, 1, 2, 3})) << "bottom row first";
    // Levels count from 1. A number without a level gives no colours and resets the size to zero.
    EXPECT_FALSE(A::TexGetLevelColors(single, kBorder, 2, size));
    EXPECT_EQ(size, Vector2Int(0, 0));
    EXPECT_FALSE(A::TexGetLevelColors(single, kBorder, 0, size));

    auto sheet = Sheet({
        "..........",
        "####.###..",
        "#12#.#3#..",
        "#45#.###..",
        "####......",
        "..........",
        ".#####....",
        ".#789#....",
        ".#####....",
    });
    struct Case {
        int level;
        Vector2Int size;
        std::vector<float> greys;
    };
    // Frames are numbered from the top down, and from left to right where they start on the same
    // row, so the lowest one comes third.
    const Case cases[] = {
        {1, {2, 2}, {4, 5, 1, 2}},
        {2, {1, 1}, {3}},
        {3, {3, 1}, {7, 8, 9}},
        {4, {0, 0}, {}},
    };
    // size is carried over from case to case, so every call has to set it, including the one that
    // finds nothing.
    for (const Case& k : cases) {
        auto got = A::TexGetLevelColors(sheet, kBorder, k.level, size);
        EXPECT_EQ(size, k.size) << "level " << k.level;
        std::vector<float> g;
        if (got)
            for (const Color& c : *got) g.push_back(Grey(c));
        EXPECT_EQ(g, k.greys) << "level " << k.level;
        EXPECT_EQ(bool(got), k.level < 4);
    }
}

TEST(TexTilesTest, UnscannedAndDegenerateSheets) {
    Vector2Int size;
    auto top = Sheet({
        "###..",
        "#1#..",
        "###..",
    });
    // Row 0 is never scanned, so what row 1 meets is only the frame's left edge: its inside
    // is never returned.
    auto fromTop = A::TexGetLevelColors(top, kBorder, 1, size);
    EXPECT_TRUE(!fromTop || fromTop->empty());
    EXPECT_FALSE(A::TexGetLevelColors(Sheet({"###"}), kBorder, 1, size))
        << "one row holds no level";
    auto thin = Sheet({
        "....",
        ".#..",
        "....",
    });
    auto empty = A::TexGetLevelColors(thin, kBorder, 1, size);
    // A frame with no inside gives a result that is present but empty, while a missing level gives
    // no result at all.
    ASSERT_TRUE(empty) << "a lone border pixel still counts as a frame";
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(size, Vector2Int(0, 0));
    EXPECT_THROW(A::TexGetLevelColors(std::shared_ptr<PixelTexture>(), kBorder, 1, size),
                 MissingReferenceError);
}

TEST(TexTilesTest, IndicesAndRuns) {
    // x and y count from the top left, but the pixels start with the bottom row: (3 - 1 - 0) * 4 +
    // 0 = 8 for the top left cell.
    EXPECT_EQ(A::TexGetIdx(0, 0, 4, 3), 8);
    EXPECT_EQ(A::TexGetIdx(3, 2, 4, 3), 3);
    // The runs are measured separately to the right and downwards over cells of the starting
    // cell's colour. From (0, 0) both are 3, although the square they span also holds empty cells.
    // Empty cells have runs too, and a start outside the block gives (0, 0).
    auto block = Block({
        "XXX.",
        "XX..",
        "X...",
    });
    struct Case {
        int x, y;
        Vector2Int run;
    };
    for (const Case& k :
         {Case{0, 0, {3, 3}}, Case{1, 0, {2, 2}}, Case{3, 0, {1, 3}}, Case{2, 1, {2, 2}},
          Case{0, 2, {1, 1}}, Case{4, 0, {0, 0}}, Case{0, -1, {0, 0}}})
        EXPECT_EQ(A::TexGetRectSize(k.x, k.y, 4, 3, block), k.run) << k.x << ", " << k.y;
    // 5 x 3 needs 15 colours and the block has 12.
    EXPECT_THROW(A::TexGetRectSize(0, 0, 5, 3, block), ContentError);
}

TEST(TexTilesTest, TilesAndCorners) {
    using Actives = std::array<bool, 5>;
    struct Expect {
        Vector2Int pos;
        Actives actives;
    };
    // The modes a case holds for: edges only, corners only, or both.
    enum Modes { kEdges = 1, kCorners = 2, kBoth = 3 };
    // The same rows run once for each mode named in the mask, so a kBoth case also states that the
    // two modes agree.
    struct Case {
        std::vector<std::string> rows;
        Modes modes;
        std::vector<Expect> tiles;
    };
    const Actives bodyOnly = {true, false, false, false, false};
    // Tiles are listed row by row from the top, and cells whose five flags are all false are left
    // out. That is why "X." gives one tile, while the empty cell of "XX", "X." is listed for its
    // last flag alone.
    const std::vector<Case> cases = {
        {{"X"}, kBoth, {{{0, 0}, bodyOnly}}},
        {{"X."}, kBoth, {{{0, 0}, bodyOnly}}},
        // (1, 1) is the only empty cell, with solid cells behind and to its left.
        {{"XX", "X."},
         kBoth,
         {{{0, 0}, {true, true, true, true, false}},
          {{1, 0}, {true, true, false, false, true}},
          {{0, 1}, {true, false, false, true, true}},
          {{1, 1}, {false, false, false, false, true}}}},
        // A diagonal pair: the modes differ on the diagonal and on the empty cells between.
        {{"X.", ".X"},
         kCorners,
         {{{0, 0}, {true, false, true, false, false}},
          {{1, 0}, {false, true, false, false, false}},
          {{0, 1}, {false, false, false, true, false}},
          {{1, 1}, {true, false, false, false, true}}}},
        {{"X.", ".X"}, kEdges, {{{0, 0}, bodyOnly}, {{1, 1}, bodyOnly}}},
        {{"..", ".."}, kCorners, {}},
    };
    for (const Case& k : cases)
        for (bool isCorner : {false, true}) {
            // Skips the mode this case gives no expectation for: kBoth is 3 and holds both bits.
            if (!(k.modes & (isCorner ? kCorners : kEdges))) continue;
            const std::string what = k.rows[0] + (isCorner ? " corners" : "");
            Vector2Int size(int(k.rows[0].size()), int(k.rows.size()));
            auto tiles = A::TexGetTiles(Block(k.rows), size, kEmpty, isCorner);
            // Asserted because the loop below reads the expected list by the same index.
            ASSERT_EQ(tiles.size(), k.tiles.size()) << what;
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                EXPECT_EQ(tiles[i].pos, k.tiles[i].pos) << what << " tile " << i;
                EXPECT_EQ(tiles[i].actives, k.tiles[i].actives) << what << " tile " << i;
            }
        }
    EXPECT_THROW(A::TexGetTiles(Block({"X"}), {2, 1}, kEmpty, true), ContentError);
    // -1 * 0 equals the empty block's length of 0, so comparing the product alone would let this
    // size through.
    EXPECT_THROW(A::TexGetTiles({}, {-1, 0}, kEmpty, true), ContentError);
    LevelTile t({2, 3}, true, false, true, false, true);
    EXPECT_EQ(t.actives, (Actives{true, false, true, false, true}));
}

TEST(TexTilesTest, SpriteHelpers) {
    // The four arguments land in x, z, w and y, in that order.
    EXPECT_EQ(A::SprBorder(1, 2, 3, 4), Vector4(1, 4, 2, 3));
    auto tex = PixelTexture::Create(8, 4);
    auto spr = A::TexSpr(tex);
    // The sprite covers the whole texture, with its pivot in the middle.
    EXPECT_EQ(spr->GetRect().width, 8);
    EXPECT_EQ(spr->GetRect().height, 4);
    EXPECT_EQ(spr->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(A::SprTex(spr), tex);
    EXPECT_THROW(A::TexSpr(nullptr), MissingReferenceError);
    EXPECT_THROW(A::SprTex(nullptr), MissingReferenceError);
}

class TexFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("tex_tiles_" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would upset the count of files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    static std::string Read(const std::filesystem::path& p) {
        // Binary mode keeps \r\n as written, which the line ending checks depend on.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
};

TEST_F(TexFilesTest, SpriteBorderLinesAreRewrittenInPlace) {
    const auto meta = dir / "icon.border.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before SetSprBorder opens it.
    std::ofstream(meta, std::ios::binary) << "sprite:\n"
                                             "  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\n"
                                             "  spriteBorder:\n"
                                             "  other: 1\r\n"
                                             "  spriteBorder: old\r\n"
                                             "spriteBorder: last";
    // The border becomes x 1.5, y 0.25, z 2, w 3. It replaces any value after the key but keeps
    // indentation, each line's own ending and a last line without one. The key with nothing after
    // it stays as it is.
    A::SetSprBorder(meta.string(), A::SprBorder(1.5f, 2, 3, 0.25f));
    EXPECT_EQ(Read(meta),
              "sprite:\n"
              "  spriteBorder: {x: 1.5, y: 0.25, z: 2, w: 3}\n"
              "  spriteBorder:\n"
              "  other: 1\r\n"
              "  spriteBorder: {x: 1.5, y: 0.25, z: 2, w: 3}\r\n"
              "spriteBorder: {x: 1.5, y: 0.25, z: 2, w: 3}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";

    const auto missing = dir / "none.border.txt";
    EXPECT_THROW(A::SetSprBorder(missing.string(), Vector4()), EngineError);
    // The failed call must not have created the file either.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_THROW(A::SetSprBorder(dir.string(), Vector4()), EngineError) << "a folder is no file";
}

/// A backend that has presented one known frame.
class FrameBackend : public HeadlessBackend {
public:
    // Two opaque pixels, red then blue. Returning true reports that a frame is there to be read.
    bool ReadPixels(Image& out) override {
        out.width = 2;
        out.height = 1;
        out.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        return true;
    }
};

TEST_F(TexFilesTest, ScreenshotsNeedARenderedFrame) {
    try {
        // The fixture's own backend has presented nothing yet, so this has to throw before any
        // file is made.
        A::Screenshot((dir / "shots").string(), "first");
        FAIL() << "no frame has been rendered";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("no presented frame"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "first.png"));

    FrameBackend frames;
    Engine::Use(&frames);
    A::Screenshot((dir / "shots" / "deep").string(), "shot");
    // Put back straight after the call, ahead of the ASSERT below that may leave the test early,
    // because frames is a local and the engine holds only a pointer to it.
    Engine::Use(&session.Backend());
    const auto file = dir / "shots" / "deep" / "shot.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << "missing folders are created";
    std::string bytes = Read(file);
    // Comparing decoded pixels and not file bytes leaves the encoder free to compress as it likes.
    Image img = ImageCodec::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

}  // namespace
