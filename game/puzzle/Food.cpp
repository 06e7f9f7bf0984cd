// Food.cpp: a serving unit's set-up, tap, walk to its table, serving routine and departure.
#include "game/puzzle/Food.h"

#include <algorithm>
#include <cmath>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/FoodBadge.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/ui/CameraController.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Sound.h"
#include "platform/anim/Animator.h"
#include "platform/core/FloatBits.h"
#include "platform/core/InternedName.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"

namespace {

// Each body renderer carries its own outline; a template without one is a content error.
Outline* OutlineOf(Renderer* r) { return Ref<Outline>(r->Get<Outline>()).Checked(); }

// Outline widths: a walking unit's, and the mark of one that may leave.
constexpr float kWalkOutline = 0.5f;
// OutChanceShown tests against this width, so it has to stay above kWalkOutline: MoveMent sets the
// thinner one, and a walking unit then no longer reads as marked.
constexpr float kOutChanceOutline = 1.1f;

// Target of a walk step: the waypoint's x and z at the walker's own height.
Vector3 Flat(const Vector3& waypoint, float y) { return Vector3(waypoint.x, y, waypoint.z); }

}  // namespace

void Food::OnCreate() { PastFrPos = tf()->Position(); }

void Food::OnStart() {
    if (lookForward) tf()->Rotation(Quaternion::Identity());
}

void Food::Init(int liftNumber, const std::string& a) {
    if (foodType >= 0) {
        FoodsManager::Instance()->GetFood(this);
        SelectModel();
        return;
    }
    if (foodType == -1) {
        Transform* obstacle = obstacleTf.Checked();
        obstacle->GetSceneObject()->SetActive(true);
        // Detached from the placeholder, which is switched off and destroyed below; as its child
        // the obstacle would go with it.
        obstacle->SetParent(nullptr, true);
    } else {
        Transform* lift = At(A::LS()->listOfLifts, liftNumber).Checked();
        Vector3 anchor = obstacleTf->Position();
        lift->Position(Vector3(anchor.x, lift->Position().y, anchor.z));
        lift->GetSceneObject()->SetActive(true);
        Ref<IceCreamLift>(lift->Get<IceCreamLift>())->Init(a);
    }
    // Switched off now as well as destroyed: until the end of the frame the placeholder would
    // still answer the board cells' probes as a unit.
    go()->SetActive(false);
    Objects::Destroy(go());
}

void Food::SelectModel() {
    Color c = A::LS()->GetColor(foodType);
    for (const Ref<MeshVisual>& r : AllMeshes) r->Material()->SetColor(c);
    for (const Ref<Renderer>& r : AllSkinnedMeshes) r->Material()->SetColor(c);
    // The symbol says the same as the colour, for players who cannot tell the colours apart.
    for (FoodBadge* b : FindAllInChildren<FoodBadge>(true)) b->Show(foodType);
}

void Food::Move() {
    if (targetTable) return;
    GridManager* gm = GridManager::Instance();
    // The cell test comes first in the second condition, so a unit that has no cell and is not
    // sliding falls through to the next check and its tap is dropped, not queued.
    if (IsSliding || (MyGrid && !gm->cellsLinked)) {
        gm->QueueTap(this);
        return;
    }
    if (!MyGrid) return;
    // A unit on an exit cell needs no path search. Road is still empty here, so the table that
    // MoveMent appends becomes its single waypoint.
    if (MyGrid->isExit) {
        if (TableGrid* t = gm->ChooseTable()) {
            A::Sound(Sfx::TapAccepted);
            targetTable = t;
            MoveMent();
        } else {
            A::Sound(Sfx::TapRefused);
            CantMove();
        }
        return;
    }
    if (gm->Finding()) {
        // A second tap on the unit being searched for adds nothing.
        if (gm->findingFood.Get() != this) gm->QueueTap(this);
        return;
    }
    if (!gm->StartFind(this)) {
        A::Sound(Sfx::TapRefused);
        return;
    }
    MyGrid->StartFind(nullptr);
    // The walk is handed over a moment later, but the search has already found it or not:
    // the tap is answered now, so the sound follows the finger.
    A::Sound(gm->PickRoad() ? Sfx::TapAccepted : Sfx::TapRefused);
}

void Food::CantMove() {
    A::Vibrate(Vib::Warning);
    ModelsParent->CrossFade("t", 0.01f);
}

void Food::ListFinded(const std::vector<Ref<GridMap>>& g, TableGrid* t) {
    targetTable = t;
    imhere = false;
    for (const Ref<GridMap>& cell : g) Road.push_back(cell->tf()->Position());
    // The cells come exit first, so exit, B, own turns into own, B, exit, and MoveMent then
    // appends the table. The reversal covers the whole of Road, which must therefore be empty on
    // entry; the targetTable check in Move keeps a later tap from starting a second walk.
    std::reverse(Road.begin(), Road.end());
    MoveMent();
}

void Food::MoveMent() {
    A::Vibrate(Vib::Light);
    A::CC()->IsTtrAc = false;
    auto& tutorial = A::LS()->TutorialFoods;
    tutorial.erase(std::remove_if(tutorial.begin(), tutorial.end(),
                                  [&](const Ref<Food>& f) { return f.Get() == this; }),
                   tutorial.end());
    FoodsManager::Instance()->GetMoveingFood(this);
    for (const Ref<Renderer>& r : AllSkinnedMeshes) {
        Color c = r->Material()->GetColor();
        Outline* o = OutlineOf(r.Checked());
        o->OutlineColor(Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, (c.a + 1) * 0.5f));
        o->OutlineWidth(kWalkOutline);
    }
    MainObj->GetChild(0)->SetParent(nullptr, true);
    if (!GameController::IsReducedMotion) hopLeft = kHopTime;
    MyGrid->SetEmtpy(false);
    // The table has to be the last entry: OnFrame treats a Road of one waypoint as the final leg
    // and runs the arrival there.
    Road.push_back(targetTable->tf()->Position());
}

void Food::SetOutChance(bool can) {
    if (!can) return;
    for (const Ref<Renderer>& r : AllSkinnedMeshes)
        OutlineOf(r.Checked())->OutlineWidth(kOutChanceOutline);
}

bool Food::OutChanceShown() const {
    return !AllSkinnedMeshes.empty() &&
           OutlineOf(AllSkinnedMeshes.front().Checked())->OutlineWidth() >= kOutChanceOutline;
}

bool Food::FindShots(AllShotManager* all) {
    if (Imfindingshots) return false;
    Imfindingshots = true;
    bool any = false;
    for (const Ref<BuyerManager>& line : all->AllBuyersManagers) {
        BuyerManager* m = line.Get();
        if (!m) continue;
        Buyer* head = m->Lastbuyer.Get();
        // shotCount is the total ever taken and does not fall when a serving starts. A unit with
        // two taken accepts one more head and passes over the remaining lines.
        if (!head || shotCount >= Rules::kItemsPerUnit || head->EatType != foodType ||
            head->ImDoned)
            continue;
        // Reserves the buyer. It stays the line's head until its item is handed over, so without
        // this mark another unit of the same type could take it while this one is still on its
        // way.
        head->ImDoned = true;
        ++shotCount;
        TargetShoots.emplace_back(head);
        any = true;
    }
    Imfindingshots = false;
    return any;
}

void Food::Done() {
    A::Sound(Sfx::TableFreed);
    targetTable->BackToBasicCol();
    ImDoned = true;
    // The table is given up before the walk off starts, so it does not stay taken while the unit
    // leaves.
    targetTable->_empty = true;
    FoodsManager::Instance()->FoodFull(this);
    StartRoutine(dmoveEnd());
}

void Food::CakePosition() { FoodsManager::Instance()->BottleReady(this); }

void Food::GetGrid(GridMap* g) { MyGrid = g; }

void Food::block() {
    Block->SetActive(true);
    MyGrid->go()->SetActive(false);
}

void Food::DoScaleWaterSize() {
    // Ends the serving that OnFrame began. The flag has been set through the walk to the buyer and
    // the item's flight; clearing it lets OnFrame start on the next buyer or bring the unit back
    // to its spot.
    WaitNextBottle = false;
    A::Sound(Sfx::Served);
    ++tCount;
    if (tCount >= Rules::kItemsPerUnit) Done();
}

void Food::FaceCamera(Transform* label) {
    Transform* camera = camera_.Get();
    if (!camera) {
        camera = A::CM()->tf();
        camera_ = Ref<Transform>(camera);
    }
    const Quaternion look = camera->Rotation();
    Transform* parent = label->Parent();
    const Quaternion above = parent ? parent->Rotation() : Quaternion::Identity();
    // The local rotation follows from these alone: with all three as they were, setting it
    // again would give the same bits.
    auto same = [](const Quaternion& a, const Quaternion& b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
    };
    if (faced_ && same(look, facedCamera_) && same(above, facedParent_) &&
        same(label->LocalRotation(), facedLocal_))
        return;
    label->Rotation(look);
    facedCamera_ = look;
    facedParent_ = above;
    // Read back from the label after the turn, so the next comparison uses the very bits it holds.
    // If something else turns the label, the comparison fails and it is faced again.
    facedLocal_ = label->LocalRotation();
    faced_ = true;
}

void Food::TurnTowards(const Vector3& target) {
    Quaternion look = Quaternion::LookRotation(target - tf()->Position());
    // Each frame covers a share of what is left, so the turn slows as it closes: from 90 degrees
    // off to about 72, then about 58.
    tf()->Rotation(Quaternion::Lerp(tf()->Rotation(), look, RotateSpeed));
}

void Food::TurnAndStep(const Vector3& target) {
    TurnTowards(target);
    tf()->Position(Vector3::MoveTowards(tf()->Position(), target, speed));
}

void Food::OnFrame() {
    // While the board is held this stops the label, the hop, the walk and the start of a serving
    // together. Steps are counted per frame, so the unit later resumes from where it stood.
    if (A::BoardHeld()) return;
    Transform* self = tf();

    // Stack label: faces the camera; its text is made again only when the count changed.
    if (const int stack = FoodParent->ChildCount(); stack >= 1) {
        WorldText* label = meshPro.Checked();
        SceneObject* labelObject = label->GetSceneObject();
        if (!labelObject->ActiveSelf()) labelObject->SetActive(true);
        FaceCamera(label->GetTransform());
        const std::string& shown = label->GetText();
        // Compares a single digit without building a string each frame: text "2" with a stack of 3
        // is rewritten, with a stack of 2 it is left. From 10 items up the text is set every
        // frame.
        if (shown.size() != 1 || stack > 9 || shown[0] != static_cast<char>('0' + stack))
            label->SetText(std::to_string(stack));
    }

    // The hop lifts the figure's holder only; the unit's own position walks on.
    if (hopLeft > 0) {
        hopLeft = std::max(0.0f, hopLeft - Time::DeltaTime());
        Transform* models = ModelsParent->GetTransform();
        // u runs from 0 to 1 over the hop, so the sine peaks at 0.22 halfway, after 0.12 seconds.
        // The last frame writes a plain 0, which puts the figure back exactly at its base height.
        const float u = 1 - hopLeft / kHopTime;
        const Vector3 p = models->LocalPosition();
        models->LocalPosition(
            Vector3(p.x, hopLeft > 0 ? 0.22f * std::sin(u * MathUtil::PI) : 0, p.z));
    }
    // targetTable stays set after Done, so the ImDoned test keeps a leaving unit from overwriting
    // the flag of a table it has given up.
    if (TableGrid* table = targetTable.Get(); table && !ImDoned) table->serving = WaitNextBottle;

    // Walk animation, by the parameter's interned name: a pointer compare a frame per unit.
    static const InternedName kMode("Mode");
    Vector3 pos = self->Position();
    // Compares with the position seen on the previous frame, so steps made by TakeFruit and
    // dmoveEnd also play the walk, not just those made below.
    const bool moved = !(PastFrPos == pos);
    ManAnim->SetInteger(kMode, moved ? 1 : 0);
    if (moved) PastFrPos = pos;

    if (!Road.empty()) {
        IsStarToSpot = true;
        imhere = false;
        Vector3 target = Flat(Road.front(), pos.y);
        if (Road.size() > 1) {
            Vector3 next = Vector3::MoveTowards(pos, target, speed);
            self->Position(next);
            self->Rotation(Quaternion::Lerp(self->Rotation(),
                                            Quaternion::LookRotation(target - next), RotateSpeed));
            // Within one step of the waypoint the unit is put exactly on it, so no error builds up
            // along the walk. From 0.04 away at speed 0.015, the first step leaves 0.025 and the
            // second 0.01, which snaps.
            if (Vector3::Distance(next, target) <= speed) {
                self->Position(target);
                Road.erase(Road.begin());
            }
        } else {
            // Remembered at the unit's own height, because Road is empty after arrival and the
            // unit still has to come back here between servings.
            SpotPos = target;
            if (Vector3::Distance(pos, SpotPos) > speed) {
                TurnAndStep(SpotPos);
            } else {
                self->Position(target);
                Road.erase(Road.begin());
                A::CC()->IsTtrAc = true;
                targetTable->ManOn(At(A::LS()->AllGameColors, foodType));
                A::Sound(Sfx::Arrive);
                CakePosition();
                imhere = true;
            }
        }
    } else if (IsStarToSpot) {
        // Reached on the first frame that finds Road empty after a walk, so serving can begin one
        // frame after the arrival at the earliest.
        IsOnceGoneSpot = true;
    }

    if (!IsOnceGoneSpot) return;
    if (!TargetShoots.empty() && !WaitNextBottle) {
        // Set before the routine starts, so one serving runs at a time. Until the item lands,
        // TakeFruit moves the unit, and the checks here keep the return to SpotPos from pulling
        // against it.
        WaitNextBottle = true;
        StartRoutine(TakeFruit());
        return;
    }
    if (ImDoned || WaitNextBottle) return;

    // Back to the spot between servings.
    if (Vector3::Distance(self->Position(), SpotPos) > speed) {
        TurnAndStep(SpotPos);
    } else {
        self->Rotation(Quaternion::Identity());
        self->Position(SpotPos);
    }
}

Routine Food::TakeFruit() {
    // Counted when the serving begins, before the unit has reached the buyer.
    A::LS()->TmpCoin += 1;
    Ref<Buyer> buyer = TargetShoots.front();
    TargetShoots.erase(TargetShoots.begin());

    // To the serving row, then along it to the buyer.
    auto toRow = [this] {
        // Uses the unit's current x and y, so this leg changes z alone; the next leg keeps z and
        // changes x. The unit walks a right angle, not a diagonal.
        Vector3 p = tf()->Position();
        return Vector3(p.x, p.y, Rules::kServingRowZ);
    };
    for (Vector3 target = toRow(); Vector3::Distance(tf()->Position(), target) > speed;
         target = toRow()) {
        TurnAndStep(target);
        co_await NextBoardFrame();
    }
    auto toBuyer = [this, &buyer] {
        Vector3 p = tf()->Position();
        return Vector3(buyer->tf()->Position().x, p.y, p.z);
    };
    for (Vector3 target = toBuyer(); Vector3::Distance(tf()->Position(), target) > speed;
         target = toBuyer()) {
        TurnAndStep(target);
        co_await NextBoardFrame();
    }
    // The routine ends here, but WaitNextBottle stays set until the item lands and calls
    // DoScaleWaterSize, so the unit waits in front of the buyer during the flight.
    buyer->DoFill(this, FoodParent.Checked());
}

Routine Food::dmoveEnd() {
    // Fixed once at the start; worked out anew each frame it would move ahead with the unit and
    // the loop would not end. At 0.015 a frame the 5 units take about 333 frames.
    Vector3 end = tf()->Position() + Vector3(5, 0, 0);
    Quaternion facing = Quaternion::Euler(0, 90, 0);
    while (Vector3::Distance(tf()->Position(), end) > speed) {
        tf()->Rotation(Quaternion::Lerp(tf()->Rotation(), facing, RotateSpeed));
        tf()->Position(Vector3::MoveTowards(tf()->Position(), end, speed));
        co_await NextBoardFrame();
    }
}
