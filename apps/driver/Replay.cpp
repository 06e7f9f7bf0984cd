// Replay.cpp: one level, one tap sequence, a clean engine and a temporary save folder.
#include "apps/driver/Replay.h"

#include <algorithm>
#include <filesystem>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/GameProbe.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/LoadingScene.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/resources/Assets.h"

namespace fs = std::filesystem;

std::string ReplayInGame(const std::string& file, int level, const std::vector<Tap>& taps) {
    HeadlessSession::Options options;
    options.echo.reset();  // levelcheck decides whether the game's lines are shown
    options.resetStatics = ResetStatics;
    HeadlessSession run(options);
    // The level is served alone from a folder inside the session's temporary one.
    const fs::path levels = fs::path(run.SaveDir()) / "levels";
    std::error_code ec;
    fs::create_directories(levels, ec);
    if (!ec) fs::copy_file(file, levels / fs::path(file).filename(), ec);
    if (ec) return "cannot copy the level file: " + ec.message();
    Assets::SetFolderOverride("LevelData", levels.string());
    // With one asset every level up to the last ordered one takes it, and that one already has
    // the tables of every later level.
    static_assert(Rules::kLastOrderedLevel >= Rules::kSecondExtraTableLevel);
    const int asLevel = std::min(level, Rules::kLastOrderedLevel);
    ExtensionData::Set(Data::Level, asLevel);
    HeadlessBackend& backend = run.Backend();
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);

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
        if (const LogEntry* e = run.FirstError()) {
            outcome = "the game reported an error: " +
                      InLevelFolder(e->Text(), fs::path(file).parent_path().string());
            break;
        }
        // Every tap played and the board at rest for longer than the lose timer with buyers
        // left: nothing will happen any more.
        settledAfterPlan =
            (player.Played() == taps.size() && Board::Settled()) ? settledAfterPlan + 1 : 0;
        if (settledAfterPlan > 300) {
            nlohmann::ordered_json d = GameProbe::Dump(f);
            outcome = "all " + std::to_string(taps.size()) +
                      " taps played but buyers are left (lines " + d["lines"].dump() + ", tables " +
                      d["tables"].dump() + ")";
            break;
        }
    }
    return outcome;
}
