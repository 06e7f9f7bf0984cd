// PosixSystem.cpp: environment, password database, executable path, clock and entropy.
#include "platform/backend/posix/PosixSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace PosixSystem {

std::uint32_t EntropySeed() {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
    auto seed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        std::random_device rd;
        // Unsigned arithmetic wraps, so overflow is harmless here. A seed of 8 adds 512 and 2 to
        // the constant and the random word before the XOR.
        seed ^= rd() + 0x9E3779B9u + (seed << 6) + (seed >> 2);
    } catch (...) {
        // No entropy device (some sandboxes): the clock alone still differs per run.
    }
    return seed;
}

std::string DataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored: they would depend on the working folder.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tapserve";
    const char* home = std::getenv("HOME");
    // An unset HOME becomes an empty string, so unset and empty both fall through to the password
    // database.
    std::string h = home ? home : "";
    if (h.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) return "";
    return h + "/.local/share/tapserve";
}

std::string InstalledFile(const std::string& name) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // Works on the text alone: /opt/x/bin/game gives /opt/x/share/tapserve/<name>, whether or not
    // that file exists.
    return (exe.parent_path() / ".." / "share" / "tapserve" / name).lexically_normal().string();
}

std::string AssetsFolder() {
    // An override wins without a check that it exists; a relative one is resolved against the
    // working folder.
    if (const char* env = std::getenv("TAPSERVE_ASSETS"); env && *env)
        return fs::absolute(env).lexically_normal().string();
    std::error_code ec;
    std::string installed = InstalledFile("assets");
    // With an error code a missing or unreadable path counts as no folder, and the search goes on.
    if (!installed.empty() && fs::is_directory(installed, ec)) return installed;
#ifdef TAPSERVE_BUILD_ASSETS_DIR
    if (fs::is_directory(TAPSERVE_BUILD_ASSETS_DIR, ec)) return TAPSERVE_BUILD_ASSETS_DIR;
#endif
    return fs::absolute("assets").string();
}

std::int64_t UnixTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace PosixSystem
