// SceneResolve.cpp: the receiver-independent cores of the scene-object extension family.
#include "framework/extensions/scene/SceneResolve.h"

#include <string>

#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SceneExt::Detail {

// Does the non-template work behind the scene-object templates, which resolve their receiver first
// and pass in a plain pointer. That pointer is used here without a null check, except in Need,
// which exists to make one. A missing parent comes back as nullptr, while a bad child index or a
// missing required component throws.
SceneObject* Need(SceneObject* o, const char* what) {
    if (!o) throw MissingReferenceError(std::string(what) + " does not exist");
    return o;
}

Transform* ParentOf(Transform* t, int parent) {
    Transform* p = t->Parent();
    // For parent = 1 the loop runs once and gives the grandparent; a negative value skips it and
    // gives the parent.
    for (int i = 0; i < parent && p; ++i) p = p->Parent();
    return p;
}

Transform* SiblingOf(Transform* t, int sibling) {
    Transform* p = t->Parent();
    if (!p) return nullptr;
    if (sibling < 0 || sibling >= p->ChildCount())
        throw IndexOutOfRangeError(static_cast<long long>(sibling), std::size_t(p->ChildCount()),
                                   "sibling index");
    return p->GetChild(sibling);
}

Transform* ChildOf(Transform* t, const ChildPath& childs) {
    // The lambda moves t itself, so each index is checked against the node reached so far: "1/0"
    // tests 1 on the starting node, then 0 on its second child.
    childs.ForEach([&](int i) {
        if (i < 0 || i >= t->ChildCount())
            throw IndexOutOfRangeError(
                static_cast<long long>(i), std::size_t(t->ChildCount()),
                ("child index under \"" + t->GetSceneObject()->Name() + "\",").c_str());
        t = t->GetChild(i);
    });
    return t;
}

Renderer* NeedRenderer(SceneObject* o) {
    if (Renderer* r = o->Get<Renderer>()) return r;
    throw MissingReferenceError("\"" + o->Name() + "\" has no renderer");
}

Rigidbody* NeedRigidbody(SceneObject* o) {
    if (Rigidbody* r = o->Get<Rigidbody>()) return r;
    throw MissingReferenceError("\"" + o->Name() + "\" has no Rigidbody");
}

Color UiColOf(SceneObject* o, const Color& col) {
    if (const auto* image = o->Get<UI::Image>()) return image->GetColor();
    if (const auto* text = o->Get<UI::Text>()) return text->GetColor();
    if (const auto* text3d = o->Get<WorldText>()) return text3d->GetColor();
    // Any other interface graphic: the text labels draw as graphics of their own kind.
    if (const auto* graphic = o->Get<UI::Graphic>()) return graphic->GetColor();
    return col;
}

int ChildRangeEnd(int sta, int end, std::size_t count) {
    int n = static_cast<int>(count);
    // With count 4, sta 1 and end -1 the result is 4, covering children 1 to 3. sta is not
    // compared with stop: sta 5 and end 2 return 2, and the callers' loops then select nothing.
    int stop = end < 0 ? n : end;
    if (sta < 0)
        throw IndexOutOfRangeError(static_cast<long long>(sta), count, "first child index");
    if (stop > n)
        throw IndexOutOfRangeError(static_cast<long long>(stop), count, "end of the child range");
    return stop;
}

void Rotate(Transform* t, const Vector3& axis, float ang, Space spc) {
    Quaternion turn = Quaternion::AngleAxis(ang, axis);
    // In its own space the axis is carried by the current rotation, so the turn applies first.
    t->Rotation(spc == Space::World ? turn * t->Rotation() : t->Rotation() * turn);
}

void Translate(Transform* t, const Vector3& d, const Transform* relativeTo) {
    // TransformDirection applies rotation but not scale, so a scaled relativeTo does not stretch
    // the move.
    t->Position(t->Position() + (relativeTo ? relativeTo->TransformDirection(d) : d));
}

}  // namespace SceneExt::Detail
