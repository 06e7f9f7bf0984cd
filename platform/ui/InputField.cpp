// InputField.cpp: character validation, typing and the shown text.
#include "platform/ui/InputField.h"

#include <vector>

#include "platform/base/Errors.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace UI {

namespace {

// Splits UTF-8 into characters. A malformed byte becomes a character of its own; validation
// then treats it like any other non-ASCII character.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes.
        std::size_t n = c < 0x80           ? 1
                        : (c >> 5) == 0x6  ? 2
                        : (c >> 4) == 0xE  ? 3
                        : (c >> 3) == 0x1E ? 4
                                           : 1;
        // A sequence cut off by the end of the string falls back to one byte, which also keeps the
        // loop below in bounds.
        if (i + n > s.size()) n = 1;
        // A byte that is not of the form 10xxxxxx breaks the sequence; setting n to 1 also ends
        // this loop.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Counts the bytes that are not continuation bytes, so a two-byte letter counts once.
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Drops trailing continuation bytes up to and including the lead byte, so a backspace never leaves
// half a character behind.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// The members are listed by hand: a new field that copies should keep must be added here, or it
// starts at its default.
InputField::InputField(const InputField& other)
    : Interactive(other),
      ReadOnly(other.ReadOnly),
      text_(other.text_),
      content_(other.content_),
      limit_(other.limit_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

// `text` is what stands before `ch`, so the answer depends on position as well as on the
// character.
bool InputField::Accepts(ContentType type, const std::string& text, const std::string& ch) {
    if (ch.empty()) return false;
    if (ch.size() == 1) {
        unsigned char c = static_cast<unsigned char>(ch[0]);
        if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a line
    }
    // A multi-byte character becomes '\0', which fails each digit, letter and sign test below;
    // only Standard takes it.
    char c = ch.size() == 1 ? ch[0] : '\0';
    switch (type) {
        case ContentType::Standard:
            return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    std::size_t count = 0;
    for (const std::string& ch : Characters(text)) {
        if (limit_ > 0 && count >= std::size_t(limit_)) break;
        // Tested against the kept output, not the source: "a-5-3" as IntegerNumber gives "-53",
        // because the '-' still comes first once 'a' is dropped. Dropped characters do not count
        // towards the limit.
        if (!Accepts(content_, out, ch)) continue;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::ShowText() {
    if (::UI::Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->Enabled(text_.empty());
}

void InputField::Store(std::string text, bool notify) {
    // Compared before the move, which replaces the old text.
    bool changed = text != text_;
    text_ = std::move(text);
    // The display is refreshed before the handlers run, and also when the text is unchanged or
    // notification is off.
    ShowText();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Store(Filter(text), true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Store(Filter(text), false); }

void InputField::Content(ContentType type) {
    content_ = type;
    // Filtering again can drop characters and then notifies: "1.5" switched to IntegerNumber
    // becomes "15".
    SetText(text_);
}

void InputField::CharacterLimit(int limit) {
    // Thrown before anything is stored, so a rejected limit leaves the field as it was.
    if (limit < 0) throw ContentError("character limit " + std::to_string(limit) + " is negative");
    limit_ = limit;
    SetText(text_);
}

void InputField::TextComponent(::UI::Text* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::Placeholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

void InputField::ActivateInputField() {
    if (!ReadOnly() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again returns at the check above
    // instead of recursing.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(const std::string& chars) {
    if (!focused_ || ReadOnly() || !IsInteractable()) return;
    for (const std::string& ch : Characters(chars)) {
        if (ch == "\n" || ch == "\r") {
            DeactivateInputField();
            return;
        }
        // Edits a copy, because Store needs the old text_ to detect a change.
        std::string next = text_;
        if (ch == "\b") {
            if (next.empty()) continue;
            PopCharacter(next);
        } else {
            // Skips the character rather than stopping, so a later backspace or Enter in the same
            // batch still works: with a limit of 3, "abcd\b" typed into an empty field leaves
            // "ab".
            if (limit_ > 0 && CharacterCount(next) >= std::size_t(limit_)) continue;
            if (!Accepts(content_, next, ch)) continue;
            next += ch;
        }
        Store(std::move(next), true);
        if (!focused_) return;  // a handler ended the edit
    }
}

void InputField::OnCloned(const CloneMap& map) {
    // The base call remaps the target graphic; the two references declared here need their own
    // lines.
    Interactive::OnCloned(map);
    map.Remap(textComponent_);
    map.Remap(placeholder_);
}

}  // namespace UI
