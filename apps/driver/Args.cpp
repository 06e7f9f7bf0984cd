// Args.cpp: parsing of the tapserve command line.
#include "apps/driver/Args.h"

#include <charconv>

namespace {

template <class T>
bool Number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* UsageText() {
    return "usage: tapserve [--headless] [--save-dir DIR] [--levels DIR] [--level N] [--script "
           "FILE]\n"
           "                [--autoplay] [--frames N] [--dump-state FILE] [--screenshot FILE]\n";
}

ArgsParse ParseArgs(const std::vector<std::string>& argv) {
    ArgsParse r;
    auto fail = [&](const std::string& why) {
        r.error = why;
        return r;
    };
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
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
        } else if (a == "--help" || a == "-h") {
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
            int n = 0;
            if (!value(v) || !Number(v, n) || n < 1)
                return fail("--level needs a level number of 1 or more");
            r.args.level = n;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !Number(v, n) || n < 1)
                return fail("--frames needs a frame count of 1 or more");
            r.args.frames = n;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    if (!r.args.scriptPath.empty() && r.args.autoplay)
        return fail("--script and --autoplay cannot be combined");
    return r;
}
