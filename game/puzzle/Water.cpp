// Water.cpp: the scrolling texture offset.
#include "game/puzzle/Water.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

// Scrolls a texture by keeping the running offset in CurrX and CurrY: OnStart seeds them from the
// material, and each physics step advances and writes them without reading the material back.
void Water::OnStart() {
    _renderer = Get<Renderer>();
    Vector2 offset = _renderer.Checked()->Material()->MainTextureOffset();
    CurrX = offset.x;
    CurrY = offset.y;
}

void Water::OnFixedStep() {
    float step = Time::FixedDeltaTime();
    CurrX += step * SpeedX;
    CurrY -= step * SpeedY;
    _renderer.Checked()->Material()->SetTextureOffset("_MainTex", Vector2(CurrX, CurrY));
}
