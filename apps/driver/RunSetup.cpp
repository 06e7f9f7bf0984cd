// RunSetup.cpp: the level folder checks, the error printer and the first scene of every run.
#include "apps/driver/RunSetup.h"

#include <cstdio>
#include <filesystem>

#include "apps/driver/Driver.h"
#include "apps/driver/LevelCheck.h"
#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/puzzle/LevelInfo.h"
#include "game/scenes/LoadingScene.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Scenes.h"
#include "platform/resources/Assets.h"

namespace fs = std::filesystem;

// Turns resource paths inside a message into paths in the given folder. Joining with an empty name
// leaves one trailing separator, so /a and /a/ both give the prefix /a/.
std::string InLevelFolder(std::string message, const std::string& folder) {
    const std::string resource = std::string(LevelInfo::kFolder) + "/";
    const std::string prefix = (fs::path(folder) / "").string();
    // The search resumes behind the inserted prefix. A folder whose own path contains the resource
    // name would otherwise be matched again inside the replacement, and the loop would not end.
    for (std::size_t at = message.find(resource); at != std::string::npos;
         at = message.find(resource, at + prefix.size()))
        message.replace(at, resource.size(), prefix);
    return message;
}

int CheckLevelFolder(const DriverArgs& args) {
    if (args.levelsDir.empty()) return kExitOk;
    std::error_code ec;
    const bool isDir = fs::is_directory(args.levelsDir, ec);
    if (ec || !isDir) {
        std::fprintf(stderr, "tapserve: --levels '%s' %s\n", args.levelsDir.c_str(),
                     ec ? ("cannot be read: " + ec.message()).c_str() : "is not a folder");
        return kExitBadInput;
    }
    std::string why;
    // An empty list has two causes: why is filled when the listing failed and stays empty when the
    // folder holds no level files. The message below is chosen by that.
    const std::vector<std::string> files = LevelFilesIn(args.levelsDir, &why);
    if (files.empty()) {
        std::fprintf(stderr, "tapserve: %s\n",
                     why.empty() ? ("no level files in " + args.levelsDir).c_str()
                                 : ("--levels '" + args.levelsDir + "' " + why).c_str());
        return kExitBadInput;
    }
    // The game reads every level file whole: refuse one too large before it does.
    PosixFileSystem disk;
    for (const std::string& f : files) {
        // The limit is 4 << 20, or 4194304 bytes; a file of exactly that size passes, and the
        // message reads 4096 KiB.
        if (disk.SizeOf(f) > static_cast<std::int64_t>(kMaxInputFileBytes)) {
            std::fprintf(stderr, "tapserve: level file '%s' is larger than %zu KiB\n", f.c_str(),
                         kMaxInputFileBytes / 1024);
            return kExitBadInput;
        }
    }
    return kExitOk;
}

std::string LevelFolder(const DriverArgs& args) {
    return args.levelsDir.empty() ? (fs::path(Assets::Root()) / LevelInfo::kFolder).string()
                                  : args.levelsDir;
}

std::string LevelOverride(const DriverArgs& args) {
    return args.levelsDir.empty() ? std::string() : fs::absolute(args.levelsDir).string();
}

std::function<void(const LogEntry&)> PrintErrors(GameLog& log, bool verbose,
                                                 const std::string& levelFolder) {
    return [&log, verbose, &levelFolder](const LogEntry& e) {
        if (!e.IsError()) return;
        // Noted ahead of the early returns, so the flag is set even when the error is not printed.
        if (e.errorType == "ContentError") log.contentError = true;
        const std::string message = e.Text();
        // An error that wraps one already printed (the layout's "cannot be laid out: <the
        // reader's error>") adds nothing.
        if (verbose) return;
        // Stored texts lack everything up to their first colon and space. Once "Reader: bad row"
        // is stored as "bad row", a later "Layout: cannot be laid out: bad row" contains it and is
        // dropped. In the reverse order both are printed.
        for (const std::string& seen : log.printed)
            if (message.find(seen) != std::string::npos) return;
        const std::size_t colon = message.find(": ");
        log.printed.insert(colon == std::string::npos ? message : message.substr(colon + 2));
        std::fprintf(stderr, "tapserve: %s\n",
                     (levelFolder.empty() ? message : InLevelFolder(message, levelFolder)).c_str());
    };
}

void StartScenes(const DriverArgs& args) {
    // Set before the first scene loads; with no level asked for, the stored one is left as it is.
    if (args.level) ExtensionData::Set(Data::Level, *args.level);
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);
}
