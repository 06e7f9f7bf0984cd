// CharacterTemplates.cpp: the character templates and the round's figures.
#include "game/scenes/CharacterTemplates.h"

#include "game/ui/Character.h"
#include "platform/render/WorldText.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Waypoint.h"

namespace {

// Supplies the objects a round's characters are made from. Registration stores builder functions
// under template names, two of which use this helper to make a root with a text label 1.2 units
// above it. BuildCharacters registers them, then creates the player and a spawner that is told how
// many bots to make.
SceneObject* WithLabel(const char* name, float size) {
    SceneObject* root = SceneObject::Create(name);
    SceneObject* label = SceneObject::Create("Label", root->GetTransform());
    label->GetTransform()->LocalPosition(Vector3(0, 1.2f, 0));
    auto* text = label->Add<WorldText>();
    text->Anchor(TextAnchor::MiddleCenter);
    text->Alignment(TextAlignment::Center);
    text->CharacterSize(size);
    return root;
}

}  // namespace

void RegisterCharacterTemplates() {
    // Makes repeated calls harmless. The bot template stands for all three, so they must stay
    // registered together in this function.
    if (Resources::HasTemplate("Main/Bot")) return;
    Resources::RegisterTemplate("Main/Bot", [] {
        SceneObject* o = SceneObject::Create("Bot");
        o->Add<Bot>();
        o->Add<UI::WaypointMarker>();
        return o;
    });
    Resources::RegisterTemplate("Main/FollowName", [] {
        SceneObject* o = WithLabel("FollowName", 0.06f);
        o->Add<Follow>();
        return o;
    });
    Resources::RegisterTemplate("Main/AddScore", [] { return WithLabel("AddScore", 0.08f); });
}

Ref<BotSpawner> BuildCharacters(int bots) {
    // Comes before the spawner is created, so the bot template exists by the time anything asks
    // for it.
    RegisterCharacterTemplates();
    CreationScope scope;
    SceneObject* player = SceneObject::Create("Player");
    player->Add<Player>();
    player->Add<UI::WaypointMarker>();
    SceneObject* o = SceneObject::Create("BotSpawner");
    auto* spawner = o->Add<BotSpawner>();
    spawner->n = bots;
    return Ref<BotSpawner>(spawner);
}
