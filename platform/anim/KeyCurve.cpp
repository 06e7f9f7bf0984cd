// KeyCurve.cpp: key bookkeeping and Hermite evaluation.
#include "platform/anim/KeyCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

// The braced list is copied into a vector and goes through Keys like the other constructor, so
// every way of building a curve ends in the same sort.
KeyCurve::KeyCurve(std::initializer_list<Keyframe> keys) : KeyCurve(std::vector<Keyframe>(keys)) {}

KeyCurve::KeyCurve(std::vector<Keyframe> keys) { Keys(std::move(keys)); }

void KeyCurve::Keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stable, so two keys at the same time stay in the order given, and that order decides which
    // value a jump arrives at and which it leaves from.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

KeyCurve KeyCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return KeyCurve{Keyframe(t1, v1)};
    return KeyCurve{Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)};
}

KeyCurve KeyCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope below.
    if (t0 == t1) return KeyCurve{Keyframe(t1, v1)};
    // From value 0 at time 1 to value 4 at time 3 the slope is 2. The outer tangents stay 0
    // because Evaluate holds the end values and never reads them.
    float slope = (v1 - v0) / (t1 - t0);
    return KeyCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

KeyCurve KeyCurve::Constant(float t0, float t1, float value) {
    return KeyCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

float KeyCurve::Evaluate(float t) const {
    // NaN fails every comparison, so it would pass both end checks below and the search would
    // return end(), which must not be dereferenced.
    if (std::isnan(t)) return t;
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    // Past this line t lies strictly between the first and last times, so the search finds a key
    // and that key has a predecessor.
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; its predecessor starts the segment, so the segment always has
    // a positive length even when two keys share a time.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](float time, const Keyframe& k) { return time < k.time; });
    // With keys at times 0, 1, 1 and 2, t = 1 finds the key at 2, so k0 is the later of the pair
    // and the curve already has the value after the jump.
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (t - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per time unit while s runs 0 to 1, hence the factor dt. For the line
    // from (1, 0) to (3, 4), t = 2 gives s = 0.5 and 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int KeyCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one; a key at the same time would sit exactly here,
    // so one comparison finds it.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int KeyCurve::MoveKey(int index, const Keyframe& key) {
    At(keys_, index);  // bounds check
    keys_.erase(keys_.begin() + index);
    // Unlike AddKey, a time already in use is accepted and the key goes after its equals. With
    // keys at 0, 1 and 2, moving key 0 to time 1 returns index 1.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

void KeyCurve::RemoveKey(int index) {
    At(keys_, index);
    // Keys after this one move down, so indices held for them are off by one from here on.
    keys_.erase(keys_.begin() + index);
}

const Keyframe& KeyCurve::operator[](int index) const { return At(keys_, index); }
