// FormatTxt.cpp: number, clock and frame-rate labels.
#include "game/ui/FormatTxt.h"

#include "framework/extensions/AFormat.h"
#include "framework/extensions/NumText.h"
#include "platform/core/FloatBits.h"
#include "platform/ui/Text.h"

void FormatTxt::Data(float data) {
    UI::Text* t = txt.Get();
    if (!t) return;
    // The same number and format give the same words; the text is compared too, in case
    // something else wrote to it since.
    const std::uint32_t bits = FloatBits(data);
    if (shown_ && bits == shownBits_ && format == shownFormat_ && t->GetText() == shownText_)
        return;
    shownText_ = A::Format(format, {"(data)", NumText::Str(data)});
    shownBits_ = bits;
    shownFormat_ = format;
    shown_ = true;
    t->SetText(shownText_);
}

void HudTime::Data(float data) {
    if (UI::Text* t = txt.Get()) t->SetText(A::TimeStr(data));
}

void FpsCounter::OnFrame() {
    dt += DT();
    ++n;
    if (dt >= 0.999f) {
        if (FormatTxt* f = fps.Get()) f->Data(static_cast<float>(n));
        n = 0;
        dt = 0;
    }
}

void FormatTxt::OnCloned(const CloneMap& map) { map.Remap(txt); }
void HudTime::OnCloned(const CloneMap& map) { map.Remap(txt); }
void FpsCounter::OnCloned(const CloneMap& map) { map.Remap(fps); }
