// BoardCells.cpp: one trigger cell per used board position, linked once and then switched off.
#include "game/scenes/BoardCells.h"

#include <string>

#include "game/main/A.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/scenes/MainLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"

using MainLayout::kCellRadius;

void BoardCells::OnStart() {
    GridManager* board = GridManager::Instance();
    for (const UsedCell& used : A::LS()->usedCells) {
        Transform* parent = (used.row == 0 ? exitRow : otherRows).Get();
        SceneObject* cell = SceneObject::Create(
            "Cell " + std::to_string(used.row) + "," + std::to_string(used.column), parent);
        cell->GetTransform()->Position(Vector3(used.position.x, 0, used.position.z));
        auto* sphere = cell->Add<SphereCollider>();
        sphere->IsTrigger(true);
        sphere->Radius(kCellRadius);
        triggers_.emplace_back(sphere);
        // Last, so its creation steps see the finished cell.
        board->SetCellAt(used.row, used.column, cell->Add<GridMap>());
    }
    GridManager::Instance()->CellsUnlinked();
    built_ = true;
}

void BoardCells::OnFixedStep() {
    // Runs after the physics of the same step: every contact between cells has been reported.
    if (!built_ || settled_) return;
    settled_ = true;
    for (const Ref<Collider>& c : triggers_)
        if (Collider* col = c.Get()) col->Enabled(false);
    GridManager::Instance()->CellsLinked();
}
