// InputField.h: a one-line text entry widget with per-character validation.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Setting.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

class Graphic;
class Text;

/// One line of text, shown through its text component, with the placeholder graphic enabled
/// while the text is empty. Text reaches it two ways and both are validated character by
/// character against the content type and the character limit (characters that do not fit
/// are dropped, the rest kept): SetText from code, and TypeText while the field is focused
/// (a press on it focuses it; a press elsewhere, Enter or DeactivateInputField ends the edit).
/// Text is UTF-8; the limit counts characters (code points), not bytes.
///
/// OnValueChanged gets the text after every change; OnEndEdit gets it when an edit ends.
/// Accessors named like types (Text) use Get/Set.
class InputField : public Interactive {
public:
    /// Standard takes anything but control characters. IntegerNumber takes digits and a leading
    /// '-'; DecimalNumber also one '.'; Alphanumeric takes ASCII letters and digits.
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    InputField() = default;
    /// The copy starts without handlers (see UiEvent) and unfocused.
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    /// Validated as described above; notifies when the result differs from the current text.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    ContentType Content() const { return content_; }
    /// Re-validates the current text.
    void Content(ContentType type);
    /// 0 means no limit; negative values throw ContentError. Re-validates the current text.
    int CharacterLimit() const { return limit_; }
    void CharacterLimit(int limit);
    Setting<bool> ReadOnly{false};

    ::UI::Text* TextComponent() const { return textComponent_.Get(); }
    void TextComponent(::UI::Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void Placeholder(Graphic* g);

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends the edit (OnEndEdit) when focused.
    void DeactivateInputField();
    /// Keyboard input for the focused field: each character is validated and appended,
    /// '\b' deletes the last character, '\n' or '\r' ends the edit (the rest is ignored).
    /// Ignored when not focused, read-only or not interactable.
    void TypeText(const std::string& chars);

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    /// Drops the focus without ending the edit: the field is going away.
    void OnDeactivate() override { focused_ = false; }
    void OnCloned(const CloneMap& map) override;

    /// Whether `ch` (one UTF-8 character) may be appended to `text` under `type`.
    static bool Accepts(ContentType type, const std::string& text, const std::string& ch);

private:
    std::string Filter(const std::string& text) const;
    void Store(std::string text, bool notify);
    void ShowText();

    std::string text_;
    ContentType content_ = ContentType::Standard;
    int limit_ = 0;
    bool focused_ = false;
    Ref<::UI::Text> textComponent_;
    Ref<Graphic> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace UI
