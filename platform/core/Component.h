// Component.h: components (data and behaviour attached to a scene object) and their lifecycle.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SceneObject;
class Transform;
class Collider;
class CloneMap;

/// A unique address per component type, so a component can say what its exact type is without
/// going through typeid (whose comparisons fall back to string compares).
template <class T>
inline const void* TypeKeyOf() {
    static const char key = 0;
    return &key;
}

/// Anything attached to a scene object. Owned by its scene object; lives until the scene object
/// or the component itself is destroyed.
class Component : public Object {
public:
    Component() = default;
    /// Copies the fields of a component for Instantiate; the copy is unattached until the engine
    /// adds it to the new scene object.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    SceneObject* GetSceneObject() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Called once after the whole hierarchy of an Instantiate copy exists, so a component can
    /// point references that named parts of the original at the matching parts of the copy.
    virtual void OnCloned(const CloneMap&) {}

    /// Short type name for logs (demangled C++ class name).
    std::string TypeName() const;
    /// TypeKeyOf<exact type>, or nullptr for a component the engine did not create itself.
    const void* TypeKey() const { return typeKey_; }

protected:
    /// Components that receive lifecycle callbacks (Behaviour) say so; plain data components
    /// (transforms, colliders, meshes) stay out of the per-frame lists.
    bool receivesCallbacks_ = false;
    bool awoken_ = false;
    bool teardownDone_ = false;  // callbacks of teardown have run; memory goes at frame end

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    const void* typeKey_ = nullptr;
};

/// dynamic_cast<T*> for components, with the answer for each exact type remembered: the offset
/// from a component to its T part is the same for every object of one exact type, so after the
/// first look-up a cast is a pointer compare (look-ups by type run every frame).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const void* key = c->TypeKey();
    if (key == TypeKeyOf<T>()) return static_cast<T*>(c);
    if (!key) return dynamic_cast<T*>(c);
    constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    static std::vector<std::pair<const void*, std::ptrdiff_t>> known;
    for (const auto& [k, offset] : known)
        if (k == key)
            return offset == kNot ? nullptr
                                  : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    T* t = dynamic_cast<T*>(c);
    known.emplace_back(key, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot);
    return t;
}

/// A component with an enabled flag, the lifecycle callbacks and stepped routines. Frame order:
/// Start (once, before the first Update of an enabled component), FixedUpdate per fixed step,
/// Update, routines, LateUpdate. Awake and OnEnable run when the component becomes part of an
/// active hierarchy; OnDisable and OnDestroy at deactivation and teardown.
class Behaviour : public Component {
public:
    Behaviour() { receivesCallbacks_ = true; }
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    /// Enabled and its scene object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A collider began to overlap a trigger on this object (or this object's collider entered a
    /// trigger). The pointer is valid for the duration of the call.
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnApplicationQuit() {}

    /// Runs the routine now up to its first wait, then steps it once per frame after Update.
    /// On an inactive object it reports an error and does not start.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    /// Number of routines this behaviour currently owns.
    std::size_t RoutineCount() const { return routines_.size(); }

private:
    friend class World;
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

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;   // waiting in the engine's list for its Start
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    std::int32_t listIndex_ = -1;
    std::vector<Frame> routines_;
    Routine::Handle running_{};
    bool stepping_ = false;
};
