// VeltricNuvari.h: the publisher's services package: start-up, readiness and level events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Nuvari {

/// The kind of level an event is about; the game sends Regular.
enum class LevelType { Regular = 0, Tutorial = 1, Bonus = 2 };
const char* LevelTypeName(LevelType type);

/// Start-up settings; the package needs none, so this is empty.
struct InitParams {};

/// A ready callback, identified by its target object and method: a listener made again for the
/// same object and method is the same listener (it removes the one added earlier). A listener
/// whose target has been destroyed is skipped.
class ReadyListener {
public:
    template <class T>
    static ReadyListener Of(T* target, void (T::*method)()) {
        ReadyListener l;
        l.target_ = target ? static_cast<const Object*>(target)->Id() : ObjectId{};
        l.method_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        Ref<T> ref(target);
        l.call_ = [ref, method] {
            if (T* t = ref.Get()) (t->*method)();
        };
        return l;
    }
    bool SameAs(const ReadyListener& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }
    void operator()() const {
        if (call_) call_();
    }

private:
    ObjectId target_;
    std::string method_;  // the member pointer's bytes: equal for the same method
    std::function<void()> call_;
};

/// One delivered level event.
struct LevelEvent {
    std::string kind;  // "started", "completed" or "failed"
    LevelType type = LevelType::Regular;
    std::int64_t level = 0;
};

/// The package's API object. Everything runs on the main thread: the ready report comes a few
/// frames after Initialize through the package dispatch (never inside Initialize itself), and it
/// comes without network, since delivery is local.
///
/// Delivery: every event is appended as one JSON line to "events.jsonl" in the save folder (the
/// folder of the open preference store), one write per line, so a crash never leaves half a
/// line; past 1 MB the file is rotated to "events.1.jsonl". Without an open store, or with one
/// that plays without saving (another copy holds the folder), the events are kept in memory only. A
/// journal that cannot be written is reported once as a warning; the events still count as sent.
class Api {
public:
    static constexpr int kReadyDelayFrames = 3;
    static constexpr std::int64_t kJournalLimitBytes = 1 << 20;

    void AddOnReadyListener(ReadyListener listener);
    void RemoveOnReadyListener(const ReadyListener& listener);
    /// Starts the services; the ready report follows kReadyDelayFrames frames later. A second
    /// call while starting or started changes nothing.
    void Initialize(const InitParams& params = {});
    /// True once the services are ready to take events. No side effects.
    bool DidLoad() const { return ready_; }

    void NotifyLevelStarted(LevelType type, std::int64_t level,
                            const std::function<void()>& onComplete = {},
                            const std::string& custom = "");
    void NotifyLevelCompleted(LevelType type, std::int64_t level,
                              const std::function<void()>& onComplete = {},
                              const std::string& custom = "");
    void NotifyLevelFailed(LevelType type, std::int64_t level,
                           const std::function<void()>& onComplete = {},
                           const std::string& custom = "");

    /// The events delivered since the package was last reset, in order.
    const std::vector<LevelEvent>& Events() const { return events_; }
    std::size_t ListenerCount() const { return listeners_.size(); }

    /// While held, the ready report waits (lets tests see the boot waiting); releasing it lets
    /// a due report go out in the next frame.
    void HoldReady(bool hold);
    /// Back to the state of a fresh process: not started, no listeners, no events.
    void Reset();

private:
    void Notify(const char* kind, LevelType type, std::int64_t level,
                const std::function<void()>& onComplete, const std::string& custom);
    void ReportReady();

    std::vector<ReadyListener> listeners_;
    std::vector<LevelEvent> events_;
    bool started_ = false;
    bool ready_ = false;
    bool held_ = false;
    bool due_ = false;  // the start-up delay has passed while held
    bool journalWarned_ = false;
    unsigned session_ = 0;  // bumped by Reset, so a report posted before it is dropped
};

}  // namespace Nuvari

/// The package's entry point.
class VeltricNuvari {
public:
    /// The API object: the same object on every call.
    static Nuvari::Api& Api();
};
