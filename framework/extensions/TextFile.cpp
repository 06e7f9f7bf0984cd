// TextFile.cpp: whole-file replacement through a temporary file and a rename.
#include "framework/extensions/TextFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/Errors.h"

namespace TextFile {

void Replace(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw EngineError("cannot write \"" + temp + "\" beside \"" + path + "\"");
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        throw EngineError("cannot write \"" + path + "\"");
    }
}

}  // namespace TextFile
