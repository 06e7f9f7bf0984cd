// Tween.cpp: the tween table and its per-frame advance.
#include "platform/anim/Tween.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

// TweenHandle befriends this class so that the table below, hidden in an unnamed namespace, can
// build handles and read their private fields.
class TweenHandleAccess {
public:
    static TweenHandle Make(std::uint32_t slot, std::uint32_t generation) {
        return {slot, generation};
    }
    static std::uint32_t Slot(const TweenHandle& h) { return h.slot_; }
    static std::uint32_t Generation(const TweenHandle& h) { return h.generation_; }
};

namespace {

enum class Channel { Position, LocalPosition, LocalScale };

// One entry of the table, reused by later tweens. The generation tells the uses apart; `from`
// means nothing until `started` is set.
struct Slot {
    std::uint32_t generation = 0;
    bool live = false;
    bool started = false;
    Channel channel = Channel::Position;
    Ease ease = Ease::OutQuad;
    Ref<Transform> target;
    Vector3 from;
    Vector3 to;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    std::function<void()> onComplete;
};

Vector3 Read(const Transform* t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t->Position();
        case Channel::LocalPosition:
            return t->LocalPosition();
        case Channel::LocalScale:
            break;
    }
    return t->LocalScale();
}

void Write(Transform* t, Channel c, const Vector3& v) {
    switch (c) {
        case Channel::Position:
            t->Position(v);
            return;
        case Channel::LocalPosition:
            t->LocalPosition(v);
            return;
        case Channel::LocalScale:
            t->LocalScale(v);
            return;
    }
}

// Owns every tween. Add fills a slot and appends its index to order_; Advance steps the slots in
// that order, and Finish only marks a slot ended. Compact, at the end of Advance, drops ended
// indices and frees their slots. Slots are addressed by index because slots_ may reallocate when a
// callback adds a tween.
class Tweens {
public:
    static Tweens& Get() {
        static Tweens* t = new Tweens;  // outlives static teardown, like the world
        return *t;
    }

    TweenHandle Add(Transform* target, Channel channel, const Vector3& to, float duration,
                    const char* what) {
        if (!target)
            throw MissingReferenceError(std::string("Tween::") + what +
                                        ": the target transform is missing");
        // Written as a negated comparison so that NaN is caught along with negative durations.
        if (!(duration >= 0)) {
            Log::Warning(std::string("Tween::") + what + ": duration " + std::to_string(duration) +
                         " is not a time; the tween lands on its next step");
            duration = 0;
        }
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        // Read before the slot is wiped, so the count carries on across uses. A new slot's first
        // tween gets generation 1, so a default handle with generation 0 matches nothing.
        std::uint32_t generation = s.generation + 1;
        s = Slot{};
        s.generation = generation;
        s.live = true;
        s.channel = channel;
        s.target = Ref<Transform>(target);
        s.to = to;
        s.duration = duration;
        // Creation order is kept here because a recycled slot may have a lower index than older
        // tweens.
        order_.push_back(index);
        return TweenHandleAccess::Make(index, generation);
    }

    Slot* Find(const TweenHandle& h) {
        std::uint32_t i = TweenHandleAccess::Slot(h);
        if (i >= slots_.size()) return nullptr;
        Slot& s = slots_[i];
        // Both tests must pass: the slot is in use, and it is still in the use this handle was
        // made for.
        return (s.live && s.generation == TweenHandleAccess::Generation(h)) ? &s : nullptr;
    }

    /// Ends the tween in slot i; with land, sets the end value and runs the callback. The slot
    /// itself is recycled only by Compact, so a pass over order_ never meets a reused slot.
    void Finish(std::uint32_t i, bool land) {
        Slot& s = slots_[i];
        if (!s.live) return;
        // Everything needed after the slot is cleared is taken out first. The callback runs from a
        // local, so it stays intact even if the table grows under it.
        Transform* t = s.target.Get();
        std::function<void()> done = std::move(s.onComplete);
        Channel channel = s.channel;
        Vector3 to = s.to;
        s.live = false;
        s.onComplete = nullptr;
        s.target.Reset();
        ++s.generation;  // handles to it are inert from here on, even inside its own callback
        pendingCompact_ = true;
        // A destroyed target has nothing to land on, so its callback is dropped even when landing
        // was asked for.
        if (!land || !t) return;
        Write(t, channel, to);
        if (done)
            ErrorReport::Guard(t, "tween OnComplete", done);  // may add tweens: s is stale now
    }

    void Advance(double dt) {
        // Tweens created by callbacks during this pass first advance next frame.
        std::size_t n = order_.size();
        for (std::size_t k = 0; k < n; ++k) {
            std::uint32_t i = order_[k];
            // An earlier callback in this pass may have killed this tween; its index stays in
            // order_ until Compact.
            if (!slots_[i].live) continue;
            Step(i, dt);
        }
        Compact();
    }

    int KillOn(const Transform* target, bool complete) {
        int killed = 0;
        // The count is fixed before any callback runs, so tweens that callbacks add to the same
        // target survive this kill.
        std::size_t n = order_.size();
        for (std::size_t k = 0; k < n; ++k) {
            std::uint32_t i = order_[k];
            // Looked up anew each round, since Finish can run a callback that makes slots_
            // reallocate.
            Slot& s = slots_[i];
            if (!s.live || s.target.Get() != target) continue;
            ++killed;
            Finish(i, complete);
        }
        return killed;
    }

    int ActiveCount() const {
        int count = 0;
        // order_ can still hold tweens ended since the last Compact, so liveness is checked as
        // well as the target.
        for (std::uint32_t i : order_)
            if (slots_[i].live && slots_[i].target) ++count;
        return count;
    }

private:
    void Step(std::uint32_t i, double dt) {
        Slot& s = slots_[i];
        Transform* t = s.target.Get();
        if (!t) {
            Finish(i, false);
            return;
        }
        if (!s.started) {
            // With a delay of 0.05 and frames of 0.02, the delay goes 0.03, 0.01, -0.01; the third
            // frame starts the tween with 0.01 of its time already to spend.
            if (s.delay > 0) {
                s.delay -= dt;
                if (s.delay > 0) return;
                dt = -s.delay;  // the part of this frame left after the delay
                s.delay = 0;
            }
            // Read at the start rather than in Add, so whatever moved the target during the delay
            // is taken into account.
            s.from = Read(t, s.channel);
            s.started = true;
        }
        s.elapsed += dt;
        // The tolerance absorbs float frame times summing to a hair under the duration.
        if (s.duration <= 0 || s.elapsed >= s.duration * (1 - 1e-6)) {
            // Landing writes the end value itself, not an interpolated one. This branch also takes
            // zero durations, so the division below has a positive divisor.
            Finish(i, true);
            return;
        }
        float f = EaseValue(s.ease, static_cast<float>(s.elapsed / s.duration));
        // Unclamped because OutBack gives fractions above 1, and clamping would cut off its
        // overshoot.
        Write(t, s.channel, Vector3::LerpUnclamped(s.from, s.to, f));
    }

    void Compact() {
        if (!pendingCompact_) return;
        pendingCompact_ = false;
        std::size_t w = 0;
        // Live indices slide down in their existing order, which decides whose write comes last
        // when tweens share a target. Each ended slot enters free_ once, as its index leaves
        // order_ here.
        for (std::size_t r = 0; r < order_.size(); ++r) {
            std::uint32_t i = order_[r];
            if (slots_[i].live)
                order_[w++] = i;
            else
                free_.push_back(i);
        }
        order_.resize(w);
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> order_;  // live tweens in creation order
    // Slots ready for reuse; Add takes from the back.
    std::vector<std::uint32_t> free_;
    bool pendingCompact_ = false;
};

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Slot* s = Tweens::Get().Find(*this)) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Ignored once the start value has been read. Negative and NaN delays become 0.
    if (Slot* s = Tweens::Get().Find(*this); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Slot* s = Tweens::Get().Find(*this)) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tweens::Get().Find(*this)) Tweens::Get().Finish(slot_, complete);
}

bool TweenHandle::IsActive() const {
    Slot* s = Tweens::Get().Find(*this);
    // A target can be destroyed between frames while its slot is still live until the next step,
    // so both are checked.
    return s && s->target;
}

namespace Tween {

TweenHandle Move(Transform* target, const Vector3& worldTarget, float duration) {
    return Tweens::Get().Add(target, Channel::Position, worldTarget, duration, "Move");
}

TweenHandle LocalMove(Transform* target, const Vector3& localTarget, float duration) {
    return Tweens::Get().Add(target, Channel::LocalPosition, localTarget, duration, "LocalMove");
}

TweenHandle Scale(Transform* target, const Vector3& targetLocalScale, float duration) {
    return Tweens::Get().Add(target, Channel::LocalScale, targetLocalScale, duration, "Scale");
}

int Kill(const Transform* target, bool complete) {
    // A destroyed target reads as null, so a null argument would otherwise match every live tween
    // whose target is gone.
    if (!target) return 0;
    return Tweens::Get().KillOn(target, complete);
}

int ActiveCount() { return Tweens::Get().ActiveCount(); }

void AdvanceAll(float dt) { Tweens::Get().Advance(dt); }

}  // namespace Tween
