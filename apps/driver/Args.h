// Args.h: the command line of the tapserve front end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/FrameRenderer.h"

struct DriverArgs {
    bool headless = false;
    std::string saveDir;       // "" = the user's data folder
    std::string levelsDir;     // "" = the shipped levels
    std::optional<int> level;  // save Level = N before the first scene load
    std::string scriptPath;
    bool autoplay = false;
    std::optional<long> frames;
    std::string dumpStatePath;
    std::string screenshotPath;  // PNG of the last frame, drawn offscreen
    bool help = false;
    bool summary = false;
    /// Opens the offscreen renderer when a run asks for pictures (set by the front end, not a
    /// flag); without it --screenshot and "shot" fail with a clear message.
    std::function<std::unique_ptr<FrameRenderer>(std::string& error)>
        pictures;  // print a one-line account of the run at the end (not a flag)
};

struct ArgsParse {
    DriverArgs args;
    std::string error;  // "" when the command line is good
};

ArgsParse ParseArgs(const std::vector<std::string>& argv);
/// The usage text printed for --help and after an argument error.
const char* UsageText();
