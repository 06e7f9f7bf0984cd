// Widgets.h: small interface components: the pulsing label, the tutorial hand, the skinning
// pair and the restyling tool.
#pragma once

#include <memory>
#include <vector>

#include "game/main/MB.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Font;
class WorldText;
namespace UI {
class Graphic;
class Image;
class Text;
}  // namespace UI

/// Fades the UI text on its object out over `duration` seconds and back in, endlessly.
class BlinkText : public MB {
public:
    float duration = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<UI::Text> text;
    bool isAlphaDown = true;
    float t = 0;
};

/// Moves a hand along a smooth closed path through `points` (local to this component's
/// transform) at `speed` units per second when the points are `spacing` apart, starting over
/// after the last point.
class TutorialHand : public MB {
public:
    Ref<Transform> handTf;
    std::vector<Vector3> points;
    int smooth = 10;
    float spacing = 10;
    float speed = 1;

    void OnStart() override;
    void OnFrame() override;
    void OnCloned(const CloneMap& map) override;
    /// The path point (local) at a travelled distance.
    Vector3 GetPoint(float dis) const;
    const std::vector<Vector3>& Path() const { return lis; }

private:
    std::vector<Vector3> lis;
    float dis = 0;
};

/// A skin: colours and fonts shared by the elements that use it. Skins are applied only while
/// isUpdate is set. Keep at least one colour and one font: both are looked up for every element.
struct FlexibleUIData {
    std::vector<Color> colors;
    std::vector<std::shared_ptr<Font>> fonts;
    bool isUpdate = true;
};

enum class UIType : std::int32_t { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

/// Applies its skin once at creation (there is no editor to refresh it later).
class FlexibleUI : public MB {
public:
    std::shared_ptr<FlexibleUIData> skinData;

    void OnCreate() override { OnSkinUI(); }
    virtual void OnSkinUI() {}
};

/// Gives the element on its object the skin's colour colorIdx and font fontIdx (entry 0 when an
/// index is past the end); a missing target element is skipped.
class FlexibleUIType : public FlexibleUI {
public:
    UIType type = UIType::Image;
    int colorIdx = 0;
    int fontIdx = 0;
    /// Keep the text's own alpha.
    bool isAplha = false;

    void OnSkinUI() override;
};

/// Restyling aid: Alpha() collects every text label, text mesh and image at and below its
/// object with their alphas, after which `alpha` (0..1) scales them each frame; Color() swaps
/// `color` for `color2` on every element of the loaded scenes; Font() sets the fonts.
class UIChange : public MB {
public:
    float alpha = 1;
    ::Color color;
    ::Color color2;
    std::shared_ptr<::Font> font;
    std::shared_ptr<::Font> tmpFont;

    void Alpha();
    void Color();
    void Font();
    void OnFrame() override;

private:
    std::vector<Ref<WorldText>> tmLis;
    std::vector<Ref<UI::Graphic>> uiLis;  // texts and images
    std::vector<float> tmALis;
    std::vector<float> uiALis;
};
