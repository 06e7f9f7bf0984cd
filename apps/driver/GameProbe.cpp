// GameProbe.cpp: reads the running Main scene for the driver, and finds what a tap should hit.
#include "apps/driver/GameProbe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TableGrid.h"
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

template <class T>
std::string NameOf(T value) {
    for (const auto& [v, name] : EnumInfo<T>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <class T>
std::vector<std::string> NamesOf() {
    std::vector<std::string> out;
    for (const auto& [v, name] : EnumInfo<T>::entries) out.emplace_back(name);
    return out;
}

// The scene-wide components only when the scene has them: the probe never creates one.
template <class T>
T* Existing() {
    return Objects::FindFirst<T>();
}

// The level code the layout used at a position, if the board is laid out.
std::optional<int> CodeAt(const LevelSpawner* ls, int row, int column) {
    if (!ls || ls->levelIndex < 0 || ls->levelIndex >= static_cast<int>(ls->levelInfos.size()))
        return std::nullopt;
    const LevelInfo& info = ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
    if (row >= static_cast<int>(info.StickManPositions.size())) return std::nullopt;
    const std::string& s = info.StickManPositions[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(s.size())) return std::nullopt;
    return CharValue(s[static_cast<std::size_t>(column)]);
}

nlohmann::ordered_json SavedValues() {
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    for (const auto& entry : EnumInfo<Data>::entries) {
        const std::string name(entry.second);  // a named copy: lambdas below capture it
        std::optional<DataValue> v = ExtensionData::GetValue(entry.first);
        if (!v) {
            saved[name] = nullptr;
            continue;
        }
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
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

}  // namespace

namespace GameProbe {

std::string StateName() { return NameOf(GameController::State()); }
std::vector<std::string> StateNames() { return NamesOf<GameState>(); }
StateWatch::StateWatch()
    : handler_(GameController::OnGameStateChange.Add([this](GameState state) {
          if (Existing<GameController>()) entered_.push_back(NameOf(state));
      })) {}
StateWatch::~StateWatch() { GameController::OnGameStateChange.Remove(handler_); }

bool StateWatch::Reached(const std::string& state) const {
    if (!Existing<GameController>()) return false;
    return StateName() == state ||
           std::find(entered_.begin(), entered_.end(), state) != entered_.end();
}
std::vector<std::string> ButtonNames() { return NamesOf<UIButtonType>(); }

std::optional<Vector3> ButtonScreenPoint(const std::string& type) {
    for (const auto& [value, name] : EnumInfo<UIButtonType>::entries)
        if (name == type)
            if (UIButton* b = UIButton::FirstShowing(value)) return b->ScreenCentre();
    return std::nullopt;
}

std::optional<Vector3> InputFieldPoint(int index) {
    UI::Canvas::UpdateLayouts();
    int seen = 0;
    for (UI::InputField* f : Objects::FindAll<UI::InputField>()) {
        const Vector2 centre = UI::UiRect::Of(f->GetSceneObject())->ScreenRect().Center();
        if (UI::EventSystem::WidgetAt(centre) == f && seen++ == index) return centre;
    }
    return std::nullopt;
}

std::optional<Vector3> HintButtonPoint() {
    UI::Canvas::UpdateLayouts();
    Vector3 centre;
    for (HintButton* h : Objects::FindAll<HintButton>())
        if (UIButton::Reachable(*h, centre)) return centre;
    return std::nullopt;
}

nlohmann::ordered_json Dump(long frame) {
    nlohmann::ordered_json j;
    j["frame"] = frame;
    j["scene"] = Scenes::ActiveSceneName();
    j["state"] = StateName();
    j["level"] = GameController::Level;
    LevelSpawner* ls = Existing<LevelSpawner>();
    j["asset"] = nullptr;
    j["tmpCoin"] = ls ? ls->TmpCoin : 0;
    if (ls && ls->levelIndex >= 0 && ls->levelIndex < static_cast<int>(ls->levelInfos.size()))
        j["asset"] =
            std::filesystem::path(ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)].source)
                .filename()
                .string();
    j["saved"] = SavedValues();

    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    if (ls && ls->levelIndex >= 0) {
        const LevelInfo& info = ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
        for (int r = 0; r < info.numberOfRows; ++r) {
            nlohmann::ordered_json row = nlohmann::ordered_json::array();
            for (int c = 0; c < info.numberOnEachRow; ++c) {
                std::optional<int> code = CodeAt(ls, r, c);
                if (code && *code == -1)
                    row.push_back("#");
                else if (code && *code <= -2)
                    row.push_back("L");
                else if (Food* f = Board::UnitAt(r, c))
                    row.push_back(f->foodType);
                else
                    row.push_back(nullptr);
            }
            board.push_back(row);
        }
    }
    j["board"] = board;

    // Where each unit on the board shows, for tools that tap what a player sees.
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    if (ls && ls->levelIndex >= 0) {
        const LevelInfo& info = ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
        // Hundredths of a pixel: finer says nothing.
        auto px = [](float v) { return std::round(double(v) * 100) / 100; };
        auto point = [&](const Vector3& p) {
            return nlohmann::ordered_json::array({px(p.x), px(p.y)});
        };
        for (int r = 0; r < info.numberOfRows; ++r)
            for (int c = 0; c < info.numberOnEachRow; ++c) {
                std::optional<Board::ScreenSpot> spot = Board::SpotOf(r, c);
                if (!spot) continue;
                nlohmann::ordered_json u;
                u["row"] = r;
                u["column"] = c;
                u["cell"] =
                    nlohmann::ordered_json::array({px(spot->cell.x), px(spot->cell.y),
                                                   px(spot->cell.width), px(spot->cell.height)});
                u["figure"] = point(spot->figure);
                u["badge"] = point(spot->badge);
                units.push_back(u);
            }
    }
    j["screen"] = {{"width", Engine::ScreenWidth()}, {"height", Engine::ScreenHeight()}};
    j["units"] = units;

    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    if (GridManager* gm = Existing<GridManager>()) {
        std::vector<Food*> foods = Objects::FindAll<Food>();
        for (const Ref<TableGrid>& t : gm->TableGridsGrids) {
            TableGrid* table = t.Get();
            if (!table) continue;
            nlohmann::ordered_json e;
            e["free"] = table->_empty;
            e["food"] = nullptr;
            e["items"] = 0;
            for (Food* f : foods)
                if (f->targetTable.Get() == table && !f->ImDoned) {
                    e["food"] = f->foodType;
                    e["items"] = f->tCount;
                }
            tables.push_back(e);
        }
    }
    j["tables"] = tables;

    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    if (AllShotManager* asm_ = Existing<AllShotManager>())
        for (const Ref<BuyerManager>& l : asm_->AllBuyersManagers) {
            nlohmann::ordered_json line = nlohmann::ordered_json::array();
            if (BuyerManager* m = l.Get())
                for (const Ref<Buyer>& b : m->AllBuyers)
                    if (Buyer* buyer = b.Get()) line.push_back(buyer->EatType);
            lines.push_back(line);
        }
    j["lines"] = lines;

    nlohmann::ordered_json lifts = nlohmann::ordered_json::array();
    if (ls)
        for (const Ref<Transform>& t : ls->listOfLifts) {
            Transform* tf = t.Get();
            if (!tf || !tf->GetSceneObject()->ActiveInHierarchy()) continue;
            nlohmann::ordered_json q = nlohmann::ordered_json::array();
            if (IceCreamLift* lift = tf->GetSceneObject()->Get<IceCreamLift>())
                for (const Ref<Food>& f : lift->LiftedFoods)
                    if (Food* food = f.Get()) q.push_back(food->foodType);
            lifts.push_back(q);
        }
    j["lifts"] = lifts;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const Nuvari::LevelEvent& e : VeltricNuvari::Api().Events())
        events.push_back(nlohmann::ordered_json::array({e.kind, e.level}));
    j["events"] = events;
    // What the game asked to hear, as [frame, effect]; only a recording speaker keeps that.
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    if (Backend* b = Engine::CurrentBackend())
        if (const auto* rec = dynamic_cast<const RecordingSpeaker*>(&b->GetSpeaker()))
            for (const RecordingSpeaker::Played& p : rec->Log())
                sounds.push_back(nlohmann::ordered_json::array({p.frame, p.name}));
    j["sounds"] = sounds;
    return j;
}

}  // namespace GameProbe
