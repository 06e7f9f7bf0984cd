// Driver.cpp: the headless session: set-up, script or autoplay loop, state dumps, exit status.
#include "apps/driver/Driver.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "apps/driver/Autoplay.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Script.h"
#include "apps/driver/TextFiles.h"
#include "game/main/Enum.h"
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

constexpr long kDefaultFrameLimit = 36000;

struct Session {
    HeadlessBackend backend;
    // The backend is the engine's door to the files from the first set-up step on, and no
    // later session may reach this one's after it is gone. Its fixed seed makes the same input
    // give the same run, random draws included.
    Session() {
        Engine::Reset();  // a clean engine, whatever an earlier session in this process left
        Engine::Use(&backend);
    }
    ~Session() { Engine::Use(nullptr); }
    long frames = 0;
    long limit = kDefaultFrameLimit;
    bool contentError = false;
    int logSub = 0;
    std::string scriptPath;
    std::set<std::string> printed;  // each error is reported once, however often it recurs

    bool Frame() {
        if (frames >= limit) return false;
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

int RunScript(Session& s, const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                for (long i = 0; i < c.frames; ++i)
                    if (!s.Frame()) return kExitOk;
                break;
            case ScriptCommand::Kind::Tap: {
                auto p = GameProbe::UnitScreenPoint(c.row, c.column);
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
                std::string why = GameProbe::ClickButton(c.name);
                if (!why.empty()) return s.StepFailed(c, why);
                if (!s.Frame()) return kExitOk;
                break;
            }
            case ScriptCommand::Kind::Until: {
                long waited = 0;
                while (GameProbe::StateName() != c.name) {
                    if (waited++ >= c.frames)
                        return s.StepFailed(c, "state is still " + GameProbe::StateName() +
                                                   " after " + std::to_string(c.frames) +
                                                   " frames, not " + c.name);
                    // The run's frame limit is not the state the script waits for.
                    if (!s.Frame())
                        return s.StepFailed(c, "the run ended at its frame limit (" +
                                                   std::to_string(s.limit) + ") with state " +
                                                   GameProbe::StateName() + ", not " + c.name);
                }
                break;
            }
            case ScriptCommand::Kind::Dump:
                if (!s.Dump(c.name)) return kExitScriptFailed;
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

int RunHeadless(const DriverArgs& args) {
    Session s;
    if (args.frames) s.limit = *args.frames;

    std::vector<ScriptCommand> commands;
    s.scriptPath = args.scriptPath;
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
    // Level errors name the files the user gave, not the resource folder.
    std::string levelFolder = (fs::path(Assets::Root()) / "LevelData").string();
    // Each session names its own level folder: none left from an earlier one in this process.
    Assets::SetFolderOverride("LevelData", "");
    if (!args.levelsDir.empty()) {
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
                std::fprintf(stderr, "tapserve: level file '%s' is larger than %zu KiB\n",
                             f.c_str(), kMaxInputFileBytes / 1024);
                return kExitBadInput;
            }
        }
        levelFolder = args.levelsDir;
        Assets::SetFolderOverride("LevelData", fs::absolute(args.levelsDir).string());
    }
    Log::SetEcho(args.verbose);

    s.logSub = Log::Subscribe(
        [&s, &args, levelFolder](const std::string& message, const std::string&, LogType type) {
            if (type != LogType::Error && type != LogType::Exception) return;
            if (message.find("ContentError") != std::string::npos) s.contentError = true;
            // The echo shows it already; otherwise print it here, once: an error that wraps
            // one already printed (the layout's "cannot be laid out: <the reader's error>")
            // adds nothing.
            if (args.verbose) return;
            for (const std::string& seen : s.printed)
                if (message.find(seen) != std::string::npos) return;
            const std::size_t colon = message.find(": ");
            s.printed.insert(colon == std::string::npos ? message : message.substr(colon + 2));
            std::fprintf(stderr, "tapserve: %s\n", InLevelFolder(message, levelFolder).c_str());
        });
    Prefs::Open(args.saveDir.empty() ? s.backend.DataFolder() : args.saveDir);
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    ResetServiceStatics();
    RegisterScenes();
    SceneManager::LoadScene(kLoadingSceneName);
    // A session starts before the first scene, whatever an earlier session in this process left.
    GameController::_state = GameState::Starting;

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
            if (s.contentError) break;  // a level that cannot be laid out never ends
        }
    } else if (!commands.empty()) {
        status = RunScript(s, commands);
    } else {
        while (s.Frame()) {
        }
    }

    if (!args.dumpStatePath.empty() && !s.Dump(args.dumpStatePath) && status == kExitOk)
        status = kExitScriptFailed;
    if (args.summary) {
        nlohmann::ordered_json d = GameProbe::Dump(s.frames);
        std::printf("tapserve: %ld frames played; now on level %d (%s), state %s, %d coins saved\n",
                    s.frames, d["saved"]["Level"].get<int>(),
                    d["asset"].is_string() ? d["asset"].get<std::string>().c_str() : "-",
                    d["state"].get<std::string>().c_str(), d["saved"]["Coin"].get<int>());
    }
    Engine::Shutdown();
    Log::Unsubscribe(s.logSub);
    Assets::SetFolderOverride("LevelData", "");
    if (status == kExitOk && s.contentError) status = kExitContentError;
    if (status == kExitOk && Prefs::SavesFailed()) status = kExitSaveFailed;
    return status;
}
