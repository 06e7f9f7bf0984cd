// main.cpp: the tapserve front end: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/driver/Args.h"
#include "apps/driver/Driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    ArgsParse p = ParseArgs(words);
    if (!p.error.empty()) {
        std::fprintf(stderr, "tapserve: %s\n%s", p.error.c_str(), UsageText());
        return kExitBadInput;
    }
    if (p.args.help) {
        std::fputs(HelpText(), stdout);
        return kExitOk;
    }
    DriverArgs args = p.args;
    if (!args.headless) {
        // There is no window backend yet: run the script headless, or show the game playing
        // itself.
        args.headless = true;
        if (args.scriptPath.empty()) {
            std::printf(
                "tapserve: no window yet, so the game plays itself headless (--autoplay); "
                "see --help for the driver's options\n");
            args.autoplay = true;
        } else {
            std::printf("tapserve: no window yet, so the script runs headless\n");
        }
        if (!args.frames) args.frames = 60 * 60 * 2;  // two minutes of play
        args.summary = true;
    }
    return RunHeadless(args);
}
