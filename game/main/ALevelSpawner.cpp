// ALevelSpawner.cpp: the facade's accessor of the level spawner, kept beside the puzzle's header.
#include "game/main/A.h"
#include "game/puzzle/LevelSpawner.h"

LevelSpawner* A::LS() { return LevelSpawner::Instance(); }
