// main.cpp: levelcheck — validates level assets and proves each one winnable.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/driver/LevelCheck.h"
#include "apps/driver/Replay.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool json = false;
    LevelCheckOptions options;
    std::vector<std::string> files;
    bool positional = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--stats") {
            options.stats = true;
        } else if (a == "--help" || a == "-h") {
            std::printf("usage: levelcheck [--json] [--stats] [DIR | FILE...]\n");
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr,
                         "levelcheck: unknown option '%s'\nusage: levelcheck [--json] [--stats] "
                         "[DIR | FILE...]\n",
                         a.c_str());
            return 2;
        } else if (fs::is_directory(a)) {
            positional = true;
            for (auto& f : LevelFilesIn(a)) files.push_back(f);
        } else if (fs::exists(a)) {
            positional = true;
            files.push_back(a);
        } else {
            std::fprintf(stderr, "levelcheck: no such file or folder '%s'\n", a.c_str());
            return 2;
        }
    }
    if (!positional) {
        std::string dir = (fs::path(HeadlessBackend().AssetsFolder()) / "LevelData").string();
        files = LevelFilesIn(dir);
        if (files.empty()) {
            std::fprintf(stderr, "levelcheck: no level files in %s\n", dir.c_str());
            return 2;
        }
    }
    options.replay = ReplayInGame;
    Log::SetEcho(false);  // the game's own log lines would bury the report; errors reach it anyway
    std::vector<LevelCheckResult> results = CheckLevels(files, options);
    std::string report =
        json ? FormatJson(results, options.stats) : FormatText(results, options.stats);
    std::fputs(report.c_str(), stdout);
    for (const auto& r : results)
        if (!r.ok) return 1;
    return 0;
}
