// Text.h: a text element of the interface.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Setting.h"
#include "platform/render/Font.h"
#include "platform/render/TextContent.h"
#include "platform/ui/Graphic.h"

namespace UI {

/// Text laid out in the element's rectangle. With best fit the size shrinks (down to
/// MinSize) or grows (up to MaxSize) until the text fits. Accessors named like types (Text,
/// Font, FontStyle) use Get/Set, since a member named like its class is impossible anyway.
class Text : public Graphic, public TextContent {
public:
    /// Wrap breaks lines at the box's width, Overflow runs past it, Shorten cuts a line that
    /// does not fit and ends it with "…".
    enum class HorizontalOverflow { Wrap, Overflow, Shorten };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() = default;
    Text(const Text&) = default;

    /// Pixels at scale factor 1; must be positive (ContentError).
    int FontSize() const { return fontSize_; }
    void FontSize(int size);
    ::FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(::FontStyle style) { style_ = style; }
    Setting<TextAnchor> Alignment{TextAnchor::UpperLeft};
    Setting<float> LineSpacing{1};
    Setting<bool> SupportRichText{true};
    Setting<HorizontalOverflow> HorizontalWrap{HorizontalOverflow::Wrap};
    Setting<VerticalOverflow> VerticalWrap{VerticalOverflow::Truncate};

    /// Width in canvas units of a rim around the letters in black or white, whichever stands
    /// out from the text's colour, so the text reads over any picture; 0 draws none. Negative
    /// or non-finite widths throw ContentError.
    float RimWidth() const { return rimWidth_; }
    void RimWidth(float width);

    Setting<bool> BestFit{false};
    int BestFitMinSize() const { return minSize_; }
    int BestFitMaxSize() const { return maxSize_; }
    /// 1 <= min <= max, else ContentError.
    void BestFitSizes(int minSize, int maxSize);

private:
    int fontSize_ = 14;
    ::FontStyle style_ = ::FontStyle::Normal;
    float rimWidth_ = 0;
    int minSize_ = 10;
    int maxSize_ = 40;
};

}  // namespace UI
