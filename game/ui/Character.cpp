// Character.cpp: rows, labels and the player's remembered press.
#include "game/ui/Character.h"

#include "game/ui/BotSpawner.h"

void Character::Init() { tf()->SetParent(A::BS()->tf()); }

void Character::CreateName(LeaderBoardData lbd) { data = std::move(lbd); }

void Character::RemoveName() {}

void Player::Update() {
    if (IsDown()) mp = MP();
}
