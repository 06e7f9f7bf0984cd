// Driver.h: runs the game without a window, from a script or by autoplay (`tapserve --headless`).
#pragma once

#include <string>

#include "apps/driver/Args.h"

class Backend;

/// Exit statuses of the driver.
enum DriverExit {
    kExitOk = 0,
    kExitScriptFailed = 1,
    kExitBadInput = 2,
    kExitContentError = 3,
    kExitSaveFailed = 4
};

/// Runs the whole session described by `args` and returns the exit status. Prints problems to
/// stderr. The same levels, save folder and script give the same dump, byte for byte.
int RunHeadless(const DriverArgs& args);

/// Draws the home-screen icon (the "Icon" scene) at args.iconSize pixels square through the
/// offscreen renderer and writes it to args.iconPath. Returns the exit status (2 when no
/// offscreen renderer opens, 1 when the file cannot be written).
int RenderIcon(const DriverArgs& args);

/// Plays the game on `window` (an open window backend) until it is closed, or for --frames
/// frames; the saved data is written at the end. Returns the exit status.
int RunWindow(const DriverArgs& args, Backend& window);

/// `message` with the game's resource paths ("LevelData/x.json") named as the files in `folder`
/// the user gave, for the user's eyes.
std::string InLevelFolder(std::string message, const std::string& folder);
