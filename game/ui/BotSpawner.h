// BotSpawner.h: the list of every character of the round, and the creation of bots.
#pragma once

#include <vector>

#include "game/main/Singleton.h"
#include "game/ui/Character.h"
#include "platform/math/Vector3.h"

class BotSpawner : public Singleton<BotSpawner> {
public:
    static constexpr const char* kName = "BotSpawner";

    /// Bots to create at start (scene data).
    int n = 0;
    /// Every character: those placed in the scene, then the created bots.
    std::vector<Ref<Character>> characters;

    /// Collects the scene's characters and creates n bots from the template "Main/Bot".
    void OnCreate() override;
    /// n bots at the origin; nothing for n <= 0.
    void CreateBots(int n);
    /// A bot from the template at pos with Euler rotation rot (degrees), as a child of the
    /// spawner. Without the template it throws MissingReferenceError.
    Character* Create(const Vector3& pos, const Vector3& rot);
    /// During play: the player's row holds the running level's coins, each bot's row a score
    /// that grows at the bot's own pace for this level, never past the level's buyers.
    void OnFrame() override;
    /// Writes the rows' scores for the play counted so far (OnFrame does it every frame of play;
    /// the level's end calls it before it takes the rows, so they hold its last serving).
    void Scores();
    /// The bot's score after `seconds` of play on a level of `buyers` buyers; bot i's pace and
    /// start come from (level, i) alone, so runs repeat and the game's random draws stay put.
    static int BotScore(int level, int i, float seconds, int buyers);
    void UpdatePlace() {}
    void GetCharacter() {}

private:
    Ref<SceneObject> bot;
    float played_ = 0;
};
