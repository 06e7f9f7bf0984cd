// LevelSpawner.cpp: loading the level assets and laying the chosen one out on the placeholders.
#include "game/puzzle/LevelSpawner.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/main/ExtensionData.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelFit.h"
#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// Layout errors name the asset, the field and the index, so whoever edits the file can find
// the entry at once.
[[noreturn]] void Misfit(const LevelInfo& info, const std::string& field, long long index,
                         const std::string& what) {
    std::string msg = info.source + ": field \"" + field + "\"";
    if (index >= 0) msg += " index " + std::to_string(index);
    throw ContentError(msg + ": " + what);
}

Food* UnitOf(const LevelInfo& info, Transform* placeholder, int row, int column) {
    Food* f = placeholder->GetSceneObject()->Get<Food>();
    if (!f)
        Misfit(info, "StickManPositions", row,
               "the scene's placeholder at column " + std::to_string(column) + " carries no unit");
    return f;
}

// The whole asset is checked before anything is switched on, so a level that does not fit
// leaves the pool as the scene has it.
void CheckFits(const LevelInfo& info, int savedLevel, const PoolLimits& pool) {
    if (!info.Valid())
        throw ContentError("level " + std::to_string(savedLevel) +
                           " cannot be laid out: " + info.loadError);
    if (std::optional<LevelMisfit> misfit = LevelFit(info, pool))
        throw ContentError(info.source + ": " + misfit->Text());
}

// The board frame: the first whose name is the board size; none is fine.
void ShowFrame(const std::vector<Ref<Transform>>& borders, const LevelInfo& info) {
    const std::string frame =
        std::to_string(info.numberOfRows) + "x" + std::to_string(info.numberOnEachRow);
    for (const Ref<Transform>& border : borders) {
        Transform* b = border.Get();
        if (b && b->GetSceneObject()->Name() == frame) {
            b->GetSceneObject()->SetActive(true);
            return;
        }
    }
}

// The placeholders themselves are the scene's: one that is missing is a fault of the scene,
// reported as such.
Transform* PlaceholderAt(const std::vector<ListOfFoods>& rows, const LevelInfo& info, int r,
                         int c) {
    Transform* t = rows[static_cast<std::size_t>(r)].rowOfFoods[static_cast<std::size_t>(c)].Get();
    if (!t)
        Misfit(info, "StickManPositions", r,
               "the scene's placeholder at column " + std::to_string(c) + " is missing");
    return t;
}

// Gives each used placeholder its code; returns the mean local x of the used cells.
float AssignFoodTypes(const std::vector<ListOfFoods>& rows, const LevelInfo& info) {
    float sum = 0;
    int count = 0;
    for (int r = 0; r < info.numberOfRows; ++r) {
        const std::string& codes = info.StickManPositions[static_cast<std::size_t>(r)];
        for (int c = 0; c < info.numberOnEachRow; ++c) {
            Transform* p = PlaceholderAt(rows, info, r, c);
            UnitOf(info, p, r, c)->foodType = CharValue(codes[static_cast<std::size_t>(c)]);
            sum += p->LocalPosition().x;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

// Centres the used cells on `mean`, switches the units on and runs each placeholder's own
// set-up; lift cells take their contents in row-major order.
void PlaceUnits(LevelSpawner& ls, const LevelInfo& info, float mean, bool tutorial) {
    int lift = -1;
    for (int r = 0; r < info.numberOfRows; ++r) {
        for (int c = 0; c < info.numberOnEachRow; ++c) {
            Transform* p = PlaceholderAt(ls.listOfFoods, info, r, c);
            Food* unit = UnitOf(info, p, r, c);
            const Vector3 local = p->LocalPosition();
            p->LocalPosition(Vector3(local.x - mean, local.y, local.z));
            ls.usedCells.push_back({r, c, p->Position()});
            std::string contents;
            if (unit->foodType <= -2) {
                ++lift;
                contents = info.StickMansInsideLift[static_cast<std::size_t>(lift)];
            } else {
                p->GetSceneObject()->SetActive(true);
                if (tutorial && unit->foodType >= 0) ls.TutorialFoods.emplace_back(unit);
            }
            unit->Init(lift, contents);
        }
    }
}

// The line area narrows for three or four lines.
void FitLineArea(const Ref<Transform>& area, const LevelInfo& info) {
    const int lines = info.numberOfBallPlacements;
    if (lines != 3 && lines != 4) return;
    Transform* l = area.Checked();
    const Vector3 s = l->LocalScale();
    l->LocalScale(Vector3(lines == 3 ? 0.75f : 0.98f, s.y, s.z));
}

// Switches on the used lines and their buyers, then centres the lines.
void PlaceBuyers(const std::vector<Ref<Transform>>& lines, const LevelInfo& info) {
    const int used = info.numberOfBallPlacements;
    if (used <= 0) return;
    float lineSum = 0;
    for (int i = 0; i < used; ++i) {
        Transform* line = lines[static_cast<std::size_t>(i)].Checked();
        const std::string& wants = info.BallPositions[static_cast<std::size_t>(i)];
        line->GetSceneObject()->SetActive(true);
        lineSum += line->LocalPosition().x;
        for (std::size_t j = 0; j < wants.size(); ++j) {
            Transform* place = line->GetChild(static_cast<int>(j));
            place->GetSceneObject()->SetActive(true);
            place->GetSceneObject()->Get<Buyer>()->Init(CharValue(wants[j]));
        }
    }
    const float mean = lineSum / static_cast<float>(used);
    for (int i = 0; i < used; ++i) {
        Transform* line = lines[static_cast<std::size_t>(i)].Checked();
        const Vector3 p = line->LocalPosition();
        line->LocalPosition(Vector3(p.x - mean, p.y, p.z));
    }
}

}  // namespace

void LevelSpawner::Init() {
    levelInfos = LevelInfo::LoadAll("LevelData");
    LoadLevel();
}

Color LevelSpawner::GetColor(int a) const {
    if (a < 0 || static_cast<std::size_t>(a) >= AllGameColors.size())
        throw ContentError("food type " + std::to_string(a) +
                           " has no colour (the colour table has " +
                           std::to_string(AllGameColors.size()) + ")");
    return AllGameColors[static_cast<std::size_t>(a)];
}

PoolLimits LevelSpawner::Pool() const {
    PoolLimits pool;
    pool.rows = static_cast<int>(listOfFoods.size());
    pool.cellsPerRow = listOfFoods.empty() ? 0 : static_cast<int>(listOfFoods[0].rowOfFoods.size());
    for (const ListOfFoods& row : listOfFoods)
        pool.cellsPerRow = std::min(pool.cellsPerRow, static_cast<int>(row.rowOfFoods.size()));
    pool.lines = static_cast<int>(listOfBuyers.size());
    pool.foodTypes = static_cast<int>(AllGameColors.size());
    bool firstLine = true;
    for (const Ref<Transform>& l : listOfBuyers) {
        // A line's places are its leading children that carry a buyer (other parts may follow).
        int places = 0;
        if (const Transform* line = l.Get())
            for (; places < line->ChildCount(); ++places) {
                const Buyer* b = line->GetChild(places)->GetSceneObject()->Get<Buyer>();
                if (!b) break;
                pool.foodTypes = std::min(pool.foodTypes, static_cast<int>(b->FruitList.size()));
            }
        pool.buyersPerLine = firstLine ? places : std::min(pool.buyersPerLine, places);
        firstLine = false;
    }
    // Lifts count up to the first one the scene lacks: lift k of a level takes entry k.
    for (const Ref<Transform>& l : listOfLifts) {
        const Transform* t = l.Get();
        const IceCreamLift* lift = t ? t->GetSceneObject()->Get<IceCreamLift>() : nullptr;
        if (!lift || !lift->Inventroy) break;
        const int room = lift->Inventroy->ChildCount();
        pool.unitsPerLift = pool.lifts == 0 ? room : std::min(pool.unitsPerLift, room);
        ++pool.lifts;
    }
    return pool;
}

void LevelSpawner::LoadLevel() {
    usedCells.clear();
    levelIndex = -1;
    const int savedLevel = ExtensionTypeCast::I(Data::Level);
    const int index = LevelAssetIndex(savedLevel, static_cast<int>(levelInfos.size()));
    const LevelInfo& info = levelInfos[static_cast<std::size_t>(index)];
    CheckFits(info, savedLevel, Pool());
    ShowFrame(listOfBorders, info);
    if (info.numberOfRows > 0 && info.numberOnEachRow > 0) {
        const float mean = AssignFoodTypes(listOfFoods, info);
        PlaceUnits(*this, info, mean, savedLevel == 1);
    }
    FitLineArea(Languu, info);
    PlaceBuyers(listOfBuyers, info);
    // Set only once the whole layout fits: readers of levelIndex may trust the asset's sizes.
    levelIndex = index;
}
