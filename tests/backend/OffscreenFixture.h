// OffscreenFixture.h: the one offscreen GL context of a test program, and pixel reads.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlOffscreen.h"

/// Opened on first use and kept for the program (opening one costs a few hundred ms); nullptr
/// with `why` set where SDL cannot make even an offscreen context.
inline SdlOffscreen* SharedOffscreen(std::string& why) {
    static std::unique_ptr<SdlOffscreen> pictures;
    static std::string error;
    if (!pictures && error.empty()) {
        // Two rasteriser threads where Mesa draws in software (pictures are the same for any
        // count), unless the caller chose.
        setenv("LP_NUM_THREADS", "2", 0);
        auto p = std::make_unique<SdlOffscreen>();
        if (p->Open(error))
            pictures = std::move(p);
        else if (error.empty())
            error = "unknown failure";
    }
    why = error;
    return pictures.get();
}

/// A fixture whose frames the engine draws into the shared offscreen context, on top of any
/// fixture with a headless `backend`; the test is skipped where there is no such context.
/// A deriving SetUp checks IsSkipped() before it goes on.
template <class Base>
class OffscreenTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        std::string why;
        pictures = SharedOffscreen(why);
        if (!pictures) GTEST_SKIP() << "SDL cannot create an offscreen GL context: " << why;
        this->backend.Pictures(pictures);
    }
    void TearDown() override {
        this->backend.Pictures(nullptr);
        Base::TearDown();
    }

    SdlOffscreen* pictures = nullptr;
};

struct Rgb {
    float r, g, b;
};

/// The pixel at screen point (x, y), pixels from the bottom-left, clamped into the picture.
inline Rgb PixelAt(const Image& img, float x, float y) {
    const int px = std::clamp(int(x), 0, img.width - 1);
    const int py = std::clamp(img.height - 1 - int(y), 0, img.height - 1);  // rows from the top
    const std::uint8_t* p =
        &img.rgba[(std::size_t(py) * std::size_t(img.width) + std::size_t(px)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}
