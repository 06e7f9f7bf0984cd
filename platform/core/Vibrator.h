// Vibrator.h: the device's vibration motor as a backend offers it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// A backend's vibrator. Calls return at once; the device plays the vibration. The base does
/// nothing and answers that there is no vibrator (a desktop without one).
class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// One vibration of `milliseconds`.
    virtual void Vibrate(long milliseconds) { (void)milliseconds; }
    /// Alternating off and on durations in milliseconds, starting with an off time; `repeat` is
    /// the index to loop from, -1 plays the pattern once.
    virtual void Vibrate(const std::vector<long>& pattern, int repeat) {
        (void)pattern;
        (void)repeat;
    }
    virtual void Cancel() {}
    virtual bool HasVibrator() const { return false; }
};

/// Keeps the newest calls, for the headless backend and for tests to read: a run of any length
/// holds at most kKept of them.
class RecordingVibrator : public Vibrator {
public:
    static constexpr std::size_t kKept = 1024;

    struct Call {
        enum class Kind { OneShot, Pattern, Cancel };
        Kind kind = Kind::OneShot;
        long milliseconds = 0;      // OneShot
        std::vector<long> pattern;  // Pattern
        int repeat = -1;            // Pattern
        bool operator==(const Call&) const = default;
    };

    void Vibrate(long milliseconds) override { Keep({Call::Kind::OneShot, milliseconds, {}, -1}); }
    void Vibrate(const std::vector<long>& pattern, int repeat) override {
        Keep({Call::Kind::Pattern, 0, pattern, repeat});
    }
    void Cancel() override { Keep({Call::Kind::Cancel, 0, {}, -1}); }
    bool HasVibrator() const override { return true; }

    /// The newest calls since the last Clear, oldest first.
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    void Keep(Call call) {
        if (calls_.size() >= kKept) calls_.erase(calls_.begin());
        calls_.push_back(std::move(call));
    }

    std::vector<Call> calls_;
};
