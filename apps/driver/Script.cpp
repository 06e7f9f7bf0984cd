// Script.cpp: line-by-line parsing of driver scripts with exact error positions.
#include "apps/driver/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/CharConv.h"

namespace {

// Splits on runs of whitespace, so indentation is harmless and a blank line gives no words. There
// is no quoting: an argument cannot contain a space.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

template <class T>
bool Number(const std::string& s, T& out) {
    return CharConv::ParseAll(s, out);
}

bool OneOf(const std::string& w, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), w) != names.end();
}

std::string Join(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

}  // namespace

// Parsing is all or nothing: the first bad line ends it, and the result then holds an error and no
// commands. A script of blank lines and remarks alone gives neither.
ScriptParse ParseScript(const std::string& text, const std::vector<std::string>& buttonNames,
                        const std::vector<std::string>& stateNames) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures by reference, so it reports the line being read at the moment of the call, and
    // drops the commands already collected from earlier lines.
    auto fail = [&](const std::string& why) {
        result.commands.clear();
        result.error = "line " + std::to_string(lineNo) + ": " + why;
        return result;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Editors that save UTF-8 with a byte order mark put one before the first line.
        if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> w = Words(raw);
        // A remark needs a line of its own. In "tap 1 2 # corner" the last two words count as
        // arguments, so the line fails with four instead of two.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        const std::string& op = w[0];
        const std::size_t args = w.size() - 1;
        if (op == "wait") {
            // The argument count is tested first in each of these conditions; the short circuit
            // keeps w[1] and w[2] from being read when the words are not there.
            if (args != 1 || !Number(w[1], c.frames) || c.frames < 0)
                return fail("'wait' takes one whole number of frames (0 or more)");
            c.kind = ScriptCommand::Kind::Wait;
        } else if (op == "tap") {
            if (args != 2 || !Number(w[1], c.row) || !Number(w[2], c.column) || c.row < 0 ||
                c.column < 0)
                return fail("'tap' takes a board row and column (whole numbers, 0 or more)");
            c.kind = ScriptCommand::Kind::Tap;
        } else if (op == "tap-screen") {
            // Negative coordinates are accepted here, unlike the row and column of 'tap';
            // infinities and NaN are refused.
            if (args != 2 || !Number(w[1], c.x) || !Number(w[2], c.y) || !std::isfinite(c.x) ||
                !std::isfinite(c.y))
                return fail(
                    "'tap-screen' takes X and Y in pixels from the bottom-left (finite "
                    "numbers)");
            c.kind = ScriptCommand::Kind::TapScreen;
        } else if (op == "button") {
            if (args != 1) return fail("'button' takes one button type");
            if (!OneOf(w[1], buttonNames))
                return fail("unknown button type '" + w[1] + "' (one of " + Join(buttonNames) +
                            ")");
            c.kind = ScriptCommand::Kind::Button;
            c.name = w[1];
        } else if (op == "hint") {
            if (args != 0) return fail("'hint' takes nothing");
            c.kind = ScriptCommand::Kind::Hint;
        } else if (op == "until") {
            if (args < 1 || args > 2)
                return fail("'until' takes a game state and an optional frame limit");
            if (!OneOf(w[1], stateNames))
                return fail("unknown game state '" + w[1] + "' (one of " + Join(stateNames) + ")");
            c.kind = ScriptCommand::Kind::Until;
            c.name = w[1];
            // The default limit, which a second argument overwrites: "until X" keeps 3600 and
            // "until X 50" gives 50. Zero is refused here, though 'wait' takes it.
            c.frames = 3600;
            if (args == 2 && (!Number(w[2], c.frames) || c.frames < 1))
                return fail("the frame limit of 'until' must be a whole number of 1 or more");
        } else if (op == "dump" || op == "shot") {
            if (args != 1) return fail("'" + op + "' takes one file name");
            c.kind = op == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Shot;
            // The name is kept as written; whether the file can be created is not checked while
            // parsing.
            c.name = w[1];
        } else if (op == "quit") {
            if (args != 0) return fail("'quit' takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command '" + op + "'");
        }
        // Reached only by a line that passed its checks, so commands stay in script order, each
        // with its source line.
        result.commands.push_back(c);
    }
    return result;
}
