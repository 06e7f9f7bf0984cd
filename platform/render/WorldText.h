// WorldText.h: a text label placed in the 3D world.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Setting.h"
#include "platform/math/Color.h"
#include "platform/render/Font.h"
#include "platform/render/TextContent.h"

/// Text drawn at its transform in the world, facing the transform's -z (towards a camera
/// that looks along +z). Size: a glyph line is FontSize() * CharacterSize() / 10 world units
/// high (font size 0 means the font's default of 13). Accessors named like types use Get/Set.
class WorldText : public Component, public TextContent {
public:
    /// Points; 0 uses the font's default. Negative sizes throw ContentError.
    int FontSize() const { return fontSize_; }
    void FontSize(int size);
    /// Multiplies the size of every glyph; must be positive (ContentError).
    float CharacterSize() const { return characterSize_; }
    void CharacterSize(float size);
    Setting<float> LineSpacing{1};
    const ::Color& GetColor() const { return color_; }
    void SetColor(const ::Color& c) { color_ = c; }
    Setting<TextAnchor> Anchor{TextAnchor::UpperLeft};
    Setting<TextAlignment> Alignment{TextAlignment::Left};
    ::FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(::FontStyle style) { style_ = style; }

private:
    int fontSize_ = 0;
    float characterSize_ = 1;
    ::Color color_ = ::Color::White();
    ::FontStyle style_ = ::FontStyle::Normal;
};
