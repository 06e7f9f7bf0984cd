// ScreenCapture.cpp: reads the presented frame back from the backend and saves it.
#include "platform/render/ScreenCapture.h"

#include "platform/base/Errors.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/render/ImageCodec.h"

namespace ScreenCapture {

// Fetches the last presented frame from the running backend, as an image or straight into a PNG
// file. Both routes share the same checks, and a failed one throws before a picture is handed on.
Image CaptureScreenshotAsImage() {
    Backend* backend = Engine::CurrentBackend();
    if (!backend) throw EngineError("cannot capture the screen: no backend is running");
    Image image;
    if (!backend->ReadPixels(image))
        throw EngineError("cannot capture the screen: the " + backend->Name() +
                          " backend has no presented frame to read back");
    // Four values per pixel: a 640 x 480 picture must hold 1228800. Widening before multiplying
    // keeps the product out of int range limits.
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        throw EngineError("cannot capture the screen: the " + backend->Name() +
                          " backend returned a malformed picture");
    return image;
}

void CaptureScreenshot(const std::string& path) {
    // The capture finishes before the writer is entered, so a failed capture leaves the path
    // untouched.
    ImageCodec::WritePngFile(path, CaptureScreenshotAsImage());
}

}  // namespace ScreenCapture
