// AGeneric.cpp: the engine-object side of A's distance functions.
#include "framework/extensions/AGeneric.h"

namespace ADetail {

// A null o fails every cast and gives None.
Kind KindOf(const Object* o) {
    if (dynamic_cast<const Behaviour*>(o)) return Kind::Behaviour;
    if (dynamic_cast<const Transform*>(o)) return Kind::Transform;
    if (dynamic_cast<const SceneObject*>(o)) return Kind::SceneObject;
    return Kind::None;
}

// The kind comes from the list's first element, so in a list led by a behaviour a bare transform
// is refused, although it has a position of its own.
Vector3 PosOf(const Object* o, Kind kind) {
    if (!o || !IsAlive(o)) throw MissingReferenceError("an element measured by distance is absent");
    const Transform* t = nullptr;
    switch (kind) {
        case Kind::Behaviour:
            if (auto* b = dynamic_cast<const Behaviour*>(o)) t = b->GetTransform();
            break;
        case Kind::Transform:
            t = dynamic_cast<const Transform*>(o);
            break;
        case Kind::SceneObject:
            if (auto* s = dynamic_cast<const SceneObject*>(o)) t = s->GetTransform();
            break;
        case Kind::None:
            break;
    }
    // Reached with no transform after a failed cast or for Kind::None.
    if (!t)
        throw ContentError("\"" + o->Name() +
                           "\" is not of the kind of the list's first element, so it has no "
                           "distance to measure");
    return t->Position();
}

int NearIdx(const std::vector<float>& d) {
    // The bound is finite and the test strict, so infinity and NaN never pass and ties keep the
    // earlier index: {5, 2, 2} gives 1.
    float best = 3.4028235e38f;
    int result = -1;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] < best) {
            best = d[i];
            result = static_cast<int>(i);
        }
    }
    return result;
}

}  // namespace ADetail
