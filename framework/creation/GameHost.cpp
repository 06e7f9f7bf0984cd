// GameHost.cpp: the installed game-controller getter.
#include "framework/creation/GameHost.h"

#include <utility>

namespace {

GameHost::Getter& Slot() {
    static GameHost::Getter getter;
    return getter;
}

}  // namespace

namespace GameHost {

void Controller(Getter getter) { Slot() = std::move(getter); }

Behaviour* Controller() {
    const Getter& g = Slot();
    return g ? g() : nullptr;
}

}  // namespace GameHost
