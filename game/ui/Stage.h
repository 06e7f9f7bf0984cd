// Stage.h: one marker of a stage-mode level bar, animated by its state.
#pragma once

#include <cstdint>

#include "game/main/MB.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Text;
}  // namespace UI

enum class StageState : std::int32_t { None = 0, Selected = 1, Done = 2 };

class Stage : public MB {
public:
    Ref<UI::Text> levelTxt;
    StageState state = StageState::None;
    void OnCloned(const CloneMap& map) override;

    /// Stores a new state and plays "StageNone", "StageSelected" or "StageDone" on the
    /// marker's animator (when it has one); the same state again does nothing.
    void SetState(StageState value);
};
