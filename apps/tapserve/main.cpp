// main.cpp: the tapserve front end: parses the command line and runs the game in a window, or
// headless.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "apps/driver/Args.h"
#include "apps/driver/Driver.h"
#include "game/ui/Sound.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/backend/sdl/SdlWindowBackend.h"

namespace {

std::unique_ptr<FrameRenderer> OpenOffscreen(std::string& error) {
    auto pictures = std::make_unique<SdlOffscreen>();
    if (!pictures->Open(error)) return nullptr;
    return pictures;
}

// The self-play demo where no window opens: on a save folder of its own, so it never moves
// the player's real progress.
int SelfPlayDemo(DriverArgs args) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tapserve-demo-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "tapserve: cannot make a temporary save folder for the demo\n");
        return kExitBadInput;
    }
    args.headless = true;
    args.saveDir = tmpl;
    if (args.scriptPath.empty()) args.autoplay = true;
    if (!args.frames) args.frames = 60 * 60 * 2;  // two minutes of play
    long played = 0;
    args.framesPlayed = &played;
    const auto start = std::chrono::steady_clock::now();
    const int status = RunHeadless(args);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    // The usual summary names a saved level and coins, which a player could take for their own:
    // this line says where the demo's progress went instead.
    const double gameSeconds = static_cast<double>(played) / 60.0;
    char span[48];
    if (gameSeconds >= 120)
        std::snprintf(span, sizeof span, "%.0f minutes", gameSeconds / 60);
    else
        std::snprintf(span, sizeof span, "%.0f seconds", gameSeconds);
    std::printf(
        "tapserve: demo over: %ld frames (%s of game time) played in %.1f s on a temporary "
        "save folder, now deleted; your own saved progress is untouched\n",
        played, span, wall);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    ArgsParse p = ParseArgs(words);
    if (!p.error.empty()) {
        std::fprintf(stderr, "tapserve: %s\n%s", p.error.c_str(), UsageText());
        return kExitBadInput;
    }
    if (p.args.help) {
        std::fputs(HelpText().c_str(), stdout);
        return kExitOk;
    }
    DriverArgs args = p.args;
    args.pictures = &OpenOffscreen;
    if (args.iconSize) return RenderIcon(args);
    if (args.headless) return RunHeadless(args);
    // A script, autoplay, a screenshot or a dump is a headless run whatever else is given; say
    // so, since the user did not ask for it.
    if (!args.scriptPath.empty() || args.autoplay || !args.screenshotPath.empty() ||
        !args.dumpStatePath.empty()) {
        std::printf("tapserve: %s runs headless, without a window\n", !args.scriptPath.empty()
                                                                          ? "the script"
                                                                      : args.autoplay ? "autoplay"
                                                                                      : "the run");
        args.headless = true;
        if (!args.frames) args.frames = 60 * 60 * 2;  // two minutes of play
        args.summary = true;
        return RunHeadless(args);
    }
    // The effects are made in code (some milliseconds of arithmetic) on a thread of their own
    // while the window opens, which waits mostly on loading the GL library; the loading scene
    // finds them made.
    std::thread sounds(&SoundBank::Build);
    SdlWindowBackend window;
    std::string error;
    bool noDisplay = false;
    const bool opened = window.Open(error, noDisplay);
    sounds.join();
    if (opened) return RunWindow(args, window);
    std::printf("tapserve: %s, so the game plays itself headless on a temporary save folder\n",
                noDisplay ? "no display can be opened" : ("no window: " + error).c_str());
    return SelfPlayDemo(args);
}
