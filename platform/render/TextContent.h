// TextContent.h: the string and font a text component draws, for world and interface text alike.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/render/Font.h"

/// The text and the font of a text component; the font is never null.
class TextContent {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<::Font>& GetFont() const { return font_; }
    /// nullptr restores the default font.
    void SetFont(std::shared_ptr<::Font> font) {
        if (font)
            font_ = std::move(font);
        else
            font_ = ::Font::Default();
    }

protected:
    std::string text_;
    std::shared_ptr<::Font> font_ = ::Font::Default();
};
