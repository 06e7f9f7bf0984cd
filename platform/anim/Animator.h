// Animator.h: a small state machine that drives procedural animations by named states.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/InternedName.h"

class Animator;

/// The name of an animator parameter: a string, or an InternedName, which the animator
/// compares as a pointer. Code that sets a parameter every frame keeps its name interned
/// (`static const InternedName`). Holds a reference: for the length of one call.
class ParamName {
public:
    ParamName(const InternedName& name) : interned_(&name) {}
    ParamName(std::string_view name) : text_(name) {}
    ParamName(const std::string& name) : text_(name) {}
    ParamName(const char* name) : text_(name) {}
    bool Is(const InternedName& key) const { return interned_ ? key == *interned_ : key == text_; }
    InternedName Interned() const { return interned_ ? *interned_ : InternedName(text_); }

private:
    const InternedName* interned_ = nullptr;
    std::string_view text_;
};

/// A named state. `update` is called every frame the state plays, with its normalised time
/// (looping states: the phase in [0, 1); others: clamped to [0, 1]) and the frame's animation
/// delta (scaled delta time × Speed, seconds). An update should reach the scene through the
/// Animator it is given (animator.GetTransform(), ...) rather than captured pointers, so a copy
/// made by Clone animates the copy.
struct AnimatorState {
    std::string name;
    /// Seconds for one pass; must be positive and finite.
    float length = 1;
    bool loop = true;
    std::function<void(Animator&, float normalizedTime, float dt)> update;
    /// A non-looping state moves on to this state when it ends (empty: it holds its last pose).
    std::string next;
};

/// Plays one state at a time, cross-fading between states, with named integer, float, bool and
/// trigger parameters that updates and transitions read. Advances in OnFrame by scaled delta time
/// × Speed. The first state added is current as soon as it is added. Unknown state names in Play
/// and CrossFade are logged as warnings and change nothing.
class Animator : public Behaviour {
public:
    using Condition = std::function<bool(Animator&)>;

    /// Adds a state, or replaces the one of the same name. Throws ContentError for an empty
    /// name or a length that is not positive and finite.
    void AddState(AnimatorState state);
    void AddState(const std::string& name, float length, bool loop,
                  std::function<void(Animator&, float, float)> update = nullptr);
    bool HasState(const std::string& name) const { return Index(name) >= 0; }

    /// A transition checked every frame before the states advance: when the current state is
    /// `from` (empty: any state other than `to`) and the condition holds, cross-fade to `to`
    /// over normalizedDuration. The first transition that fires in a frame wins.
    void AddTransition(const std::string& from, const std::string& to, Condition condition,
                       float normalizedDuration = 0);

    /// Switches to the state at once, at normalizedTime (0 restarts it). Ends any cross-fade.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Switches to the state from its start, blending its weight from 0 to 1 over
    /// normalizedDuration × its length; the state it replaces keeps playing (weight 1 − w) until
    /// the blend ends. A duration of 0 or less is a plain Play.
    void CrossFade(const std::string& state, float normalizedDuration);

    /// Name of the state playing (the one faded to during a cross-fade); "" before any state.
    const std::string& CurrentState() const;
    bool IsInState(const std::string& name) const { return CurrentState() == name; }
    /// Normalised time of the current state, as its update sees it.
    float NormalizedTime() const;
    /// The current state's blend weight: 0 → 1 during a cross-fade, otherwise 1.
    float BlendWeight() const;
    bool IsInTransition() const { return previous_ >= 0; }
    /// Inside a state's update: that state's weight (the state fading out gets 1 − BlendWeight).
    /// Elsewhere: BlendWeight().
    float StateWeight() const { return updatingWeight_ >= 0 ? updatingWeight_ : BlendWeight(); }

    /// Playback rate; negative runs time backwards. Default 1.
    float Speed() const { return speed_; }
    void Speed(float speed) { speed_ = speed; }

    /// Parameters are created on first set; reading one never set gives 0 / false.
    void SetInteger(ParamName name, int value) { ints_[name] = value; }
    int GetInteger(ParamName name) const { return ints_.Get(name); }
    void SetFloat(ParamName name, float value) { floats_[name] = value; }
    float GetFloat(ParamName name) const { return floats_.Get(name); }
    void SetBool(ParamName name, bool value) { bools_[name] = value; }
    bool GetBool(ParamName name) const { return bools_.Get(name); }
    /// A trigger stays set until a condition consumes it or it is reset.
    void SetTrigger(ParamName name) { triggers_[name] = true; }
    void ResetTrigger(ParamName name) { triggers_.Erase(name); }
    bool GetTrigger(ParamName name) const { return triggers_.Find(name) != nullptr; }
    /// For conditions: true once per SetTrigger, clearing it.
    bool ConsumeTrigger(ParamName name) { return triggers_.Erase(name); }

    /// Advances by dt seconds of animation time (before Speed) now: what OnFrame does each frame.
    void Step(float dt);

    void OnFrame() override;

private:
    /// Parameters by name. An animator has a handful, read by its conditions every frame, so a
    /// short list searched in order beats a tree of strings.
    template <class V>
    class Params {
    public:
        const V* Find(ParamName name) const {
            for (const auto& [key, value] : items_)
                if (name.Is(key)) return &value;
            return nullptr;
        }
        V Get(ParamName name) const {
            const V* v = Find(name);
            return v ? *v : V{};
        }
        V& operator[](ParamName name) {
            for (auto& [key, value] : items_)
                if (name.Is(key)) return value;
            return items_.emplace_back(name.Interned(), V{}).second;
        }
        bool Erase(ParamName name) {
            for (std::size_t i = 0; i < items_.size(); ++i)
                if (name.Is(items_[i].first)) {
                    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
            return false;
        }

    private:
        std::vector<std::pair<InternedName, V>> items_;
    };

    struct Transition {
        int from;  // -1: any
        int to;
        Condition condition;
        float normalizedDuration;
    };

    int Index(const std::string& name) const;
    int Resolve(const std::string& name, const char* caller) const;
    void Enter(int state, float normalizedTime);
    float Phase(int state, double time) const;
    void Run(int state, double time, float weight, float dt);

    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    Params<int> ints_;
    Params<float> floats_;
    Params<bool> bools_;
    Params<bool> triggers_;
    int current_ = -1;
    double time_ = 0;  // seconds into the current state
    int previous_ = -1;
    double previousTime_ = 0;
    double fadeElapsed_ = 0;
    double fadeDuration_ = 0;
    float speed_ = 1;
    float updatingWeight_ = -1;
    std::uint64_t stateChanges_ = 0;  // states added or replaced so far (see Run)
};
