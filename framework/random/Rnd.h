// Rnd.h: short random draws: numbers, signs, choices, indices, points, rotations, colours, picks.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/extensions/EnumInfo.h"
#include "framework/extensions/ValueEq.h"
#include "platform/base/Errors.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// Every draw comes from the engine's one random source (platform Random), in the order the
/// formulas show. "value" is a float in [0, 1] with both ends possible; float ranges include
/// both ends, int ranges exclude the upper one.
namespace Rnd {

float Val();
/// 0 or 1.
int ValI();
/// A float in [-1, 1].
float Val1();
/// -1, 0 or 1.
int Val1I();
/// -1 when value < 0.5, else +1.
int Sign();
/// value < 0.5.
bool Bool();
/// value * 360 degrees.
float Ang();
float N(float n);
/// value < p: never for 0, and for 1 always unless value is exactly 1.
bool P(float p);
/// Uniform in [a, b].
float Rng(float a, float b);
/// Uniform in [a, b).
int Rng(int a, int b);
/// Uniform in [a, b].
int RngIn(int a, int b);
/// An index in [0, n); 0 when n < 1.
int Idx(int n);
/// An index in [0, n) other than i (other than n - 1 when i < 0), drawn again until it
/// differs; 0 when n < 2.
int Idx(int n, int i);
template <class T>
T Select(const T& a, const T& b) {
    return Val() < 0.5f ? a : b;
}
template <class T>
T Select(float p, const T& a, const T& b) {
    return Val() < p ? a : b;
}
/// A point of the box spanned by corners a and b (any order), x drawn first, then y, then z.
Vector3 Pos(const Vector3& a, const Vector3& b);
/// A point inside the unit circle scaled to length 1; zero when its length is not above 1e-5.
Vector2 OnUnitCircle();
Vector2 InUnitCircle();
Vector3 InUnitSphere();
Vector3 OnUnitSphere();
/// A random rotation (drawn uniformly, as RotUniform).
Quaternion Rot();
Quaternion RotUniform();
/// (value, value, value, 1): red, green, blue drawn in that order.
Color Col();
/// ColHSV(0, 1) with the default ranges.
Color ColA();
/// Hue, saturation, value and alpha each uniform in its range (drawn in that order), converted
/// from HSV.
Color ColHSV(float hMin, float hMax, float sMin = 0, float sMax = 1, float vMin = 0, float vMax = 1,
             float aMin = 1, float aMax = 1);

/// One of the declared values of T, each equally likely (T needs an EnumInfo).
template <ListedEnum T>
T Enum() {
    constexpr int n = static_cast<int>(std::size(EnumInfo<T>::entries));
    return EnumInfo<T>::entries[Idx(n)].first;
}

/// The element at Idx(count); an empty list throws IndexOutOfRangeError.
template <class T>
const T& List(const std::vector<T>& lis) {
    if (lis.empty()) throw IndexOutOfRangeError(0LL, 0, "random pick from an empty list, index");
    return lis[static_cast<std::size_t>(Idx(static_cast<int>(lis.size())))];
}

/// n elements drawn from lis. When lis holds at least n elements they are n distinct values (by
/// ValueEq) in draw order; if lis has fewer than n distinct values, each of them is drawn once
/// and the rest of the result is drawn with repeats, so the call always ends. When lis holds
/// fewer than n elements, n draws with repeats. Empty for n <= 0; an empty lis with n > 0
/// throws IndexOutOfRangeError. Linear in n apart from redraws, for element types with a
/// ValueEq hash; others compare against the picks so far.
template <class T>
std::vector<T> List(const std::vector<T>& lis, int n) {
    std::vector<T> out;
    if (n <= 0) return out;
    if (lis.empty()) throw IndexOutOfRangeError(0LL, 0, "random pick from an empty list, index");
    const std::size_t want = static_cast<std::size_t>(n);
    const int count = static_cast<int>(lis.size());
    out.reserve(want);
    if (lis.size() >= want) {
        // How many distinct values there are, counted only up to n: enough to know whether the
        // distinct draw can finish.
        std::size_t distinct = 0;
        if constexpr (ValueEq::Hashable<T>) {
            std::unordered_set<T, ValueEq::Hasher, ValueEq::Equals> values;
            for (std::size_t i = 0; i < lis.size() && values.size() < want; ++i)
                values.insert(lis[i]);
            distinct = values.size();
            std::unordered_set<T, ValueEq::Hasher, ValueEq::Equals> picked;
            picked.reserve(distinct);
            while (out.size() < distinct) {
                const T& x = lis[static_cast<std::size_t>(Idx(count))];
                if (picked.insert(x).second) out.push_back(x);
            }
        } else {
            auto seen = [](const std::vector<T>& v, std::size_t upTo, const T& x) {
                for (std::size_t i = 0; i < upTo; ++i)
                    if (ValueEq::Equal(v[i], x)) return true;
                return false;
            };
            std::vector<T> values;
            for (std::size_t i = 0; i < lis.size() && values.size() < want; ++i)
                if (!seen(values, values.size(), lis[i])) values.push_back(lis[i]);
            distinct = values.size();
            while (out.size() < distinct) {
                const T& x = lis[static_cast<std::size_t>(Idx(count))];
                if (!seen(out, out.size(), x)) out.push_back(x);
            }
        }
    }
    while (out.size() < want) out.push_back(lis[static_cast<std::size_t>(Idx(count))]);
    return out;
}

}  // namespace Rnd
