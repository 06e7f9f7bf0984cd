// Setting.h: a plain property of a component, read and written through calls of its own name.
#pragma once

#include <utility>

/// A value a component only stores: `p()` reads it and `p(v)` writes it, with nothing else
/// happening on a write. Declared as a public member (`Setting<float> Depth{0};`), so callers
/// write `camera->Depth()` and `camera->Depth(2)` as for any accessor pair, and it copies with
/// its owner. Properties that check, clamp or refresh something on a write stay member
/// functions.
template <typename T>
class Setting {
public:
    constexpr Setting() = default;
    constexpr explicit Setting(T value) : value_(std::move(value)) {}

    constexpr const T& operator()() const { return value_; }
    constexpr void operator()(T value) { value_ = std::move(value); }

private:
    T value_{};
};
