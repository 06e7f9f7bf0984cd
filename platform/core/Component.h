// Component.h: components (data and behaviour attached to a scene object) and their lifecycle.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ComponentLookup.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SceneObject;
class Transform;
class Collider;
class CloneMap;

/// The per-frame callbacks a component class overrides, found at compile time, so the engine
/// lists a behaviour only for the passes that would do something.
enum CallbackBits : std::uint8_t {
    kFixedStepBit = 1,
    kFrameBit = 2,
    kLateFrameBit = 4,
    kAllCallbackBits = 7,
};

/// What the engine knows of one exact component type: a dense index (for the per-type registry
/// and the cast tables) and its callback bits. One per type, so its address names the type
/// without going through typeid (whose comparisons fall back to string compares).
struct ComponentType {
    std::uint32_t index;
    std::uint8_t callbacks;
};

namespace component_detail {
std::uint32_t NextTypeIndex();
template <class T>
constexpr std::uint8_t CallbacksOf();
}  // namespace component_detail

template <class T>
const ComponentType* TypeOf() {
    static const ComponentType type{component_detail::NextTypeIndex(),
                                    component_detail::CallbacksOf<T>()};
    return &type;
}

/// Anything attached to a scene object. Owned by its scene object; lives until the scene object
/// or the component itself is destroyed.
class Component : public Object, public ComponentLookup<Component> {
public:
    Component() = default;
    /// Copies the fields of a component for Clone; the copy is unattached until the engine
    /// adds it to the new scene object.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    SceneObject* GetSceneObject() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    /// Called once after the whole hierarchy of a Clone copy exists, so a component can
    /// point references that named parts of the original at the matching parts of the copy.
    virtual void OnCloned(const CloneMap&) {}

    /// Short type name for logs (demangled C++ class name).
    std::string TypeName() const;
    /// TypeOf<exact type>, or nullptr for a component the engine did not create itself.
    const ComponentType* Type() const { return type_; }

protected:
    /// Components that receive lifecycle callbacks (Behaviour) say so; plain data components
    /// (transforms, colliders, meshes) stay out of the per-frame lists.
    bool receivesCallbacks_ = false;
    bool awoken_ = false;
    bool teardownDone_ = false;  // callbacks of teardown have run; memory goes at frame end

private:
    friend class SceneObject;
    template <class>
    friend class ComponentLookup;
    friend class World;
    friend class ObjectRegistry;
    friend class Lifecycle;
    friend class RoutinePass;
    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    Component* (*cloner_)(const Component&) = nullptr;  // copies the exact type; null if it can't
    std::uint64_t order_ = 0;     // attach order, process-wide: the scene order within an object
    std::int32_t typeSlot_ = -1;  // index in the engine's list of its type
};

/// dynamic_cast<T*> for components, with the answer for each exact type remembered: the offset
/// from a component to its T part is the same for every object of one exact type, so after the
/// first look-up a cast is a table read by the type's index (look-ups by type run every frame).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const ComponentType* type = c->Type();
    if (type == TypeOf<T>()) return static_cast<T*>(c);
    if (!type) return dynamic_cast<T*>(c);
    constexpr std::ptrdiff_t kNot = PTRDIFF_MIN, kUnknown = PTRDIFF_MAX;
    static std::vector<std::ptrdiff_t> offsets;  // by type index
    if (type->index >= offsets.size()) offsets.resize(type->index + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[type->index];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
        return t;
    }
    return offset == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

/// A component with an enabled flag, the lifecycle callbacks and stepped routines. Frame order:
/// OnStart (once, before the first OnFrame of an enabled component), OnFixedStep per fixed step,
/// OnFrame, routines, OnLateFrame. OnCreate and OnActivate run when the component becomes part of
/// an active hierarchy; OnDeactivate and OnTeardown at deactivation and teardown.
class Behaviour : public Component {
public:
    Behaviour() { receivesCallbacks_ = true; }
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    /// Enabled and its scene object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnTeardown() {}
    /// A collider began to overlap a trigger on this object (or this object's collider entered a
    /// trigger). The pointer is valid for the duration of the call.
    virtual void OnContact(Collider*) {}
    virtual void OnQuit() {}

    /// Runs the routine now up to its first wait, then steps it once per frame after OnFrame.
    /// On an inactive object it reports an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines();
    /// Number of routines this behaviour currently owns.
    std::size_t RoutineCount() const { return routines_.size(); }

private:
    friend class World;
    friend class Lifecycle;
    friend class RoutinePass;
    friend class SceneObject;
    friend struct RoutineHandle;
    friend struct routine_detail::Promise;

    struct Frame {
        Routine::Handle handle;
        std::uint64_t serial;
        std::int64_t lastStep;  // frame in which it last ran; waits count from the next frame
        bool stop = false;      // stop requested while it was running
    };

    bool StepRoutines();  // returns false when nothing is left to step
    bool Resume(Routine::Handle h);
    bool Ready(Frame& f);
    void Discard(std::uint64_t serial);
    void FreeFinished();

    /// Started, enabled, active in the hierarchy and not torn down: what the per-frame passes
    /// ask, kept here so they read one flag of the object they call.
    void RefreshTicking();

    bool ticking_ = false;
    bool enabled_ = true;
    bool started_ = false;
    bool inRoutineList_ = false;  // listed in the engine's pass over running routines
    std::int32_t callbackSlots_[3] = {-1, -1, -1};  // OnFixedStep, OnFrame, OnLateFrame lists
    bool startQueued_ = false;                      // waiting in the engine's list for its OnStart
    std::int32_t startSlot_ = -1;                   // its index in that list while queued
    bool enableCalled_ = false;                     // OnActivate ran and OnDeactivate has not yet
    std::int32_t listIndex_ = -1;
    std::vector<Frame> routines_;
    Routine::Handle running_{};
    bool stepping_ = false;
};

namespace component_detail {

// `&T::OnFrame` names Behaviour's own function exactly when T does not override it. An override
// the check cannot see (not public) counts as one.
#define COMPONENT_OVERRIDES(Callback)                                                  \
    template <class T>                                                                 \
    constexpr bool Overrides##Callback() {                                             \
        if constexpr (requires { &T::On##Callback; })                                  \
            return !std::is_same_v<decltype(&T::On##Callback), void (Behaviour::*)()>; \
        else                                                                           \
            return true;                                                               \
    }
COMPONENT_OVERRIDES(FixedStep)
COMPONENT_OVERRIDES(Frame)
COMPONENT_OVERRIDES(LateFrame)
#undef COMPONENT_OVERRIDES

template <class T>
constexpr std::uint8_t CallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        return std::uint8_t((OverridesFixedStep<T>() ? kFixedStepBit : 0) |
                            (OverridesFrame<T>() ? kFrameBit : 0) |
                            (OverridesLateFrame<T>() ? kLateFrameBit : 0));
    }
}

}  // namespace component_detail
