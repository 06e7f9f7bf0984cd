// ScreenshotTest.cpp: the driver's --screenshot and "shot" write whole PNG pictures of frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../platform/TestFiles.h"
#include "OffscreenFixture.h"
#include "apps/driver/Driver.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"

namespace fs = std::filesystem;

TEST(ScreenshotTest, ScriptShotAndScreenshotWritePicturesOfTheFrame) {
    std::string why;
    if (!SharedOffscreen(why)) GTEST_SKIP() << "SDL cannot create an offscreen GL context: " << why;
    Log::SetEcho(false);
    const fs::path dir = FreshTempFolder("shot");
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the driver reads it. The folder "mid" is not created here, so the shot succeeds only
    // if the driver makes it.
    std::ofstream(dir / "s.txt") << "wait 20\nshot " << (dir / "mid" / "a.png").string()
                                 << "\nwait 5\n";
    DriverArgs a;
    a.headless = true;
    a.saveDir = (dir / "save").string();
    a.scriptPath = (dir / "s.txt").string();
    a.screenshotPath = (dir / "end.png").string();
    // The shared context stays with the test program; the driver borrows it.
    struct Borrowed : FrameRenderer {
        // Not owned: destroying the wrapper when the driver finishes leaves the shared context
        // open for other tests.
        FrameRenderer* r;
        explicit Borrowed(FrameRenderer* p) : r(p) {}
        void Draw(const DrawList& l, Vector2Int s) override { r->Draw(l, s); }
        bool ReadPixels(Image& out) override { return r->ReadPixels(out); }
        int DrawCalls() const override { return r->DrawCalls(); }
    };
    a.pictures = [](std::string& e) -> std::unique_ptr<FrameRenderer> {
        // SharedOffscreen hands back the context opened at the top of the test, so the pointer is
        // not null here.
        return std::make_unique<Borrowed>(SharedOffscreen(e));
    };
    ASSERT_EQ(RunHeadless(a), kExitOk);
    for (const char* name : {"mid/a.png", "end.png"}) {
        std::ifstream in(dir / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        const Image img = ImageCodec::Decode(bytes);
        // No size is set in the arguments, so 540 x 960 is the driver's default.
        EXPECT_EQ(img.width, 540) << name;
        EXPECT_EQ(img.height, 960) << name;
        // Not a blank picture: the board and the HUD give many colours.
        std::set<std::uint32_t> colours;
        // Looks at every 97th pixel, about 5300 of the 518400. As 97 shares no factor with the
        // width of 540, the samples move across the columns instead of repeating a few.
        for (std::size_t i = 0; i < img.rgba.size(); i += 4 * 97)
            colours.insert(std::uint32_t(img.rgba[i]) << 16 | std::uint32_t(img.rgba[i + 1]) << 8 |
                           img.rgba[i + 2]);
        // A picture of one flat colour would give 1.
        EXPECT_GT(colours.size(), 20u) << name;
    }
    fs::remove_all(dir);
    Log::SetEcho(true);
}
