// Driver.cpp: the headless session: set-up, script or autoplay loop, state dumps, exit status.
#include "apps/driver/Driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/driver/Autoplay.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/Script.h"
#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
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

constexpr long kDefaultFrameLimit = 36000;

bool WriteText(const std::string& path, const std::string& text) {
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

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

    bool Frame() {
        if (frames >= limit) return false;
        Engine::RunFrame();
        ++frames;
        return true;
    }
    bool Dump(const std::string& path) {
        std::string text = GameProbe::Dump(frames).dump(2) + "\n";
        if (!WriteText(path, text)) {
            std::fprintf(stderr, "tapserve: cannot write state dump '%s'\n", path.c_str());
            return false;
        }
        return true;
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
                if (!p) {
                    std::fprintf(stderr, "tapserve: line %d: no unit stands at row %d, column %d\n",
                                 c.line, c.row, c.column);
                    return kExitScriptFailed;
                }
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
                if (!why.empty()) {
                    std::fprintf(stderr, "tapserve: line %d: %s\n", c.line, why.c_str());
                    return kExitScriptFailed;
                }
                if (!s.Frame()) return kExitOk;
                break;
            }
            case ScriptCommand::Kind::Until: {
                long waited = 0;
                while (GameProbe::StateName() != c.name) {
                    if (waited++ >= c.frames) {
                        std::fprintf(
                            stderr,
                            "tapserve: line %d: state is still %s after %ld frames, not %s\n",
                            c.line, GameProbe::StateName().c_str(), c.frames, c.name.c_str());
                        return kExitScriptFailed;
                    }
                    if (!s.Frame()) return kExitOk;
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

int RunHeadless(const DriverArgs& args) {
    Session s;
    if (args.frames) s.limit = *args.frames;

    std::string script;
    std::vector<ScriptCommand> commands;
    if (!args.scriptPath.empty()) {
        std::ifstream in(args.scriptPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "tapserve: cannot read script '%s'\n", args.scriptPath.c_str());
            return kExitBadInput;
        }
        std::ostringstream text;
        text << in.rdbuf();
        ScriptParse p = ParseScript(text.str(), GameProbe::ButtonNames(), GameProbe::StateNames());
        if (!p.error.empty()) {
            std::fprintf(stderr, "tapserve: %s: %s\n", args.scriptPath.c_str(), p.error.c_str());
            return kExitBadInput;
        }
        commands = std::move(p.commands);
    }
    if (!args.levelsDir.empty()) {
        if (!fs::is_directory(args.levelsDir)) {
            std::fprintf(stderr, "tapserve: --levels '%s' is not a folder\n",
                         args.levelsDir.c_str());
            return kExitBadInput;
        }
        Assets::SetFolderOverride("LevelData", fs::absolute(args.levelsDir).string());
    }

    s.logSub = Log::Subscribe([&s](const std::string& message, const std::string&, LogType type) {
        if ((type == LogType::Error || type == LogType::Exception) &&
            message.find("ContentError") != std::string::npos)
            s.contentError = true;
    });
    Prefs::Open(args.saveDir.empty() ? s.backend.DataFolder() : args.saveDir);
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    RegisterMainScene();
    SceneManager::LoadScene("Main");
    // A session starts before the first scene, whatever an earlier session in this process left.
    GameController::_state = GameState::Starting;

    int status = kExitOk;
    if (args.autoplay) {
        Autoplay player;
        const bool untilEnd = !args.frames;  // without a frame count, play one level to its end
        std::string lastProblem;
        while (s.frames < s.limit) {
            if (auto tap = player.Step()) s.backend.QueueTap(tap->x, tap->y);
            if (player.Problem() != lastProblem) {
                lastProblem = player.Problem();
                if (!lastProblem.empty()) Log::Warning("autoplay: " + lastProblem);
            }
            if (!s.Frame()) break;
            if (untilEnd && player.LevelEnded()) break;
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
    if (status == kExitOk && s.contentError) status = kExitContentError;
    if (status == kExitOk && Prefs::SavesFailed()) status = kExitSaveFailed;
    return status;
}
