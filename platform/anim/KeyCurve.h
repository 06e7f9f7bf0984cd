// KeyCurve.h: keyed float curves with cubic Hermite segments, as designers set them.
#pragma once

#include <initializer_list>
#include <vector>

/// One key of a curve. Tangents are slopes (value units per time unit): the in-tangent shapes the
/// segment arriving at this key, the out-tangent the segment leaving it. A non-finite tangent on
/// either end of a segment makes that segment a step that holds the left key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

/// A value over time. Keys are kept sorted by time. Between neighbouring keys the curve is the
/// cubic Hermite spline through their values with the left key's out-tangent and the right key's
/// in-tangent; before the first key and after the last the end values are held. A curve with no
/// keys is 0 everywhere, one key gives a constant. Evaluate costs a binary search plus a few
/// flops and never allocates. Value type: copying copies the keys.
class KeyCurve {
public:
    KeyCurve() = default;
    /// Keys in any order; they are sorted by time (keys of equal time keep their order, which
    /// lets a curve jump: the later key of the pair starts the next segment).
    KeyCurve(std::initializer_list<Keyframe> keys);
    explicit KeyCurve(std::vector<Keyframe> keys);

    /// Two keys with zero tangents: a smooth start and stop from v0 at t0 to v1 at t1. Equal
    /// times give a single key holding v1.
    static KeyCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Two keys whose tangents are the straight line's slope. Equal times give one key (v1).
    static KeyCurve Linear(float t0, float v0, float t1, float v1);
    /// Two keys with the same value and zero tangents.
    static KeyCurve Constant(float t0, float t1, float value);

    /// The curve's value at time t. NaN in gives NaN out.
    float Evaluate(float t) const;

    /// Inserts a key in time order and returns its index; a key at a time that already has one
    /// is refused and -1 returned (use MoveKey to change an existing key).
    int AddKey(const Keyframe& key);
    /// A key with flat (zero) tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces key `index` and re-sorts; returns the key's new index. Throws IndexOutOfRangeError.
    int MoveKey(int index, const Keyframe& key);
    /// Throws IndexOutOfRangeError.
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    int Length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void Keys(std::vector<Keyframe> keys);
    /// Checked: throws IndexOutOfRangeError.
    const Keyframe& operator[](int index) const;

private:
    std::vector<Keyframe> keys_;
};
