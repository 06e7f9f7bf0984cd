// HeadlessRun.cpp: a headless run from its checks to its exit status: script or autoplay or a
// plain run of frames, then the dump, picture and summary asked for. Also the icon picture.
#include "apps/driver/HeadlessRun.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/RunSetup.h"
#include "apps/driver/ScriptRunner.h"
#include "apps/driver/StopSignals.h"
#include "game/main/Statics.h"
#include "game/puzzle/LevelInfo.h"
#include "game/scenes/IconScene.h"
#include "game/scenes/LoadingScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/render/ScreenCapture.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

bool HeadlessRun::Frame() {
    if (frames >= limit || StopSignals::Caught() != 0) return false;
    Engine::RunFrame();
    ++frames;
    return true;
}

bool HeadlessRun::Dump(const std::string& path) {
    const std::string text = GameProbe::Dump(frames).dump(2) + "\n";
    FileSystem& files = backend.Files();
    const fs::path folder = fs::path(path).parent_path();
    std::string why = folder.empty() ? "" : files.MakeFolder(folder.string(), false);
    if (why.empty()) why = files.WriteAtomically(path, text, false);
    if (!why.empty()) {
        std::fprintf(stderr, "tapserve: state dump '%s': %s\n", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

bool HeadlessRun::Shot(const std::string& path) const {
    try {
        if (frames == 0) Engine::RenderNow();
        ScreenCapture::CaptureScreenshot(path);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tapserve: cannot write screenshot '%s': %s\n", path.c_str(),
                     e.what());
        return false;
    }
}

namespace {

// Refuses (kExitScriptFailed) before the run a dump or picture that could not be written at its
// end: the path names a device, FIFO or folder, or its folder takes no new file.
int CheckOutputs(const DriverArgs& args, const std::vector<ScriptCommand>& commands) {
    std::vector<std::pair<const char*, std::string>> outputs = {
        {"state dump", args.dumpStatePath}, {"screenshot", args.screenshotPath}};
    for (const ScriptCommand& c : commands) {
        if (c.kind == ScriptCommand::Kind::Dump) outputs.emplace_back("state dump", c.name);
        if (c.kind == ScriptCommand::Kind::Shot) outputs.emplace_back("screenshot", c.name);
    }
    for (const auto& [what, path] : outputs) {
        if (path.empty()) continue;
        if (std::string why = PosixFileSystem::TargetProblem(path, true); !why.empty()) {
            std::fprintf(stderr, "tapserve: %s '%s': %s\n", what, path.c_str(), why.c_str());
            return kExitScriptFailed;
        }
    }
    return kExitOk;
}

HeadlessSession::Options SessionOptions(const DriverArgs& args, GameLog& log,
                                        const std::string& levelFolder) {
    HeadlessSession::Options options;
    options.save =
        args.saveDir.empty() ? HeadlessSession::Save::Backend : HeadlessSession::Save::Folder;
    options.saveDir = args.saveDir;
    options.folderOverrides = {{LevelInfo::kFolder, LevelOverride(args)}};
    options.seed.reset();  // the backend's entropy seed, applied by Engine::Use, makes runs repeat
    options.echo = args.verbose;
    options.onLog = PrintErrors(log, args.verbose, levelFolder);
    options.resetStatics = ResetStatics;
    options.width = args.width;
    options.height = args.height;
    return options;
}

// The offscreen renderer for a run that draws pictures, or nullptr after printing why none opens.
// It must outlive the run, whose backend draws with it.
std::unique_ptr<FrameRenderer> OpenPictures(const DriverArgs& args, const char* what) {
    std::string why = "this front end draws no pictures";
    std::unique_ptr<FrameRenderer> pictures;
    if (args.pictures) pictures = args.pictures(why);
    if (!pictures) std::fprintf(stderr, "tapserve: cannot draw %s: %s\n", what, why.c_str());
    return pictures;
}

// Lets the autoplayer tap until the frame limit; without a frame count, until the level ends.
void PlayAutoplay(const DriverArgs& args, HeadlessRun& run, const GameLog& log) {
    Autoplay player;
    player.SetBudget(args.budgetSeconds);
    const bool untilEnd = !args.frames;
    std::string lastProblem;
    while (run.frames < run.limit) {
        if (auto tap = player.Step()) run.backend.QueueTap(tap->x, tap->y);
        if (player.Problem() != lastProblem) {
            lastProblem = player.Problem();
            if (!lastProblem.empty())
                std::fprintf(stderr, "tapserve: autoplay: %s\n", lastProblem.c_str());
        }
        if (!run.Frame()) break;
        if (untilEnd && player.LevelEnded()) break;
        if (log.contentError) break;  // a level that cannot be laid out never ends
    }
}

// The dump, picture and summary asked for at the end; a failed output fails a run that
// otherwise went well.
int WriteOutputs(const DriverArgs& args, HeadlessRun& run, int status) {
    if (!args.dumpStatePath.empty() && !run.Dump(args.dumpStatePath) && status == kExitOk)
        status = kExitScriptFailed;
    if (!args.screenshotPath.empty() && !run.Shot(args.screenshotPath) && status == kExitOk)
        status = kExitScriptFailed;
    if (args.summary) {
        nlohmann::ordered_json d = GameProbe::Dump(run.frames);
        std::printf("tapserve: %ld frames played; now on level %d (%s), state %s, %d coins saved\n",
                    run.frames, d["saved"]["Level"].get<int>(),
                    d["asset"].is_string() ? d["asset"].get<std::string>().c_str() : "-",
                    d["state"].get<std::string>().c_str(), d["saved"]["Coin"].get<int>());
    }
    if (args.framesPlayed) *args.framesPlayed = run.frames;
    return status;
}

}  // namespace

int RunHeadless(const DriverArgs& args) {
    std::vector<ScriptCommand> commands;
    if (!args.scriptPath.empty() && !LoadScript(args.scriptPath, commands)) return kExitBadInput;
    if (int bad = CheckLevelFolder(args); bad != kExitOk) return bad;
    if (int bad = CheckOutputs(args, commands); bad != kExitOk) return bad;

    GameLog log;
    std::string levelFolder;  // set once the run's backend is in use
    std::unique_ptr<FrameRenderer> pictures;
    HeadlessRun run(SessionOptions(args, log, levelFolder));
    levelFolder = LevelFolder(args);
    if (args.frames) run.limit = *args.frames;
    StartScenes(args);
    if (!args.screenshotPath.empty() || HasShot(commands)) {
        pictures = OpenPictures(args, "pictures");
        if (!pictures) {
            Engine::Shutdown();
            return kExitBadInput;
        }
        run.backend.Pictures(pictures.get());
    }

    StopSignals::Install();
    int status = kExitOk;
    if (args.autoplay)
        PlayAutoplay(args, run, log);
    else if (!commands.empty())
        status = RunScript(run, args.scriptPath, commands);
    else
        while (run.Frame()) {
        }
    status = WriteOutputs(args, run, status);
    Engine::Shutdown();  // quit callbacks, then the saved data is written
    if (status == kExitOk && log.contentError) status = kExitContentError;
    if (status == kExitOk && Prefs::SavesFailed()) status = kExitSaveFailed;
    if (int signal = StopSignals::Caught(); signal != 0) status = StopSignals::ExitStatus(signal);
    return status;
}

int RenderIcon(const DriverArgs& args) {
    std::unique_ptr<FrameRenderer> pictures = OpenPictures(args, "the icon");
    if (!pictures) return kExitBadInput;
    HeadlessSession::Options options;
    options.save = HeadlessSession::Save::None;
    options.resetStatics = ResetStatics;
    options.width = options.height = args.iconSize;
    HeadlessRun run(std::move(options));
    run.backend.Pictures(pictures.get());
    RegisterScenes();
    Scenes::Load(kIconSceneName);
    run.Frame();  // the load, then a frame with everything in place
    run.Frame();
    const int status = run.Shot(args.iconPath) ? kExitOk : kExitScriptFailed;
    Engine::Shutdown();
    return status;
}
