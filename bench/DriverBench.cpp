// DriverBench.cpp: whole-content runs: levelcheck over the shipped levels, and autoplay through
// every shipped level in the real game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "apps/driver/Autoplay.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Replay.h"
#include "bench/Aggregate.h"
#include "game/main/Statics.h"
#include "game/scenes/MainScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"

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
BENCHMARK(BM_LevelcheckShippedLevels)->Apply(Aggregate<benchmark::kSecond, 3, 1>);

// The game on the shipped levels, from level 1 with a fresh save folder.
HeadlessSession::Options ShippedGame() {
    HeadlessSession::Options options;
    options.assetsRoot = TAPSERVE_SOURCE_DIR "/assets";
    options.resetStatics = ResetStatics;
    return options;
}

// Plays from level 1 until every shipped level has been completed once, the way
// `tapserve --headless --autoplay --frames N` does.
void BM_AutoplayThroughAllShippedLevels(benchmark::State& state) {
    Log::SetEcho(false);
    const int levels = static_cast<int>(LevelFilesIn(kLevels).size());
    long frames = 0;
    int won = 0;
    for (auto _ : state) {
        HeadlessSession session(ShippedGame());
        RegisterMainScene();
        Scenes::Load("Main");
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
BENCHMARK(BM_AutoplayThroughAllShippedLevels)->Apply(Aggregate<benchmark::kSecond, 3, 1>);

// The frame-time distribution of a 36,000-frame autoplay from level 1 (what `tapserve --headless
// --autoplay --frames 36000` plays), split by whether the frame changed a saved value: such a
// frame hands a snapshot to the writer thread and must not cost noticeably more than the rest.
// Frames that load a scene are a kind of their own (their cost is the load's, measured by
// BM_MainSceneLoadAndLayout). Reports p50, p99 and max per kind in microseconds; the timed
// figure is the whole run.
void BM_AutoplayFrameTimes36000(benchmark::State& state) {
    std::vector<double> plain, saving, loading;
    for (auto _ : state) {
        plain.clear();
        saving.clear();
        loading.clear();
        HeadlessSession session(ShippedGame());
        RegisterMainScene();
        Scenes::Load("Main");
        Autoplay player;
        for (int frame = 0; frame < 36000; ++frame) {
            if (auto tap = player.Step()) session.Backend().QueueTap(tap->x, tap->y);
            const int snapshots = Prefs::SnapshotCount();
            const bool load = !Scenes::PendingScene().empty();
            auto start = std::chrono::steady_clock::now();
            Engine::RunFrame();
            double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            (load ? loading : Prefs::SnapshotCount() != snapshots ? saving : plain).push_back(us);
        }
    }
    auto report = [&](const char* kind, std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        auto at = [&](double q) {
            return times.empty() ? 0.0 : times[std::size_t(q * double(times.size() - 1))];
        };
        state.counters[std::string(kind) + "_frames"] = double(times.size());
        state.counters[std::string(kind) + "_p50_us"] = at(0.5);
        state.counters[std::string(kind) + "_p99_us"] = at(0.99);
        state.counters[std::string(kind) + "_max_us"] = times.empty() ? 0.0 : times.back();
    };
    report("plain", plain);
    report("saving", saving);
    report("loading", loading);
}
BENCHMARK(BM_AutoplayFrameTimes36000)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace
