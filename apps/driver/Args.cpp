// Args.cpp: parsing of the tapserve command line.
#include "apps/driver/Args.h"

#include "apps/driver/GameProbe.h"
#include "platform/core/CharConv.h"

namespace {

// Turns the words of a command line into a DriverArgs or a single error message, and supplies the
// usage and help texts. ParseArgs walks the words once from left to right: a flag sets its field
// directly, while an option takes the word after it, which goes through Number or Size where a
// number is wanted. The first bad word ends the walk, and the one rule between two options is
// checked after it. Parsing opens no files, so a missing folder or script only shows up when the
// run starts.
template <class T>
bool Number(const std::string& s, T& out) {
    // T is deduced from the caller's variable, so the int, long or double passed in decides what
    // kind of number is read.
    return CharConv::ParseAll(s, out);
}

// Both bounds are inclusive. HelpText and the --size error spell out the same two numbers by hand,
// so change all three together.
constexpr int kMinSide = 100, kMaxSide = 8192;

// "WxH" with both sides whole numbers from kMinSide to kMaxSide.
bool Size(const std::string& s, int& width, int& height) {
    const std::size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // The order matters: && reads both sides before the range tests look at them. "390x844" splits
    // into 390 and 844 and passes; "50x844" fails, but 50 is already in width by then, so the
    // outputs mean nothing after a false result.
    return Number(s.substr(0, x), width) && Number(s.substr(x + 1), height) && width >= kMinSide &&
           width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

}  // namespace

const char* UsageText() {
    // A literal, so the pointer stays valid for the whole run and the caller frees nothing.
    // HelpText opens with the same four lines; a new option belongs in both.
    return "usage: tapserve [--headless] [--save-dir DIR] [--levels DIR] [--level N]\n"
           "                [--script FILE | --autoplay] [--frames N] [--budget S]\n"
           "                [--dump-state FILE] [--screenshot FILE] [--size WxH]\n"
           "                [--verbose] [-h | --help]\n";
}

std::string HelpText() {
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        // An empty out marks the first name, so the separator lands only between names: A and B
        // give "A, B", and an empty list gives "".
        for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
        return out;
    };
    // The defaults quoted here are copies: 36000 is kDefaultFrameLimit in Driver.cpp, while 10
    // seconds and 540x960 are the initial values in DriverArgs.
    return std::string(
               "usage: tapserve [--headless] [--save-dir DIR] [--levels DIR] [--level N]\n"
               "                [--script FILE | --autoplay] [--frames N] [--budget S]\n"
               "                [--dump-state FILE] [--screenshot FILE] [--size WxH]\n"
               "                [--verbose] [-h | --help]\n"
               "\n"
               "Runs the game in a window. Where no display can be opened it plays itself\n"
               "headless for two minutes on a temporary save folder. --script, --autoplay,\n"
               "--screenshot and --dump-state run headless.\n"
               "\n"
               "options:\n"
               "  --headless         run without a window (scripted or autoplay)\n"
               "  --save-dir DIR     where prefs.json lives (default $XDG_DATA_HOME/tapserve,\n"
               "                     else ~/.local/share/tapserve)\n"
               "  --levels DIR       level files from DIR, in file-name order\n"
               "  --level N          save Level = N before the first scene load\n"
               "  --script FILE      run the commands in FILE (see below)\n"
               "  --autoplay         play the solver's taps until the level ends; with --frames,\n"
               "                     level after level until N frames have run\n"
               "  --frames N         stop after N frames (default: when the script ends, or "
               "36000)\n"
               "  --budget S         autoplay's solver time per level in seconds (default 10)\n"
               "  --dump-state FILE  write the state dump (JSON) to FILE at exit\n"
               "  --screenshot FILE  write a PNG of the last frame to FILE at exit\n"
               "  --size WxH         the headless screen in pixels, each side 100 to 8192\n"
               "                     (default 540x960)\n"
               "  --verbose          echo the game's own log lines ([log] ...)\n"
               "  -h, --help         print this text\n"
               "\n"
               "script commands (one a line; blank lines and # lines are skipped):\n"
               "  wait F             run F frames\n"
               "  tap R C            tap the unit at board row R (0 = exit row), column C\n"
               "  tap-screen X Y     tap at pixels X, Y from the bottom-left\n"
               "  button TYPE        click the button of that UIButtonType (below)\n"
               "  hint               press the hint button, wait for the board to rest and tap\n"
               "                     the unit the hint points at\n"
               "  until STATE [MAX]  run until the game scene is in STATE (fails after MAX\n"
               "                     frames, default 3600, or when --frames or the frame cap\n"
               "                     ends the run)\n"
               "  dump FILE          write the state dump to FILE\n"
               "  shot FILE          write a PNG of the frame so far to FILE\n"
               "  quit               stop here\n"
               "\n"
               "exit status:\n"
               "  0  done\n"
               "  1  a script step failed (until ran out, tap found no unit, a button was not\n"
               "     there, hint found no winning tap) or a state dump or a picture could not be\n"
               "     written (also: its path names a folder, device, FIFO or dangling link,\n"
               "     which is left as it is)\n"
               "  2  bad arguments or a bad script (also: a --script that is a folder or not a\n"
               "     regular file, a --levels folder without level files, or no offscreen GL\n"
               "     context for pictures)\n"
               "  3  a level content error was reported\n"
               "  4  a change of the saved data could not be saved (also: this copy played\n"
               "     without saving because another copy holds the save folder)\n"
               "  128+N  stopped by signal N (SIGHUP 129, SIGINT 130, SIGTERM 143): the frame\n"
               "     is finished, the game quits as usual, the save and the asked-for dump and\n"
               "     picture are written; a second signal while stopping ends it at once\n"
               "\n"
               "button types: ") +
           list(GameProbe::ButtonNames()) + "\ngame states: " + list(GameProbe::StateNames()) +
           "\n";
}

// Expects the words without the program name, since the word at index 0 is parsed like the rest. A
// repeated option keeps its last value. After an error, args still holds what was read before it,
// so check error first.
ArgsParse ParseArgs(const std::vector<std::string>& argv) {
    ArgsParse r;
    // Records the reason and hands back a copy of r, so a branch can set the error and leave in
    // one statement.
    auto fail = [&](const std::string& why) {
        r.error = why;
        return r;
    };
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // Moves i onto the value, so the loop's own ++i then steps past it. An empty word counts
        // as missing because "" in DriverArgs stands for "not given".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argv.size() || argv[i + 1].empty()) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.args.headless = true;
        } else if (a == "--autoplay") {
            r.args.autoplay = true;
        } else if (a == "--verbose") {
            r.args.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Does not stop the walk: a bad word after --help still yields an error.
            r.args.help = true;
        } else if (a == "--save-dir") {
            if (!value(r.args.saveDir)) return fail("--save-dir needs a folder");
        } else if (a == "--levels") {
            if (!value(r.args.levelsDir)) return fail("--levels needs a folder");
        } else if (a == "--script") {
            if (!value(r.args.scriptPath)) return fail("--script needs a file");
        } else if (a == "--dump-state") {
            if (!value(r.args.dumpStatePath)) return fail("--dump-state needs a file");
        } else if (a == "--screenshot") {
            if (!value(r.args.screenshotPath)) return fail("--screenshot needs a file");
        } else if (a == "--level") {
            // Read into a local first, so the optional stays unset unless a good number came;
            // StartScenes then leaves the saved level alone.
            int n = 0;
            if (!value(v) || !Number(v, n) || n < 1)
                return fail("--level needs a level number of 1 or more");
            r.args.level = n;
        } else if (a == "--frames") {
            // Left unset, the limit depends on the mode: a window runs on, autoplay stops at the
            // end of one level, and other headless runs keep the default limit.
            long n = 0;
            if (!value(v) || !Number(v, n) || n < 1)
                return fail("--frames needs a frame count of 1 or more");
            r.args.frames = n;
        } else if (a == "--size") {
            if (!value(v) || !Size(v, r.args.width, r.args.height))
                return fail(
                    "--size needs WIDTHxHEIGHT in pixels, each side from 100 to 8192 "
                    "(for example 390x844)");
        } else if (a == "--budget") {
            double s = 0;
            // Written as !(s > 0) so that NaN, which fails every ordered comparison, is refused
            // along with zero and negatives.
            if (!value(v) || !Number(v, s) || !(s > 0) || s > 86400)
                return fail("--budget needs a number of seconds above 0");
            r.args.budgetSeconds = s;
        } else {
            // Options match as whole words, so "--level=3" ends up here too.
            return fail("unknown argument '" + a + "'");
        }
    }
    // Checked after the loop so the order of the two options does not matter. RunHeadless tests
    // autoplay first and would otherwise never run the script.
    if (!r.args.scriptPath.empty() && r.args.autoplay)
        return fail("--script and --autoplay cannot be combined");
    return r;
}
