// Component.cpp: component basics, the enabled flag, and routine stepping.
#include "platform/core/Component.h"

#include <typeinfo>

#include "platform/core/ErrorReport.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutinePass.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeNames.h"

// Hands out component type indexes and carries a behaviour's enabled flag and its routines through
// their lives. StartRoutine takes over a coroutine frame and runs it to its first wait;
// StepRoutines later asks Ready about each wait and calls Resume when it is over. While stepping_
// is set, or for the frame in running_, a stop only marks the entry, and FreeFinished destroys the
// marked and finished frames afterwards.
std::uint32_t component_detail::NextTypeIndex() {
    static std::uint32_t next = 0;
    return next++;
}

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace

std::string Component::TypeName() const { return TypeNames::Readable(typeid(*this).name()); }

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }
const std::string& Component::Tag() const { return owner_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->CompareTag(tag); }

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {
    // Component's copy constructor leaves this flag false, so it is set again; of Behaviour's own
    // fields only enabled_ is carried over, not routines or lifecycle state.
    receivesCallbacks_ = true;
}

Behaviour::~Behaviour() {
    for (Frame& f : routines_)
        if (f.handle) f.handle.destroy();
    routines_.clear();
}

void Behaviour::Enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Runs before the early return below, so ticking_ follows the flag even on an unattached
    // component.
    RefreshTicking();
    SceneObject* o = GetSceneObject();
    if (!o || teardownDone_) return;
    if (value) {
        if (o->ActiveInHierarchy()) Lifecycle::Get().Activate(this);
    } else if (enableCalled_) {
        // Cleared before the callback, so toggling the flag inside OnDeactivate cannot report the
        // end of the same activation twice.
        enableCalled_ = false;
        ErrorReport::Call(this, "OnDeactivate", [&] { OnDeactivate(); });
    }
}

void Behaviour::RefreshTicking() {
    const SceneObject* o = GetSceneObject();
    const bool ticking = started_ && enabled_ && o && o->ActiveInHierarchy() && !teardownDone_;
    // Lifecycle hears only of real changes, so callers may refresh as often as they like.
    if (ticking == ticking_) return;
    ticking_ = ticking;
    Lifecycle::Get().TickingChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetSceneObject() && GetSceneObject()->ActiveInHierarchy();
}

// ---------------------------------------------------------------- routines

bool RoutineHandle::Running() const {
    auto* b = dynamic_cast<Behaviour*>(Object::Lookup(owner));
    if (!b) return false;
    // A serial that is no longer listed belongs to a freed routine and counts as not running.
    for (const auto& f : b->routines_)
        if (f.serial == serial) return f.handle && !f.handle.done() && !f.stop;
    return false;
}

routine_detail::Promise::Suspend routine_detail::Promise::await_transform(Routine&& r) {
    // The awaiting routine waits on the child's handle, and the child runs to its own first wait
    // right here.
    Set(WaitKind::Other);
    other = owner ? owner->StartRoutine(std::move(r)) : RoutineHandle{};
    return {};
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) return {};
    SceneObject* o = GetSceneObject();
    if (!o || !o->ActiveInHierarchy() || teardownDone_) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (o ? o->Name() : std::string("?")) + "' is inactive");
        return {};
    }
    // From here on this behaviour owns the coroutine frame and must destroy it.
    Routine::Handle h = routine.Release();
    h.promise().owner = this;
    std::uint64_t serial = NextSerial();
    // Listed before it first runs, so the routine can already be found by serial. Started in frame
    // 10, it carries lastStep 10 and is first polled in frame 11.
    routines_.push_back({h, serial, Time::FrameCount(), false});
    if (!inRoutineList_) RoutinePass::Get().Join(this);
    // Runs synchronously to its first wait; the list may grow meanwhile (nested starts).
    if (!Resume(h)) Discard(serial);
    if (!stepping_ && !running_) FreeFinished();  // it may have stopped routines, itself included
    return {Id(), serial};
}

// Frees a frame now, or marks it when freeing now would pull it from under a running resume or
// a stepping pass; FreeFinished collects the marked ones.
void Behaviour::Discard(std::uint64_t serial) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].serial != serial) continue;
        if (stepping_ || routines_[i].handle == running_) {
            routines_[i].stop = true;
        } else {
            routines_[i].handle.destroy();
            routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle.owner == Id()) Discard(handle.serial);
}

void Behaviour::StopRoutines() {
    if (stepping_ || running_) {
        for (Frame& f : routines_) f.stop = true;
        // Frees the other routines at once; the one that is running stays until its resume
        // returns.
        if (!stepping_) FreeFinished();
        return;
    }
    for (Frame& f : routines_) f.handle.destroy();
    routines_.clear();
}

// Resumes one frame; returns false when the routine has finished or failed.
bool Behaviour::Resume(Routine::Handle h) {
    // A routine can start another while it runs, so the earlier value is restored rather than
    // cleared.
    Routine::Handle prev = running_;
    running_ = h;
    h.resume();
    running_ = prev;
    auto& p = h.promise();
    if (p.error) {
        std::exception_ptr e = p.error;
        p.error = nullptr;
        try {
            std::rethrow_exception(e);
        } catch (...) {
            ErrorReport::Caught(this, "routine");
        }
        // A failed routine counts as finished, and the caller discards it.
        return false;
    }
    return !h.done();
}

bool Behaviour::Ready(Frame& f) {
    using routine_detail::WaitKind;
    auto& p = f.handle.promise();
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            p.elapsed += Time::DeltaTime();
            // Thirty steps of 1/60 s can add up to slightly under 0.5; the tolerance still ends
            // that wait on the thirtieth step.
            return p.elapsed + 1e-6 >= p.duration;
        case WaitKind::Realtime:
            p.elapsed += Time::UnscaledDeltaTime();
            return p.elapsed + 1e-6 >= p.duration;
        case WaitKind::Until: {
            // False means keep waiting, which is what remains if the predicate throws. An empty
            // predicate ends the wait.
            bool r = false;
            ErrorReport::Call(this, "routine wait", [&] { r = !p.predicate || p.predicate(); });
            return r;
        }
        case WaitKind::While: {
            // Starts true for the same reason, as the result is inverted here.
            bool r = true;
            ErrorReport::Call(this, "routine wait", [&] { r = p.predicate && p.predicate(); });
            return !r;
        }
        case WaitKind::Other:
            // Also ends when the awaited routine was stopped or failed.
            return !p.other.Running();
    }
    return true;
}

bool Behaviour::StepRoutines() {
    const std::int64_t now = Time::FrameCount();
    stepping_ = true;
    // Only the routines that existed when the pass began; later ones already ran this frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A routine may have deactivated or torn down its own object, which ends the pass for the
        // rest.
        if (teardownDone_ || !GetSceneObject()->ActiveInHierarchy()) break;
        if (routines_[i].stop || routines_[i].lastStep == now) continue;
        // Stop is read again because the wait's predicate may itself have stopped the routine.
        if (!Ready(routines_[i]) || routines_[i].stop) continue;
        // The handle is copied, and the entry indexed anew afterwards, because a nested start can
        // reallocate the vector.
        Routine::Handle h = routines_[i].handle;
        bool alive = Resume(h);
        routines_[i].lastStep = now;
        if (!alive) routines_[i].stop = true;
    }
    stepping_ = false;
    FreeFinished();
    return !routines_.empty();
}

void Behaviour::FreeFinished() {
    // Compacts in place and keeps the order: with the second of three finished, the third moves to
    // index 1 and the size becomes 2.
    std::size_t w = 0;
    for (std::size_t r = 0; r < routines_.size(); ++r) {
        Frame& f = routines_[r];
        if ((f.stop || f.handle.done()) && f.handle != running_) {
            f.handle.destroy();
            continue;
        }
        routines_[w++] = f;
    }
    routines_.resize(w);
}
