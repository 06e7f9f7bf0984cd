// LevelCheck.cpp: format, pool fit, unwinnability rules, solver and replay, per level file.
#include "apps/driver/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "game/puzzle/LevelInfo.h"
#include "game/solver/Solver.h"
#include "platform/core/Errors.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::string Share(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

std::vector<std::string> LevelFilesIn(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".json")
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return fs::path(a).filename().string() < fs::path(b).filename().string();
    });
    return files;
}

std::vector<LevelCheckResult> CheckLevels(const std::vector<std::string>& files,
                                          const LevelCheckOptions& o) {
    std::vector<LevelCheckResult> out;
    for (std::size_t index = 0; index < files.size(); ++index) {
        LevelCheckResult r;
        r.file = files[index];
        auto fail = [&](const std::string& why) {
            r.reason = why;
            out.push_back(r);
        };
        std::string text;
        if (!ReadFile(r.file, text)) {
            fail("cannot be read");
            continue;
        }
        LevelInfo level;
        try {
            level = LevelInfo::Parse(text, fs::path(r.file).filename().string());
        } catch (const EngineError& e) {
            fail(e.what());
            continue;
        }
        if (std::optional<LevelMisfit> misfit = LevelFit(level, o.pool)) {
            fail(misfit->Text());
            continue;
        }
        const int levelNumber = static_cast<int>(index) + 1;
        ModelLevel model =
            ModelLevel::FromLevel(level, Rules::TablesAtLevel(levelNumber, o.baseTables));
        if (std::string why = UnwinnableReason(model); !why.empty()) {
            fail(why);
            continue;
        }
        SolveResult s = Solve(model, o.nodeBudget);
        if (!s.solved) {
            fail(s.exhausted ? "no tap sequence wins"
                             : "no winning tap sequence found within the search budget");
            continue;
        }
        if (o.replay) {
            if (std::string why = o.replay(r.file, levelNumber, s.taps); !why.empty()) {
                fail("the solution does not win in the game: " + why);
                continue;
            }
        }
        r.ok = true;
        r.taps = s.taps;
        if (o.stats)
            r.randomWinShare =
                RandomWinShare(model, o.randomRuns, 12345u + static_cast<std::uint32_t>(index));
        out.push_back(r);
    }
    return out;
}

std::string FormatText(const std::vector<LevelCheckResult>& results, bool stats) {
    std::string s;
    for (const auto& r : results) {
        if (r.ok) {
            s += "OK " + r.file + " taps=" + std::to_string(r.taps.size());
            if (stats) s += " random-win=" + Share(r.randomWinShare);
        } else {
            s += "FAIL " + r.file + ": " + r.reason;
        }
        s += "\n";
    }
    return s;
}

std::string FormatJson(const std::vector<LevelCheckResult>& results, bool stats) {
    nlohmann::json arr = nlohmann::json::array();
    for (const auto& r : results) {
        nlohmann::json j;
        j["file"] = r.file;
        j["ok"] = r.ok;
        if (r.ok) {
            nlohmann::json taps = nlohmann::json::array();
            for (const Tap& t : r.taps) taps.push_back({t.row, t.column});
            j["taps"] = taps;
            if (stats) j["randomWinShare"] = r.randomWinShare;
        } else {
            j["reason"] = r.reason;
        }
        arr.push_back(j);
    }
    return arr.dump(2) + "\n";
}
