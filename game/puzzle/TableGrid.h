// TableGrid.h: one serving table: its free flag and the highlight shown while a unit holds it.
#pragma once

#include "game/main/MB.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"

class Renderer;
class SceneObject;

class TableGrid : public MB {
public:
    bool _empty = true;
    Ref<Renderer> ren;
    /// Marker with a sprite renderer, shown while a unit occupies the table.
    Ref<SceneObject> Spr;
    /// Highlight square; each child has a sprite renderer.
    Ref<SceneObject> Sqr;
    /// Body colour captured at creation.
    Color basicCol;

    // NOLINTNEXTLINE(bugprone-reserved-identifier): fixed public name
    bool _IsEmpty() const { return _empty; }
    void SetType(bool empty) { _empty = empty; }

    /// Registers with GridManager and captures the body colour.
    void OnCreate() override;
    /// Shows the highlight in `col` lightened 30 % towards white and grows the square in ~1/14 s.
    void ManOn(Color col);
    /// Restores the body colour, hides the marker and shrinks the square away in ~0.1 s.
    void BackToBasicCol();
    /// While set (a unit at the table is serving), the marker glows: it beats towards white, or
    /// under reduced motion stays lit. Only the look changes.
    bool serving = false;
    /// The glow: brightens the marker while `serving`.
    void OnFrame() override;

private:
    Routine Blink(Color col);
    Color high_ = Color::White();
    float glowTime_ = 0;
    Routine Blink();
};
