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
#include "game/ui/HintButton.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr long kDefaultFrameLimit = 36000;
// Longest wait for the board to come to rest before a hint (a lift slide, a served line).
constexpr long kHintWaitFrames = 3600;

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

// Presses the hint button, waits for its answer and taps the unit it points at.
int PlayHint(Session& s, int line) {
    auto fail = [line](const char* why) {
        std::fprintf(stderr, "tapserve: line %d: %s\n", line, why);
        return kExitScriptFailed;
    };
    auto button = GameProbe::HintButtonPoint();
    if (!button) return fail("no hint button is showing");
    s.backend.QueueTap(button->x, button->y);
    if (!s.Frame()) return kExitOk;
    HintButton* hint = Objects::FindObjectOfType<HintButton>();
    // The hint answers once the board is at rest.
    for (long waited = 0; hint && hint->GetStatus() == HintButton::Status::Waiting; ++waited) {
        if (waited >= kHintWaitFrames) return fail("the board did not come to rest for the hint");
        if (!s.Frame()) return kExitOk;
        hint = Objects::FindObjectOfType<HintButton>();
    }
    if (!hint || hint->GetStatus() == HintButton::Status::Idle)
        return fail("the hint was dropped (the level is no longer being played)");
    if (hint->GetStatus() == HintButton::Status::NoWay) return fail("no winning tap from here");
    if (hint->GetStatus() == HintButton::Status::Unknown)
        return fail("the hint found no winning tap within its search budget");
    auto p = GameProbe::UnitScreenPoint(hint->Target().row, hint->Target().column);
    if (!p) return fail("the hinted unit is not on the board");
    s.backend.QueueTap(p->x, p->y);
    s.Frame();
    return kExitOk;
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
                // Pressed through the pointer, as a player would, at the button's centre.
                auto p = GameProbe::ButtonScreenPoint(c.name);
                if (!p) {
                    std::fprintf(stderr, "tapserve: line %d: no %s button is showing\n", c.line,
                                 c.name.c_str());
                    return kExitScriptFailed;
                }
                s.backend.QueueTap(p->x, p->y);
                if (!s.Frame()) return kExitOk;
                break;
            }
            case ScriptCommand::Kind::Hint: {
                int status = PlayHint(s, c.line);
                if (status != kExitOk || s.frames >= s.limit) return status;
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
    Prefs::Open(args.saveDir.empty() ? Prefs::DefaultFolder() : args.saveDir);
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    Engine::Use(&s.backend);
    // Headless runs are reproducible: the same input gives the same run, random draws included.
    Random::SeedForTests(0x7a95e11u);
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
    return status;
}
