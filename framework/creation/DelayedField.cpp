// DelayedField.cpp: choosing the behaviour that runs a delayed assignment.
#include "framework/creation/DelayedField.h"

namespace DelayedField::Detail {

Behaviour* Host(Object* target) {
    if (Behaviour* gc = GameHost::Controller()) return gc;
    if (auto* b = dynamic_cast<Behaviour*>(target)) return b;
    throw EngineError(
        "a delayed assignment needs the game controller (GameHost::Controller) to run on");
}

}  // namespace DelayedField::Detail
