// Driver.cpp: the headless session: set-up, script or autoplay loop, state dumps, exit status.
#include "apps/driver/Driver.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "apps/driver/Autoplay.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Script.h"
#include "apps/driver/StopSignals.h"
#include "apps/driver/TextFiles.h"
#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/LevelInfo.h"
#include "game/scenes/IconScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/ui/HintButton.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr long kDefaultFrameLimit = 36000;
// Longest wait for the board to come to rest before a hint (a lift slide, a served line).
constexpr long kHintWaitFrames = 3600;

// What the game's log tells a session: whether a content error came, and which errors were
// printed already.
struct GameLog {
    bool contentError = false;
    int sub = 0;
    std::set<std::string> printed;  // each error is reported once, however often it recurs
};

struct Session {
    explicit Session(HeadlessSession::Options options) : run(std::move(options)) {}
    HeadlessSession run;
    HeadlessBackend& backend = run.Backend();
    long frames = 0;
    long limit = kDefaultFrameLimit;
    std::string scriptPath;

    // False once the run is over: its frame limit, or a stop signal after the last frame.
    bool Frame() {
        if (frames >= limit || StopSignals::Caught() != 0) return false;
        Engine::RunFrame();
        ++frames;
        return true;
    }
    bool Dump(const std::string& path) {
        std::string text = GameProbe::Dump(frames).dump(2) + "\n";
        if (std::string why = WriteTextFile(path, text); !why.empty()) {
            std::fprintf(stderr, "tapserve: state dump '%s': %s\n", path.c_str(), why.c_str());
            return false;
        }
        return true;
    }
    // A run-time failure of a script step, named like a parse error: file, then line.
    int StepFailed(const ScriptCommand& c, const std::string& why) const {
        std::fprintf(stderr, "tapserve: %s: line %d: %s\n", scriptPath.c_str(), c.line,
                     why.c_str());
        return kExitScriptFailed;
    }
};

// Presses the hint button, waits for its answer and taps the unit it points at.
int PlayHint(Session& s, const ScriptCommand& c) {
    auto fail = [&](const char* why) { return s.StepFailed(c, why); };
    auto button = GameProbe::HintButtonPoint();
    if (!button) return fail("no hint button is showing");
    s.backend.QueueTap(button->x, button->y);
    if (!s.Frame()) return kExitOk;
    HintButton* hint = Objects::FindFirst<HintButton>();
    // The hint answers once the board is at rest.
    for (long waited = 0; hint && hint->GetStatus() == HintButton::Status::Waiting; ++waited) {
        if (waited >= kHintWaitFrames) return fail("the board did not come to rest for the hint");
        if (!s.Frame()) return kExitOk;
        hint = Objects::FindFirst<HintButton>();
    }
    if (!hint || hint->GetStatus() == HintButton::Status::Idle)
        return fail("the hint was dropped (the level is no longer being played)");
    if (hint->GetStatus() == HintButton::Status::NoWay) return fail("no winning tap from here");
    if (hint->GetStatus() == HintButton::Status::Unknown)
        return fail("the hint found no winning tap within its search budget");
    auto p = Board::TapPoint(hint->Target().row, hint->Target().column);
    if (!p) return fail("the hinted unit is not on the board");
    s.backend.QueueTap(p->x, p->y);
    s.Frame();
    return kExitOk;
}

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
        if (std::string why = OutputTargetProblem(path); !why.empty()) {
            std::fprintf(stderr, "tapserve: %s '%s': %s\n", what, path.c_str(), why.c_str());
            return kExitScriptFailed;
        }
    }
    return kExitOk;
}

bool HasShot(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (c.kind == ScriptCommand::Kind::Shot) return true;
    return false;
}

// A picture before the first frame draws the scene as it stands (nothing was presented yet).
bool Shot(const Session& s, const std::string& path) {
    try {
        if (s.frames == 0) Engine::RenderNow();
        ScreenCapture::CaptureScreenshot(path);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tapserve: cannot write screenshot '%s': %s\n", path.c_str(),
                     e.what());
        return false;
    }
}

int RunScript(Session& s, const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                for (long i = 0; i < c.frames; ++i)
                    if (!s.Frame()) return kExitOk;
                break;
            case ScriptCommand::Kind::Tap: {
                auto p = Board::TapPoint(c.row, c.column);
                if (!p)
                    return s.StepFailed(c, "no unit stands at row " + std::to_string(c.row) +
                                               ", column " + std::to_string(c.column));
                s.backend.QueueTap(p->x, p->y);
                if (!s.Frame()) return kExitOk;
                break;
            }
            case ScriptCommand::Kind::TapScreen:
                s.backend.QueueTap(c.x, c.y);
                if (!s.Frame()) return kExitOk;
                break;
            case ScriptCommand::Kind::Button: {
                // Pressed through the pointer, as a player would, at the button's centre.
                auto p = GameProbe::ButtonScreenPoint(c.name);
                if (!p) return s.StepFailed(c, "no " + c.name + " button is showing");
                s.backend.QueueTap(p->x, p->y);
                // The press is handled in the first frame; pause, resume and replay take effect
                // after their 0-second wait, in the second. The next line sees the result.
                if (!s.Frame() || !s.Frame()) return kExitOk;
                break;
            }
            case ScriptCommand::Kind::Hint: {
                int status = PlayHint(s, c);
                if (status != kExitOk || s.frames >= s.limit) return status;
                break;
            }
            case ScriptCommand::Kind::Until: {
                long waited = 0;
                GameProbe::StateWatch watch;
                while (!watch.Reached(c.name)) {
                    if (waited++ >= c.frames)
                        return s.StepFailed(c, "state is still " + GameProbe::StateName() +
                                                   " after " + std::to_string(c.frames) +
                                                   " frames, not " + c.name);
                    watch.NextFrame();
                    // The run's frame limit is not the state the script waits for.
                    if (!s.Frame())
                        return StopSignals::Caught() != 0
                                   ? kExitOk
                                   : s.StepFailed(c, "the run ended at its frame limit (" +
                                                         std::to_string(s.limit) + ") with state " +
                                                         GameProbe::StateName() + ", not " +
                                                         c.name);
                }
                break;
            }
            case ScriptCommand::Kind::Dump:
                if (!s.Dump(c.name)) return kExitScriptFailed;
                break;
            case ScriptCommand::Kind::Shot:
                if (!Shot(s, c.name)) return kExitScriptFailed;
                break;
            case ScriptCommand::Kind::Quit:
                return kExitOk;
        }
    }
    return kExitOk;
}

}  // namespace

std::string InLevelFolder(std::string message, const std::string& folder) {
    const std::string resource = "LevelData/";
    const std::string prefix = (fs::path(folder) / "").string();
    for (std::size_t at = message.find(resource); at != std::string::npos;
         at = message.find(resource, at + prefix.size()))
        message.replace(at, resource.size(), prefix);
    return message;
}

namespace {

// Refuses a bad level folder (kExitBadInput) before anything starts.
int CheckLevelFolder(const DriverArgs& args) {
    if (args.levelsDir.empty()) return kExitOk;
    std::error_code ec;
    const bool isDir = fs::is_directory(args.levelsDir, ec);
    if (ec || !isDir) {
        std::fprintf(stderr, "tapserve: --levels '%s' %s\n", args.levelsDir.c_str(),
                     ec ? ("cannot be read: " + ec.message()).c_str() : "is not a folder");
        return kExitBadInput;
    }
    std::string why;
    const std::vector<std::string> files = LevelFilesIn(args.levelsDir, &why);
    if (files.empty()) {
        std::fprintf(stderr, "tapserve: %s\n",
                     why.empty() ? ("no level files in " + args.levelsDir).c_str()
                                 : ("--levels '" + args.levelsDir + "' " + why).c_str());
        return kExitBadInput;
    }
    // The game reads every level file whole: refuse one too large before it does.
    for (const std::string& f : files) {
        std::error_code sizeEc;
        if (fs::file_size(f, sizeEc) > kMaxInputFileBytes && !sizeEc) {
            std::fprintf(stderr, "tapserve: level file '%s' is larger than %zu KiB\n", f.c_str(),
                         kMaxInputFileBytes / 1024);
            return kExitBadInput;
        }
    }
    return kExitOk;
}

// The folder level errors are named in: the one the user gave, not the resource folder. Asks
// the backend in use where the shipped levels are.
std::string LevelFolder(const DriverArgs& args) {
    return args.levelsDir.empty() ? (fs::path(Assets::Root()) / "LevelData").string()
                                  : args.levelsDir;
}

// The folder served as "LevelData/" ("": the shipped levels).
std::string LevelOverride(const DriverArgs& args) {
    return args.levelsDir.empty() ? std::string() : fs::absolute(args.levelsDir).string();
}

// Notes a content error and prints each error once (the echo shows them already when verbose).
// `levelFolder` is read as each error comes: it is known once the backend is in use.
std::function<void(const LogEntry&)> PrintErrors(GameLog& log, bool verbose,
                                                 const std::string& levelFolder) {
    return [&log, verbose, &levelFolder](const LogEntry& e) {
        if (!e.IsError()) return;
        if (e.errorType == "ContentError") log.contentError = true;
        const std::string message = e.Text();
        // An error that wraps one already printed (the layout's "cannot be laid out: <the
        // reader's error>") adds nothing.
        if (verbose) return;
        for (const std::string& seen : log.printed)
            if (message.find(seen) != std::string::npos) return;
        const std::size_t colon = message.find(": ");
        log.printed.insert(colon == std::string::npos ? message : message.substr(colon + 2));
        std::fprintf(stderr, "tapserve: %s\n",
                     (levelFolder.empty() ? message : InLevelFolder(message, levelFolder)).c_str());
    };
}

// The game's first scene, on the level asked for (statics reset already).
void StartScenes(const DriverArgs& args) {
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);
}

}  // namespace

int RunHeadless(const DriverArgs& args) {
    std::vector<ScriptCommand> commands;
    if (!args.scriptPath.empty()) {
        std::string text;
        if (std::string why = ReadTextFile(args.scriptPath, text); !why.empty()) {
            std::fprintf(stderr, "tapserve: script '%s' %s\n", args.scriptPath.c_str(),
                         why.c_str());
            return kExitBadInput;
        }
        ScriptParse p = ParseScript(text, GameProbe::ButtonNames(), GameProbe::StateNames());
        if (!p.error.empty()) {
            std::fprintf(stderr, "tapserve: %s: %s\n", args.scriptPath.c_str(), p.error.c_str());
            return kExitBadInput;
        }
        commands = std::move(p.commands);
    }
    if (int bad = CheckLevelFolder(args); bad != kExitOk) return bad;
    if (int bad = CheckOutputs(args, commands); bad != kExitOk) return bad;

    GameLog log;
    std::string levelFolder;  // set once the session's backend is in use
    // Outlives the session, whose backend draws with it.
    std::unique_ptr<FrameRenderer> pictures;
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
    Session s(std::move(options));
    levelFolder = LevelFolder(args);
    if (args.frames) s.limit = *args.frames;
    s.scriptPath = args.scriptPath;
    StartScenes(args);
    if (!args.screenshotPath.empty() || HasShot(commands)) {
        std::string why = "this front end draws no pictures";
        if (args.pictures) pictures = args.pictures(why);
        if (!pictures) {
            std::fprintf(stderr, "tapserve: cannot draw pictures: %s\n", why.c_str());
            Engine::Shutdown();
            return kExitBadInput;
        }
        s.backend.Pictures(pictures.get());
    }

    StopSignals::Install();
    int status = kExitOk;
    if (args.autoplay) {
        Autoplay player;
        player.SetBudget(args.budgetSeconds);
        const bool untilEnd = !args.frames;  // without a frame count, play one level to its end
        std::string lastProblem;
        while (s.frames < s.limit) {
            if (auto tap = player.Step()) s.backend.QueueTap(tap->x, tap->y);
            if (player.Problem() != lastProblem) {
                lastProblem = player.Problem();
                if (!lastProblem.empty())
                    std::fprintf(stderr, "tapserve: autoplay: %s\n", lastProblem.c_str());
            }
            if (!s.Frame()) break;
            if (untilEnd && player.LevelEnded()) break;
            if (log.contentError) break;  // a level that cannot be laid out never ends
        }
    } else if (!commands.empty()) {
        status = RunScript(s, commands);
    } else {
        while (s.Frame()) {
        }
    }

    if (!args.dumpStatePath.empty() && !s.Dump(args.dumpStatePath) && status == kExitOk)
        status = kExitScriptFailed;
    if (!args.screenshotPath.empty() && !Shot(s, args.screenshotPath) && status == kExitOk)
        status = kExitScriptFailed;
    if (args.summary) {
        nlohmann::ordered_json d = GameProbe::Dump(s.frames);
        std::printf("tapserve: %ld frames played; now on level %d (%s), state %s, %d coins saved\n",
                    s.frames, d["saved"]["Level"].get<int>(),
                    d["asset"].is_string() ? d["asset"].get<std::string>().c_str() : "-",
                    d["state"].get<std::string>().c_str(), d["saved"]["Coin"].get<int>());
    }
    if (args.framesPlayed) *args.framesPlayed = s.frames;
    Engine::Shutdown();  // quit callbacks, then the saved data is written
    if (status == kExitOk && log.contentError) status = kExitContentError;
    if (status == kExitOk && Prefs::SavesFailed()) status = kExitSaveFailed;
    if (int signal = StopSignals::Caught(); signal != 0) status = StopSignals::ExitStatus(signal);
    return status;
}

int RenderIcon(const DriverArgs& args) {
    std::string why = "this front end draws no pictures";
    std::unique_ptr<FrameRenderer> pictures;  // outlives the session, whose backend draws with it
    if (args.pictures) pictures = args.pictures(why);
    if (!pictures) {
        std::fprintf(stderr, "tapserve: cannot draw the icon: %s\n", why.c_str());
        return kExitBadInput;
    }
    HeadlessSession::Options options;
    options.save = HeadlessSession::Save::None;
    options.resetStatics = ResetStatics;
    options.width = options.height = args.iconSize;
    Session s(std::move(options));
    s.backend.Pictures(pictures.get());
    RegisterScenes();
    Scenes::Load(kIconSceneName);
    s.Frame();  // the load, then a frame with everything in place
    s.Frame();
    const int status = Shot(s, args.iconPath) ? kExitOk : kExitScriptFailed;
    Engine::Shutdown();
    return status;
}

// The window owns its backend and lives until the program quits: it starts the engine itself
// rather than through the headless session (no temporary folder, seed or captured log).
int RunWindow(const DriverArgs& args, Backend& window) {
    if (int bad = CheckLevelFolder(args); bad != kExitOk) return bad;
    GameLog log;
    Engine::Reset();  // whatever an earlier session in this process left
    Engine::Use(&window);
    const std::string levelFolder = LevelFolder(args);
    Assets::SetFolderOverride("LevelData", LevelOverride(args));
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
    Assets::SetFolderOverride("LevelData", "");
    if (int signal = StopSignals::Caught(); signal != 0) return StopSignals::ExitStatus(signal);
    return log.contentError ? kExitContentError : kExitOk;
}
