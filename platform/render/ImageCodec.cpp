// ImageCodec.cpp: the one translation unit that compiles the stb image reader and writer.
#include "platform/render/ImageCodec.h"

#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/FileSystem.h"

// Static linkage keeps these copies private, so a backend that compiles stb itself does not
// clash with us at link time.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace {

// Turns RGBA8 pictures into PNG bytes or files, and image bytes back into pictures, with stb doing
// the format work and failures thrown as exceptions. Encoding begins with this check because stb
// receives only a pointer and dimensions: a 2x3 picture must hold exactly 24 bytes, or stb would
// read past the buffer. Decoding is a separate path that shares no state with encoding.
void CheckImage(const Image& image) {
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        throw ContentError("cannot encode a picture of size " + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " holding " +
                           std::to_string(image.rgba.size()) + " bytes");
}

// stb hands over its output through this callback; context is the vector EncodePng passed in, and
// each piece lands after the one before.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

namespace ImageCodec {

std::vector<std::uint8_t> EncodePng(const Image& image) {
    CheckImage(image);
    std::vector<std::uint8_t> out;
    // Rows are tightly packed, so the stride is width * 4.
    if (!stbi_write_png_to_func(Append, &out, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4))
        throw EngineError("PNG encoding failed");
    return out;
}

Image Decode(const std::vector<std::uint8_t>& fileBytes) {
    if (fileBytes.empty()) throw ContentError("cannot decode an empty image file");
    // stb takes the length as an int, so the cast below needs a size of at most 2147483647.
    if (fileBytes.size() > 0x7fffffffu) throw ContentError("image file is too large to decode");
    int w = 0, h = 0, comp = 0;
    // The final 4 makes stb return four channels whatever the file holds; comp only receives the
    // file's own count.
    stbi_uc* px = stbi_load_from_memory(fileBytes.data(), static_cast<int>(fileBytes.size()), &w,
                                        &h, &comp, 4);
    if (!px)
        throw ContentError(std::string("image file does not decode: ") + stbi_failure_reason());
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(px, px + std::size_t(w) * std::size_t(h) * 4);
    // stb allocated px, so stb releases it, after the pixels are copied.
    stbi_image_free(px);
    return img;
}

void WritePngFile(const std::string& path, const Image& image) {
    if (path.empty()) throw EngineError("cannot write a PNG file without a path");
    // Encoding first means a bad picture throws before any folder or file is touched.
    std::vector<std::uint8_t> bytes = EncodePng(image);
    FileSystem& files = Engine::Files();
    std::size_t slash = path.find_last_of('/');
    // "shots/a.png" needs the folder "shots"; "/a.png" has its slash at 0 and needs none.
    if (slash != std::string::npos && slash > 0) {
        std::string folder = path.substr(0, slash);
        std::string error = files.MakeFolder(folder, false);
        if (!error.empty()) throw EngineError("cannot create folder \"" + folder + "\": " + error);
    }
    std::string error = files.WriteAtomically(path, std::string(bytes.begin(), bytes.end()), false);
    if (!error.empty()) throw EngineError("cannot write PNG file \"" + path + "\": " + error);
}

}  // namespace ImageCodec
