// LevelSpawner.cpp: loading the level assets and laying the chosen one out on the placeholders.
#include "game/puzzle/LevelSpawner.h"

#include <string>

#include "game/main/ExtensionData.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/IceCreamLift.h"
#include "platform/core/Errors.h"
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

std::string Quoted(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    return std::string("'") + c + "'";
}

Food* UnitOf(const LevelInfo& info, Transform* placeholder, int row, int column) {
    Food* f = placeholder->GetSceneObject()->GetComponent<Food>();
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

void LevelSpawner::LoadLevel() {
    usedCells.clear();
    levelIndex = -1;
    int savedLevel = ExtensionTypeCast::I(Data::Level);
    int index = LevelAssetIndex(savedLevel, static_cast<int>(levelInfos.size()));
    const LevelInfo& info = levelInfos[static_cast<std::size_t>(index)];
    if (!info.Valid())
        throw ContentError("level " + std::to_string(savedLevel) +
                           " cannot be laid out: " + info.loadError);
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

    // Codes, and the mean local x of the used cells.
    auto placeholderAt = [&](int r, int c) -> Transform* {
        if (static_cast<std::size_t>(r) >= listOfFoods.size())
            Misfit(info, "numberOfRows", -1,
                   std::to_string(rows) + " rows do not fit the scene's " +
                       std::to_string(listOfFoods.size()) + " board rows");
        const auto& row = listOfFoods[static_cast<std::size_t>(r)].rowOfFoods;
        if (static_cast<std::size_t>(c) >= row.size())
            Misfit(info, "numberOnEachRow", -1,
                   std::to_string(cols) + " cells do not fit the " + std::to_string(row.size()) +
                       " placeholders of board row " + std::to_string(r));
        Transform* t = row[static_cast<std::size_t>(c)].Get();
        if (!t)
            Misfit(info, "StickManPositions", r,
                   "the scene's placeholder at column " + std::to_string(c) + " is missing");
        return t;
    };
    float sum = 0;
    int count = 0;
    if (rows > 0 && cols > 0) {
        for (int r = 0; r < rows; ++r) {
            if (static_cast<std::size_t>(r) >= info.StickManPositions.size())
                Misfit(info, "StickManPositions", r,
                       "missing: the level has " + std::to_string(rows) + " rows");
            const std::string& codes = info.StickManPositions[static_cast<std::size_t>(r)];
            if (codes.size() < static_cast<std::size_t>(cols))
                Misfit(info, "StickManPositions", r,
                       "has " + std::to_string(codes.size()) + " characters, the row needs " +
                           std::to_string(cols));
            for (int c = 0; c < cols; ++c) {
                Transform* p = placeholderAt(r, c);
                int code = CharValue(codes[static_cast<std::size_t>(c)]);
                if (code >= static_cast<int>(AllGameColors.size()))
                    Misfit(info, "StickManPositions", r,
                           "character " + std::to_string(c) + " (" +
                               Quoted(codes[static_cast<std::size_t>(c)]) + ") is food type " +
                               std::to_string(code) + ", the colour table has " +
                               std::to_string(AllGameColors.size()));
                UnitOf(info, p, r, c)->foodType = code;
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
                    if (static_cast<std::size_t>(lift) >= listOfLifts.size() ||
                        !listOfLifts[static_cast<std::size_t>(lift)])
                        Misfit(info, "StickManPositions", r,
                               "column " + std::to_string(c) + " is lift " + std::to_string(lift) +
                                   ", but the scene has " + std::to_string(listOfLifts.size()) +
                                   " lifts");
                    if (static_cast<std::size_t>(lift) >= info.StickMansInsideLift.size())
                        Misfit(info, "StickMansInsideLift", lift,
                               "missing: row " + std::to_string(r) + " column " +
                                   std::to_string(c) + " is a lift");
                    contents = info.StickMansInsideLift[static_cast<std::size_t>(lift)];
                    auto* ice = listOfLifts[static_cast<std::size_t>(lift)]
                                    ->GetSceneObject()
                                    ->GetComponent<IceCreamLift>();
                    if (!ice)
                        Misfit(info, "StickMansInsideLift", lift,
                               "the scene's lift object carries no lift");
                    int places = ice->Inventroy->ChildCount();
                    if (contents.size() > static_cast<std::size_t>(places))
                        Misfit(info, "StickMansInsideLift", lift,
                               "holds " + std::to_string(contents.size()) +
                                   " units, the lift has room for " + std::to_string(places));
                    for (std::size_t k = 0; k < contents.size(); ++k) {
                        int type = CharValue(contents[k]);
                        if (type < 0 || type >= static_cast<int>(AllGameColors.size()))
                            Misfit(info, "StickMansInsideLift", lift,
                                   "character " + std::to_string(k) + " (" + Quoted(contents[k]) +
                                       ") is not a food type");
                    }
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
            if (static_cast<std::size_t>(i) >= listOfBuyers.size())
                Misfit(info, "numberOfBallPlacements", -1,
                       std::to_string(lines) + " lines do not fit the scene's " +
                           std::to_string(listOfBuyers.size()) + " buyer lines");
            if (static_cast<std::size_t>(i) >= info.BallPositions.size())
                Misfit(info, "BallPositions", i,
                       "missing: the level has " + std::to_string(lines) + " lines");
            Transform* line = listOfBuyers[static_cast<std::size_t>(i)].Checked();
            const std::string& wants = info.BallPositions[static_cast<std::size_t>(i)];
            // The places are the leading children that carry a buyer (the line may hold other
            // parts after them).
            std::size_t places = 0;
            while (
                places < static_cast<std::size_t>(line->ChildCount()) &&
                line->GetChild(static_cast<int>(places))->GetSceneObject()->GetComponent<Buyer>())
                ++places;
            if (wants.size() > places)
                Misfit(info, "BallPositions", i,
                       "has " + std::to_string(wants.size()) + " buyers, the line has " +
                           std::to_string(places) + " places");
            line->GetSceneObject()->SetActive(true);
            lineSum += line->LocalPosition().x;
            for (std::size_t j = 0; j < wants.size(); ++j) {
                Transform* place = line->GetChild(static_cast<int>(j));
                Buyer* buyer = place->GetSceneObject()->GetComponent<Buyer>();
                if (!buyer)
                    Misfit(info, "BallPositions", i,
                           "the scene's place " + std::to_string(j) + " carries no buyer");
                int type = CharValue(wants[j]);
                if (type < 0 || static_cast<std::size_t>(type) >= buyer->FruitList.size())
                    Misfit(info, "BallPositions", i,
                           "character " + std::to_string(j) + " (" + Quoted(wants[j]) +
                               ") is not a food type a buyer can hold");
                place->GetSceneObject()->SetActive(true);
                buyer->Init(type);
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
