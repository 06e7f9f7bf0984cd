// BuyerManager.h: one line of buyers on a conveyor: its head, and moving up after each serving.
#pragma once

#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Buyer;
class Renderer;
class Transform;

class BuyerManager : public MB {
public:
    /// Buyers still in the line by ascending world z; the first is the head.
    std::vector<Ref<Buyer>> AllBuyers;
    /// Where the head stands.
    Ref<Transform> TargetPos;
    /// The head while the line is at rest; none while it moves and once it is empty.
    Ref<Buyer> Lastbuyer;
    /// The belt; its main texture scrolls half a texture per move.
    Ref<Renderer> ConveyRen;
    float rOffY = 0;
    bool once = false;
    bool moving = false;

    void OnStart() override;
    /// First frame only: registers the line, names the head and places the buyers.
    void OnFrame() override;

    void GetBuyer(Buyer* b);
    void GetLastBuyer();
    void ShotDone(Buyer* b);
    /// Moves every buyer to its place over `timer` seconds (buyer i stands 0.225 behind the
    /// head along +z and 0.05 higher); the head's arrival names the new head.
    void SetBuyersPos(float timer);
    Buyer* GetlastBuyer() const { return Lastbuyer.Get(); }
    bool IsMoveing() const { return moving; }

private:
    Routine txtureMove();
};
