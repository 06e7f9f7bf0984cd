// AllShotManager.cpp: line and buyer registration, and the count of lines that ran empty.
#include "game/puzzle/AllShotManager.h"

#include <algorithm>
#include <string>

#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

// Progress is worked out from two sources: linecount, which OutManger raises, and the buyers still
// in the lines' own lists. AllBuyers is not shortened here, so it serves as the total that
// ServedCount subtracts from.
void AllShotManager::GetBuyer(Buyer* b) { AllBuyers.emplace_back(b); }

void AllShotManager::GetManger(BuyerManager* b) {
    AllBuyersManagers.emplace_back(b);
    // Sorting at each registration keeps the left-to-right order whatever order the lines arrive
    // in.
    std::sort(AllBuyersManagers.begin(), AllBuyersManagers.end(),
              [](const Ref<BuyerManager>& x, const Ref<BuyerManager>& y) {
                  float xx = x ? x->tf()->Position().x : 0, yx = y ? y->tf()->Position().x : 0;
                  return xx < yx;
              });
}

void AllShotManager::OutManger(BuyerManager*) {
    ++linecount;
    Log::Info(std::to_string(linecount) + "  " + std::to_string(AllBuyersManagers.size()));
    // The test is for equality, so lines must be registered before the first runs empty: with one
    // of three registered, that first call would complete the level.
    if (static_cast<int>(AllBuyersManagers.size()) == linecount) A::LevelCompleted();
}

bool AllShotManager::MoveingLine() const {
    return std::any_of(AllBuyersManagers.begin(), AllBuyersManagers.end(),
                       [](const Ref<BuyerManager>& m) { return m && m->moving; });
}

int AllShotManager::ServedCount() const {
    // A buyer leaves its line's list when its item starts to fly: that is a serving.
    std::size_t waiting = 0;
    for (const Ref<BuyerManager>& m : AllBuyersManagers)
        if (m) waiting += m->AllBuyers.size();
    // The sizes are unsigned, so the cap keeps 3 waiting against 2 registered at 0 instead of
    // wrapping round.
    return static_cast<int>(AllBuyers.size() - std::min(waiting, AllBuyers.size()));
}

float AllShotManager::Served() const {
    if (AllBuyers.empty()) return 0;
    return static_cast<float>(ServedCount()) / static_cast<float>(AllBuyers.size());
}
