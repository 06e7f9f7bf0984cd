// TextFile.cpp: whole-file reads and replacement through the backend's files.
#include "framework/extensions/TextFile.h"

#include <optional>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/FileSystem.h"

namespace TextFile {

// Turns the backend's failure results into EngineError: Read treats an empty optional as failure,
// Replace a non-empty error string.
std::string Read(const std::string& path, std::size_t maxBytes) {
    std::string error;
    std::optional<std::string> text = Engine::Files().ReadFile(path, maxBytes, error);
    if (!text) throw EngineError("cannot read \"" + path + "\": " + error);
    // The check above guarantees a value; moving it out avoids copying a text that may be many
    // megabytes.
    return std::move(*text);
}

void Replace(const std::string& path, const std::string& text) {
    const std::string error = Engine::Files().WriteAtomically(path, text, false);
    if (!error.empty()) throw EngineError("cannot write \"" + path + "\": " + error);
}

}  // namespace TextFile
