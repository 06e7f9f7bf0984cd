// AllShotManager.h: the register of buyer lines and buyers; the level is won when every line ran
// empty.
#pragma once

#include <vector>

#include "game/main/Singleton.h"
#include "platform/core/Object.h"

class Buyer;
class BuyerManager;

class AllShotManager : public Singleton<AllShotManager> {
public:
    static constexpr const char* kName = "AllShotManager";

    /// Every registered line, by ascending world x.
    std::vector<Ref<BuyerManager>> AllBuyersManagers;
    /// Every buyer, in order of initialisation.
    std::vector<Ref<Buyer>> AllBuyers;
    /// Lines that have run empty.
    int linecount = 0;

    void GetBuyer(Buyer* b);
    void GetManger(BuyerManager* b);
    /// Counts a line that ran empty, logs "<count>  <lines>", and completes the level when
    /// every registered line has run empty. The argument is not used.
    void OutManger(BuyerManager* b);
    const std::vector<Ref<BuyerManager>>& GetAllBuyersManagers() const { return AllBuyersManagers; }
    bool MoveingLine() const;
    /// Share of the level's buyers served so far, 0..1 (0 before any buyer registered).
    float Served() const;
    /// Buyers served so far and in all.
    int ServedCount() const;
    int BuyerCount() const { return static_cast<int>(AllBuyers.size()); }
};
