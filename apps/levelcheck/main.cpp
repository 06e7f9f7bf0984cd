// main.cpp: levelcheck — validates level assets and proves each one winnable.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/driver/LevelCheck.h"
#include "apps/driver/LevelCheckWorkers.h"
#include "apps/driver/Replay.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/CharConv.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// BadArgument prints this after its reason. kHelp opens with the same two lines as a separate
// literal, so a new option has to be added to both.
const char* kUsage =
    "usage: levelcheck [--json] [--stats] [-j N] [--budget S] [--level N] [-h | --help]\n"
    "                  [DIR | FILE...]\n";

// Plain text, not built from LevelCheckOptions: the defaults and limits it quotes have to be kept
// in step by hand.
const char* kHelp =
    "usage: levelcheck [--json] [--stats] [-j N] [--budget S] [--level N] [-h | --help]\n"
    "                  [DIR | FILE...]\n"
    "\n"
    "Checks level files (default: the shipped levels): the format, the fit to the Main scene,\n"
    "the rules that make a level unwinnable, and a solver whose winning taps are replayed in\n"
    "the real game. Each file is checked as the first level that plays it, from its place\n"
    "among the .json files of its folder; the game plays assets 1-24 only, and a later file\n"
    "fails as \"never played\". One line per level:\n"
    "  OK <file> taps=<n>     or     FAIL <file>: <reason>\n"
    "and a line per warning (a row longer than numberOnEachRow: the game ignores the rest):\n"
    "  WARN <file>: <warning>\n"
    "A level the solver proves unwinnable fails as \"cannot be won: <why>\"; one it cannot\n"
    "decide within the budget as \"undecided within S s\". The last line sums up:\n"
    "  checked N, OK N, failed N, undecided N, S s   (on stderr with --json)\n"
    "\n"
    "options:\n"
    "  --json        the results as a JSON array instead of lines\n"
    "  --stats       add the share of 200 random-tap playthroughs that win\n"
    "  -j N          check in N worker processes (default: the number of processors);\n"
    "                the results keep file order\n"
    "  --budget S    solver time per level in seconds (default 10); a level not decided\n"
    "                within it fails as \"undecided within S s\"\n"
    "  --level N     check the one level file given as saved level N\n"
    "  -h, --help    print this text\n"
    "\n"
    "exit status:\n"
    "  0  every level passed\n"
    "  1  a level failed\n"
    "  2  bad arguments: an unknown option, a missing or unreadable file or folder, a folder\n"
    "     without level files, --level with other than one file\n";

// Returns the status as well as printing, so main can leave with "return BadArgument(...)".
// Everything goes to stderr, which keeps stdout free for results.
int BadArgument(const std::string& why) {
    std::fprintf(stderr, "levelcheck: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// A folder's level files, or why it gives none.
std::string AddFolder(const std::string& dir, std::vector<std::string>& files) {
    std::string why;
    std::vector<std::string> found = LevelFilesIn(dir, &why);
    // Tested before emptiness, so a folder that could not be listed is told apart from one that
    // merely holds no levels. Both leave `files` untouched.
    if (!why.empty()) return "folder '" + dir + "' " + why;
    if (found.empty()) return "no level files in " + dir;
    // Appends, so several folders and files on one command line add up in the order given; a path
    // named twice is kept twice.
    files.insert(files.end(), found.begin(), found.end());
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    int jobs = ProcessorCount();
    LevelCheckOptions options;
    std::vector<std::string> files;
    bool positional = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next word as the option's value and moves `i` past it, so the loop does not
        // read it again. The word is taken even if it looks like an option: in "-j --json" the
        // number parse gets "--json" and refuses it. False when the option is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--json") {
            json = true;
        } else if (a == "--stats") {
            options.stats = true;
        } else if (a == "--help" || a == "-h") {
            // Acts as soon as it is reached: "--help -j 0" prints the help, while "-j 0 --help"
            // has already failed with status 2.
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "-j" || a == "--jobs") {
            if (!value(v) || !CharConv::ParseAll(v, jobs) || jobs < 1)
                return BadArgument("-j needs a number of worker processes of 1 or more");
        } else if (a == "--level") {
            // Refusing values below 1 lets the later test `options.level > 0` hold for every
            // --level accepted here.
            if (!value(v) || !CharConv::ParseAll(v, options.level) || options.level < 1)
                return BadArgument("--level needs a level number of 1 or more");
        } else if (a == "--budget") {
            double s = 0;
            // Written as !(s > 0) rather than s <= 0 so that NaN, which compares false with
            // everything, is refused too. The upper bound also stops infinity.
            if (!value(v) || !CharConv::ParseAll(v, s) || !(s > 0) || s > 86400)
                return BadArgument("--budget needs a number of seconds above 0");
            options.timeBudgetSeconds = s;
        } else if (!a.empty() && a[0] == '-') {
            // A lone "-" ends here as well. A file whose name starts with a dash can be given as
            // "./-name".
            return BadArgument("unknown option '" + a + "'");
        } else {
            positional = true;
            // The error_code forms: a symlink loop or an unreadable folder is a bad argument.
            std::error_code ec;
            fs::file_status st = fs::status(a, ec);
            // A missing path may set `ec` too; it is let through to get its own message below.
            if (ec && st.type() != fs::file_type::not_found)
                return BadArgument("cannot use '" + a + "': " + ec.message());
            if (st.type() == fs::file_type::not_found)
                return BadArgument("no such file or folder '" + a + "'");
            if (fs::is_directory(st)) {
                if (std::string why = AddFolder(a, files); !why.empty()) return BadArgument(why);
            } else {
                files.push_back(a);  // what it is, and whether it reads, is its own verdict
            }
        }
    }
    if (!positional) {
        std::string dir = (fs::path(HeadlessBackend().AssetsFolder()) / "LevelData").string();
        if (std::string why = AddFolder(dir, files); !why.empty()) return BadArgument(why);
    }
    // Counted after folders are expanded: a folder holding one level file is accepted, one holding
    // three is refused with "not 3".
    if (options.level > 0 && files.size() != 1)
        return BadArgument("--level N checks one level file, not " + std::to_string(files.size()));
    options.replay = ReplayInGame;
    Log::SetEcho(false);  // the game's own log lines would bury the report; errors reach it anyway
    // Elapsed time on a clock that never jumps. With several workers it can be less than the sum
    // of the time spent on each level.
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelCheckResult> results = CheckLevelsInWorkers(files, options, jobs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string report =
        json ? FormatJson(results, options.stats) : FormatText(results, options.stats);
    std::fputs(report.c_str(), stdout);
    // After the JSON it goes to stderr, so that stdout stays one JSON document.
    std::fputs(FormatSummary(results, seconds).c_str(), json ? stderr : stdout);
    // Decided only after the whole report is out, so a failed level never cuts the output short.
    for (const auto& r : results)
        if (!r.ok) return 1;
    return 0;
}
