// VeltricNuvari.cpp: readiness through the package dispatch, events into the local journal.
#include "platform/packages/nuvari/VeltricNuvari.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/PackageDispatch.h"
#include "platform/packages/nuvari/EventJournal.h"
#include "platform/storage/Prefs.h"

namespace Nuvari {

// Tells listeners once that the services are ready, and records level events in memory and, while
// saving, in the journal. Initialize posts a delayed callback that either reports or, while held,
// sets due_ for HoldReady to act on at release. Both posted callbacks compare the session they
// captured with session_, which Reset raises. Events are accepted whether or not ready_ is set.
const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Regular:
            return "Regular";
        case LevelType::Tutorial:
            return "Tutorial";
        case LevelType::Bonus:
            return "Bonus";
    }
    return "Regular";
}

// Duplicates are kept and each is called. A listener added after the report is not called until a
// Reset and a new start, and Reset drops it first.
void Api::AddOnReadyListener(ReadyListener listener) { listeners_.push_back(std::move(listener)); }

void Api::RemoveOnReadyListener(const ReadyListener& listener) {
    std::erase_if(listeners_, [&](const ReadyListener& l) { return l.SameAs(listener); });
}

void Api::Initialize(const InitParams&) {
    if (started_) return;
    started_ = true;
    const unsigned session = session_;
    PackageDispatch::Post(
        [this, session] {
            if (session != session_) return;
            if (held_)
                due_ = true;
            else
                ReportReady();
        },
        kReadyDelayFrames);
}

void Api::ReportReady() {
    // Set before the calls, so a listener that asks DidLoad gets true.
    ready_ = true;
    // A listener may remove itself (or others) while it runs.
    const std::vector<ReadyListener> snapshot = listeners_;
    // Removal during this loop changes listeners_ only, so a listener removed by an earlier one is
    // still called this time.
    for (const ReadyListener& l : snapshot) l();
}

void Api::HoldReady(bool hold) {
    held_ = hold;
    // A release before the delay has passed posts nothing, because the callback from Initialize is
    // still to come and will report by itself.
    if (hold || !due_) return;
    // Cleared so that a second release does not post a second report.
    due_ = false;
    const unsigned session = session_;
    PackageDispatch::Post(
        [this, session] {
            if (session == session_ && !ready_) ReportReady();
        },
        1);
}

void Api::Reset() {
    listeners_.clear();
    events_.clear();
    started_ = ready_ = held_ = due_ = journalWarned_ = false;
    ++session_;
}

void Api::NotifyLevelStarted(LevelType type, std::int64_t level,
                             const std::function<void()>& onComplete, const std::string& custom) {
    Notify("started", type, level, onComplete, custom);
}
void Api::NotifyLevelCompleted(LevelType type, std::int64_t level,
                               const std::function<void()>& onComplete, const std::string& custom) {
    Notify("completed", type, level, onComplete, custom);
}
void Api::NotifyLevelFailed(LevelType type, std::int64_t level,
                            const std::function<void()>& onComplete, const std::string& custom) {
    Notify("failed", type, level, onComplete, custom);
}

void Api::Notify(const char* kind, LevelType type, std::int64_t level,
                 const std::function<void()>& onComplete, const std::string& custom) {
    // Recorded before the journal and onComplete, so the callback already finds this event in
    // Events.
    events_.push_back({kind, type, level});
    // Only the copy that holds the save folder writes in it: one playing without saving leaves
    // the journal to the copy that saves.
    const std::string file = Prefs::FilePath();
    if (Prefs::Saving() && !file.empty()) {
        // The ordered type writes the keys in the order they are set here.
        nlohmann::ordered_json line;
        line["time"] = Time::UnscaledTime();
        line["kind"] = kind;
        line["levelType"] = LevelTypeName(type);
        line["level"] = level;
        if (!custom.empty()) line["custom"] = custom;
        const std::string folder = std::filesystem::path(file).parent_path().string();
        const std::string problem = AppendJournalLine(folder, line.dump(), kJournalLimitBytes);
        if (!problem.empty() && !journalWarned_) {
            journalWarned_ = true;
            Log::Warning("VeltricNuvari: cannot write the event journal: " + problem);
        }
    }
    // Runs before Notify returns, even when the journal write failed.
    if (onComplete) onComplete();
}

}  // namespace Nuvari

Nuvari::Api& VeltricNuvari::Api() {
    // Built on the first call and kept until exit, so the `this` held by posted callbacks stays
    // valid.
    static Nuvari::Api api;
    return api;
}
