// GameProbe.cpp: reads the running Main scene for the driver, and finds what a tap should hit.
#include "apps/driver/GameProbe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/ui/HintButton.h"
#include "game/ui/UIButton.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Objects.h"
#include "platform/core/Scenes.h"
#include "platform/core/Speaker.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace {

// A value that the enum's table does not list comes back as its integer in decimal, so a caller
// gets text either way.
template <class T>
std::string NameOf(T value) {
    for (const auto& [v, name] : EnumInfo<T>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <class T>
std::vector<std::string> NamesOf() {
    // Names keep the order of the enum's table, not alphabetical order.
    std::vector<std::string> out;
    for (const auto& [v, name] : EnumInfo<T>::entries) out.emplace_back(name);
    return out;
}

// The scene-wide components only when the scene has them: the probe never creates one.
template <class T>
T* Existing() {
    return Objects::FindFirst<T>();
}

// Walks the `Data` table rather than what happens to be stored, so each listed key appears in the
// dump even when it has no value.
nlohmann::ordered_json SavedValues() {
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    for (const auto& entry : EnumInfo<Data>::entries) {
        const std::string name(entry.second);  // a named copy: lambdas below capture it
        std::optional<DataValue> v = ExtensionData::GetValue(entry.first);
        if (!v) {
            // null marks a key without a value, which keeps it distinct from a stored 0, false or
            // empty text.
            saved[name] = nullptr;
            continue;
        }
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // Only these four types are written as plain JSON values. For any other
                // alternative of the variant, the dump shows the string Prefs holds under the same
                // name, with empty text as the default.
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                              std::is_same_v<T, float> || std::is_same_v<T, std::string>)
                    saved[name] = x;
                else
                    saved[name] = Prefs::GetString(name, "");
            },
            *v);
    }
    saved["level_zero"] = Prefs::GetInt("level_zero", 0);
    return saved;
}

// Per board row, each cell: "#" an obstacle, "L" a lift, a unit's food type, or null.
nlohmann::ordered_json BoardCells(const BoardSnapshot& s) {
    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    for (int r = 0; r < s.rows; ++r) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (int c = 0; c < s.columns; ++c) {
            const BoardSnapshot::Cell& cell = s.At(r, c);
            // The order of the tests decides what a cell shows when more than one applies: an
            // obstacle hides a lift, and a lift hides a unit.
            if (cell.Obstacle())
                row.push_back("#");
            else if (cell.Lift())
                row.push_back("L");
            else if (cell.unit)
                row.push_back(*cell.unit);
            else
                row.push_back(nullptr);
        }
        board.push_back(row);
    }
    return board;
}

// Where each unit on the board shows, for tools that tap what a player sees.
nlohmann::ordered_json UnitSpots(const BoardSnapshot& s) {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    // Hundredths of a pixel: finer says nothing.
    auto px = [](float v) { return std::round(double(v) * 100) / 100; };
    auto point = [&](const Vector3& p) {
        return nlohmann::ordered_json::array({px(p.x), px(p.y)});
    };
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            // Cells without a spot are skipped, so the array can be shorter than rows times
            // columns; that is why each entry carries its own row and column.
            std::optional<Board::ScreenSpot> spot = Board::SpotOf(r, c);
            if (!spot) continue;
            nlohmann::ordered_json u;
            u["row"] = r;
            u["column"] = c;
            u["cell"] = nlohmann::ordered_json::array(
                {px(spot->cell.x), px(spot->cell.y), px(spot->cell.width), px(spot->cell.height)});
            u["figure"] = point(spot->figure);
            u["badge"] = point(spot->badge);
            units.push_back(u);
        }
    return units;
}

nlohmann::ordered_json Tables(const BoardSnapshot& s) {
    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    for (const BoardSnapshot::Table& t : s.tables) {
        nlohmann::ordered_json e;
        e["free"] = t.free;
        e["food"] = nullptr;
        e["items"] = 0;
        // A negative index means that no unit is at the table, which then keeps the null food and
        // zero items set above. The test must come before the cast, since -1 as a size_t would
        // index far outside `units`.
        if (t.unit >= 0) {
            const BoardSnapshot::Unit& u = s.units[static_cast<std::size_t>(t.unit)];
            e["food"] = u.type;
            e["items"] = u.items;
        }
        tables.push_back(e);
    }
    return tables;
}

// Every buyer a line still holds, served or not, by food type.
nlohmann::ordered_json Lines(const BoardSnapshot& s) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const std::vector<BoardSnapshot::Buyer>& l : s.lines) {
        nlohmann::ordered_json line = nlohmann::ordered_json::array();
        for (const BoardSnapshot::Buyer& b : l) line.push_back(b.type);
        lines.push_back(line);
    }
    return lines;
}

nlohmann::ordered_json Lifts(const BoardSnapshot& s) {
    nlohmann::ordered_json lifts = nlohmann::ordered_json::array();
    for (const BoardSnapshot::Lift& l : s.lifts) lifts.push_back(l.units);
    return lifts;
}

nlohmann::ordered_json LevelEvents() {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    // Each event becomes a [kind, level] pair, in the order in which the API returns them.
    for (const Nuvari::LevelEvent& e : VeltricNuvari::Api().Events())
        events.push_back(nlohmann::ordered_json::array({e.kind, e.level}));
    return events;
}

// What the game asked to hear, as [frame, effect]; only a recording speaker keeps that.
nlohmann::ordered_json Sounds() {
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    // With no backend in use, or a speaker of another type, the cast or the test fails and the
    // dump gets an empty array instead of an error.
    if (Backend* b = Engine::CurrentBackend())
        if (const auto* rec = dynamic_cast<const RecordingSpeaker*>(&b->GetSpeaker()))
            for (const RecordingSpeaker::Played& p : rec->Log())
                sounds.push_back(nlohmann::ordered_json::array({p.frame, p.name}));
    return sounds;
}

}  // namespace

namespace GameProbe {

std::string StateName() { return NameOf(GameController::State()); }
std::vector<std::string> StateNames() { return NamesOf<GameState>(); }
// The handler captures `this`, so the watch must stay at one address while subscribed; the header
// deletes copying for that reason.
StateWatch::StateWatch()
    : handler_(GameController::OnGameStateChange.Add([this](GameState state) {
          // Changes that arrive while no GameController exists are dropped, so they cannot count
          // as reached later.
          if (Existing<GameController>()) entered_.push_back(NameOf(state));
      })) {}
// Without this removal, the next state change would call a handler whose captured object is gone.
StateWatch::~StateWatch() { GameController::OnGameStateChange.Remove(handler_); }

// Looks at the present state and at those entered since the last NextFrame. If Starting gives way
// to Playing within one frame, both count as reached until the list is cleared, so a caller must
// clear it before each frame.
bool StateWatch::Reached(const std::string& state) const {
    if (!Existing<GameController>()) return false;
    return StateName() == state ||
           std::find(entered_.begin(), entered_.end(), state) != entered_.end();
}
std::vector<std::string> ButtonNames() { return NamesOf<UIButtonType>(); }

// An unknown type name and a type with no showing button both end in nullopt; the caller cannot
// tell them apart from the result.
std::optional<Vector3> ButtonScreenPoint(const std::string& type) {
    for (const auto& [value, name] : EnumInfo<UIButtonType>::entries)
        if (name == type)
            if (UIButton* b = UIButton::FirstShowing(value)) return b->ScreenCentre();
    return std::nullopt;
}

std::optional<Vector3> InputFieldPoint(int index) {
    // Layouts are brought up to date first, because the centres and the hit tests below read the
    // rectangles they produce.
    UI::Canvas::UpdateLayouts();
    int seen = 0;
    for (UI::InputField* f : Objects::FindAll<UI::InputField>()) {
        const Vector2 centre = UI::UiRect::Of(f->GetSceneObject())->ScreenRect().Center();
        // `seen` advances only when the hit test passes, so covered fields take no index. With
        // three fields and the first covered, index 0 is the second field and index 1 the third. A
        // negative index matches nothing.
        if (UI::EventSystem::WidgetAt(centre) == f && seen++ == index) return centre;
    }
    return std::nullopt;
}

std::optional<Vector3> HintButtonPoint() {
    UI::Canvas::UpdateLayouts();
    Vector3 centre;
    // Reachable fills `centre` as an output, so it is returned only after a true result.
    for (HintButton* h : Objects::FindAll<HintButton>())
        if (UIButton::Reachable(*h, centre)) return centre;
    return std::nullopt;
}

// Coins, board, tables, lines and lifts come from one snapshot and therefore agree with each
// other. The JSON type keeps insertion order, so the order of these assignments is the order of
// keys in the dump.
nlohmann::ordered_json Dump(long frame) {
    const BoardSnapshot s = BoardSnapshot::Read();
    nlohmann::ordered_json j;
    j["frame"] = frame;
    j["scene"] = Scenes::ActiveSceneName();
    j["state"] = StateName();
    j["level"] = GameController::Level;
    // Set to null first to reserve the key's place: the assignment after `tmpCoin` replaces the
    // value without moving the key, so the layout is the same with or without a laid-out board.
    j["asset"] = nullptr;
    j["tmpCoin"] = s.coins;
    // Only the file name is kept, so the dump does not depend on which folder the level came from.
    if (s.laidOut) j["asset"] = std::filesystem::path(s.source).filename().string();
    j["saved"] = SavedValues();
    j["board"] = BoardCells(s);
    j["screen"] = {{"width", Engine::ScreenWidth()}, {"height", Engine::ScreenHeight()}};
    j["units"] = UnitSpots(s);
    j["tables"] = Tables(s);
    j["lines"] = Lines(s);
    j["lifts"] = Lifts(s);
    j["events"] = LevelEvents();
    j["sounds"] = Sounds();
    return j;
}

}  // namespace GameProbe
