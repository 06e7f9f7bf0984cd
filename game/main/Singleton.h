// Singleton.h: base of the scene-wide components, found in the scene or created on first use.
#pragma once

#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "game/main/MB.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"

namespace SingletonDetail {
/// The class name without namespaces or template arguments ("GameController").
std::string PlainName(const std::type_info& type);
/// Creates "<name>" marked to survive scene loads; the component is added by the caller.
SceneObject* CreateSurvivor(const std::string& name);
}  // namespace SingletonDetail

/// `Instance()` returns the cached component while it lives; otherwise the first component of
/// type T on an active object (cached, also when it is found again after a scene reload);
/// otherwise a new object named after the class, marked to survive scene loads, with a T on it.
/// The returned pointer is valid for the current callback; keep a Ref to hold it longer.
template <class T>
class Singleton : public MB {
public:
    static T* Instance() {
        {
            std::lock_guard<std::mutex> lock(Lock());
            if (T* cached = _Instance.Get()) return cached;
            _Instance = Ref<T>(Objects::FindFirst<T>());
            if (T* found = _Instance.Get()) return found;
        }
        // OnCreate of the created component runs when the scope closes, after the lock is
        // released, so an OnCreate that asks for its own Instance gets the cached one.
        CreationScope scope;
        std::lock_guard<std::mutex> lock(Lock());
        if (T* cached = _Instance.Get()) return cached;
        SceneObject* o = SingletonDetail::CreateSurvivor(Name());
        _Instance = Ref<T>(o->Add<T>());
        return _Instance.Get();
    }

    /// The object name used when the instance has to be created.
    static std::string Name() {
        if constexpr (requires { T::kName; })
            return std::string(T::kName);
        else
            return SingletonDetail::PlainName(typeid(T));
    }

private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    // NOLINTNEXTLINE(bugprone-reserved-identifier): fixed public name of the cached instance.
    static inline Ref<T> _Instance;
};
