// Script.h: the headless driver's script language, parsed up front so a bad line runs nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// One script command. Fields that a kind does not use stay at their defaults.
struct ScriptCommand {
    enum class Kind { Wait, Tap, TapScreen, Button, Hint, Until, Dump, Shot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;     // 1-based line in the file, for error messages
    long frames = 0;  // wait F; until's MAX
    int row = 0;      // tap R C
    int column = 0;
    float x = 0;  // tap-screen X Y (pixels from the bottom-left)
    float y = 0;
    std::string name;  // button TYPE, until STATE, dump FILE, shot FILE
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "" when the whole script parsed
};

/// Parses a whole script. Blank lines and lines starting with "#" are skipped. The first bad
/// line gives an error "line N: ..." and no commands. `buttonNames` and `stateNames` list the
/// accepted TYPE and STATE words.
ScriptParse ParseScript(const std::string& text, const std::vector<std::string>& buttonNames,
                        const std::vector<std::string>& stateNames);
