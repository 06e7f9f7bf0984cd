// ScriptRunner.h: plays a parsed driver script on a headless run, line by line.
#pragma once

#include <string>
#include <vector>

#include "apps/driver/HeadlessRun.h"
#include "apps/driver/Script.h"

/// Reads and parses the script at path into commands; false after printing why it cannot run
/// (it is no regular file of bounded size, or a line does not parse).
bool LoadScript(const std::string& path, std::vector<ScriptCommand>& commands);

/// Whether the script draws a picture (so the run needs the offscreen renderer).
bool HasShot(const std::vector<ScriptCommand>& commands);

/// Runs the commands until the last, a quit or the run's frame limit, and returns the exit
/// status: kExitOk, or kExitScriptFailed after printing the failing line (named in the script
/// at `scriptPath`, like a parse error).
int RunScript(HeadlessRun& run, const std::string& scriptPath,
              const std::vector<ScriptCommand>& commands);
