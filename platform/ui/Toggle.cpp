// Toggle.cpp: state changes and the check mark.
#include "platform/ui/Toggle.h"

#include <utility>

#include "platform/core/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace UI {

// Keeps a check mark and a label in step with one on/off state. A changed state or a newly
// assigned display goes through ShowState, which skips a display that is not set; IsOn adds the
// change event on top.
void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->Enabled(isOn_);
    if (Text* t = label_.Get()) t->SetText(isOn_ ? onText_ : offText_);
}

void Toggle::IsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so handlers find the check mark and label already updated.
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::CheckGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::StateLabel(Text* label, std::string onText, std::string offText) {
    label_ = label;
    onText_ = std::move(onText);
    offText_ = std::move(offText);
    ShowState();
}

void Toggle::OnCloned(const CloneMap& map) {
    Interactive::OnCloned(map);
    map.Remap(graphic_);
    map.Remap(label_);
}

}  // namespace UI
