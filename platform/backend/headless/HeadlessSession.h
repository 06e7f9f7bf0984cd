// HeadlessSession.h: one headless run of the engine, set up and torn down in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessSeed.h"
#include "platform/core/Log.h"

class HeadlessBackend;
class HeadlessDevice;

/// Owns everything a headless run needs and restores the process on the way out, so runs in one
/// process (tests, benchmark repetitions, levelcheck's replays) cannot see each other:
/// a clean engine on a headless backend (Engine::Reset at both ends), the saved data in a given
/// or a temporary folder, resource folders served from elsewhere, a fixed random seed, the log
/// captured as typed entries and the caller's statics reset (the game passes its `ResetStatics`).
///
/// One session at a time: the engine, the store and the log are process-wide.
class HeadlessSession {
public:
    /// The seed of every headless run unless told otherwise.
    static constexpr std::uint32_t kSeed = kHeadlessSeed;

    enum class Save {
        None,       // no store is opened: saved data lives in memory only
        Temporary,  // a fresh folder under the system temp folder, removed at the end
        Scratch,    // a fresh folder as with Temporary, for the caller's files only: no store is
                    // opened in it, saved data lives in memory and no folder is watched
        Folder,     // `saveDir`, kept
        Backend,    // the backend's own data folder, kept (as a real run of the program)
    };

    struct FolderOverride {
        std::string resourceFolder;  // "LevelData", "A/B"
        std::string dir;
    };

    struct Options {
        Save save = Save::Temporary;
        std::string saveDir;  // with Save::Folder
        /// The assets folder ("": as Assets::Root finds it).
        std::string assetsRoot;
        /// Resource folders served from other folders during the session (see
        /// Assets::SetFolderOverride; an empty dir serves the shipped one).
        std::vector<FolderOverride> folderOverrides;
        std::optional<std::uint32_t> seed = kSeed;
        /// Echo log lines to stderr during the session (unset: leave the echo as it is).
        std::optional<bool> echo = false;
        /// Also sees every entry as it is logged, from the engine reset on (the store's too).
        std::function<void(const LogEntry&)> onLog;
        /// Called after the engine reset, and again at the end.
        std::function<void()> resetStatics;
        int width = 540;
        int height = 960;
    };

    explicit HeadlessSession(Options options);
    HeadlessSession() : HeadlessSession(Options{}) {}
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessBackend& Backend() { return *backend_; }
    /// The backend's scripted input and recordings (all that most tests touch).
    HeadlessDevice& Device();
    /// The folder of the saved data ("" with Save::None; with Save::Scratch the caller's folder).
    const std::string& SaveDir() const { return saveDir_; }
    /// False when the store could not be opened for saving (see Prefs::Open).
    bool SaveOpened() const { return saveOpened_; }
    /// Closes and reopens the store, as a restart of the program would.
    bool ReopenSave();

    /// Every entry logged since the session began (or since ClearLog).
    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<LogEntry>& Entries() { return entries_; }
    void ClearLog() { entries_.clear(); }
    /// Errors and exceptions among the entries.
    int Errors() const;
    /// The first error or exception entry, if any.
    const LogEntry* FirstError() const;
    /// Whether an error entry of that error type ("ContentError", ...) was logged.
    bool Reported(const std::string& errorType) const;

    /// Runs n frames of the engine.
    void Frames(long n = 1);

private:
    Options options_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::string saveDir_;
    bool ownsSaveDir_ = false;
    bool saveOpened_ = false;
    bool echoBefore_ = true;
    int logSub_ = 0;
    std::vector<LogEntry> entries_;
};
