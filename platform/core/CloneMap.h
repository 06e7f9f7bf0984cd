// CloneMap.h: what Clone copied, so a copy's references can be pointed at its own parts.
#pragma once

#include <unordered_map>

#include "platform/core/Object.h"

/// Maps parts of a Clone original to the matching parts of the copy.
class CloneMap {
public:
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    /// Points `ref` at the copy of its target when the target was part of the copied hierarchy.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* t = ref.Get())
            if (Object* o = Find(t)) ref = Ref<T>(static_cast<T*>(o));
    }
    template <class T>
    void Remap(T*& ptr) const {
        if (ptr)
            if (Object* o = Find(ptr)) ptr = static_cast<T*>(o);
    }
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map_;
};
