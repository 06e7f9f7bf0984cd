// TextFile.cpp: whole-file replacement through the backend's atomic write.
#include "framework/extensions/TextFile.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace TextFile {

void Replace(const std::string& path, const std::string& text) {
    const std::string error = Engine::Files().WriteAtomically(path, text, false);
    if (!error.empty()) throw EngineError("cannot write \"" + path + "\": " + error);
}

}  // namespace TextFile
