// Image.cpp: fill checks and native sizing of interface images.
#include "platform/ui/Image.h"

#include "platform/base/Errors.h"
#include "platform/ui/UiRect.h"

namespace UI {

void Image::FillAmount(float amount) { fill_ = amount > 0 ? (amount < 1 ? amount : 1) : 0; }

void Image::FillOrigin(int origin) {
    // The range follows the method set at the time of the call, so set Method first: origin 3
    // passes for Radial360 but throws for Horizontal.
    int limit = (Method() == FillMethod::Horizontal || Method() == FillMethod::Vertical) ? 1 : 3;
    if (origin < 0 || origin > limit)
        throw ContentError("fill origin " + std::to_string(origin) + " is outside 0.." +
                           std::to_string(limit) + " for this fill method");
    origin_ = origin;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    UiRect* rt = GetUiRect();
    Vector2 size = sprite_->GetRect().Size();
    // The anchors are brought together first, so that SizeDelta alone gives the element's size.
    rt->AnchorMax(rt->AnchorMin());
    rt->SizeDelta(size);
}

}  // namespace UI
