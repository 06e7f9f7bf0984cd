// Crt.h: placing copies of templates, primitive shapes and the colour effect in the scene.
#pragma once

#include <string>
#include <vector>

#include "framework/extensions/scene/ChildPath.h"
#include "framework/extensions/scene/SceneLookup.h"
#include "framework/extensions/scene/Tf.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Primitives.h"

/// How RndGo turns a new copy: the template's own rotation, a random yaw (Euler (0, Rnd::Ang(),
/// 0)), or the rotation passed in.
enum class RotType { Def = 0, Rnd = 1, Rot = 2 };

/// parTf is the new object's parent (nullptr: the scene root); an empty name keeps the template's
/// own name. Absent templates throw MissingReferenceError; an empty
/// template list throws IndexOutOfRangeError. OnCreate and OnActivate of a copy run once it is
/// placed, scaled and named.
namespace Crt {

namespace Detail {
/// A copy at world position tf.t with world rotation tf.q under parTf, local scale tf.s, named.
SceneObject* Copy(SceneObject* goPf, const Tf& tf, const std::string& name, Transform* parTf);
}  // namespace Detail

/// Copies goPf placed by tf and returns the copy's T (nullptr when it has none; the copy stays).
template <class T, SceneExt::Resolvable P>
T* Go(const P& goPf, const Tf& tf, const std::string& name = "", Transform* parTf = nullptr) {
    return Detail::Copy(SceneExt::Detail::Obj(goPf), tf, name, parTf)->template Get<T>();
}
/// Go, with the copy destroyed after time seconds.
template <class T, SceneExt::Resolvable P>
T* DstGo(const P& goPf, const Tf& tf, float time, const std::string& name = "",
         Transform* parTf = nullptr) {
    SceneObject* o = Detail::Copy(SceneExt::Detail::Obj(goPf), tf, name, parTf);
    Objects::Destroy(o, time);
    return o->template Get<T>();
}
/// Go, returning the T of the copy's descendant at childs (SceneExt::Child<T>).
template <class T, SceneExt::Resolvable P>
T* GoChild(const P& goPf, const Tf& tf, ChildPath childs = {}, const std::string& name = "",
           Transform* parTf = nullptr) {
    return SceneExt::Child<T>(Detail::Copy(SceneExt::Detail::Obj(goPf), tf, name, parTf), childs);
}
template <class T, SceneExt::Resolvable P>
T* DstGoChild(const P& goPf, const Tf& tf, float time, ChildPath childs = {},
              const std::string& name = "", Transform* parTf = nullptr) {
    SceneObject* o = Detail::Copy(SceneExt::Detail::Obj(goPf), tf, name, parTf);
    Objects::Destroy(o, time);
    return SceneExt::Child<T>(o, childs);
}

/// A primitive shape placed by tf, its renderer's own material coloured col (white when col is
/// (0, 0, 0, 0)), named, then put under parTf keeping its world placement.
SceneObject* Pri(PrimitiveType type, const Tf& tf, const Color& col = Color(),
                 const std::string& name = "", Transform* parTf = nullptr);

/// A copy of the "Main/Effect" template at pos (identity rotation) under the game controller's
/// object (GameHost; the root without one), its materials coloured col, destroyed after 1 s.
/// When the game registers no "Main/Effect", a built-in one is registered on first use: a small
/// sphere that grows and fades out over its second.
SceneObject* Effect(const Vector3& pos, const Color& col);
/// Registers the built-in effect under "Main/Effect" (replacing any other).
void RegisterEffectTemplate();

/// A copy of a random template of goPfs at pos, turned by rt, under parTf. Draws: the template,
/// then (for RotType::Rnd) the yaw. A zero rot with RotType::Rot counts as no turn.
SceneObject* RndGo(const Vector3& pos, const std::vector<SceneObject*>& goPfs,
                   RotType rt = RotType::Def, const Quaternion& rot = Quaternion(),
                   Transform* parTf = nullptr);
/// RndGo at Rnd::Pos(a, b) (drawn first).
SceneObject* RndGo(const Vector3& a, const Vector3& b, const std::vector<SceneObject*>& goPfs,
                   RotType rt = RotType::Def, const Quaternion& rot = Quaternion(),
                   Transform* parTf = nullptr);
/// n copies by RndGo(a, b, ...), in a new list.
std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& goPfs, int n,
                                 RotType rt = RotType::Def, const Quaternion& rot = Quaternion(),
                                 Transform* parTf = nullptr);
/// The spaced scatter with no existing objects.
std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& goPfs, int n, float dis,
                                 RotType rt = RotType::Def, const Quaternion& rot = Quaternion(),
                                 Transform* parTf = nullptr);
/// Spaced scatter: points drawn in the box a..b are kept when no kept point (the positions of
/// gos to begin with) lies nearer than dis, and a copy is made at each kept point, until n
/// points are kept (gos count toward n) or 100000 points have been drawn. Returns the new
/// copies only.
std::vector<SceneObject*> RndGos(const Vector3& a, const Vector3& b,
                                 const std::vector<SceneObject*>& gos,
                                 const std::vector<SceneObject*>& goPfs, int n, float dis,
                                 RotType rt = RotType::Def, const Quaternion& rot = Quaternion(),
                                 Transform* parTf = nullptr);

/// The draw bound of the spaced scatter.
inline constexpr int kRndGosMaxDraws = 100000;

}  // namespace Crt
