// PixelTexture.h: an RGBA8 picture held in memory, edited on the CPU and uploaded by the renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/math/Color.h"
#include "platform/math/ColorBytes.h"

/// How the renderer samples between pixels.
enum class FilterMode { Point, Bilinear, Trilinear };
/// What lies beyond the edge: the edge pixel again, the picture repeated, or mirrored.
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// A 2D texture of RGBA8 pixels, shared through std::shared_ptr between materials and sprites.
/// Pixel (0, 0) is the bottom-left; pixel lists run bottom row first, each row left to right.
/// Edits change only the CPU copy; Apply() bumps Revision() so the renderer re-uploads.
class PixelTexture {
public:
    /// Width and height in pixels, 1..16384 each; other sizes throw ContentError. Starts as
    /// transparent black.
    PixelTexture(int width, int height);
    static std::shared_ptr<PixelTexture> Create(int width, int height) {
        return std::make_shared<PixelTexture>(width, height);
    }
    /// A texture holding a picture whose rows run from the top (screenshots, decoded files).
    /// Throws ContentError when the size does not match the byte count.
    static std::shared_ptr<PixelTexture> FromImage(const Image& image);
    /// Decodes PNG (or JPEG, BMP, TGA) bytes. Throws ContentError for data that does not decode.
    static std::shared_ptr<PixelTexture> LoadImage(const std::vector<std::uint8_t>& fileBytes);

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    FilterMode Filter() const { return filter_; }
    void Filter(FilterMode mode) { filter_ = mode; }
    TextureWrapMode WrapMode() const { return wrap_; }
    void WrapMode(TextureWrapMode mode) { wrap_ = mode; }

    /// The pixel at (x, y); coordinates outside the picture follow the wrap mode (clamped by
    /// default), so every pair of ints gives a pixel.
    Color GetPixel(int x, int y) const;
    ColorBytes GetPixel32(int x, int y) const;
    /// Throws IndexOutOfRangeError outside the picture.
    void SetPixel(int x, int y, const Color& c);
    void SetPixel32(int x, int y, const ColorBytes& c);

    /// All width * height pixels, bottom row first. Cost: one allocation and a pass.
    std::vector<Color> GetPixels() const;
    /// The block of blockWidth * blockHeight pixels whose bottom-left is (x, y), bottom row
    /// first. A block reaching outside the picture throws IndexOutOfRangeError.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    /// Replaces all pixels; the list must hold exactly width * height colours (ContentError).
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    const std::vector<ColorBytes>& GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<ColorBytes>& colors);

    /// Marks the CPU pixels as the ones to show: the renderer uploads when the revision it
    /// holds differs. Cheap (no copy).
    void Apply() { ++revision_; }
    /// Bumped by every Apply; starts at 1 so a fresh texture is uploaded once.
    std::uint64_t Revision() const { return revision_; }

    /// The pixels as a picture with rows from the top (what PNG files hold).
    Image ToImage() const;
    /// PNG file bytes of the pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    void CheckBlock(int x, int y, int w, int h) const;
    std::size_t Index(int x, int y) const {
        return std::size_t(y) * std::size_t(width_) + std::size_t(x);
    }

    std::string name_;
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Clamp;
    std::vector<ColorBytes> pixels_;
    std::uint64_t revision_ = 1;
};
