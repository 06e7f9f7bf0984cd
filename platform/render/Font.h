// Font.h: font references and the text placement enums shared by 3D and interface text.
#pragma once

#include <memory>
#include <string>

/// A font by family name (and optionally a file). The glyph rasteriser resolves the file at draw
/// time; a data model only needs to say which font a text wants. Shared through std::shared_ptr.
class Font {
public:
    explicit Font(std::string name, std::string filePath = "")
        : name_(std::move(name)), path_(std::move(filePath)) {}
    static std::shared_ptr<Font> Create(std::string name, std::string filePath = "") {
        return std::make_shared<Font>(std::move(name), std::move(filePath));
    }
    /// The process-wide default font ("DejaVu Sans"), created on first use.
    static const std::shared_ptr<Font>& Default();

    const std::string& Name() const { return name_; }
    /// Empty when the family name alone should be looked up.
    const std::string& FilePath() const { return path_; }

private:
    std::string name_;
    std::string path_;
};

/// Which point of the text box the text is placed against.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Line alignment within a block of 3D text.
enum class TextAlignment { Left, Center, Right };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = Create("DejaVu Sans");
    return font;
}
