// Dropdown.h: a widget that picks one entry of a list of options.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

class Image;
class Text;

/// Shows the selected option in its caption. A click opens the option list: rows as tall and
/// wide as the dropdown, stacked downwards from its lower edge (ItemScreenRect); the next press
/// picks the row under it, or just closes the list when it lands elsewhere (that press goes
/// to nothing else). Only one list is open at a time. The renderer draws the open list from
/// ItemScreenRect. OnValueChanged gets the new index whenever the selection changes.
class Dropdown : public Interactive {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<::Sprite> image;
    };

    Dropdown() = default;
    /// The copy starts without handlers (see UiEvent) and closed.
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& Options() const { return options_; }
    /// Replaces the options; the value is clamped into the new list.
    void Options(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    /// Removes every option; the value becomes 0 without notifying.
    void ClearOptions();

    /// The selected index: 0..count-1, or 0 without options.
    int Value() const { return value_; }
    /// Clamped into the options; notifies when the index changes.
    void Value(int index);
    void SetValueWithoutNotify(int index);
    UiEvent<int>& OnValueChanged() { return onValueChanged_; }

    ::UI::Text* CaptionText() const { return caption_.Get(); }
    void CaptionText(::UI::Text* text);
    ::UI::Image* CaptionImage() const { return captionImage_.Get(); }
    void CaptionImage(::UI::Image* image);
    /// Writes the selected option into the caption text and image.
    void RefreshShownValue();

    bool IsExpanded() const;
    void Show();
    void Hide();
    /// Screen pixels of row `index` of the open list; IndexOutOfRangeError outside the options.
    ::Rect ItemScreenRect(int index) const;
    /// The row under a screen point, or -1.
    int ItemAt(const Vector2& screen) const;

    void OnPointerClick() override;
    void OnDeactivate() override { Hide(); }
    void OnCloned(const CloneMap& map) override;

private:
    int Clamp(int index) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<::UI::Text> caption_;
    Ref<::UI::Image> captionImage_;
    UiEvent<int> onValueChanged_;
};

}  // namespace UI
