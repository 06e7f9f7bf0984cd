// BotSpawner.cpp: gathering the characters and creating bots from their template.
#include "game/ui/BotSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "platform/core/Objects.h"
#include "platform/math/Quaternion.h"
#include "platform/resources/Resources.h"

void BotSpawner::OnCreate() {
    if (Resources::HasTemplate("Main/Bot")) bot = Ref<SceneObject>(Resources::Load("Main/Bot"));
    for (Character* c : Objects::FindAll<Character>()) characters.emplace_back(c);
    CreateBots(n);
}

void BotSpawner::CreateBots(int count) {
    for (int i = 0; i < count; ++i) Create(Vector3::Zero(), Vector3::Zero());
}

Character* BotSpawner::Create(const Vector3& pos, const Vector3& rot) {
    if (!bot) throw MissingReferenceError("the bot template \"Main/Bot\" is not registered");
    SceneObject* o = Objects::Clone(bot.Get(), pos, Quaternion::Euler(rot), tf());
    Character* c = o->Get<Character>();
    if (c) characters.emplace_back(c);
    return c;
}

namespace {
// 0..1 from two ints, by a 32-bit integer hash (lowbias32).
float Hash01(int a, int b) {
    auto x =
        static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

int BotSpawner::BotScore(int level, int i, float seconds, int buyers) {
    // A serving every 0.9 to 2.6 s after a start of 0.5 to 2.5 s: about a player's pace, so the
    // player beats some bots and not others.
    const float pace = 0.9f + 1.7f * Hash01(level, 2 * i);
    const float start = 0.5f + 2.0f * Hash01(level, 2 * i + 1);
    const float served = std::floor(std::max(0.0f, seconds - start) / pace);
    return static_cast<int>(std::min(served, static_cast<float>(std::max(buyers, 0))));
}

void BotSpawner::OnFrame() {
    // Scores hold while play is held and once the level has ended.
    if (!IsPlaying()) return;
    played_ += DT();
    Scores();
}

void BotSpawner::Scores() {
    LevelSpawner* ls = A::LS();
    const AllShotManager* shots = ls->ASM.Get();
    const int buyers = shots ? shots->BuyerCount() : 0;
    int bot = 0;
    for (const Ref<Character>& c : characters) {
        Character* ch = c.Get();
        if (!ch || !ch->data) continue;
        ch->data->score =
            ch->data->isPlayer
                ? static_cast<float>(ls->TmpCoin)
                : static_cast<float>(BotScore(GameController::Level, bot++, played_, buyers));
    }
}
