// DriverBench.cpp: whole-content runs: levelcheck over the shipped levels, and autoplay through
// every shipped level in the real game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "apps/driver/Autoplay.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Replay.h"
#include "game/main/GameController.h"
#include "game/scenes/MainScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

const std::string kLevels = std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData";

void BM_LevelcheckShippedLevels(benchmark::State& state) {
    Log::SetEcho(false);
    LevelCheckOptions options;
    options.replay = ReplayInGame;
    std::vector<std::string> files = LevelFilesIn(kLevels);
    std::size_t ok = 0;
    for (auto _ : state) {
        ok = 0;
        for (const auto& r : CheckLevels(files, options)) ok += r.ok;
    }
    state.counters["levels"] = double(files.size());
    state.counters["ok"] = double(ok);
}
BENCHMARK(BM_LevelcheckShippedLevels)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Plays from level 1 until every shipped level has been completed once, the way
// `tapserve --headless --autoplay --frames N` does.
void BM_AutoplayThroughAllShippedLevels(benchmark::State& state) {
    Log::SetEcho(false);
    const int levels = static_cast<int>(LevelFilesIn(kLevels).size());
    fs::path save = fs::temp_directory_path() / "tapserve-bench-autoplay";
    long frames = 0;
    int won = 0;
    for (auto _ : state) {
        fs::remove_all(save);
        HeadlessBackend backend;
        Engine::Reset();
        Engine::Use(&backend);
        Assets::SetFolderOverride("LevelData", "");
        Prefs::Open(save.string());
        GameController::_state = GameState::Starting;
        RegisterMainScene();
        SceneManager::LoadScene("Main");
        Autoplay player;
        frames = 0;
        while (player.Won() < levels && frames < 60L * 60 * 60 * 4) {
            if (auto tap = player.Step()) backend.QueueTap(tap->x, tap->y);
            Engine::RunFrame();
            ++frames;
        }
        won = player.Won();
        Engine::Reset();
        Engine::Use(nullptr);
        Prefs::Close();
    }
    fs::remove_all(save);
    state.counters["levels_won"] = won;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_AutoplayThroughAllShippedLevels)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
