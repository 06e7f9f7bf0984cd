// FormatTxt.cpp: number, clock and frame-rate labels.
#include "game/ui/FormatTxt.h"

#include "framework/extensions/AFormat.h"
#include "framework/extensions/NumText.h"
#include "platform/ui/Text.h"

void FormatTxt::Data(float data) {
    if (UI::Text* t = txt.Get()) t->SetText(A::Format(format, {"(data)", NumText::Str(data)}));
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
