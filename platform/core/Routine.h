// Routine.h: stepped routines (C++20 coroutines) and the waits they suspend on.
//
// A routine is started on a Behaviour (`StartRoutine`), which then owns its frame: the frame is
// destroyed when the routine finishes, when it is stopped, when the owner is torn down, or when the
// owner's scene object is deactivated. Rules for routine bodies: no capturing lambdas as
// coroutines; no reference, string_view or span parameters (they would dangle across waits);
// touch only the owner and values held in the frame.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coro.h"
#include "platform/core/Object.h"

class Behaviour;

/// Names one started routine; safe to keep after the routine ended (it then reads as done).
struct RoutineHandle {
    ObjectId owner{};
    std::uint64_t serial = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return serial != 0; }
    /// True while the routine is still suspended and owned.
    bool Running() const;
};

/// Resume on the next frame (after OnFrame).
struct NextFrame {};

/// Resume once this many seconds of scaled time have passed (time scale 0 holds it; 0 seconds
/// resumes on the next frame). Immutable, so one instance can be shared by many routines.
struct WaitSeconds {
    float seconds = 0;
    constexpr explicit WaitSeconds(float s) : seconds(s) {}
};

/// The same in unscaled time (used while the game is paused).
struct WaitRealSeconds {
    float seconds = 0;
    constexpr explicit WaitRealSeconds(float s) : seconds(s) {}
};

/// Resume on the first frame the predicate returns true (checked once per frame, after OnFrame).
struct WaitFor {
    std::function<bool()> predicate;
    explicit WaitFor(std::function<bool()> p) : predicate(std::move(p)) {}
};

/// Resume on the first frame the predicate returns false.
struct WaitAsLongAs {
    std::function<bool()> predicate;
    explicit WaitAsLongAs(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Routine;

namespace routine_detail {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, Until, While, Other };

struct Promise {
    WaitKind wait = WaitKind::None;
    double elapsed = 0;   // seconds accumulated since the wait began
    double duration = 0;  // seconds to wait
    std::function<bool()> predicate;
    RoutineHandle other{};  // routine waited for
    std::exception_ptr error;
    Behaviour* owner = nullptr;

    Routine get_return_object() noexcept;
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Always suspend at the end, so the owner (never the coroutine itself) frees the frame.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(coro::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Suspend await_transform(NextFrame) noexcept {
        Set(WaitKind::NextFrame);
        return {};
    }
    Suspend await_transform(std::nullptr_t) noexcept {
        Set(WaitKind::NextFrame);
        return {};
    }
    Suspend await_transform(const WaitSeconds& w) noexcept {
        Set(WaitKind::Seconds);
        duration = w.seconds;
        return {};
    }
    Suspend await_transform(const WaitRealSeconds& w) noexcept {
        Set(WaitKind::Realtime);
        duration = w.seconds;
        return {};
    }
    Suspend await_transform(const WaitFor& w) {
        Set(WaitKind::Until);
        predicate = w.predicate;
        return {};
    }
    Suspend await_transform(const WaitAsLongAs& w) {
        Set(WaitKind::While);
        predicate = w.predicate;
        return {};
    }
    Suspend await_transform(RoutineHandle h) noexcept {
        Set(WaitKind::Other);
        other = h;
        return {};
    }
    /// `co_await SomeRoutine(...)`: runs it as a routine of the same owner and waits for it.
    Suspend await_transform(Routine&& r);

    void Set(WaitKind k) noexcept {
        wait = k;
        elapsed = 0;
        predicate = nullptr;
    }
};

}  // namespace routine_detail

/// The return type of a routine body. Move-only; owns the frame until StartRoutine takes it.
class [[nodiscard]] Routine {
public:
    using promise_type = routine_detail::Promise;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return bool(h_); }
    /// Hands the frame to a new owner.
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_{};
};

inline Routine routine_detail::Promise::get_return_object() noexcept {
    return Routine(Routine::Handle::from_promise(*this));
}
