// Animator.cpp: state bookkeeping, cross-fades and the per-frame advance.
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/base/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void Animator::AddState(AnimatorState state) {
    if (state.name.empty()) throw ContentError("Animator: a state needs a name");
    // Written as !(length > 0) so that NaN is refused too. Phase divides by the length, so zero
    // must not get in.
    if (!(state.length > 0) || !std::isfinite(state.length))
        throw ContentError("Animator: state \"" + state.name +
                           "\" needs a positive, finite length (got " +
                           std::to_string(state.length) + ")");
    // Tells a Run in progress that the states changed, so it does not put its borrowed function
    // back over a new one.
    ++stateChanges_;
    int i = Index(state.name);
    if (i >= 0) {
        // Replacing in place keeps the index, so transitions and the current state that refer to
        // it stay valid.
        states_[static_cast<std::size_t>(i)] = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
    if (current_ < 0) Enter(0, 0);
}

void Animator::AddState(const std::string& name, float length, bool loop,
                        std::function<void(Animator&, float, float)> update) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    s.update = std::move(update);
    AddState(std::move(s));
}

// States are stored as indices, so both must have been added before the transition. Nothing
// removes or reorders states, which keeps the indices good.
void Animator::AddTransition(const std::string& from, const std::string& to, Condition condition,
                             float normalizedDuration) {
    int f = from.empty() ? -1 : Index(from);
    int t = Index(to);
    if ((!from.empty() && f < 0) || t < 0)
        throw ContentError("Animator: a transition names a state that does not exist (\"" + from +
                           "\" -> \"" + to + "\")");
    if (!condition)
        throw ContentError("Animator: the transition to \"" + to + "\" has no condition");
    transitions_.push_back({f, t, std::move(condition), normalizedDuration});
}

int Animator::Index(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Returns -1 after logging, so callers must test the result before indexing; `caller` is just
// wording for the message.
int Animator::Resolve(const std::string& name, const char* caller) const {
    int i = Index(name);
    if (i < 0) {
        std::string where =
            GetSceneObject() ? " on \"" + GetSceneObject()->Name() + "\"" : std::string();
        Log::Warning(std::string("Animator") + where + ": " + caller + " of unknown state \"" +
                     name + "\" ignored");
    }
    return i;
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    // Time is kept in seconds: entering a 2 s state at 0.5 sets it to 1 s.
    time_ = double(normalizedTime) * states_[static_cast<std::size_t>(state)].length;
    previous_ = -1;
    fadeElapsed_ = fadeDuration_ = 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = Resolve(state, "Play");
    if (i < 0) return;
    // An infinite or NaN start would stay in time_ for good, so it becomes 0.
    Enter(i, std::isfinite(normalizedTime) ? normalizedTime : 0);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration) {
    int i = Resolve(state, "CrossFade");
    if (i < 0) return;
    if (current_ < 0 || !(normalizedDuration > 0) || !std::isfinite(normalizedDuration)) {
        Enter(i, 0);
        return;
    }
    // The old state takes its time along and plays on from where it was. There is room for one
    // outgoing state: a cross-fade started during another drops the one that was already fading
    // out.
    previous_ = current_;
    previousTime_ = time_;
    current_ = i;
    time_ = 0;
    fadeElapsed_ = 0;
    // The blend is measured against the new state's length: 0.25 of a 2 s state lasts 0.5 s.
    fadeDuration_ = double(normalizedDuration) * states_[static_cast<std::size_t>(i)].length;
}

// The reference points into states_, so copy the name if a state may be added while it is in use.
const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

float Animator::Phase(int state, double time) const {
    double n = time / states_[static_cast<std::size_t>(state)].length;
    // Taking the floor away also works for time running backwards: 2.25 passes give 0.25, and
    // -0.25 gives 0.75.
    if (states_[static_cast<std::size_t>(state)].loop) return static_cast<float>(n - std::floor(n));
    return static_cast<float>(n < 0 ? 0 : (n > 1 ? 1 : n));
}

float Animator::NormalizedTime() const { return current_ >= 0 ? Phase(current_, time_) : 0; }

float Animator::BlendWeight() const {
    if (previous_ < 0 || fadeDuration_ <= 0) return 1;
    double w = fadeElapsed_ / fadeDuration_;
    return static_cast<float>(w < 1 ? w : 1);
}

void Animator::Run(int state, double time, float weight, float dt) {
    const std::size_t i = static_cast<std::size_t>(state);
    if (!states_[i].update) return;
    // Taken out of its state for the call (a move, where a copy would cost every frame), so an
    // update that adds or replaces states cannot pull the function from under itself; it goes
    // back afterwards unless the states were changed meanwhile.
    struct Restore {
        Animator& a;
        std::size_t i;
        std::uint64_t changes;
        std::function<void(Animator&, float, float)> update;
        ~Restore() {
            // Done in a destructor, so it also happens when the update throws. A negative weight
            // sends StateWeight back to BlendWeight.
            a.updatingWeight_ = -1;
            if (a.stateChanges_ == changes) a.states_[i].update = std::move(update);
        }
    } restore{*this, i, stateChanges_, std::move(states_[i].update)};
    updatingWeight_ = weight;
    restore.update(*this, Phase(state, time), dt);
}

void Animator::Step(float dt) {
    for (Transition& t : transitions_) {
        // A transition from any state skips its own target; otherwise a condition that stays true
        // would restart that state every frame.
        bool applies = t.from < 0 ? current_ != t.to : current_ == t.from;
        // `applies` is tested first because a condition may consume a trigger, which must not be
        // lost to a transition that cannot fire now. The break likewise leaves later conditions
        // unasked.
        if (applies && t.condition(*this)) {
            CrossFade(states_[static_cast<std::size_t>(t.to)].name, t.normalizedDuration);
            break;
        }
    }
    if (current_ < 0) return;
    float d = dt * speed_;
    time_ += d;
    if (previous_ >= 0) {
        previousTime_ += d;
        // The fade counts the size of the step, so it also completes at negative speed; at speed 0
        // it stands still.
        fadeElapsed_ += std::fabs(d);
        if (fadeElapsed_ >= fadeDuration_) previous_ = -1;
    }
    // Both are taken before any update runs, since an update may call Play or CrossFade. The two
    // weights therefore add up to 1 even then.
    int playing = current_;
    float weight = BlendWeight();
    if (previous_ >= 0) Run(previous_, previousTime_, 1 - weight, d);
    // If the outgoing state's update switched state, the new one gets its first update in a later
    // step.
    if (current_ == playing) Run(playing, time_, weight, d);
    // An update may have switched state itself; only an untouched, finished state moves on.
    if (current_ != playing) return;
    const AnimatorState& s = states_[static_cast<std::size_t>(playing)];
    // The state's update has already run at phase 1 here, so its end pose is shown before the
    // move. Time past the end is dropped: a 1 s state reaching 1.03 s starts the next at 0.
    if (!s.loop && !s.next.empty() && time_ >= s.length) {
        int next = Resolve(s.next, "the end of a state moving to");
        if (next >= 0)
            Enter(next, 0);
        else
            states_[static_cast<std::size_t>(playing)].next.clear();  // warned once; it holds now
    }
}

void Animator::OnFrame() { Step(Time::DeltaTime()); }
