// WindowRun.cpp: the game in an open window until it is closed, the game quits or --frames ends.
#include <string>

#include "apps/driver/Driver.h"
#include "apps/driver/RunSetup.h"
#include "apps/driver/StopSignals.h"
#include "game/main/Statics.h"
#include "game/puzzle/LevelInfo.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

// The window owns its backend and lives until the program quits: it starts the engine itself
// rather than through the headless session (no temporary folder, seed or captured log).
int RunWindow(const DriverArgs& args, Backend& window) {
    if (int bad = CheckLevelFolder(args); bad != kExitOk) return bad;
    GameLog log;
    Engine::Reset();  // whatever an earlier session in this process left
    Engine::Use(&window);
    const std::string levelFolder = LevelFolder(args);
    Assets::SetFolderOverride(LevelInfo::kFolder, LevelOverride(args));
    Log::SetEcho(args.verbose);
    log.sub = Log::Subscribe(PrintErrors(log, args.verbose, levelFolder));
    Prefs::Open(args.saveDir.empty() ? window.DataFolder() : args.saveDir);
    ResetStatics();
    StartScenes(args);
    // Ours rather than the window system's, so a hang-up stops the game as politely as a close.
    StopSignals::Install();
    const long limit = args.frames ? *args.frames : -1;
    for (long frames = 0; StopSignals::Caught() == 0 && (limit < 0 || frames < limit); ++frames)
        if (Engine::RunUntilQuit(1) == 0) break;  // the window was closed or the game quit
    Engine::Shutdown();                           // OnQuit, then the saved data is written
    Engine::Use(nullptr);
    Log::Unsubscribe(log.sub);
    Assets::SetFolderOverride(LevelInfo::kFolder, "");
    if (int signal = StopSignals::Caught(); signal != 0) return StopSignals::ExitStatus(signal);
    return log.contentError ? kExitContentError : kExitOk;
}
