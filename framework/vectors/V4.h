// V4.h: Vector4 presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/VectorFamily.h"
#include "platform/math/Vector4.h"

namespace V4 {

// Presets: all zeros O, all ones I, and the n/z/p sign presets (see VectorFamily.h).
inline constexpr Vector4 O = Vector4::Zero();
inline constexpr Vector4 I = Vector4::One();
SIGN_PRESETS_4(Vector4)
VECTOR_FAMILY_INFINITIES(Vector4)

VECTOR_FAMILY_SETTERS_3(Vector4, float)
VECTOR_FAMILY_SET_1(Vector4, float, W, w)
VECTOR_FAMILY_SET_2(Vector4, float, Xw, x, w)
VECTOR_FAMILY_SET_2(Vector4, float, Yw, y, w)
VECTOR_FAMILY_SET_2(Vector4, float, Zw, z, w)
VECTOR_FAMILY_SET_3(Vector4, float, Xyz, x, y, z)
VECTOR_FAMILY_SET_3(Vector4, float, Xyw, x, y, w)
VECTOR_FAMILY_SET_3(Vector4, float, Xzw, x, z, w)
VECTOR_FAMILY_SET_3(Vector4, float, Yzw, y, z, w)

VECTOR_FAMILY_MUL_DIV(Vector4, float, MathOps::Div<float>)

}  // namespace V4
