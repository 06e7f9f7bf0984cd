// The glyph atlas: which code points it draws, the box for the rest, the baked file it loads,
// and fonts that are damaged or are not files at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "platform/backend/gl/GlyphAtlas.h"
#include "platform/backend/gl/TrueTypeCheck.h"
#include "platform/backend/posix/PosixFileSystem.h"

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlyphAtlasFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        const auto font = files.ReadFile(kDejaVu, GlyphAtlas::kMaxFontBytes, why);
        if (!font) GTEST_SKIP() << "no DejaVu Sans installed";
        dejavu = *font;
        dir = testing::TempDir() + "glyph-atlas-" + std::to_string(::getpid()) + "/";
        ASSERT_EQ(files.MakeFolder(dir, false), "");
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir + name;
        EXPECT_EQ(files.WriteAtomically(path, bytes, false), "");
        return path;
    }
    // The quads of `text` laid out at 1 unit per em.
    static std::vector<GlyphQuad> Quads(const GlyphAtlas& atlas, const std::string& text) {
        std::vector<GlyphQuad> out;
        atlas.Layout(text, 1, Rect(0, 0, 0, 0), 0, 0, false, 1, out);
        return out;
    }
    static std::uint8_t PixelAt(const GlyphAtlas& atlas, float u, float v) {
        const int x = std::min(int(u * float(atlas.Width())), atlas.Width() - 1);
        const int y = std::min(int(v * float(atlas.Height())), atlas.Height() - 1);
        return atlas.Pixels()[std::size_t(y) * std::size_t(atlas.Width()) + std::size_t(x)];
    }

    PosixFileSystem files;
    std::string dejavu;
    std::string dir;
};

bool SameUv(const GlyphQuad& a, const GlyphQuad& b) {
    return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1;
}

TEST_F(GlyphAtlasFiles, DrawsTheDashAndLatinExtendedAndABoxForWhatTheFontLacks) {
    GlyphAtlas atlas;
    std::string why;
    ASSERT_TRUE(atlas.Bake(dejavu, why)) << why;
    for (std::uint32_t cp : {0x41u, 0xe9u, 0x141u, 0x17eu, 0x2014u, 0x2026u, 0x2192u, 0x2713u})
        EXPECT_TRUE(atlas.Has(cp)) << std::hex << cp;
    EXPECT_FALSE(atlas.Has(0x4e00));  // CJK: not in the set

    // "—", "Ł", two code points the atlas lacks, and a byte that is no UTF-8.
    const auto q = Quads(atlas, "\u2014\u0141\u4e00\U0001F600\xff");
    ASSERT_EQ(q.size(), 5u);
    EXPECT_GT(q[0].x1 - q[0].x0, 3 * (q[0].y1 - q[0].y0));  // a long flat dash, not a "?"
    EXPECT_FALSE(SameUv(q[0], q[1]));
    EXPECT_TRUE(SameUv(q[2], q[3]));  // both unknown code points draw the same box
    EXPECT_FALSE(SameUv(q[2], q[0]));
    EXPECT_FALSE(SameUv(q[2], q[1]));
    EXPECT_TRUE(SameUv(q[4], Quads(atlas, "\ufffd")[0]));  // broken UTF-8: the replacement sign
    EXPECT_FALSE(SameUv(q[2], Quads(atlas, "?")[0]));

    // The box is hollow: its middle lies outside the outline, a point on its stroke inside.
    const GlyphQuad& box = q[2];
    const float mu = (box.u0 + box.u1) / 2, mv = (box.v0 + box.v1) / 2;
    EXPECT_LT(PixelAt(atlas, mu, mv), 100);
    const float stroke = box.u0 + (box.u1 - box.u0) * (5.0f + 1.4f) / (22.0f + 10.0f);
    EXPECT_GT(PixelAt(atlas, stroke, mv), 160);
}

TEST_F(GlyphAtlasFiles, EveryDejaVuFaceOnTheMachinePassesTheCheck) {
    // The checks must not refuse real fonts.
    std::string why;
    const auto list = files.List("/usr/share/fonts/truetype/dejavu", why);
    ASSERT_TRUE(list) << why;
    for (const auto& e : *list) {
        const auto font = files.ReadFile("/usr/share/fonts/truetype/dejavu/" + e.name,
                                         GlyphAtlas::kMaxFontBytes, why);
        ASSERT_TRUE(font) << e.name << ": " << why;
        EXPECT_EQ(TrueTypeCheck(reinterpret_cast<const std::uint8_t*>(font->data()), font->size()),
                  "")
            << e.name;
    }
}

// Big-endian fields of a font, for the damaged copies below.
std::size_t TableOffset(const std::string& font, const char* tag) {
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(font[at])) << 24 |
               std::uint32_t(std::uint8_t(font[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(font[at + 2])) << 8 | std::uint8_t(font[at + 3]);
    };
    const std::size_t count = std::size_t(std::uint8_t(font[4])) << 8 | std::uint8_t(font[5]);
    for (std::size_t i = 0; i < count; ++i)
        if (std::memcmp(font.data() + 12 + 16 * i, tag, 4) == 0) return u32(12 + 16 * i + 8);
    return 0;
}

std::string WithU16(std::string font, const char* tag, std::size_t at, std::uint16_t value) {
    const std::size_t o = TableOffset(font, tag) + at;
    font[o] = char(value >> 8);
    font[o + 1] = char(value & 0xff);
    return font;
}

TEST_F(GlyphAtlasFiles, DamagedFontsAndNonFilesAreRefusedWithTheReasonAndNoText) {
    std::mt19937 random(7);
    std::string noise(60000, '\0');
    for (char& c : noise) c = char(random());
    std::string noisyTail = dejavu;  // a real directory over random tables
    for (std::size_t i = 4096; i < noisyTail.size(); ++i) noisyTail[i] = char(random());
    const std::string fifo = dir + "fifo.ttf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {dir + "missing.ttf", "cannot be opened"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir, "not a regular file"},
        {Write("empty.ttf", ""), "too short"},
        {Write("cut11.ttf", dejavu.substr(0, 11)), "too short"},
        {Write("cut100.ttf", dejavu.substr(0, 100)), "past its end"},
        {Write("cut20k.ttf", dejavu.substr(0, 20000)), "past its end"},
        {Write("cut-1.ttf", dejavu.substr(0, dejavu.size() - 1)), "past its end"},
        {Write("noise.ttf", noise), "not a TrueType font"},
        {Write("noisy-tables.ttf", noisyTail), ""},
        {Write("em0.ttf", WithU16(dejavu, "head", 18, 0)), "em of 0 units"},
        {Write("metrics.ttf", WithU16(dejavu, "hhea", 34, 0xffff)), "'hmtx' table too short"},
        {Write("glyphs.ttf", WithU16(dejavu, "maxp", 4, 0xffff)), "table too short"},
        {Write("loca.ttf", WithU16(dejavu, "loca", 2, 0xffff)), "out of order"},
        // Found by fuzzing: stb reads past the points of a glyph whose last contour is one
        // point off the curve.
        {std::string(TAPSERVE_SOURCE_DIR) +
             "/tests/backend/broken_fonts/one-point-contour-off-curve.ttf",
         "one-point contour"},
    };
    for (const Case& c : cases) {
        GlyphAtlas atlas;
        std::string why, note;
        EXPECT_FALSE(atlas.Load(files, c.path, "", why, note)) << c.path;
        EXPECT_NE(why.find("'" + c.path + "'"), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
        EXPECT_FALSE(atlas.Loaded());
        EXPECT_TRUE(Quads(atlas, "text").empty());
    }
}

TEST_F(GlyphAtlasFiles, TheBakedFileLoadsAsBakedAndAnyOtherFileFallsBackToBaking) {
    GlyphAtlas baked;
    std::string why, note;
    ASSERT_TRUE(baked.Bake(dejavu, why)) << why;
    const std::string file = baked.Save(dejavu);
    const std::string fontPath = Write("font.ttf", dejavu);

    GlyphAtlas loaded;
    ASSERT_TRUE(loaded.LoadBaked(file, GlyphAtlas::FontId(dejavu), why)) << why;
    EXPECT_EQ(loaded.Pixels(), baked.Pixels());
    EXPECT_EQ(loaded.Height(), baked.Height());
    const auto a = Quads(baked, "Łódź — \u4e00"), b = Quads(loaded, "Łódź — \u4e00");
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(SameUv(a[i], b[i]));
        EXPECT_EQ(a[i].x0, b[i].x0);
        EXPECT_EQ(a[i].y1, b[i].y1);
    }
    // Through Load: the file is used as it is, without a note.
    ASSERT_TRUE(loaded.Load(files, fontPath, Write("good.atlas", file), why, note)) << why;
    EXPECT_EQ(note, "");

    std::string flipped = file;
    flipped[file.size() / 2] = char(flipped[file.size() / 2] ^ 1);
    std::string format = file;
    format[12] = char(format[12] + 1);
    std::string otherFont = dejavu;
    otherFont[100] = char(otherFont[100] ^ 1);
    struct Case {
        std::string bytes;
        const char* reason;
    };
    for (const Case& c : {
             Case{"", "is not a glyph atlas"},
             Case{std::string(1000, 'x'), "is not a glyph atlas"},
             Case{format, "another format version"},
             Case{file.substr(0, 30), "cut short"},
             Case{file.substr(0, file.size() - 1), "wrong size"},
             Case{file + '\0', "wrong size"},
             Case{flipped, "damaged"},
             Case{baked.Save(otherFont), "another font"},
         }) {
        EXPECT_FALSE(loaded.LoadBaked(c.bytes, GlyphAtlas::FontId(dejavu), why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(loaded.Loaded());
        // Load bakes instead and says why the file was passed over.
        ASSERT_TRUE(loaded.Load(files, fontPath, Write("bad.atlas", c.bytes), why, note)) << why;
        EXPECT_NE(note.find(c.reason), std::string::npos) << note;
        EXPECT_EQ(loaded.Pixels(), baked.Pixels());
    }
    // A baked file that is no regular file is passed over without blocking.
    const std::string fifo = dir + "fifo.atlas";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(loaded.Load(files, fontPath, fifo, why, note)) << why;
    EXPECT_NE(note.find("not a regular file"), std::string::npos) << note;
}

}  // namespace
