// Driver.cpp: the headless session: set-up, script or autoplay loop, state dumps, exit status.
#include "apps/driver/Driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ScreenCapture.h"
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
    std::unique_ptr<FrameRenderer> pictures;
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

// What every session does before its first frame: level folder, saved data, the scene.
int StartGame(const DriverArgs& args, Backend& backend, bool& contentError, int& logSub) {
    if (!args.levelsDir.empty()) {
        if (!fs::is_directory(args.levelsDir)) {
            std::fprintf(stderr, "tapserve: --levels '%s' is not a folder\n",
                         args.levelsDir.c_str());
            return kExitBadInput;
        }
        Assets::SetFolderOverride("LevelData", fs::absolute(args.levelsDir).string());
    }

    logSub = Log::Subscribe(
        [&contentError](const std::string& message, const std::string&, LogType type) {
            if ((type == LogType::Error || type == LogType::Exception) &&
                message.find("ContentError") != std::string::npos)
                contentError = true;
        });
    Prefs::Open(args.saveDir.empty() ? Prefs::DefaultFolder() : args.saveDir);
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    Engine::Use(&backend);
    // Headless runs are reproducible: the same input gives the same run, random draws included.
    Random::SeedForTests(0x7a95e11u);
    RegisterMainScene();
    SceneManager::LoadScene("Main");
    // A session starts before the first scene, whatever an earlier session in this process left.
    GameController::_state = GameState::Starting;

    return kExitOk;
}

bool HasShot(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (c.kind == ScriptCommand::Kind::Shot) return true;
    return false;
}

bool Shot(const std::string& path) {
    try {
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
            case ScriptCommand::Kind::Shot:
                if (!Shot(c.name)) return kExitScriptFailed;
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
    if (int bad = StartGame(args, s.backend, s.contentError, s.logSub); bad != kExitOk) return bad;
    if (!args.screenshotPath.empty() || HasShot(commands)) {
        std::string why = "this front end draws no pictures";
        if (args.pictures) s.pictures = args.pictures(why);
        if (!s.pictures) {
            std::fprintf(stderr, "tapserve: cannot draw pictures: %s\n", why.c_str());
            Engine::Shutdown();
            Log::Unsubscribe(s.logSub);
            return kExitBadInput;
        }
        s.backend.Pictures(s.pictures.get());
    }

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
    if (!args.screenshotPath.empty() && !Shot(args.screenshotPath) && status == kExitOk)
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
    return status;
}

int RunWindow(const DriverArgs& args, Backend& window) {
    bool contentError = false;
    int logSub = 0;
    if (int bad = StartGame(args, window, contentError, logSub); bad != kExitOk) return bad;
    Engine::RunUntilQuit(args.frames ? *args.frames : -1);
    Engine::Shutdown();  // OnApplicationQuit, then the saved data is written
    Log::Unsubscribe(logSub);
    return contentError ? kExitContentError : kExitOk;
}
