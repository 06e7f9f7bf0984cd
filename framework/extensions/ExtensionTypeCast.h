// ExtensionTypeCast.h: conversions between vectors, colours, text, bools and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/extensions/EnumInfo.h"
#include "framework/extensions/NumText.h"
#include "framework/extensions/scene/Space.h"
#include "framework/extensions/scene/Tf.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

class Transform;

/// Text forms (also the stored form of saved vectors and colours):
///   Vector2/3/4   "(1, 2.5, -3)"  floats as NumText::Str, at most 7 significant digits
///   Vector2/3Int  "(1, 2, 3)"
///   Color         "RGBA(1.000, 0.500, 0.000, 1.000)"  always three decimals
/// The decimal separator is always ".", whatever the process locale. The saved-data readers
/// that take a Data key are added to this namespace by the game.
namespace ExtensionTypeCast {

std::string Str(const Vector2& v);
std::string Str(const Vector2Int& v);
std::string Str(const Vector3& v);
std::string Str(const Vector3Int& v);
std::string Str(const Vector4& v);
std::string Str(const Color& v);

/// Uppercase hex digits, two per channel (r, g, b, then a when isA), each channel clamped to
/// [0, 1] and rounded to 0 .. 255; "#" in front when isSharp.
std::string HexStr(const Color& c, bool isA = true, bool isSharp = true);

/// Parse a vector text: an enclosing "(" ")" is dropped, the rest split at every ",", the first
/// pieces read as the components (white space around them allowed); missing components are 0,
/// extra pieces ignored. A piece that is no number throws FormatError.
Vector2 V2(std::string_view s);
Vector2Int V2I(std::string_view s);
Vector3 V3(std::string_view s);
Vector3Int V3I(std::string_view s);
Vector4 V4(std::string_view s);
/// The same after dropping an enclosing "RGBA(" ")"; r, g, b, a in order, missing ones 0 (so
/// three numbers give alpha 0).
Color Col(std::string_view s);
/// "#RRGGBB" or "#RRGGBBAA" (the "#" optional, digits in either case); (0, 0, 0, 0) for any
/// other text.
Color HexCol(std::string_view s);
/// s as a 32-bit int or a float; 0 when it does not parse. Never throws.
int I(std::string_view s);
float F(std::string_view s);
// Without these a string literal would convert to bool and pick I(bool) / F(bool).
inline int I(const char* s) { return s ? I(std::string_view(s)) : 0; }
inline float F(const char* s) { return s ? F(std::string_view(s)) : 0.0f; }
inline int I(const std::string& s) { return I(std::string_view(s)); }
inline float F(const std::string& s) { return F(std::string_view(s)); }

// Value conversions: components copied in order, missing ones 0, surplus ones dropped; a float
// becomes an int by truncation toward zero (NaN gives 0, the int range saturates).
/// Both components truncated toward zero, still a Vector2.
Vector2 V2I(const Vector2& v);
constexpr Vector3 V3(const Vector2& v) { return {v.x, v.y, 0}; }
Vector3Int V3I(const Vector2& v);
constexpr Vector4 V4(const Vector2& v) { return {v.x, v.y, 0, 0}; }

constexpr Vector2 V2(const Vector2Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
constexpr Vector3 V3(const Vector2Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), 0};
}
constexpr Vector3Int V3I(const Vector2Int& v) { return {v.x, v.y, 0}; }
constexpr Vector4 V4(const Vector2Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), 0, 0};
}

constexpr Vector2 V2(const Vector3& v) { return {v.x, v.y}; }
Vector2Int V2I(const Vector3& v);
Vector3Int V3I(const Vector3& v);
constexpr Vector4 V4(const Vector3& v) { return {v.x, v.y, v.z, 0}; }

constexpr Vector2 V2(const Vector3Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
constexpr Vector2Int V2I(const Vector3Int& v) { return {v.x, v.y}; }
constexpr Vector3 V3(const Vector3Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
constexpr Vector4 V4(const Vector3Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

constexpr Vector2 V2(const Vector4& v) { return {v.x, v.y}; }
Vector2Int V2I(const Vector4& v);
constexpr Vector3 V3(const Vector4& v) { return {v.x, v.y, v.z}; }
Vector3Int V3I(const Vector4& v);
/// x, y, z, w become r, g, b, a.
constexpr Color Col(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
/// r, g, b, a become x, y, z, w.
constexpr Vector4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

/// 1 for true, -1 for false.
constexpr int Sign(bool a) { return a ? 1 : -1; }
constexpr int I(bool a) { return a ? 1 : 0; }
constexpr float F(bool a) { return a ? 1.0f : 0.0f; }
/// -1 below 0, else 1 (0 gives 1).
constexpr int Sign(int a) { return a < 0 ? -1 : 1; }
constexpr float F(int a) { return static_cast<float>(a); }
/// 1 for values >= 0 (-0 included), else -1 (NaN included).
constexpr float Sign(float a) { return a >= 0 ? 1.0f : -1.0f; }
int I(float a);

/// A new list with the array's elements, and the other way round (both are vectors here).
template <class T>
std::vector<T> Lis(const std::vector<T>& a) {
    return a;
}
template <class T>
std::vector<T> Arr(const std::vector<T>& a) {
    return a;
}

}  // namespace ExtensionTypeCast

namespace TypeCastDetail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
concept Named = requires(const T& t) {
    { t.Name() } -> std::convertible_to<std::string>;
};

/// The default text of one element: strings as they are, numbers in their general numeric text,
/// bools as True/False, enums by name when listed, none (a null pointer, an empty optional) as
/// empty text, engine objects by name, vectors and colours in their text form.
template <class T>
std::string ElemText(const T& x) {
    if constexpr (std::is_same_v<T, bool>) {
        return x ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, x);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(x);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return NumText::Str(x);
    } else if constexpr (std::is_pointer_v<T>) {
        if (x == nullptr) return std::string();
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_same_v<P, char>)
            return std::string(x);
        else if constexpr (Named<P>)
            return std::string(x->Name());
        else
            return ElemText(*x);
    } else if constexpr (IsOptional<T>::value) {
        return x ? ElemText(*x) : std::string();
    } else if constexpr (ListedEnum<T>) {
        for (const auto& [value, name] : EnumInfo<T>::entries)
            if (value == x) return std::string(name);
        return std::to_string(static_cast<long long>(x));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(x));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(x));
    } else {
        return ExtensionTypeCast::Str(x);
    }
}

}  // namespace TypeCastDetail

namespace ExtensionTypeCast {

/// The elements' default texts (see TypeCastDetail::ElemText) joined with separator.
template <class T>
std::string Str(const std::vector<T>& a, std::string_view separator = ", ") {
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(TypeCastDetail::ElemText<T>(a[i]));
    }
    return out;
}

}  // namespace ExtensionTypeCast

namespace ExtensionTypeCast {

/// The placement record of a transform: its local position, rotation and scale (Self), or its
/// world position, rotation and scale (World; the scale is the lossy one a skewed hierarchy
/// gives). The angles are stored each in [0, 360). A null transform throws
/// MissingReferenceError.
::Tf Tf(const Transform* a, Space spc = Space::Self);

}  // namespace ExtensionTypeCast
