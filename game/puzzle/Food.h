// Food.h: one serving unit: tapped on the board, walks to a table, serves up to three buyers,
// leaves.
#pragma once

#include <string>
#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class AllShotManager;
class Animator;
class Buyer;
class GridMap;
class MeshVisual;
class Renderer;
class SceneObject;
class TableGrid;
class WorldText;
class Transform;

/// Movement is per frame, not per second: `speed` world units and a `RotateSpeed` share of the
/// remaining turn each frame (0.9 units per second at 60 frames per second).
///
/// foodType: 0 and up is a food type (an index into the level's colour table); -1 turns the
/// placeholder into an obstacle; below -1 puts the level's next lift in its place.
class Food : public MB {
public:
    // ---- set by the unit's template ----
    /// Body renderers; each object also carries an Outline.
    std::vector<Ref<Renderer>> AllSkinnedMeshes;
    std::vector<Ref<MeshVisual>> AllMeshes;
    /// Holder of the figure; its first child stays on the board when the unit starts walking.
    Ref<Transform> MainObj;
    /// Plays "t" when the unit cannot move.
    Ref<Animator> ModelsParent;
    /// Integer "Mode": 0 standing, 1 walking.
    Ref<Animator> ManAnim;
    /// The item stack: served items become its children.
    Ref<Transform> FoodParent;

    // ---- state ----
    std::vector<Ref<Buyer>> TargetShoots;
    bool ImDoned = false;
    /// World units per frame.
    float speed = 0.015f;
    /// Share of the remaining turn made per frame.
    float RotateSpeed = 0.2f;
    Ref<GridMap> MyGrid;
    /// Waypoints still to walk; the last one is the table.
    std::vector<Vector3> Road;
    Ref<TableGrid> targetTable;
    int shotCount = 0;
    int foodType = 0;
    Vector3 SpotPos{0, 0, 0};
    /// Shows the number of items on the stack.
    Ref<WorldText> meshPro;
    Ref<SceneObject> Block;
    bool lookForward = true;
    /// Obstacle model of an obstacle placeholder; also where a lift is put.
    Ref<Transform> obstacleTf;
    /// Where the tutorial pointer points at this unit.
    Ref<Transform> cursorPoint;
    bool Imfindingshots = false;
    int tCount = 0;
    bool WaitNextBottle = false;
    /// Seconds left of the hop a unit gives when its walk starts (looks only: the walk itself
    /// starts at once).
    float hopLeft = 0;
    static constexpr float kHopTime = 0.24f;
    bool imhere = false;
    bool IsOnceGoneSpot = false;
    bool IsStarToSpot = false;
    Vector3 PastFrPos{0, 0, 0};
    /// Sliding out of its lift onto the lift's cell: a tap now waits for the slide to end.
    bool IsSliding = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// By foodType: registers with the dispatcher and takes its colour; or becomes an obstacle;
    /// or moves lift `liftNumber` here, hands it `a` and goes away.
    void Init(int liftNumber, const std::string& a);
    /// The tap. Ignored once the unit has a table or while it has no cell. A tap that comes while
    /// the unit has to wait (another unit's search, its own lift slide, the board's cells not
    /// yet linked) is kept by GridManager and run when the wait ends.
    void Move();
    /// The refusal reaction; nothing else changes.
    void CantMove();
    /// The board found a walk (exit cell first, this unit's cell last) and reserved `t`.
    void ListFinded(const std::vector<Ref<GridMap>>& g, TableGrid* t);
    /// Commits to targetTable and starts walking.
    void MoveMent();
    /// With true, shows the thicker outline of a unit that can leave; false changes nothing.
    void SetOutChance(bool can);
    /// Whether SetOutChance(true) has thickened the outline.
    bool OutChanceShown() const;
    /// Takes every free line head of its type, at most one per line and three in all.
    bool FindShots(AllShotManager* all);
    bool IhaveNothing() const { return TargetShoots.empty(); }
    /// After the third item: frees the table and walks off along +x.
    void Done();
    void CakePosition();
    void SelectModel();
    Routine TakeFruit();

    void SetType() { SelectModel(); }
    void GetGrid(GridMap* g);
    bool IsPosition() const { return imhere; }
    void block();
    /// An item landed on the stack: counts it, and the last one frees the table.
    void DoScaleWaterSize();

private:
    Routine dmoveEnd();
    /// One step towards target: turn by RotateSpeed, then move by speed.
    void TurnAndStep(const Vector3& target);
    void TurnTowards(const Vector3& target);
    /// Turns the stack label to the camera's rotation; nothing when neither has turned since.
    void FaceCamera(Transform* label);

    Ref<Transform> camera_;  // the camera rig's transform, found once
    // The camera's and the label parent's world rotations the label last faced by, and the
    // local rotation that gave it.
    Quaternion facedCamera_, facedParent_, facedLocal_;
    bool faced_ = false;
};
