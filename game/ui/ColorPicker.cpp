// ColorPicker.cpp: the picker's textures, colour conversion and drag states.
#include "game/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {

// Colours at the whole hues 0 to 5; index 6 wraps to red through % 6. The second entry is a
// slightly warm yellow, so the strip and the square's corner both read this table to show the same
// hue.
const Color kHues[6] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1},
                        {0, 1, 0, 1}, {0, 1, 1, 1},
                        {0, 0, 1, 1}, {1, 0, 1, 1}};

// A missing child and a missing component end in the same error, so callers can use the result
// without a null test.
template <class C>
C* Part(const Transform* root, const char* path) {
    Transform* t = root->Find(path);
    C* c = t ? t->GetSceneObject()->Get<C>() : nullptr;
    if (!c)
        throw MissingReferenceError(std::string("the colour picker has no part \"") + path + "\"");
    return c;
}

// Bilinear filtering turns these few pixels into smooth gradients, and clamping keeps the opposite
// edge from bleeding in at the border.
std::shared_ptr<PixelTexture> Texture(int w, int h) {
    auto t = PixelTexture::Create(w, h);
    t->Filter(FilterMode::Bilinear);
    t->WrapMode(TextureWrapMode::Clamp);
    return t;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t);
}

}  // namespace

void ColorPicker::OnCreate() { Setup(Color(1, 0, 0, 1)); }

ColorPicker::Parts ColorPicker::Find() const {
    const Transform* t = tf();
    Parts p;
    p.sv = Part<UI::UiRect>(t, "SaturationValue");
    p.svKnob = Part<UI::UiRect>(t, "SaturationValue/Knob");
    p.hue = Part<UI::UiRect>(t, "Hue");
    p.hueKnob = Part<UI::UiRect>(t, "Hue/Knob");
    p.alpha = Part<UI::UiRect>(t, "Alpha");
    p.alphaKnob = Part<UI::UiRect>(t, "Alpha/Knob");
    p.result = Part<UI::Image>(t, "Result/Result");
    p.svImage = Part<UI::Image>(t, "SaturationValue");
    return p;
}

// The largest channel picks the base (red 0, green 2, blue 4) and the other two shift it by up to
// 1. For (0, 0.5, 1) d is 1, so hue is (0 - 0.5) / 1 + 4 = 3.5, with saturation 1 and value 1.
void ColorPicker::RgbToHsv(const Color& c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    // Grey has no hue, and 0 avoids a division by zero.
    if (d == 0)
        h = 0;
    else if (mx == c.r) {
        // More blue than green gives a negative hue: (1, 0, 0.5) yields -0.5, which wraps to 5.5.
        h = (c.g - c.b) / d;
        if (h < 0) h += 6;
    } else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    s = mx == 0 ? 0 : d / mx;
    v = mx;
}

// The order matters: the corners and the working values must be set before the two Apply calls
// that read them, and the knobs are then placed from the same values.
void ColorPicker::Setup(const Color& inputColor) {
    Parts p = Find();

    // The hue strip runs from red at the bottom through the six hues back to red: the sprite
    // spans the pixel centres of a 1x7 column.
    auto hueTex = Texture(1, 7);
    for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, kHues[i % 6]);
    hueTex->Apply();
    // One third of the way up samples y = 0.5 + 2 = 2.5, the centre of pixel 2: green, which is
    // also hue 2.
    Part<UI::Image>(tf(), "Hue")->SetSprite(Sprite::Create(hueTex, ::Rect(0, 0.5f, 1, 6)));

    auto alphaTex = Texture(2, 1);
    alphaTex->SetPixel(0, 0, Color(1, 1, 1, 0));
    alphaTex->SetPixel(1, 0, Color(1, 1, 1, 1));
    alphaTex->Apply();
    Part<UI::Image>(tf(), "Alpha")->SetSprite(Sprite::Create(alphaTex, ::Rect(0.5f, 0, 1, 1)));

    // Indexed y * 2 + x from the lower left: black, black, white, hue. Only the last one changes
    // afterwards, in ApplyHue.
    corners[0] = Color(0, 0, 0, 1);
    corners[1] = Color(0, 0, 0, 1);
    corners[2] = Color(1, 1, 1, 1);
    corners[3] = kHues[0];
    svTexture = Texture(2, 2);
    p.svImage->SetSprite(Sprite::Create(svTexture, ::Rect(0.5f, 0.5f, 1, 1)));
    RefreshSquare();

    alpha = inputColor.a;
    RgbToHsv(inputColor, hue, saturation, value);
    ApplyHue(p);
    ApplySaturationValue(p);

    ::Rect sv = p.sv->GetRect(), hs = p.hue->GetRect(), as = p.alpha->GetRect();
    KnobAt(p.svKnob, Vector2(saturation * sv.width, value * sv.height));
    KnobAt(p.hueKnob, Vector2(p.hueKnob->AnchoredPosition().x, hue / 6 * hs.height));
    KnobAt(p.alphaKnob, Vector2(alpha * as.width, p.alphaKnob->AnchoredPosition().y));
    // Dropping a running drag keeps the next frame from replacing the new colour with the
    // pointer's.
    update = Drag::Idle;
}

void ColorPicker::RefreshSquare() {
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) svTexture->SetPixel(x, y, corners[y * 2 + x]);
    svTexture->Apply();
}

void ColorPicker::ApplyHue(const Parts&) {
    // At the top of the strip hue is 6: i stays 5 and f becomes 1, which gives kHues[0], red
    // again.
    int i = std::clamp(static_cast<int>(hue), 0, 5);
    float f = std::clamp(hue - static_cast<float>(i), 0.0f, 1.0f);
    corners[3] = Lerp(kHues[i], kHues[(i + 1) % 6], f);
    RefreshSquare();
}

void ColorPicker::ApplySaturationValue(const Parts& p) {
    float s = saturation, v = value;
    // Bilinear weights, which add up to 1. Saturation 0.5 at value 1 gives 0, 0, 0.5, 0.5: half
    // white, half the hue corner.
    float w[4] = {(1 - s) * (1 - v), s * (1 - v), (1 - s) * v, s * v};
    Color c(0, 0, 0, alpha);
    for (int k = 0; k < 4; ++k) {
        c.r += corners[k].r * w[k];
        c.g += corners[k].g * w[k];
        c.b += corners[k].b * w[k];
    }
    p.result->SetColor(c);
    color = c;
}

bool ColorPicker::PointerIn(const UI::UiRect* w, Vector2& local) {
    Vector3 mp = MP();
    Vector2 at;
    if (!w->ScreenPointToLocalPoint(Vector2(mp.x, mp.y), at)) return false;
    ::Rect r = w->GetRect();
    bool inside = r.XMin() <= at.x && at.x < r.XMax() && r.YMin() <= at.y && at.y < r.YMax();
    // Clamped even when the pointer is outside: x 230 on a widget 200 wide gives 200.
    local = Vector2(std::clamp(at.x, r.XMin(), r.XMax()) - r.XMin(),
                    std::clamp(at.y, r.YMin(), r.YMax()) - r.YMin());
    return inside;
}

void ColorPicker::KnobAt(UI::UiRect* knob, const Vector2& local) { knob->AnchoredPosition(local); }

void ColorPicker::OnFrame() {
    if (update == Drag::Idle) {
        if (!IsDown()) return;
        Parts p = Find();
        Vector2 at;
        if (PointerIn(p.hue, at))
            update = Drag::Hue;
        else if (PointerIn(p.sv, at))
            update = Drag::SaturationValue;
        else if (PointerIn(p.alpha, at))
            update = Drag::Alpha;
        return;
    }
    Parts p = Find();
    Vector2 at;
    switch (update) {
        case Drag::Hue: {
            // The result is ignored on purpose of the drag: once started, it goes on outside the
            // widget.
            PointerIn(p.hue, at);
            ::Rect r = p.hue->GetRect();
            // 150 on a strip 200 high gives hue 4.5.
            hue = r.height > 0 ? at.y / r.height * 6 : 0;
            ApplyHue(p);
            ApplySaturationValue(p);
            KnobAt(p.hueKnob, Vector2(p.hueKnob->AnchoredPosition().x, at.y));
            break;
        }
        case Drag::SaturationValue: {
            PointerIn(p.sv, at);
            ::Rect r = p.sv->GetRect();
            saturation = r.width > 0 ? at.x / r.width : 0;
            value = r.height > 0 ? at.y / r.height : 0;
            ApplySaturationValue(p);
            KnobAt(p.svKnob, at);
            break;
        }
        case Drag::Alpha: {
            PointerIn(p.alpha, at);
            ::Rect r = p.alpha->GetRect();
            alpha = r.width > 0 ? at.x / r.width : 0;
            // Red, green and blue do not depend on alpha, so the weights need not be computed
            // again.
            Color c = p.result->GetColor();
            c.a = alpha;
            p.result->SetColor(c);
            color = c;
            KnobAt(p.alphaKnob, Vector2(at.x, p.alphaKnob->AnchoredPosition().y));
            break;
        }
        case Drag::Idle:
            break;
    }
    // Tested after the move, so the pointer position of the release frame still counts.
    if (IsUp()) update = Drag::Idle;
}
