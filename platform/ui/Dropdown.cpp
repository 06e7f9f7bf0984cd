// Dropdown.cpp: options, selection and the open list's rows.
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace UI {

// Keeps the option list, the selected index and the caption in step, and computes where the rows
// of the open list lie. Changes to options or selection end in RefreshShownValue, which relies on
// value_ being a valid index, or 0 for an empty list. Whether the list is open is not stored here:
// EventSystem holds one reference for all dropdowns, so opening one replaces another, and its
// Dispatch picks the row through ItemAt and Value.
Dropdown::Dropdown(const Dropdown& other)
    : Interactive(other),
      options_(other.options_),
      value_(other.value_),
      caption_(other.caption_),
      captionImage_(other.captionImage_) {}

int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Options(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list can move the selection, and this happens without notifying: index 4 becomes 2
    // when three options remain.
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Appending cannot invalidate value_, so no clamp is needed; on an empty list the first new
    // option becomes the one shown.
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Value(int index) {
    int before = value_;
    SetValueWithoutNotify(index);
    // The comparison uses the clamped index: with three options and 2 selected, Value(9) stays at
    // 2 and notifies nobody. Handlers run after the caption has been updated.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::CaptionText(::UI::Text* text) {
    caption_ = text;
    RefreshShownValue();
}

void Dropdown::CaptionImage(::UI::Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[std::size_t(value_)];
    if (::UI::Text* t = caption_.Get()) t->SetText(shown ? shown->text : std::string());
    if (::UI::Image* i = captionImage_.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        // The image is disabled when there is no sprite to show, and enabled again once an option
        // has one.
        i->Enabled(shown && shown->image);
    }
}

bool Dropdown::IsExpanded() const { return EventSystem::OpenDropdown() == this; }

void Dropdown::Show() {
    if (IsInteractable()) EventSystem::SetOpenDropdown(this);
}

void Dropdown::Hide() {
    if (IsExpanded()) EventSystem::SetOpenDropdown(nullptr);
}

::Rect Dropdown::ItemScreenRect(int index) const {
    if (index < 0 || std::size_t(index) >= options_.size())
        throw IndexOutOfRangeError(static_cast<long long>(index), options_.size(),
                                   "dropdown option");
    ::Rect r = GetUiRect()->ScreenRect();
    // World y points up, so rows go down by subtraction: a dropdown at y 100 with height 30 has
    // row 0 at y 70 and row 1 at y 40.
    return ::Rect(r.x, r.y - r.height * float(index + 1), r.width, r.height);
}

int Dropdown::ItemAt(const Vector2& screen) const {
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (ItemScreenRect(i).Contains(screen)) return i;
    return -1;
}

void Dropdown::OnPointerClick() {
    // A press while the list is open is used up by Dispatch, which leaves no widget pressed, so
    // its release does not click here and reopen the list.
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Interactive::OnCloned(map);
    // The copy constructor took over the source's caption references, so they are passed through
    // the map here.
    map.Remap(caption_);
    map.Remap(captionImage_);
}

}  // namespace UI
