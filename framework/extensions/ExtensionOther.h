// ExtensionOther.h: null tests on plain references and the test for a type's default value.
#pragma once

#include <memory>
#include <optional>

#include "framework/extensions/ValueEq.h"

namespace ExtensionOther {

/// A plain reference test: an engine object that was destroyed but is still pointed at counts
/// as not null (use a Ref or IsAlive to ask whether it still lives).
template <class T>
bool Null(const T* a) {
    return a == nullptr;
}
template <class T>
bool Null(const std::shared_ptr<T>& a) {
    return a == nullptr;
}
template <class T>
bool Null(const std::optional<T>& a) {
    return !a.has_value();
}
template <class T>
bool NotNull(const T& a) {
    return !Null(a);
}

/// Whether a equals the value-initialised T (all zero) by T's value equality: vectors, colours
/// and rotations component by component (so 1e-6 is not their default), others by ==.
template <class T>
bool IsDefault(const T& a) {
    return ValueEq::Equal(a, T{});
}

}  // namespace ExtensionOther
