// VarTime.h: a value together with the game time at which it was set.
#pragma once

#include <string>

#include "framework/creation/DelayedField.h"
#include "platform/core/Time.h"

template <class T>
struct VarTime {
    T value{};
    /// Scaled game seconds since start.
    float time = 0;

    VarTime() = default;
    VarTime(const T& value_, float time_) { Set(value_, time_); }

    /// Stamped with the current game time.
    void Set(const T& v) { Set(v, Time::TimeSinceStart()); }
    void Set(const T& v, float t) {
        value = v;
        time = t;
    }

    /// Hands the assignment to the game controller: after time seconds, obj's field called name
    /// becomes value (see DelayedField::Assign for the checks made now).
    template <class V, class O>
    static RoutineHandle Set(O* obj, const std::string& name, const V& value, float time) {
        return DelayedField::Assign<V>(obj, name, value, time);
    }
};
