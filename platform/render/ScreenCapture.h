// ScreenCapture.h: saving the last presented frame as a PNG file.
#pragma once

#include <string>

#include "platform/core/Image.h"

namespace ScreenCapture {

/// The last frame the current backend presented, rows from the top. Throws EngineError when
/// there is no backend or it has nothing to read yet (no frame presented, or it cannot read
/// its pixels back).
Image CaptureScreenshotAsImage();
/// Writes that frame to `path` as a PNG, creating missing folders; the file appears whole or
/// not at all (temporary file, then rename). Throws EngineError as above or when the file cannot
/// be written. Cost: one read-back and one PNG encode of the full frame.
void CaptureScreenshot(const std::string& path);

}  // namespace ScreenCapture
