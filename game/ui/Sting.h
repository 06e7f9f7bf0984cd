// Sting.h: the short sting of a lost level: a red flash and its title knocked into place.
#pragma once

#include "game/main/MB.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Image;
}  // namespace UI

/// Plays once, from the first frame its object shows: `flash` fades from `strength` to clear
/// over `flashTime` seconds and `punch` shrinks from 1.5 times its size to its size over
/// `punchTime` (under reduced motion it stays put and only the flash plays). Either may be
/// unassigned.
class Sting : public MB {
public:
    Ref<UI::Image> flash;
    Ref<Transform> punch;
    float strength = 0.6f;
    float flashTime = 0.45f;
    float punchTime = 0.3f;

    void OnFrame() override;
    void OnCloned(const CloneMap& map) override;
    /// Seconds since it started playing.
    float Age() const { return age_; }

private:
    float age_ = 0;
};
