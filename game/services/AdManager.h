// AdManager.h: the advertising component; present with no behaviour in this build.
#pragma once

#include "game/main/Singleton.h"

class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* kName = "AdManager";
};
