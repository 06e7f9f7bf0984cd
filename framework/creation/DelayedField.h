// DelayedField.h: assigning a value to an object's field, found by name, after a delay.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/creation/GameHost.h"
#include "framework/extensions/AField.h"
#include "platform/base/Errors.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace DelayedField {

namespace Detail {

/// The stepped routine: the target, the field found at the call, the value and the delay are
/// all held in the frame. A target destroyed meanwhile is left alone.
template <class V>
Routine Assign(Ref<Object> target, FieldRef field, V value, float delay) {
    co_await WaitSeconds(delay);
    if (target.Get()) field.Set<V>(value);
}

/// The behaviour that runs the routine: the game controller, or a behaviour target itself
/// when no controller is installed. EngineError when there is neither.
Behaviour* Host(Object* target);

}  // namespace Detail

/// After delay seconds of scaled game time, sets obj's field called name (registered with
/// A::RegisterField) to value. The field is looked up now: no such field, or one of another
/// type than V, throws ContentError at once, as does an absent obj (MissingReferenceError).
/// The wait runs as a routine of the game controller (GameHost), so it ends with it.
template <class V, class O>
RoutineHandle Assign(O* obj, const std::string& name, const V& value, float delay) {
    static_assert(std::is_base_of_v<Object, O>,
                  "delayed assignments target engine objects, which can be checked for life");
    if (!obj || !IsAlive(obj))
        throw MissingReferenceError("a delayed assignment of \"" + name + "\" has no target");
    std::optional<FieldRef> field = A::Field(*obj, name);
    if (!field)
        throw ContentError("\"" + obj->Name() + "\" has no field \"" + name +
                           "\" registered for look-up by name");
    if (!field->template Is<V>())
        throw ContentError("field \"" + name + "\" of \"" + obj->Name() + "\" does not hold a " +
                           typeid(V).name());
    return Detail::Host(obj)->StartRoutine(
        Detail::Assign<V>(Ref<Object>(obj), *field, value, delay));
}

}  // namespace DelayedField
