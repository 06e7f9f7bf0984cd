// HeadlessSession.cpp: the set-up and tear-down of a headless run.
#include "platform/backend/headless/HeadlessSession.h"

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/base/Errors.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A folder only this process can have made (mkdtemp picks a name nobody holds).
std::string MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tapserve-session-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the string returned below is the path of the
    // folder it made.
    if (!mkdtemp(pattern.data())) throw EngineError("cannot create a temporary save folder");
    return pattern;
}

}  // namespace

HeadlessSession::HeadlessSession(Options options)
    : options_(std::move(options)),
      backend_(std::make_unique<HeadlessBackend>(options_.width, options_.height)) {
    // Saved whether or not the options change the echo, since the destructor restores it in every
    // case.
    echoBefore_ = Log::Echo();
    if (options_.echo) Log::SetEcho(*options_.echo);
    Engine::Reset();
    Engine::Use(backend_.get());
    // Subscribed after the engine reset but before the assets and the store are set up, so what
    // those two log is captured.
    logSub_ = Log::Subscribe([this](const LogEntry& e) {
        entries_.push_back(e);
        if (options_.onLog) options_.onLog(e);
    });
    if (!options_.assetsRoot.empty()) Assets::SetRoot(options_.assetsRoot);
    for (const FolderOverride& o : options_.folderOverrides)
        Assets::SetFolderOverride(o.resourceFolder, o.dir);
    switch (options_.save) {
        case Save::None:
            Prefs::Close();
            break;
        case Save::Temporary:
        case Save::Scratch:
            saveDir_ = MakeTempFolder();
            // Marks the folder for removal by the destructor; Folder and Backend leave the flag
            // false, so their data is kept.
            ownsSaveDir_ = true;
            if (options_.save == Save::Temporary)
                saveOpened_ = Prefs::Open(saveDir_);
            else
                Prefs::Close();
            break;
        case Save::Folder:
        case Save::Backend:
            saveDir_ = options_.save == Save::Folder ? options_.saveDir : backend_->DataFolder();
            saveOpened_ = Prefs::Open(saveDir_);
            break;
    }
    if (options_.seed) Random::Seed(*options_.seed);
    if (options_.resetStatics) options_.resetStatics();
}

HeadlessDevice& HeadlessSession::Device() { return *backend_; }

HeadlessSession::~HeadlessSession() {
    // Reset and detach come first: backend_ is freed only after this body, so the engine never
    // holds a dangling pointer to it.
    Engine::Reset();
    Engine::Use(nullptr);
    if (options_.resetStatics) options_.resetStatics();
    // The subscriber captures this and must go before entries_ is destroyed. Until here, entries
    // logged by the teardown still reach onLog.
    Log::Unsubscribe(logSub_);
    Log::SetEcho(echoBefore_);
    if (ownsSaveDir_) {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // process from a destructor.
        std::error_code ec;
        fs::remove_all(saveDir_, ec);
    }
}

bool HeadlessSession::ReopenSave() {
    // Save::None leaves saveDir_ empty, and Scratch has a folder but no store in it, so neither
    // has anything to reopen.
    if (saveDir_.empty() || options_.save == Save::Scratch) return false;
    Prefs::Close();
    saveOpened_ = Prefs::Open(saveDir_);
    return saveOpened_;
}

int HeadlessSession::Errors() const {
    int n = 0;
    for (const LogEntry& e : entries_) n += e.IsError();
    return n;
}

// The pointer leads into entries_, so the next logged entry or ClearLog can invalidate it.
const LogEntry* HeadlessSession::FirstError() const {
    for (const LogEntry& e : entries_)
        if (e.IsError()) return &e;
    return nullptr;
}

bool HeadlessSession::Reported(const std::string& errorType) const {
    for (const LogEntry& e : entries_)
        if (e.IsError() && e.errorType == errorType) return true;
    return false;
}

// Zero or a negative n runs no frame.
void HeadlessSession::Frames(long n) {
    for (long i = 0; i < n; ++i) Engine::RunFrame();
}
