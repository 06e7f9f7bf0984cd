// ScriptRunner.cpp: each script command as taps through the pointer and frames of the game.
#include "apps/driver/ScriptRunner.h"

#include <cstdio>

#include "apps/driver/Driver.h"
#include "apps/driver/GameProbe.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/StopSignals.h"
#include "game/puzzle/Board.h"
#include "game/ui/HintButton.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Objects.h"

namespace {

// Longest wait for the board to come to rest before a hint (a lift slide, a served line).
constexpr long kHintWaitFrames = 3600;

class ScriptRunner {
public:
    ScriptRunner(HeadlessRun& run, const std::string& scriptPath)
        : run_(run), scriptPath_(scriptPath) {}

    int Run(const std::vector<ScriptCommand>& commands) {
        for (const ScriptCommand& c : commands) {
            // A step returns kExitOk with the run over when the frame limit or a signal ends it.
            const int status = Step(c);
            if (status != kExitOk || c.kind == ScriptCommand::Kind::Quit) return status;
            if (over_) return kExitOk;
        }
        return kExitOk;
    }

private:
    int Step(const ScriptCommand& c) {
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                for (long i = 0; i < c.frames && Frame(); ++i) {
                }
                return kExitOk;
            case ScriptCommand::Kind::Tap: {
                auto p = Board::TapPoint(c.row, c.column);
                if (!p)
                    return Failed(c, "no unit stands at row " + std::to_string(c.row) +
                                         ", column " + std::to_string(c.column));
                return TapAndFrame(p->x, p->y);
            }
            case ScriptCommand::Kind::TapScreen:
                return TapAndFrame(c.x, c.y);
            case ScriptCommand::Kind::Button:
                return PressButton(c);
            case ScriptCommand::Kind::Hint:
                return PlayHint(c);
            case ScriptCommand::Kind::Until:
                return PlayUntilState(c);
            case ScriptCommand::Kind::Dump:
                return run_.Dump(c.name) ? kExitOk : kExitScriptFailed;
            case ScriptCommand::Kind::Shot:
                return run_.Shot(c.name) ? kExitOk : kExitScriptFailed;
            case ScriptCommand::Kind::Quit:
                return kExitOk;
        }
        return kExitOk;
    }

    // False, and the script over, once the run has played its last frame.
    bool Frame() {
        if (!run_.Frame()) over_ = true;
        return !over_;
    }

    int TapAndFrame(float x, float y) {
        run_.backend.QueueTap(x, y);
        Frame();
        return kExitOk;
    }

    // Pressed through the pointer, as a player would, at the button's centre.
    int PressButton(const ScriptCommand& c) {
        auto p = GameProbe::ButtonScreenPoint(c.name);
        if (!p) return Failed(c, "no " + c.name + " button is showing");
        run_.backend.QueueTap(p->x, p->y);
        // The press is handled in the first frame; pause, resume and replay take effect after
        // their 0-second wait, in the second. The next line sees the result.
        if (Frame()) Frame();
        return kExitOk;
    }

    // Presses the hint button, waits for its answer and taps the unit it points at.
    int PlayHint(const ScriptCommand& c) {
        auto button = GameProbe::HintButtonPoint();
        if (!button) return Failed(c, "no hint button is showing");
        run_.backend.QueueTap(button->x, button->y);
        if (!Frame()) return kExitOk;
        HintButton* hint = Objects::FindFirst<HintButton>();
        // The hint answers once the board is at rest.
        for (long waited = 0; hint && hint->GetStatus() == HintButton::Status::Waiting; ++waited) {
            if (waited >= kHintWaitFrames)
                return Failed(c, "the board did not come to rest for the hint");
            if (!Frame()) return kExitOk;
            hint = Objects::FindFirst<HintButton>();
        }
        if (!hint || hint->GetStatus() == HintButton::Status::Idle)
            return Failed(c, "the hint was dropped (the level is no longer being played)");
        if (hint->GetStatus() == HintButton::Status::NoWay)
            return Failed(c, "no winning tap from here");
        if (hint->GetStatus() == HintButton::Status::Unknown)
            return Failed(c, "the hint found no winning tap within its search budget");
        auto p = Board::TapPoint(hint->Target().row, hint->Target().column);
        if (!p) return Failed(c, "the hinted unit is not on the board");
        run_.backend.QueueTap(p->x, p->y);
        // Only the frame limit ends the script here; after a stop signal the next line that
        // plays a frame ends it.
        run_.Frame();
        if (run_.frames >= run_.limit) over_ = true;
        return kExitOk;
    }

    int PlayUntilState(const ScriptCommand& c) {
        long waited = 0;
        GameProbe::StateWatch watch;
        while (!watch.Reached(c.name)) {
            if (waited++ >= c.frames)
                return Failed(c, "state is still " + GameProbe::StateName() + " after " +
                                     std::to_string(c.frames) + " frames, not " + c.name);
            watch.NextFrame();
            // The run's frame limit is not the state the script waits for.
            if (!Frame())
                return StopSignals::Caught() != 0
                           ? kExitOk
                           : Failed(c, "the run ended at its frame limit (" +
                                           std::to_string(run_.limit) + ") with state " +
                                           GameProbe::StateName() + ", not " + c.name);
        }
        return kExitOk;
    }

    // A run-time failure of a script step, named like a parse error: file, then line.
    int Failed(const ScriptCommand& c, const std::string& why) const {
        std::fprintf(stderr, "tapserve: %s: line %d: %s\n", scriptPath_.c_str(), c.line,
                     why.c_str());
        return kExitScriptFailed;
    }

    HeadlessRun& run_;
    const std::string& scriptPath_;
    bool over_ = false;
};

}  // namespace

bool LoadScript(const std::string& path, std::vector<ScriptCommand>& commands) {
    std::string why;
    const std::optional<std::string> text =
        PosixFileSystem().ReadFile(path, kMaxInputFileBytes, why);
    if (!text) {
        std::fprintf(stderr, "tapserve: script '%s' %s\n", path.c_str(), why.c_str());
        return false;
    }
    ScriptParse p = ParseScript(*text, GameProbe::ButtonNames(), GameProbe::StateNames());
    if (!p.error.empty()) {
        std::fprintf(stderr, "tapserve: %s: %s\n", path.c_str(), p.error.c_str());
        return false;
    }
    commands = std::move(p.commands);
    return true;
}

bool HasShot(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (c.kind == ScriptCommand::Kind::Shot) return true;
    return false;
}

int RunScript(HeadlessRun& run, const std::string& scriptPath,
              const std::vector<ScriptCommand>& commands) {
    return ScriptRunner(run, scriptPath).Run(commands);
}
