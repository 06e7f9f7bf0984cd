// Screenshots: refused before a frame exists, written whole as PNG once one does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../EngineFixture.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/ScreenCapture.h"

namespace {

namespace fs = std::filesystem;

// A headless backend that can read back a 3x2 frame once one has been presented.
class ReadableBackend : public HeadlessBackend {
public:
    ReadableBackend() : HeadlessBackend(3, 2) {}
    bool ReadPixels(Image& out) override {
        // Until a frame is presented this returns false, the state the first test uses to make the
        // capture throw.
        if (FramesPresented() == 0) return false;
        out.width = 3;
        out.height = 2;
        out.rgba.clear();
        // Red runs 0, 40, 80 up to 200, which fits a byte and makes all six pixels differ, so a
        // swapped row or column would show in the final comparison.
        for (int i = 0; i < 6; ++i)
            out.rgba.insert(out.rgba.end(), {std::uint8_t(40 * i), 7, 200, 255});
        return true;
    }
};

class RenderScreenCaptureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs running side by side out of each other's folder. The
        // folder is only named and cleared here, not created, so a capture has to make it itself.
        dir = fs::temp_directory_path() / ("tapserve-capture-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir;
};

TEST_F(RenderScreenCaptureTest, FailsClearlyUntilAFrameCanBeRead) {
    // The plain headless backend never has pixels to give.
    Frames(1);
    EXPECT_THROW(ScreenCapture::CaptureScreenshot((dir / "a.png").string()), EngineError);
    ReadableBackend readable;
    // The earlier frame ran on the fixture's backend, so this one still counts no presented
    // frames.
    Engine::Use(&readable);
    EXPECT_THROW(ScreenCapture::CaptureScreenshot((dir / "a.png").string()), EngineError)
        << "nothing presented yet";
    Engine::Use(nullptr);
    EXPECT_THROW(ScreenCapture::CaptureScreenshotAsImage(), EngineError);
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

TEST_F(RenderScreenCaptureTest, WritesAPngIntoMissingFolders) {
    ReadableBackend readable;
    Engine::Use(&readable);
    // The frame must run after the switch, because ReadPixels checks the frame count of this
    // backend.
    Frames(1);
    fs::path file = dir / "shots" / "deep" / "frame.png";
    ScreenCapture::CaptureScreenshot(file.string());
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // The size check stops the test before the fixed indexes below could read past the end: 8
    // signature bytes, 8 of chunk length and type, then 8 of width and height.
    ASSERT_GE(bytes.size(), 24u);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // IHDR: big-endian width and height at bytes 16..23.
    EXPECT_EQ((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19], 3);
    EXPECT_EQ((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23], 2);
    Image back = ImageCodec::Decode(bytes);
    Image sent;
    readable.ReadPixels(sent);
    EXPECT_EQ(back.rgba, sent.rgba);
    // Only the finished file is left: the temporary one was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
    // The local backend is about to be destroyed, so the session's own one is put back before
    // TearDown runs.
    Engine::Use(&session.Backend());
}

TEST_F(RenderScreenCaptureTest, AnUnwritablePathIsAnError) {
    ReadableBackend readable;
    Engine::Use(&readable);
    Frames(1);
    fs::create_directories(dir);
    // A regular file now stands where the path needs a folder, so the folder for shot.png cannot
    // be made.
    std::ofstream(dir / "file") << "x";
    EXPECT_THROW(ScreenCapture::CaptureScreenshot((dir / "file" / "shot.png").string()),
                 EngineError);
    Engine::Use(&session.Backend());
}

}  // namespace
