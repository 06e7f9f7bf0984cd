// Toggle.cpp: state changes and the check mark.
#include "platform/ui/Toggle.h"

#include "platform/core/CloneMap.h"
#include "platform/ui/Graphic.h"

namespace UI {

void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->Enabled(isOn_);
}

void Toggle::IsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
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

void Toggle::OnCloned(const CloneMap& map) {
    Interactive::OnCloned(map);
    map.Remap(graphic_);
}

}  // namespace UI
