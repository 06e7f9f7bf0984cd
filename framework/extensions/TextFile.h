// TextFile.h: replacing a whole text file so a reader never sees half of it.
#pragma once

#include <string>

namespace TextFile {

/// Writes text through the backend's atomic write (a unique temporary file beside path, flushed
/// to disk, then renamed over it; created or replaced). Throws EngineError naming the path and
/// the reason when any step fails (also without a backend in use); the temporary file is removed
/// and an existing file at path is left as it was. The folder must exist.
void Replace(const std::string& path, const std::string& text);

}  // namespace TextFile
