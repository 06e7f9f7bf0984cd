// TextFile.h: reading a whole text file, and replacing one so a reader never sees half of it.
#pragma once

#include <cstddef>
#include <string>

namespace TextFile {

/// The whole content of the regular file at path, read through the backend (no more than
/// maxBytes; anything else, such as a folder or a FIFO, is refused without blocking). Throws
/// EngineError naming the path and the reason (also without a backend in use).
std::string Read(const std::string& path, std::size_t maxBytes = std::size_t(64) << 20);

/// Writes text through the backend's atomic write (a unique temporary file beside path, flushed
/// to disk, then renamed over it; created or replaced). Throws EngineError naming the path and
/// the reason when any step fails (also without a backend in use); the temporary file is removed
/// and an existing file at path is left as it was. The folder must exist.
void Replace(const std::string& path, const std::string& text);

}  // namespace TextFile
