// LevelCheck.cpp: format, pool fit, unwinnability rules, solver and replay, per level file.
#include "apps/driver/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "apps/driver/Autoplay.h"
#include "game/puzzle/LevelInfo.h"
#include "game/solver/Solver.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/base/Errors.h"

namespace fs = std::filesystem;

namespace {

// Three decimals in text form, so 0.12345 gives "0.123".
std::string Share(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// The file's place among the level files of its folder (as the game lists them), or -1.
int PlaceInFolder(const std::string& file) {
    // A bare file name has no parent path, so the current folder is listed instead. Only file
    // names are compared, and a folder that LevelFilesIn refuses yields an empty list and so -1.
    fs::path p(file);
    const std::vector<std::string> names =
        LevelFilesIn(p.has_parent_path() ? p.parent_path().string() : ".");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (fs::path(names[i]).filename() == p.filename()) return static_cast<int>(i);
    return -1;
}

}  // namespace

// An empty result means either a refused folder or one without level files; only `error`, which
// may be null, tells them apart. It is left untouched on success.
std::vector<std::string> LevelFilesIn(const std::string& dir, std::string* error) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error_code forms throughout: a folder that cannot be listed is an answer, not a throw.
    const fs::path root = fs::weakly_canonical(dir, ec);
    fs::directory_iterator it(dir, ec), end;
    std::string outside;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || it->path().extension() != ".json") continue;
        // A file that resolves outside the folder is not one of its levels, and leaving it out
        // would shift every later level onto the wrong file.
        const fs::path target = fs::weakly_canonical(it->path(), fileEc);
        // Compares whole path components, not characters. With root /a/levels, the target
        // /a/levels/x.json uses up the root and is inside, while /a/levels2/x.json stops at
        // "levels" and is outside.
        const auto [inRoot, inTarget] =
            std::mismatch(root.begin(), root.end(), target.begin(), target.end());
        if (outside.empty() && (fileEc || inRoot != root.end())) outside = it->path().string();
        files.push_back(it->path().string());
    }
    if (ec || !outside.empty()) {
        if (error)
            *error = ec ? "cannot be read: " + ec.message()
                        : "holds level file '" + outside + "', which resolves outside the folder";
        return {};
    }
    // Directory iteration has no fixed order, while a file's position here decides which level it
    // is. Names compare as text, so "level10.json" comes before "level2.json".
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return fs::path(a).filename().string() < fs::path(b).filename().string();
    });
    return files;
}

// Runs the checks in sequence and stops at the first failure, so the solver sees only levels that
// parsed and fit the pool. `index` must be below files.size(), as it is not checked.
LevelCheckResult CheckLevel(const std::vector<std::string>& files, std::size_t index,
                            const LevelCheckOptions& o) {
    LevelCheckResult r;
    r.file = files[index];
    // Returns a copy of `r` as it stands, so warnings or the undecided mark set before the call
    // travel with the failure.
    auto fail = [&](const std::string& why) {
        r.reason = why;
        return r;
    };
    const int place = PlaceInFolder(r.file);
    // An explicit level wins; otherwise the file's place picks the first level that uses it, and a
    // file without a place counts as level 1. The number matters because it sets the tables the
    // solver gets.
    const int levelNumber = o.level > 0 ? o.level : place < 0 ? 1 : FirstLevelOfAsset(place);
    if (levelNumber == 0)
        return fail("never played: the game uses assets 1\u2013" + std::to_string(PlayedAssets()));
    std::string readError;
    const std::optional<std::string> text =
        PosixFileSystem().ReadFile(r.file, kMaxInputFileBytes, readError);
    if (!text) return fail(readError);
    LevelInfo level;
    const std::string source = fs::path(r.file).filename().string();
    try {
        level = LevelInfo::Parse(*text, source);
    } catch (const EngineError& e) {
        // The line names the file already.
        std::string why = e.what();
        // The report puts the file name in front itself. For source "a.json", the message "a.json:
        // bad row" loses 6 + 2 characters and becomes "bad row".
        if (why.rfind(source + ": ", 0) == 0) why.erase(0, source.size() + 2);
        return fail(why);
    }
    if (std::optional<LevelMisfit> misfit = LevelFit(level, o.pool)) return fail(misfit->Text());
    r.warnings = LongRowWarnings(level);
    ModelLevel model =
        ModelLevel::FromLevel(level, Rules::TablesAtLevel(levelNumber, o.baseTables));
    SolveResult s = Solve(model, o.nodeBudget, o.timeBudgetSeconds, SteadySeconds);
    if (!s.solved) {
        // An exhausted search proves that the level cannot be won. Running out of time or states
        // proves nothing, so those results are marked undecided and counted apart from failures.
        if (s.exhausted) return fail("cannot be won: " + s.reason);
        r.undecided = true;
        if (s.outOfTime) return fail(UndecidedWithin(o.timeBudgetSeconds));
        return fail("undecided after " + std::to_string(s.nodes) + " states, the solver's budget");
    }
    // The solver works on a model, so when a replay is supplied its taps must also win there; an
    // empty string means they did.
    if (o.replay) {
        if (std::string why = o.replay(r.file, levelNumber, s.taps); !why.empty())
            return fail("the solution does not win in the game: " + why);
    }
    r.ok = true;
    r.taps = s.taps;
    if (o.stats)
        r.randomWinShare = RandomWinShare(
            model, o.randomRuns, 12345u + static_cast<std::uint32_t>(place < 0 ? index : place));
    return r;
}

std::vector<LevelCheckResult> CheckLevels(const std::vector<std::string>& files,
                                          const LevelCheckOptions& o) {
    std::vector<LevelCheckResult> out;
    // A failed level does not stop the loop, so there is one result per file, in the same order.
    for (std::size_t index = 0; index < files.size(); ++index)
        out.push_back(CheckLevel(files, index, o));
    return out;
}

std::vector<std::string> LongRowWarnings(const LevelInfo& level) {
    std::vector<std::string> out;
    // Negative counts are raised to 0 before the cast, which would otherwise turn them into huge
    // sizes. With width 7, a row of 9 characters is reported as 2 cells beyond, columns 7 to 8.
    const std::size_t width = static_cast<std::size_t>(std::max(0, level.numberOnEachRow));
    for (std::size_t r = 0; r < level.StickManPositions.size() &&
                            r < static_cast<std::size_t>(std::max(0, level.numberOfRows));
         ++r) {
        const std::string& row = level.StickManPositions[r];
        if (row.size() <= width) continue;
        out.push_back("row " + std::to_string(r) + " has " + std::to_string(row.size() - width) +
                      " cells beyond numberOnEachRow " + std::to_string(width) + " (columns " +
                      std::to_string(width) + " to " + std::to_string(row.size() - 1) + ": \"" +
                      row.substr(width) + "\"), which the game never lays out");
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
        // Warnings follow passed and failed levels alike and do not change the verdict.
        for (const std::string& w : r.warnings) s += "WARN " + r.file + ": " + w + "\n";
    }
    return s;
}

std::string FormatSummary(const std::vector<LevelCheckResult>& results, double seconds) {
    std::size_t ok = 0, undecided = 0;
    for (const auto& r : results) {
        ok += r.ok ? 1 : 0;
        undecided += r.undecided ? 1 : 0;
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", seconds);
    // Failed is what remains after the other two: 10 results with 7 OK and 1 undecided give 2. It
    // cannot wrap below zero for results of CheckLevel, which never sets both marks on one level.
    return "checked " + std::to_string(results.size()) + ", OK " + std::to_string(ok) +
           ", failed " + std::to_string(results.size() - ok - undecided) + ", undecided " +
           std::to_string(undecided) + ", " + time + "\n";
}

std::string FormatJson(const std::vector<LevelCheckResult>& results, bool stats) {
    // This JSON type sorts keys by name, so the order of the assignments below does not show in
    // the output. `taps` and `reason` exclude each other, and `undecided` appears only when true.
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
            if (r.undecided) j["undecided"] = true;
        }
        if (!r.warnings.empty()) j["warnings"] = r.warnings;
        arr.push_back(j);
    }
    return arr.dump(2) + "\n";
}
