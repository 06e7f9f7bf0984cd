// Replay.cpp: one level, one tap sequence, a clean engine and a temporary save folder.
#include "apps/driver/Replay.h"

#include <filesystem>
#include <random>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/GameProbe.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/scenes/LoadingScene.h"
#include "game/services/ABTestManager.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A folder of our own under the system temp folder, removed on every path out.
struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("tapserve-replay-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path / "levels");
        fs::create_directories(path / "save");
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

std::string ReplayInGame(const std::string& file, int level, const std::vector<Tap>& taps) {
    TempDir dir;
    std::error_code ec;
    fs::copy_file(file, dir.path / "levels" / fs::path(file).filename(), ec);
    if (ec) return "cannot copy the level file: " + ec.message();
    // With one asset every level up to 23 takes it; 23 has the tables of every later level.
    const int asLevel = level > 23 ? 23 : level;

    HeadlessBackend backend;
    Engine::Reset();
    Engine::Use(&backend);
    Assets::SetFolderOverride("LevelData", (dir.path / "levels").string());
    Prefs::Open((dir.path / "save").string());
    ExtensionData::Set(Data::Level, asLevel);
    std::string firstError;
    int sub = Log::Subscribe([&firstError](const std::string& m, const std::string&, LogType t) {
        if ((t == LogType::Error || t == LogType::Exception) && firstError.empty()) firstError = m;
    });
    ResetServiceStatics();
    RegisterScenes();
    SceneManager::LoadScene(kLoadingSceneName);

    Autoplay player(taps);
    std::string outcome = "the level was not completed within the frame limit";
    const long kLimit = 60L * 60 * 30;  // thirty minutes of play
    long settledAfterPlan = 0;
    for (long f = 0; f < kLimit; ++f) {
        if (auto tap = player.Step()) backend.QueueTap(tap->x, tap->y);
        if (!player.Problem().empty()) {
            outcome = player.Problem();
            break;
        }
        Engine::RunFrame();
        GameState s = GameController::State();
        if (s == GameState::LevelCompleted) {
            outcome = "";
            break;
        }
        if (s == GameState::GameOver) {
            outcome = "the level was lost after tap " + std::to_string(player.Played()) + " of " +
                      std::to_string(taps.size());
            break;
        }
        if (!firstError.empty()) {
            outcome = "the game reported an error: " +
                      InLevelFolder(firstError, fs::path(file).parent_path().string());
            break;
        }
        // Every tap played and the board at rest for longer than the lose timer with buyers
        // left: nothing will happen any more.
        settledAfterPlan =
            (player.Played() == taps.size() && GameProbe::Settled()) ? settledAfterPlan + 1 : 0;
        if (settledAfterPlan > 300) {
            nlohmann::ordered_json d = GameProbe::Dump(f);
            outcome = "all " + std::to_string(taps.size()) +
                      " taps played but buyers are left (lines " + d["lines"].dump() + ", tables " +
                      d["tables"].dump() + ")";
            break;
        }
    }
    Log::Unsubscribe(sub);
    Engine::Reset();
    Engine::Use(nullptr);
    Prefs::Close();
    Assets::SetFolderOverride("LevelData", "");
    return outcome;
}
