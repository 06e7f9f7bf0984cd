// ImageCodec.h: PNG encoding and image file decoding for textures and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Image.h"

namespace ImageCodec {

/// PNG bytes of an RGBA8 picture (rows from the top). Throws ContentError for an empty picture
/// or one whose byte count does not match its size.
std::vector<std::uint8_t> EncodePng(const Image& image);
/// Decodes PNG, JPEG, BMP or TGA bytes to RGBA8 (rows from the top). Throws ContentError for
/// data that does not decode.
Image Decode(const std::vector<std::uint8_t>& fileBytes);
/// Writes the picture as a PNG file: folders on the way are created, the bytes go to a
/// temporary file beside the target, which is then renamed over it, so a reader never sees a
/// half-written file. Throws EngineError when the file cannot be written.
void WritePngFile(const std::string& path, const Image& image);

}  // namespace ImageCodec
