// TextFile.h: replacing a whole text file so a reader never sees half of it.
#pragma once

#include <string>

namespace TextFile {

/// Writes text to a temporary file beside path, then renames it over path (created or
/// replaced). Throws EngineError naming the path when any step fails; the temporary file is
/// removed and an existing file at path is left as it was.
void Replace(const std::string& path, const std::string& text);

}  // namespace TextFile
