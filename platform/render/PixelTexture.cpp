// PixelTexture.cpp: pixel access, wrap rules and conversions of in-memory textures.
#include "platform/render/PixelTexture.h"

#include <string>

#include "platform/base/Errors.h"
#include "platform/render/ImageCodec.h"

namespace {

// Holds pixels in one array, bottom row first, and converts them to and from pictures stored top
// row first. Reads of a single pixel pass through Wrap, so any coordinate works, while writes and
// block access go through CheckBlock and throw outside the texture. Color overloads convert to or
// from the stored ColorBytes. Edits here leave the revision alone, so the caller runs Apply() once
// a batch of changes is done.
constexpr int kMaxSize = 16384;

int Wrap(int v, int size, TextureWrapMode mode) {
    if (v >= 0 && v < size) return v;
    switch (mode) {
        case TextureWrapMode::Repeat: {
            int m = v % size;
            // The remainder of a negative number is zero or negative in C++, so it is moved up by
            // one size. For size 4, v = -1 gives -1, then 3.
            return m < 0 ? m + size : m;
        }
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            int m = v % period;
            if (m < 0) m += period;
            // One period is the picture followed by its reflection, with the edge pixel repeated.
            // For size 4 the period is 8: v = 4 gives 7 - 4 = 3, and v = -1 becomes 7, then 0.
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Clamp:
            break;
    }
    // Reached for Clamp, where v is already known to be out of range, so only the side matters.
    return v < 0 ? 0 : size - 1;
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

PixelTexture::PixelTexture(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize)
        throw ContentError("texture size " + Size(width, height) + " is outside 1..16384");
    pixels_.assign(std::size_t(width) * std::size_t(height), ColorBytes(0, 0, 0, 0));
}

std::shared_ptr<PixelTexture> PixelTexture::FromImage(const Image& image) {
    // Four bytes per pixel, so a 2x3 picture must hold 24. Sizes below 1 are refused first, before
    // the casts to unsigned; the upper limit is left to the constructor that Create calls.
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        throw ContentError("picture of size " + Size(image.width, image.height) + " holds " +
                           std::to_string(image.rgba.size()) + " bytes");
    auto tex = Create(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        // Flips the row order: in a picture 3 rows high, texture row 0 reads picture row 2.
        const std::uint8_t* row =
            &image.rgba[std::size_t(image.height - 1 - y) * std::size_t(image.width) * 4];
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + std::size_t(x) * 4;
            tex->pixels_[tex->Index(x, y)] = ColorBytes(p[0], p[1], p[2], p[3]);
        }
    }
    return tex;
}

std::shared_ptr<PixelTexture> PixelTexture::LoadImage(const std::vector<std::uint8_t>& fileBytes) {
    return FromImage(ImageCodec::Decode(fileBytes));
}

Color PixelTexture::GetPixel(int x, int y) const { return GetPixel32(x, y); }

ColorBytes PixelTexture::GetPixel32(int x, int y) const {
    // Each axis wraps on its own, and both results lie inside the texture, so Index stays within
    // pixels_.
    return pixels_[Index(Wrap(x, width_, wrap_), Wrap(y, height_, wrap_))];
}

void PixelTexture::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ColorBytes(c)); }

void PixelTexture::SetPixel32(int x, int y, const ColorBytes& c) {
    // Writes ignore the wrap mode; a single pixel is checked as a 1x1 block.
    CheckBlock(x, y, 1, 1);
    pixels_[Index(x, y)] = c;
}

void PixelTexture::CheckBlock(int x, int y, int w, int h) const {
    // Subtracting from the texture size avoids the int overflow that x + w could cause, and w is
    // known not to be negative by then. At width 8, x = 6 with w = 2 passes (6 > 6 is false), but
    // w = 3 throws (6 > 5).
    if (w < 0 || h < 0 || x < 0 || y < 0 || x > width_ - w || y > height_ - h)
        throw IndexOutOfRangeError(
            "pixel block at (" + std::to_string(x) + ", " + std::to_string(y) + ") of size " +
            Size(w, h) + " is outside the " + Size(width_, height_) + " texture \"" + name_ + "\"");
}

std::vector<Color> PixelTexture::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> PixelTexture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(x, y, blockWidth, blockHeight);
    std::vector<Color> out;
    out.reserve(std::size_t(blockWidth) * std::size_t(blockHeight));
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) out.push_back(pixels_[Index(x + i, y + j)]);
    return out;
}

void PixelTexture::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void PixelTexture::SetPixels(int x, int y, int blockWidth, int blockHeight,
                             const std::vector<Color>& colors) {
    CheckBlock(x, y, blockWidth, blockHeight);
    // Checked before the first write, so a list of the wrong length leaves the pixels untouched.
    if (colors.size() != std::size_t(blockWidth) * std::size_t(blockHeight))
        throw ContentError("a " + Size(blockWidth, blockHeight) + " pixel block needs " +
                           std::to_string(blockWidth * blockHeight) + " colours, got " +
                           std::to_string(colors.size()));
    std::size_t k = 0;
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) pixels_[Index(x + i, y + j)] = ColorBytes(colors[k++]);
}

void PixelTexture::SetPixels32(const std::vector<ColorBytes>& colors) {
    // Equal length keeps pixels_ at width_ * height_ entries, which Index relies on.
    if (colors.size() != pixels_.size())
        throw ContentError("a " + Size(width_, height_) + " texture needs " +
                           std::to_string(pixels_.size()) + " colours, got " +
                           std::to_string(colors.size()));
    pixels_ = colors;
}

Image PixelTexture::ToImage() const {
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const ColorBytes& c = pixels_[Index(x, y)];
            // The same row flip as in FromImage, so converting there and back restores the row
            // order.
            std::uint8_t* p =
                &img.rgba[(std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)) *
                          4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return img;
}

std::vector<std::uint8_t> PixelTexture::EncodeToPNG() const {
    return ImageCodec::EncodePng(ToImage());
}
