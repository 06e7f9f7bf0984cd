// Object.h: identity of every engine object, and generation-checked references to them.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/base/Errors.h"
#include "platform/core/SlabPool.h"

/// An object's identity: a slot in the process-wide object table plus the slot's generation.
/// Ids are never reused for a live object, so an id outlives its object safely.
struct ObjectId {
    std::uint32_t index = 0;  // 0 is "no object"
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

/// Base of scene objects and components. Objects are created and destroyed by the engine; user
/// code holds `Ref<T>` (or raw pointers only for the duration of a callback).
class Object {
public:
    Object();
    /// A copy is a new object with the same name (used by Clone); identity is not copied.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects and components live in recycled slab memory: a scene load takes the blocks the
    // last one freed. A block handed out again holds a newly constructed object with a new id.
    static void* operator new(std::size_t bytes) { return SlabPool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { SlabPool::Free(p, bytes); }
    // Over-aligned types bypass the slabs.
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* p, std::size_t bytes, std::align_val_t align) noexcept {
        (void)bytes;
        ::operator delete(p, align);
    }

    const std::string& Name() const { return name_ ? *name_ : EmptyName(); }
    void Name(std::string name);
    ObjectId Id() const { return id_; }
    /// Id as one integer, stable for the object's life (for logs and hashing).
    std::uint64_t InstanceId() const { return (std::uint64_t(id_.generation) << 32) | id_.index; }

    /// True once Destroy was requested; the object still reads as present until the end of the
    /// frame, when it is torn down and every Ref to it reads as absent.
    bool IsDestroying() const { return destroying_; }

    /// Whether an object with this id is still alive (not yet torn down).
    static bool Alive(ObjectId id) { return Lookup(id) != nullptr; }
    /// The live object with this id, or nullptr.
    static Object* Lookup(ObjectId id) {
        // Inline: every Ref access comes here, many times a frame.
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    friend class World;
    friend struct ObjectTable;
    /// One entry of the process-wide object table (Object.cpp owns it; these mirror its storage
    /// so that a look-up needs no call).
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static constinit inline const Slot* slots_ = nullptr;
    static constinit inline std::size_t slotCount_ = 0;

    static const std::string& EmptyName();
    void DropName();

    // Held out of line, in pool memory, and only when not empty: most components never get a
    // name, and a string inline would cost each of them 32 bytes of every scene load's memory.
    std::string* name_ = nullptr;
    ObjectId id_;
    bool destroying_ = false;
};

/// A non-owning, generation-checked reference: reads as absent once its target is torn down, so
/// it is safe to keep across frames and scene loads. Cost: one table look-up per access.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), id_(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr when never set or torn down.
    T* Get() const { return (ptr_ && Object::Alive(id_)) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Checked access: an absent target throws MissingReferenceError.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    T* Checked() const {
        T* p = Get();
        if (!p)
            throw MissingReferenceError(ptr_ ? "the object of this reference has been destroyed"
                                             : "the reference is not set");
        return p;
    }
    void Reset() {
        ptr_ = nullptr;
        id_ = {};
    }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    ObjectId id_{};
};

/// True when the pointer is non-null and its object has not been torn down. Raw pointers taken
/// from a Ref within one callback are always live; use this on pointers kept longer.
inline bool IsAlive(const Object* o) { return o && Object::Alive(o->Id()); }
