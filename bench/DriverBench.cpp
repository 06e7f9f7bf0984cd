// DriverBench.cpp: whole-content runs: levelcheck over the shipped levels, and autoplay through
// every shipped level in the real game.
#include <benchmark/benchmark.h>

#include "apps/driver/Autoplay.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Replay.h"
#include "game/main/Statics.h"
#include "game/scenes/MainScene.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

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
    long frames = 0;
    int won = 0;
    for (auto _ : state) {
        HeadlessSession::Options options;
        options.assetsRoot = TAPSERVE_SOURCE_DIR "/assets";
        options.resetStatics = ResetStatics;
        HeadlessSession session(options);
        RegisterMainScene();
        SceneManager::LoadScene("Main");
        Autoplay player;
        frames = 0;
        while (player.Won() < levels && frames < 60L * 60 * 60 * 4) {
            if (auto tap = player.Step()) session.Backend().QueueTap(tap->x, tap->y);
            Engine::RunFrame();
            ++frames;
        }
        won = player.Won();
    }
    state.counters["levels_won"] = won;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_AutoplayThroughAllShippedLevels)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
