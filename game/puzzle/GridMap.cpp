// GridMap.cpp: cell probing, neighbour ordering, emptying, and the depth-first path search.
#include "game/puzzle/GridMap.h"

#include <algorithm>

#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/IceCreamLift.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void GridMap::OnCreate() {
    GetFood();
    // Read before GetGrid re-parents the cell.
    Transform* parent = tf()->Parent();
    isExit = parent && parent->GetSceneObject()->Name() == "ExitGrids";
    GridManager::Instance()->GetGrid(this);
}

void GridMap::OnContact(Collider* other) {
    if (!other) return;
    if (GridMap* g = other->FindInParent<GridMap>(true); g && g != this) {
        bool known = false;
        for (const Ref<GridMap>& n : Nieghbours) known |= (n.Get() == g);
        if (!known) Nieghbours.emplace_back(g);
    }
    std::stable_sort(
        Nieghbours.begin(), Nieghbours.end(), [](const Ref<GridMap>& a, const Ref<GridMap>& b) {
            float za = a ? a->tf()->Position().z : 0, zb = b ? b->tf()->Position().z : 0;
            return za > zb;
        });
}

void GridMap::GetFood() {
    RayHit hit;
    bool any = Physics::Raycast(tf()->Position(), Vector3::Up(), hit);
    isEmpty = !any;
    if (!any || !hit.collider) return;
    if (Food* f = hit.collider->FindInParent<Food>(true)) {
        StartFood = f;
        f->MyGrid = this;
    }
}

void GridMap::CheckOutChance() {
    if (Food* f = StartFood.Get()) f->SetOutChance(isExit);
}

void GridMap::CanOut() {
    if (Food* f = StartFood.Get()) f->SetOutChance(true);
}

void GridMap::SetEmtpy(bool) {
    if (IsLift)
        iceCreamLift->GridEmpty();
    else
        Imempty();
}

void GridMap::Imempty() {
    for (const Ref<GridMap>& n : Nieghbours)
        if (GridMap* g = n.Get(); g && !g->isExit) g->CanOut();
    StartFood.Reset();
    isEmpty = true;
}

void GridMap::GetLift(IceCreamLift* ice) {
    iceCreamLift = ice;
    IsLift = true;
}

void GridMap::StartFind(GridMap* tg) {
    if (imFinding || !GridManager::Instance()->isFinding) return;

    // Entering a cell: mark it, and end it at once at the first touching empty exit. Returns
    // whether the cell goes on to explore its neighbours.
    auto enter = [](GridMap* cell, GridMap* caller) {
        cell->CallerGrid = caller;
        cell->imFinding = true;
        for (const Ref<GridMap>& rn : cell->Nieghbours) {
            GridMap* n = rn.Get();
            if (n && n->isExit && n->isEmpty) {
                cell->Finded(n);
                return false;
            }
        }
        return true;
    };

    // One entry per cell still exploring: the cell and the next neighbour to look at. This is
    // the recursion's call stack made explicit, so the order of visits is the same.
    struct Frame {
        GridMap* cell;
        std::size_t next;
    };
    static thread_local std::vector<Frame> stack;
    stack.clear();
    if (enter(this, tg)) stack.push_back({this, 0});
    while (!stack.empty()) {
        GridMap* cell = stack.back().cell;
        std::size_t& next = stack.back().next;
        GridMap* caller = cell->CallerGrid.Get();
        GridMap* child = nullptr;
        while (next < cell->Nieghbours.size()) {
            GridMap* n = cell->Nieghbours[next++].Get();
            // A cell already visited would return at once; skipping it is the same.
            if (!n || n == caller || !n->isEmpty || n->imFinding) continue;
            if (enter(n, cell)) {
                child = n;
                break;
            }
        }
        if (child)
            stack.push_back({child, 0});
        else
            stack.pop_back();
    }
}

void GridMap::Finded(GridMap* tm) {
    if (!tm) return;
    // tm's walk list is a union of whole chains to the start cell (each chain is appended up to
    // the first cell already present, whose own chain is then present too), so the first cell
    // of this chain found in the list ends the append: the rest would all be skipped anyway.
    static std::uint32_t stamp = 0;
    bool check = !tm->ExitRoad.empty();
    if (check) {
        if (++stamp == 0) ++stamp;
        for (const Ref<GridMap>& r : tm->ExitRoad)
            if (GridMap* g = r.Get()) g->roadMark_ = stamp;
    }
    for (GridMap* c = this; c; c = c->CallerGrid.Get()) {
        if (check && c->roadMark_ == stamp) break;
        tm->ExitRoad.emplace_back(c);
    }
}

void GridMap::GetRoadGrid(GridMap* g) {
    for (const Ref<GridMap>& r : ExitRoad)
        if (r.Get() == g) return;
    ExitRoad.emplace_back(g);
}

void GridMap::HandUp() {
    imFinding = false;
    CallerGrid.Reset();
    ExitRoad.clear();
}
