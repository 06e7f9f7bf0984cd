// Burst.h: a short burst of stars and confetti over a won level, made of interface images.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/main/MB.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Sprite;
namespace UI {
class UiRect;
}  // namespace UI

/// Fires once, the first time its object shows: `count` pieces leave `origin` (layout units
/// from the object's centre) upwards, fall, flutter and fade out within `life` seconds of scaled
/// time, then are destroyed. Under reduced motion nothing fires. The pieces' draws come from a
/// generator of its own, so a burst never moves the game's random sequence.
class Burst : public MB {
public:
    /// Half the pieces are stars of this picture (tinted), the others plain confetti strips.
    std::shared_ptr<Sprite> star;
    std::vector<Color> colors;
    int count = 48;
    float life = 1.6f;
    Vector2 origin{0, 200};

    void OnStart() override;
    void OnFrame() override;
    void Fire();
    /// Pieces still flying.
    int Live() const { return static_cast<int>(pieces_.size()); }

private:
    struct Piece {
        Ref<UI::UiRect> rt;
        Vector2 pos, vel, size;
        float flutter = 0;
        float alpha = 1;
    };
    float Draw();  // uniform in 0..1

    std::vector<Piece> pieces_;
    float age_ = 0;
    std::uint32_t seed_ = 0x2545F491u;
};
