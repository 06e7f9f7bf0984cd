// main.cpp: the web front end: the game on the page's canvas, and the page's view of the game.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "apps/driver/Autoplay.h"
#include "apps/driver/GameProbe.h"
#include "game/puzzle/Board.h"
#include "game/scenes/LoadingScene.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Input.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Prefs.h"

namespace {

WebBackend& Web() {
    static WebBackend backend;
    return backend;
}

// The text handed to JavaScript stays valid until the next call of the same export.
const char* Hand(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

std::string PointJson(const std::optional<Vector3>& p) {
    if (!p) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%.2f,%.2f]", p->x, p->y);
    return buf;
}

}  // namespace

// The page's window.tapserve functions call these (web/pre.js wraps them).
extern "C" {

/// The state dump of `tapserve --dump-state`, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* tapserve_state() {
    static std::string slot;
    return Hand(slot, GameProbe::Dump(Web().Frames()).dump());
}

/// [x, y] in drawable pixels from the bottom-left of the canvas where the unit at board row,
/// column is seen, or null when no unit stands there.
EMSCRIPTEN_KEEPALIVE const char* tapserve_unit_point(int row, int column) {
    static std::string slot;
    return Hand(slot, PointJson(Board::TapPoint(row, column)));
}

/// The solver's winning taps for the laid-out level: {"taps": [[row, column], ...]}, or
/// {"problem": "..."}.
EMSCRIPTEN_KEEPALIVE const char* tapserve_solution() {
    static std::string slot;
    std::string problem;
    std::vector<Tap> taps = SolveLaidOutLevel(problem);
    nlohmann::json j;
    if (!problem.empty()) {
        j["problem"] = problem;
    } else {
        j["taps"] = nlohmann::json::array();
        for (const Tap& t : taps) j["taps"].push_back({t.row, t.column});
    }
    return Hand(slot, j.dump());
}

/// 1 when nothing on the board moves or waits, so that a planned tap meets the board it expects.
EMSCRIPTEN_KEEPALIVE int tapserve_settled() { return Board::Settled() ? 1 : 0; }

/// Pointer events that the game has polled so far: a touch has been taken in once this grows.
EMSCRIPTEN_KEEPALIVE double tapserve_pointer_events() {
    return static_cast<double>(Web().PointerEventsDelivered());
}

/// Milliseconds the last animation frame spent running game frames.
EMSCRIPTEN_KEEPALIVE double tapserve_work_ms() { return Web().LastWorkMs(); }

EMSCRIPTEN_KEEPALIVE void tapserve_page_hidden() { Web().PageHidden(); }

/// Text typed into the page's keyboard input: characters, '\b' for a deleted one, '\n' for
/// Enter. The next frame hands it to the focused field.
EMSCRIPTEN_KEEPALIVE void tapserve_type(const char* text) {
    if (text) Input::QueueText(text);
}

/// What a press at a point in CSS pixels from the canvas's top-left would give the keyboard to
/// (0 nothing, 1 text, 2 a number).
EMSCRIPTEN_KEEPALIVE int tapserve_entry_at(double x, double y) {
    return Web().EntryAt(static_cast<float>(x), static_cast<float>(y));
}

/// The text of that field now ("" when a press there gives the keyboard to nothing).
EMSCRIPTEN_KEEPALIVE const char* tapserve_entry_text_at(double x, double y) {
    static std::string slot;
    slot = Web().EntryTextAt(static_cast<float>(x), static_cast<float>(y));
    return slot.c_str();
}

/// [x, y] in drawable pixels from the bottom-left of the centre of the button of that
/// UIButtonType, or of the index-th input field that a press would reach; null when none shows.
EMSCRIPTEN_KEEPALIVE const char* tapserve_button_point(const char* type) {
    static std::string slot;
    return Hand(slot, PointJson(GameProbe::ButtonScreenPoint(type ? type : "")));
}
EMSCRIPTEN_KEEPALIVE const char* tapserve_field_point(int index) {
    static std::string slot;
    return Hand(slot, PointJson(GameProbe::InputFieldPoint(index)));
}

}  // extern "C"

int main() {
    std::string error;
    if (!Web().Init(error)) {
        EM_ASM({ Module.tapserveFail(UTF8ToString($0)); }, error.c_str());
        return 1;
    }
    Engine::Use(&Web());
    Prefs::Open(Web().DataFolder());  // mounted on IndexedDB and loaded before main
    if (!Prefs::KeptAside().empty())
        EM_ASM({ Module.tapserveNotice("Damaged saved progress kept aside; starting over."); });
    // The game boots as on every other front end: the loading scene starts the services and
    // loads "Main" when they are ready.
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);
    Web().Run();
    return 0;
}
