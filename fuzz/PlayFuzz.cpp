// PlayFuzz.cpp: a level text through the whole load, plan and play path of the driver. Past the
// reader's checks a level is laid out, solved and played; nothing on that path may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "apps/driver/Driver.h"
#include "apps/driver/LevelPlaythrough.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEcho(false);
    int status = PlayLevelText(std::string(reinterpret_cast<const char*>(data), size), 300);
    if (status != kExitOk && status != kExitContentError) std::abort();
    return 0;
}
