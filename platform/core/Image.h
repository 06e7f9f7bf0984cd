// Image.h: a picture in memory, as backends read frames back and codecs decode files.
#pragma once

#include <cstdint>
#include <vector>

/// An RGBA8 picture, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
