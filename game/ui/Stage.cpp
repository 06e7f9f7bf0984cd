// Stage.cpp: stage marker states.
#include "game/ui/Stage.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

void Stage::SetState(StageState value) {
    if (value == state) return;
    state = value;
    // The names are indexed by the enum's value, so their order must follow StageState: Done is 2
    // and plays "StageDone".
    static const char* const names[] = {"StageNone", "StageSelected", "StageDone"};
    if (Animator* anim = Get<Animator>()) anim->Play(names[static_cast<int>(value)]);
}

void Stage::OnCloned(const CloneMap& map) { map.Remap(levelTxt); }
