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
    int width = 540;             // headless surface, pixels
    int height = 960;
    int iconSize = 0;           // --icon: the home-screen icon's size in pixels (0: no icon)
    std::string iconPath;       // where --icon writes it (PNG)
    double budgetSeconds = 10;  // autoplay's solver time per level
    bool verbose = false;       // echo the game's own log lines
    bool help = false;
    bool summary = false;          // print a one-line account of the run at the end (not a flag)
    long* framesPlayed = nullptr;  // where a headless run leaves its frame count (not a flag)
    /// Opens the offscreen renderer when a run asks for pictures (set by the front end, not a
    /// flag); without it --screenshot and "shot" fail with a clear message.
    std::function<std::unique_ptr<FrameRenderer>(std::string& error)> pictures;
};

struct ArgsParse {
    DriverArgs args;
    std::string error;  // "" when the command line is good
};

ArgsParse ParseArgs(const std::vector<std::string>& argv);
/// The short usage text printed after an argument error.
const char* UsageText();
/// The --help text: every option, the script commands and the exit statuses.
std::string HelpText();
