// BotSpawner.cpp: gathering the characters and creating bots from their template.
#include "game/ui/BotSpawner.h"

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
