// Widgets.cpp: blinking, the hand's path, skins and restyling.
#include "game/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "framework/creation/Crv.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace {

// An index outside the list, negative ones included, falls back to entry 0: with three entries, 2
// gives the last one, while 3 and -1 give the first. The result refers into the list and lives no
// longer than its entry.
template <class T>
const T& Pick(const std::vector<T>& list, int idx) {
    // The fallback needs an entry 0, so an empty list throws.
    if (list.empty()) throw IndexOutOfRangeError(0LL, std::size_t{0}, "skin entry");
    return idx >= 0 && idx < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(idx)]
                                                           : list[0];
}

::Color WithAlpha(::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// ---------------------------------------------------------------- BlinkText

void BlinkText::OnStart() {
    // t is the label's alpha in seconds of `duration`; starting at the full value with isAlphaDown
    // set makes the label begin opaque and fade out first.
    t = duration;
    text = Ref<UI::Text>(Get<UI::Text>());
}

void BlinkText::OnFrame() {
    t += isAlphaDown ? -DT() : DT();
    if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
    if (UI::Text* label = text.Get())
        label->SetColor(WithAlpha(label->GetColor(), duration > 0 ? t / duration : 1));
}

// ---------------------------------------------------------------- TutorialHand

void TutorialHand::OnStart() { lis = Crv::CatmullRomSpline(points, smooth, spacing, true); }

void TutorialHand::OnCloned(const CloneMap& map) { map.Remap(handTf); }

// Finds the segment from the whole spacings in d and blends linearly inside it. With 4 path points
// 10 apart, d 37 gives i 3, j 0 and f 0.7, on the closing segment back to the start; d 42 wraps to
// i 0, f 0.2.
Vector3 TutorialHand::GetPoint(float d) const {
    const int n = static_cast<int>(lis.size());
    // Guards the divisions and remainders below: no path or no spacing gives the local origin.
    if (n == 0 || spacing <= 0) return Vector3::Zero();
    const int i = static_cast<int>(std::fmod(std::floor(d / spacing), static_cast<float>(n)));
    const int j = (i + 1) % n;
    const float f = std::clamp(std::fmod(d, spacing) / spacing, 0.0f, 1.0f);
    const Vector3& a = lis[static_cast<std::size_t>(i)];
    const Vector3& b = lis[static_cast<std::size_t>(j)];
    return a + (b - a) * f;
}

void TutorialHand::OnFrame() {
    // The path is local and converted every frame, so the hand follows this object when it moves.
    if (Transform* hand = handTf.Get()) hand->Position(tf()->TransformPoint(GetPoint(dis)));
    // Advanced after placing the hand, so the first frame shows the path's start. The distance is
    // not wrapped here; GetPoint does that.
    dis += DT() * speed;
}

// ---------------------------------------------------------------- skins

void FlexibleUIType::OnSkinUI() {
    const FlexibleUIData* skin = skinData.get();
    if (!skin || !skin->isUpdate) return;
    // Both lookups come before the switch, so an empty colour or font list throws before the
    // element is touched, even for a type that uses just one of them.
    const ::Color& col = Pick(skin->colors, colorIdx);
    const std::shared_ptr<::Font>& fnt = Pick(skin->fonts, fontIdx);
    UI::Text* text = Get<UI::Text>();
    switch (type) {
        case UIType::Image:
            if (UI::Image* img = Get<UI::Image>()) img->SetColor(col);
            break;
        case UIType::Text:
        case UIType::TextColor:
            // Text takes colour and font, TextColor stops at the colour.
            if (text) text->SetColor(isAplha ? WithAlpha(col, text->GetColor().a) : col);
            if (text && type == UIType::Text) text->SetFont(fnt);
            break;
        case UIType::Shadow:
            if (UI::Shadow* s = Get<UI::Shadow>()) s->EffectColor(col);
            break;
        case UIType::TextFont:
            if (text) text->SetFont(fnt);
            break;
    }
}

// ---------------------------------------------------------------- UIChange

void UIChange::Alpha() {
    // Cleared first, so a repeated call collects afresh. It records the alphas as they are now, so
    // call it with `alpha` at 1: a label of 0.8 dimmed by 0.5 would be recorded as 0.4 and drawn
    // at 0.2.
    tmLis.clear();
    uiLis.clear();
    tmALis.clear();
    uiALis.clear();
    for (WorldText* m : go()->FindAllInChildren<WorldText>(true)) {
        tmLis.emplace_back(m);
        tmALis.push_back(m->GetColor().a);
    }
    for (UI::Text* t : go()->FindAllInChildren<UI::Text>(true)) {
        // Each element is pushed together with its alpha: OnFrame pairs the two lists by index,
        // and texts and images share one pair.
        uiLis.emplace_back(t);
        uiALis.push_back(t->GetColor().a);
    }
    for (UI::Image* i : go()->FindAllInChildren<UI::Image>(true)) {
        uiLis.emplace_back(i);
        uiALis.push_back(i->GetColor().a);
    }
}

void UIChange::OnFrame() {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Scales the recorded alpha, not the current one, so the factor does not compound from frame
    // to frame. An element that is gone is skipped but keeps its slot, which leaves the indices
    // matched.
    for (std::size_t i = 0; i < tmLis.size(); ++i)
        if (WorldText* m = tmLis[i].Get()) m->SetColor(WithAlpha(m->GetColor(), tmALis[i] * alpha));
    for (std::size_t i = 0; i < uiLis.size(); ++i)
        if (UI::Graphic* g = uiLis[i].Get())
            g->SetColor(WithAlpha(g->GetColor(), uiALis[i] * alpha));
}

void UIChange::Color() {
    auto swap = [this](auto* element) {
        if (element->GetColor() == color) element->SetColor(color2);
    };
    for (WorldText* m : Objects::FindAll<WorldText>(true)) swap(m);
    for (UI::Text* t : Objects::FindAll<UI::Text>(true)) swap(t);
    for (UI::Image* i : Objects::FindAll<UI::Image>(true)) swap(i);
}

// World labels get tmpFont and interface texts get font. Both are handed on as they are, so assign
// both before calling.
void UIChange::Font() {
    for (WorldText* m : Objects::FindAll<WorldText>(true)) m->SetFont(tmpFont);
    for (UI::Text* t : Objects::FindAll<UI::Text>(true)) t->SetFont(font);
}
