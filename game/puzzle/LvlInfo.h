// LvlInfo.h: a marker component the level spawner keeps a reference to; it carries nothing.
#pragma once

#include "platform/core/Component.h"

class LvlInfo : public Component {};
