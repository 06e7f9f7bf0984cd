// ScenePlacement.h: where a scene object stands and how it turns and moves.
#pragma once

#include <string_view>

#include "framework/extensions/scene/SceneResolve.h"
#include "platform/math/Quaternion.h"

namespace SceneExt {

namespace Detail {

// ---- the transform quantities: Q::Get(t) reads one, Q::Set(t, v) writes it ----

#define SCENE_EXT_QUANTITY(Q, Type, Property)                            \
    struct Q {                                                           \
        static Type Get(const Transform* t) { return t->Property(); }    \
        static void Set(Transform* t, const Type& v) { t->Property(v); } \
    };
SCENE_EXT_QUANTITY(WorldPosition, Vector3, Position)
SCENE_EXT_QUANTITY(LocalPosition, Vector3, LocalPosition)
SCENE_EXT_QUANTITY(LocalScale, Vector3, LocalScale)
SCENE_EXT_QUANTITY(WorldEuler, Vector3, EulerAngles)
SCENE_EXT_QUANTITY(LocalEuler, Vector3, LocalEulerAngles)
SCENE_EXT_QUANTITY(WorldRotation, Quaternion, Rotation)
SCENE_EXT_QUANTITY(LocalRotation, Quaternion, LocalRotation)
#undef SCENE_EXT_QUANTITY

enum Axes : unsigned { X = 1, Y = 2, Z = 4 };

/// The axes a lower-case spelling names: "xz" is X | Z.
constexpr unsigned AxesOf(std::string_view names) {
    unsigned axes = 0;
    for (char c : names) {
        if (c == 'x') axes |= X;
        if (c == 'y') axes |= Y;
        if (c == 'z') axes |= Z;
    }
    return axes;
}

/// Replaces (or, with delta, adds to) the components named by axes with those of by and keeps
/// the others.
template <class Q>
void Edit(Transform* t, unsigned axes, bool delta, const Vector3& by) {
    Vector3 v = Q::Get(t);
    if (axes & X) v.x = delta ? v.x + by.x : by.x;
    if (axes & Y) v.y = delta ? v.y + by.y : by.y;
    if (axes & Z) v.z = delta ? v.z + by.z : by.z;
    Q::Set(t, v);
}

}  // namespace Detail

// ---- coordinates, turning and moving ----

/// Name(a, x, y, z) as Name(a, Vector3(x, y, z)); a further last parameter, declared as `tail`,
/// is passed on.
#define SCENE_EXT_XYZ(Ret, Name, ...)                                            \
    template <Resolvable R>                                                      \
    Ret Name(const R& a, float x, float y, float z __VA_OPT__(, ) __VA_ARGS__) { \
        return Name(a, Vector3(x, y, z) __VA_OPT__(, tail));                     \
    }

/// Name(a, v): v mapped through a's Method, in both forms.
#define SCENE_EXT_MAPPING(Name, Method)          \
    template <Resolvable R>                      \
    Vector3 Name(const R& a, const Vector3& v) { \
        return Detail::Tra(a)->Method(v);        \
    }                                            \
    SCENE_EXT_XYZ(Vector3, Name)

/// Directions: rotation only.
SCENE_EXT_MAPPING(TfDir, TransformDirection)
SCENE_EXT_MAPPING(TfInvDir, InverseTransformDirection)
/// Vectors: rotation and scale.
SCENE_EXT_MAPPING(TfVec, TransformVector)
SCENE_EXT_MAPPING(TfInvVec, InverseTransformVector)
/// Points: the full placement.
SCENE_EXT_MAPPING(TfPnt, TransformPoint)
SCENE_EXT_MAPPING(TfInvPnt, InverseTransformPoint)

#undef SCENE_EXT_MAPPING

/// Turns a so its forward axis points at the target (up: world up unless given).
template <Resolvable R>
void TfLookAt(const R& a, const Transform* target, const Vector3& up = Vector3::Up()) {
    if (!target) throw MissingReferenceError("TfLookAt was given no target transform");
    Detail::Tra(a)->LookAt(target, up);
}
template <Resolvable R>
void TfLookAt(const R& a, const Vector3& point, const Vector3& up = Vector3::Up()) {
    Detail::Tra(a)->LookAt(point, up);
}
SCENE_EXT_XYZ(void, TfLookAt)

/// Turns a by Euler angles in degrees, in its own space unless spc is World.
template <Resolvable R>
void TfRot(const R& a, const Vector3& euler, Space spc = Space::Self) {
    Detail::Tra(a)->Rotate(euler, spc == Space::World);
}
SCENE_EXT_XYZ(void, TfRot, Space tail = Space::Self)
/// Turns a by ang degrees about axis, in its own space unless spc is World.
template <Resolvable R>
void TfRot(const R& a, const Vector3& axis, float ang, Space spc = Space::Self) {
    Detail::Rotate(Detail::Tra(a), axis, ang, spc);
}
/// Turns a by ang degrees about the world axis through pnt.
template <Resolvable R>
void TfRotAround(const R& a, const Vector3& pnt, const Vector3& axis, float ang) {
    Detail::Tra(a)->RotateAround(pnt, axis, ang);
}

/// Moves a by d measured in its own space (rotation only), in world space, or along the axes
/// of tf (nullptr: world).
template <Resolvable R>
void TfTra(const R& a, const Vector3& d, Space spc = Space::Self) {
    Detail::Tra(a)->Translate(d, spc == Space::World);
}
SCENE_EXT_XYZ(void, TfTra, Space tail = Space::Self)
template <Resolvable R>
void TfTra(const R& a, const Vector3& d, const Transform* tf) {
    Detail::Translate(Detail::Tra(a), d, tf);
}
SCENE_EXT_XYZ(void, TfTra, const Transform* tail)

// ---- placement shortcuts: Tp (world position), Tlp (local position), Tls (local scale),
// Te (world Euler angles), Tle (local Euler angles). Each has a getter, whole setters, one- and
// two-component setters that keep the other components, and the same as deltas. ----

/// Name(a, c...): the components c of quantity Q set to (Delta: moved by) the values given.
#define SCENE_EXT_EDIT(Name, Q, Delta, ...)                                               \
    template <Resolvable R>                                                               \
    void Name(const R& a, SCENE_EXT_FLOATS(__VA_ARGS__)) {                                \
        Vector3 by;                                                                       \
        SCENE_EXT_FILL(__VA_ARGS__)                                                       \
        Detail::Edit<Detail::Q>(Detail::Tra(a), Detail::AxesOf(#__VA_ARGS__), Delta, by); \
    }
// One or two component names: their parameters, and their copies into `by`.
#define SCENE_EXT_FLOATS(c, ...) float c __VA_OPT__(, float __VA_ARGS__)
#define SCENE_EXT_FILL(c, ...) \
    by.c = c;                  \
    __VA_OPT__(by.__VA_ARGS__ = __VA_ARGS__;)

/// P(a) reads quantity Q of a and P(a, v) writes it.
#define SCENE_EXT_ACCESS(P, Type, Q)           \
    template <Resolvable R>                    \
    Type P(const R& a) {                       \
        return Detail::Q::Get(Detail::Tra(a)); \
    }                                          \
    template <Resolvable R>                    \
    void P(const R& a, const Type& v) {        \
        Detail::Q::Set(Detail::Tra(a), v);     \
    }

#define SCENE_EXT_PLACEMENT(P, Q)                                                            \
    SCENE_EXT_ACCESS(P, Vector3, Q)                                                          \
    SCENE_EXT_XYZ(void, P)                                                                   \
    SCENE_EXT_EDIT(P##X, Q, false, x)                                                        \
    SCENE_EXT_EDIT(P##Y, Q, false, y)                                                        \
    SCENE_EXT_EDIT(P##Z, Q, false, z)                                                        \
    SCENE_EXT_EDIT(P##Xy, Q, false, x, y)                                                    \
    SCENE_EXT_EDIT(P##Xz, Q, false, x, z)                                                    \
    SCENE_EXT_EDIT(P##Yz, Q, false, y, z)                                                    \
    template <Resolvable R>                                                                  \
    void P##D(const R& a, const Vector3& d) {                                                \
        Detail::Edit<Detail::Q>(Detail::Tra(a), Detail::X | Detail::Y | Detail::Z, true, d); \
    }                                                                                        \
    SCENE_EXT_XYZ(void, P##D)                                                                \
    SCENE_EXT_EDIT(P##Dx, Q, true, x)                                                        \
    SCENE_EXT_EDIT(P##Dy, Q, true, y)                                                        \
    SCENE_EXT_EDIT(P##Dz, Q, true, z)                                                        \
    SCENE_EXT_EDIT(P##Dxy, Q, true, x, y)                                                    \
    SCENE_EXT_EDIT(P##Dxz, Q, true, x, z)                                                    \
    SCENE_EXT_EDIT(P##Dyz, Q, true, y, z)

SCENE_EXT_PLACEMENT(Tp, WorldPosition)
SCENE_EXT_PLACEMENT(Tlp, LocalPosition)
SCENE_EXT_PLACEMENT(Tls, LocalScale)
SCENE_EXT_PLACEMENT(Te, WorldEuler)
SCENE_EXT_PLACEMENT(Tle, LocalEuler)

#undef SCENE_EXT_PLACEMENT
#undef SCENE_EXT_EDIT
#undef SCENE_EXT_FLOATS
#undef SCENE_EXT_FILL
#undef SCENE_EXT_XYZ

/// World (Tr) and local (Tlr) rotation.
SCENE_EXT_ACCESS(Tr, Quaternion, WorldRotation)
SCENE_EXT_ACCESS(Tlr, Quaternion, LocalRotation)
#undef SCENE_EXT_ACCESS

/// World scale (the product of the scales up the chain); read only.
template <Resolvable R>
Vector3 Ts(const R& a) {
    return Detail::Tra(a)->LossyScale();
}

}  // namespace SceneExt
