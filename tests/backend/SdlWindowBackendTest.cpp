// SdlWindowBackendTest.cpp: the window backend on SDL's offscreen driver: pointer mapping,
// fingers, minimising (which also silences it), and a windowed session that writes its saved
// data.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "../platform/TestFiles.h"
#include "apps/driver/Driver.h"
#include "platform/backend/sdl/SdlWindowBackend.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"

namespace {

// Queues one hand-made event. The union starts zeroed and the type is set before fill runs, so
// fill sets only the fields its test cares about. SDL copies the event into its queue, so the
// local may go out of scope, and the backend sees it at the next PumpEvents.
void Push(Uint32 type, std::function<void(SDL_Event&)> fill) {
    SDL_Event e{};
    e.type = type;
    fill(e);
    SDL_PushEvent(&e);
}
// Coordinates are window pixels with y counted down from the top. The default which of 0 stands
// for a real mouse; passing SDL_TOUCH_MOUSEID marks an event as made from a touch.
void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    Push(type, [&](SDL_Event& e) {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
    });
}
// Finger coordinates are fractions of the window, from 0 to 1 with y downward, unlike the pixels
// that Mouse takes.
void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    Push(type, [&](SDL_Event& e) {
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
    });
}

// Each test gets a freshly opened window, but Input is static and outlives it, so it is reset on
// both sides of the test.
class SdlWindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a value already in the environment, so a run can choose
        // another video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // CI has no display
        setenv("LP_NUM_THREADS", "2", 0);
        std::string why;
        bool noDisplay = false;
        // Skipping in SetUp also keeps the test body from running, so the tests may assume an open
        // window.
        if (!window.Open(why, noDisplay)) GTEST_SKIP() << "no window on this machine: " << why;
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
    // The order matters: the queued events must reach the backend before Input::Poll works out the
    // state that Down, Up, Held and Position report.
    void Poll() {
        window.PumpEvents();
        Input::Poll();
    }
    SdlWindowBackend window;
};

}  // namespace

TEST_F(SdlWindowBackendTest, MouseAndTheFirstFingerDriveThePointerFromTheBottomLeft) {
    ASSERT_EQ(window.ScreenSize(), Vector2Int(540, 960));
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    Poll();
    // A press and release that both arrive before one poll must both be seen, or a quick tap would
    // be lost.
    EXPECT_TRUE(Input::Down());
    EXPECT_TRUE(Input::Up());
    EXPECT_FLOAT_EQ(Input::Position().x, 100);
    // The y axis is flipped: 960 - 200 = 760.
    EXPECT_FLOAT_EQ(Input::Position().y, 760);

    // A second finger, and the mouse events SDL makes up from touches, change nothing.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.9f);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Poll();
    EXPECT_TRUE(Input::Down());
    // Still the place of finger 7: 0.5 * 540 = 270 across and 960 - 0.25 * 960 = 720 up.
    EXPECT_FLOAT_EQ(Input::Position().x, 270);
    EXPECT_FLOAT_EQ(Input::Position().y, 720);
    // Finger 8 never took the pointer, so lifting it must not end the hold of finger 7.
    Finger(SDL_FINGERUP, 8, 0.1f, 0.9f);
    Poll();
    EXPECT_TRUE(Input::Held());
    EXPECT_FALSE(Input::Up());
    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    Poll();
    EXPECT_TRUE(Input::Up());
    // The next touch may be any finger.
    Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f);
    Poll();
    EXPECT_TRUE(Input::Down());
    EXPECT_FLOAT_EQ(Input::Position().y, 960);
}

TEST_F(SdlWindowBackendTest, ResizedWindowKeepsThePortraitPictureAndMapsThePointerIntoIt) {
    // The 540 wide picture is centred in 1000 pixels, which leaves bars of (1000 - 540) / 2 = 230
    // on each side. Window x 770 is therefore picture x 540.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 960);
    window.PumpEvents();
    EXPECT_EQ(window.ScreenSize(), Vector2Int(540, 960)) << "the game sees the letterboxed picture";
    Mouse(SDL_MOUSEBUTTONDOWN, 230 + 540, 0);  // the picture's top-right corner
    Poll();
    EXPECT_FLOAT_EQ(Input::Position().x, 540);
    EXPECT_FLOAT_EQ(Input::Position().y, 960);
    // A window shrunk to nothing keeps the last size for the game and draws nothing.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 0, 0);
    window.PumpEvents();
    EXPECT_GT(window.ScreenSize().x, 0);
    EXPECT_GT(window.ScreenSize().y, 0);
    DrawList list;
    EXPECT_NO_THROW(window.Present(list));
}

TEST_F(SdlWindowBackendTest, AWindowBeyondWhatGlCanDrawIsDrawnAtTheLargestSizeItCan) {
    using GetIntegerv = void (*)(unsigned, int*);
    // The function is looked up by name at run time, which needs the GL context that opening the
    // window made current.
    auto get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(get, nullptr);
    // GL writes two values here, the largest width and the largest height. The zeros make the size
    // checks fail if nothing is written.
    int viewport[2] = {0, 0};
    get(0x0D3A, viewport);  // GL_MAX_VIEWPORT_DIMS
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 32767, 32767);
    window.PumpEvents();
    EXPECT_LE(window.ScreenSize().x, viewport[0]);
    EXPECT_LE(window.ScreenSize().y, viewport[1]);
    DrawList list;
    list.screen = window.ScreenSize();
    window.Present(list);
    EXPECT_EQ(window.FramesDrawn(), 1);
}

TEST_F(SdlWindowBackendTest, MinimisedWindowStopsDrawingAndClosingAsksToQuit) {
    DrawList list;
    window.Present(list);
    EXPECT_EQ(window.FramesDrawn(), 1);
    // Only the event is sent; the window itself is not minimised. The backend has to react to the
    // event alone.
    Push(SDL_WINDOWEVENT, [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_MINIMIZED; });
    window.PumpEvents();
    window.Present(list);
    EXPECT_EQ(window.FramesDrawn(), 1);
    EXPECT_TRUE(window.GetSpeaker().Hidden()) << "and no sound while minimised";
    Push(SDL_WINDOWEVENT, [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_RESTORED; });
    window.PumpEvents();
    window.Present(list);
    EXPECT_EQ(window.FramesDrawn(), 2);
    EXPECT_FALSE(window.GetSpeaker().Hidden());
    EXPECT_FALSE(window.QuitRequested());
    Push(SDL_QUIT, [](SDL_Event&) {});
    window.PumpEvents();
    EXPECT_TRUE(window.QuitRequested());
}

TEST_F(SdlWindowBackendTest, WindowedSessionDrawsEveryFrameAndWritesTheSavedData) {
    Log::SetEcho(false);
    const auto dir = FreshTempFolder("window");
    DriverArgs args;
    args.saveDir = dir.string();
    args.level = 2;
    args.frames = 5;
    // The limit of 5 frames ends the session by itself, so no quit event is needed.
    EXPECT_EQ(RunWindow(args, window), kExitOk);
    EXPECT_EQ(window.FramesDrawn(), 5);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
    // Engine and Log keep global state, so both are put back by hand before the fixture destroys
    // its window. The checks above are EXPECTs, which let the test go on to this cleanup when they
    // fail.
    Engine::Reset();
    Engine::Use(nullptr);
    std::filesystem::remove_all(dir);
    Log::SetEcho(true);
}
