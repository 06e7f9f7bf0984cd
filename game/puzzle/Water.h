// Water.h: scrolls the main texture of its renderer at a constant speed.
#pragma once

#include "game/main/MB.h"
#include "platform/core/Object.h"

class Renderer;

/// Per physics step the offset of "_MainTex" on the renderer's own material copy moves by
/// (+SpeedX, -SpeedY) per second of physics time, from the offset it had at start. A pause
/// (no physics steps) holds it.
class Water : public MB {
public:
    float SpeedX = 0.015f;
    float SpeedY = 0.01f;
    float CurrX = 0, CurrY = 0;
    Ref<Renderer> _renderer;

    void OnStart() override;
    void OnFixedStep() override;
};
