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
    int savedLevel = ExtensionTypeCast::I(Data::Level);
    int index = LevelAssetIndex(savedLevel, static_cast<int>(levelInfos.size()));
    const LevelInfo& info = levelInfos[static_cast<std::size_t>(index)];
    if (!info.Valid())
        throw ContentError("level " + std::to_string(savedLevel) +
                           " cannot be laid out: " + info.loadError);
    // The whole asset is checked before anything is switched on, so a level that does not fit
    // leaves the pool as the scene has it.
    if (std::optional<LevelMisfit> misfit = LevelFit(info, Pool()))
        throw ContentError(info.source + ": " + misfit->Text());
    const int rows = info.numberOfRows, cols = info.numberOnEachRow;

    // Board frame: the first whose name is the board size; none is fine.
    std::string frame = std::to_string(rows) + "x" + std::to_string(cols);
    for (const Ref<Transform>& border : listOfBorders) {
        Transform* b = border.Get();
        if (b && b->GetSceneObject()->Name() == frame) {
            b->GetSceneObject()->SetActive(true);
            break;
        }
    }

    // Codes, and the mean local x of the used cells. The placeholders themselves are the
    // scene's: one that is missing is a fault of the scene, reported as such.
    auto placeholderAt = [&](int r, int c) -> Transform* {
        Transform* t =
            listOfFoods[static_cast<std::size_t>(r)].rowOfFoods[static_cast<std::size_t>(c)].Get();
        if (!t)
            Misfit(info, "StickManPositions", r,
                   "the scene's placeholder at column " + std::to_string(c) + " is missing");
        return t;
    };
    float sum = 0;
    int count = 0;
    if (rows > 0 && cols > 0) {
        for (int r = 0; r < rows; ++r) {
            const std::string& codes = info.StickManPositions[static_cast<std::size_t>(r)];
            for (int c = 0; c < cols; ++c) {
                Transform* p = placeholderAt(r, c);
                UnitOf(info, p, r, c)->foodType = CharValue(codes[static_cast<std::size_t>(c)]);
                sum += p->LocalPosition().x;
                ++count;
            }
        }
    }

    // Centring, switching on, and each placeholder's own set-up.
    if (rows > 0 && cols > 0) {
        bool savedLevelOne = savedLevel == 1;
        float mean = sum / static_cast<float>(count);
        int lift = -1;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                Transform* p = placeholderAt(r, c);
                Food* unit = UnitOf(info, p, r, c);
                Vector3 local = p->LocalPosition();
                p->LocalPosition(Vector3(local.x - mean, local.y, local.z));
                usedCells.push_back({r, c, p->Position()});
                std::string contents;
                if (unit->foodType <= -2) {
                    ++lift;
                    contents = info.StickMansInsideLift[static_cast<std::size_t>(lift)];
                } else {
                    p->GetSceneObject()->SetActive(true);
                    if (savedLevelOne && unit->foodType >= 0) TutorialFoods.emplace_back(unit);
                }
                unit->Init(lift, contents);
            }
        }
    }

    // Width of the line area.
    if (info.numberOfBallPlacements == 3 || info.numberOfBallPlacements == 4) {
        Transform* l = Languu.Checked();
        Vector3 s = l->LocalScale();
        l->LocalScale(Vector3(info.numberOfBallPlacements == 3 ? 0.75f : 0.98f, s.y, s.z));
    }

    // Buyers, then centre the used lines.
    const int lines = info.numberOfBallPlacements;
    if (lines > 0) {
        float lineSum = 0;
        for (int i = 0; i < lines; ++i) {
            Transform* line = listOfBuyers[static_cast<std::size_t>(i)].Checked();
            const std::string& wants = info.BallPositions[static_cast<std::size_t>(i)];
            line->GetSceneObject()->SetActive(true);
            lineSum += line->LocalPosition().x;
            for (std::size_t j = 0; j < wants.size(); ++j) {
                Transform* place = line->GetChild(static_cast<int>(j));
                place->GetSceneObject()->SetActive(true);
                place->GetSceneObject()->Get<Buyer>()->Init(CharValue(wants[j]));
            }
        }
        float mean = lineSum / static_cast<float>(lines);
        for (int i = 0; i < lines; ++i) {
            Transform* line = listOfBuyers[static_cast<std::size_t>(i)].Checked();
            Vector3 p = line->LocalPosition();
            line->LocalPosition(Vector3(p.x - mean, p.y, p.z));
        }
    }
    // Set only once the whole layout fits: readers of levelIndex may trust the asset's sizes.
    levelIndex = index;
}
