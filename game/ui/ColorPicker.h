// ColorPicker.h: the settings panel's colour control: hue strip, saturation-value square, alpha
// strip and result swatch.
#pragma once

#include <functional>
#include <memory>

#include "game/main/MB.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class PixelTexture;
namespace UI {
class Image;
class UiRect;
}  // namespace UI

/// Finds its parts by path under its own object: "SaturationValue", "SaturationValue/Knob",
/// "Hue", "Hue/Knob", "Alpha", "Alpha/Knob" and "Result/Result" (the four widgets carry images).
/// The widgets are laid out with their pivot at the lower-left corner, and each knob anchored
/// at its widget's lower-left corner, so local positions run from 0 to the size.
///
/// A press inside the hue strip, the square or the alpha strip (tested in that order) starts a
/// drag from the next frame on; the drag follows the pointer, clamped into the widget, until
/// the release. Missing parts are a content error (MissingReferenceError).
class ColorPicker : public MB {
public:
    enum class Drag { Idle, Hue, SaturationValue, Alpha };

    const Color& GetColor() const { return color; }
    /// Same as Setup(c).
    void SetColor(const Color& c) { Setup(c); }
    void Setup(const Color& inputColor);

    void OnCreate() override;
    void OnFrame() override;

    // The working values, for the panel and for tests.
    float Hue() const { return hue; }
    float Saturation() const { return saturation; }
    float Value() const { return value; }
    float Alpha() const { return alpha; }
    Drag State() const { return update; }

    /// Red, green and blue to hue (0..6), saturation and value (0..1).
    static void RgbToHsv(const Color& c, float& h, float& s, float& v);

private:
    struct Parts {
        UI::UiRect* sv = nullptr;
        UI::UiRect* svKnob = nullptr;
        UI::UiRect* hue = nullptr;
        UI::UiRect* hueKnob = nullptr;
        UI::UiRect* alpha = nullptr;
        UI::UiRect* alphaKnob = nullptr;
        UI::Image* result = nullptr;
        UI::Image* svImage = nullptr;
    };
    Parts Find() const;
    void ApplyHue(const Parts& p);
    void ApplySaturationValue(const Parts& p);
    void RefreshSquare();
    /// The pointer in the widget's local units, clamped into it; whether it lies inside.
    static bool PointerIn(const UI::UiRect* w, Vector2& local);
    static void KnobAt(UI::UiRect* knob, const Vector2& local);

    Color color{1, 0, 0, 1};
    Drag update = Drag::Idle;
    float hue = 0, saturation = 0, value = 0, alpha = 1;
    Color corners[4];
    std::shared_ptr<PixelTexture> svTexture;
};
