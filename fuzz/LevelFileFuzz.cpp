// LevelFileFuzz.cpp: level files are outside input; no text may crash the reader or the checks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/MainLayout.h"
#include "game/solver/Solver.h"
#include "platform/base/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    LevelInfo level;
    try {
        level = LevelInfo::Parse(text, "fuzz.json");
    } catch (const EngineError&) {
        return 0;  // refused with a clear error: what we want
    }
    if (LevelFit(level, MainLayout::kPool)) return 0;
    ModelLevel model = ModelLevel::FromLevel(level, Rules::kBaseTables);
    if (!UnwinnableReason(model).empty()) return 0;
    Solve(model, 2000);
    return 0;
}
