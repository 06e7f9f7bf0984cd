// ComponentLookup.h: the component look-ups a scene object and each of its components answer.
#pragma once

#include <type_traits>
#include <vector>

class SceneObject;

/// Mixed into SceneObject and Component: the look-ups act on the scene object itself, or on the
/// object a component is attached to. Defined in SceneObject.h, where that object is complete.
template <class Self>
class ComponentLookup {
public:
    /// The first live T on the object, or nullptr.
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    /// Self first, then children depth first; inactive objects only with includeInactive.
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    /// Self first, then each parent up to the root.
    template <class T>
    T* FindInParent(bool includeInactive = false) const;

private:
    const SceneObject& Looked() const {
        if constexpr (std::is_same_v<Self, SceneObject>)
            return static_cast<const Self&>(*this);
        else
            return *static_cast<const Self&>(*this).GetSceneObject();
    }
};
