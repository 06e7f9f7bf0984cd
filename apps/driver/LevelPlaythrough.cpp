// LevelPlaythrough.cpp: a temp folder per call, removed on every path out.
#include "apps/driver/LevelPlaythrough.h"

#include <unistd.h>

#include <filesystem>

#include "apps/driver/Driver.h"
#include "platform/backend/posix/PosixFileSystem.h"

namespace fs = std::filesystem;

int PlayLevelText(const std::string& text, long frames) {
    static int calls = 0;
    // The process id keeps parallel runs apart and the counter keeps calls within one process
    // apart: process 70 uses tapserve-play-70-0 first, then tapserve-play-70-1.
    const fs::path dir =
        fs::temp_directory_path() /
        ("tapserve-play-" + std::to_string(::getpid()) + "-" + std::to_string(calls++));
    // Declared before anything is written, so a half-made folder goes too. A failed removal lands
    // in ec and is ignored, since a throw from a destructor would end the process.
    struct Remove {
        fs::path p;
        ~Remove() {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } remove{dir};
    PosixFileSystem files;
    if (!files.MakeFolder((dir / "levels").string(), false).empty() ||
        !files.WriteAtomically((dir / "levels" / "level_01.json").string(), text, false).empty())
        return kExitBadInput;
    DriverArgs a;
    a.headless = true;
    a.autoplay = true;
    a.levelsDir = (dir / "levels").string();
    a.saveDir = (dir / "save").string();
    a.frames = frames;
    a.budgetSeconds = 1;
    return RunHeadless(a);
}
