// Replay.cpp: one level, one tap sequence, a clean engine and saved data kept in memory.
#include "apps/driver/Replay.h"

#include <algorithm>
#include <filesystem>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/LevelCheck.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/LoadingScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Assets.h"

namespace fs = std::filesystem;

namespace {

// The level file served alone, as saved level `level`, from a folder inside the session's
// scratch one; "" when done, else why not.
std::string ServeLevelAlone(HeadlessSession& run, const std::string& file, int level) {
    const fs::path levels = fs::path(run.SaveDir()) / "levels";
    FileSystem& files = run.Backend().Files();
    std::string why;
    const std::optional<std::string> text = files.ReadFile(file, kMaxInputFileBytes, why);
    if (text) why = files.MakeFolder(levels.string(), false);
    // A copy in a folder made for this run and removed after it: one plain write, without the
    // syncs of a durable save, which could stall a replay for a tenth of a second on a busy disk.
    if (why.empty())
        why = files.Append((levels / fs::path(file).filename()).string(), *text, false);
    if (!why.empty()) return "cannot copy the level file: " + why;
    Assets::SetFolderOverride(LevelInfo::kFolder, levels.string());
    // With one asset every level up to the last ordered one takes it, and that one already has
    // the tables of every later level.
    static_assert(Rules::kLastOrderedLevel >= Rules::kSecondExtraTableLevel);
    const int asLevel = std::min(level, Rules::kLastOrderedLevel);
    ExtensionData::Set(Data::Level, asLevel);
    return "";
}

// One playthrough at one pace; "" when the level is completed.
std::string PlayOnce(const std::string& file, int level, const std::vector<Tap>& taps,
                     Autoplay::Pace pace) {
    HeadlessSession::Options options;
    options.echo.reset();  // levelcheck decides whether the game's lines are shown
    options.resetStatics = ResetStatics;
    // Nothing of a replay is kept: the saved data stays in memory, so no folder is watched
    // frame by frame.
    options.save = HeadlessSession::Save::Scratch;
    HeadlessSession run(options);
    if (std::string why = ServeLevelAlone(run, file, level); !why.empty()) return why;
    HeadlessBackend& backend = run.Backend();
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);

    Autoplay player(taps);
    player.SetPace(pace);
    std::string outcome;
    // No limit on the whole game time, which grows with the level: only on the time between
    // two taps, far beyond what any tap waits for a board at rest.
    const long kMaxFramesPerTap = 60L * 60 * 5;
    long settledAfterPlan = 0, sinceTap = 0;
    for (long f = 0;; ++f) {
        const std::size_t played = player.Played();
        if (auto tap = player.Step()) backend.QueueTap(tap->x, tap->y);
        sinceTap = player.Played() == played ? sinceTap + 1 : 0;
        if (sinceTap > kMaxFramesPerTap) {
            outcome = "tap " + std::to_string(player.Played() + 1) + " of " +
                      std::to_string(taps.size()) + " found no board to go into in " +
                      std::to_string(kMaxFramesPerTap / 60) + " s of play";
            break;
        }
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

}  // namespace

std::string ReplayInGame(const std::string& file, int level, const std::vector<Tap>& taps) {
    // Eager taps take a fraction of the frames; should the game not take the plan that fast
    // (the rules model describes a board at rest), the plan is played again at the pace it was
    // made for, which alone decides.
    if (PlayOnce(file, level, taps, Autoplay::Pace::Eager).empty()) return "";
    return PlayOnce(file, level, taps, Autoplay::Pace::Settled);
}
