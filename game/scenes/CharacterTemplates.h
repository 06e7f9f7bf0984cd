// CharacterTemplates.h: the templates of the character layer and the scene's round of figures.
#pragma once

#include "game/ui/BotSpawner.h"

/// Registers "Main/Bot" (a bot with its waypoint marker), "Main/FollowName" (a Follow with a
/// name label as child 0) and "Main/AddScore" (a pop-up with its label as child 0). Idempotent.
void RegisterCharacterTemplates();

/// The player's figure and the bot spawner with `bots` bots, so that the leaderboards have a
/// row for the player and one per bot. The figures have no body on the board: the round is
/// the leaderboard's.
Ref<BotSpawner> BuildCharacters(int bots);
