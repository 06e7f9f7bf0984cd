// Canvas.cpp: screen placement, scaling and ordering of canvases.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"

namespace UI {

// Fits root canvases to the screen, works out their scale and lists them in drawing order.
// ApplyRoot writes the placement straight into the canvas's own UiRect and Transform, with the
// scale taken from ScaleFactor. UpdateLayouts walks the hierarchy of each enabled root canvas from
// the top down and syncs the rectangles in it. Constructing a canvas also installs the UI hit
// test, and EventSystem::Dispatch does nothing until that has happened.
Canvas::Canvas() { EventSystem::EnsureInstalled(); }
Canvas::Canvas(const Canvas& other) = default;
void Canvas::OnCreate() { GetUiRect(); }

float Canvas::ScaleFactor() const {
    if (scaling_ == ScaleMode::FixedScale) return scaleFactor_;
    // A size of 0 is raised to 1, because log2(0) is minus infinity.
    float w = float(std::max(1, Engine::ScreenWidth())),
          h = float(std::max(1, Engine::ScreenHeight()));
    float logW = std::log2(w / referenceResolution_.x),
          logH = std::log2(h / referenceResolution_.y);
    // Blending logarithms makes the mix geometric: an 800x600 reference on a 1600x600 screen with
    // match 0.5 has logs 1 and 0, giving 2^0.5, about 1.41, where a linear blend would give 1.5.
    return std::exp2(logW + (logH - logW) * match_);
}

void Canvas::ScaleFactor(float factor) {
    // Written as a negation so that NaN, which fails every comparison, is refused too; ApplyRoot
    // divides by this factor.
    if (!(factor > 0) || !std::isfinite(factor))
        throw ContentError("canvas scale factor must be positive");
    scaleFactor_ = factor;
}

void Canvas::ReferenceResolution(const Vector2& size) {
    if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        throw ContentError("canvas reference resolution must be positive");
    referenceResolution_ = size;
}

void Canvas::WidthHeightBlend(float match) {
    // std::clamp would hand a NaN back unchanged, so it is turned into 0 first.
    match_ = std::isnan(match) ? 0 : std::clamp(match, 0.0f, 1.0f);
}

bool Canvas::IsRootCanvas() const {
    const Transform* t = GetTransform();
    // Enabled() is not looked at here, so a canvas below a disabled one is still not a root.
    for (const Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent())
        if (p->GetSceneObject()->Get<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // There is no early exit: each canvas found further up replaces the previous one, which leaves
    // the outermost.
    for (const Transform* p = GetTransform() ? GetTransform()->Parent() : nullptr; p;
         p = p->Parent())
        if (Canvas* c = p->GetSceneObject()->Get<Canvas>()) root = c;
    return root;
}

UiRect* Canvas::GetUiRect() { return UiRect::Of(GetSceneObject()); }

void Canvas::ApplyRoot() {
    SceneObject* o = GetSceneObject();
    if (!o) return;
    UiRect* rt = o->Get<UiRect>();
    if (!rt) rt = o->Add<UiRect>();
    Transform* t = o->GetTransform();
    float s = ScaleFactor();
    float w = float(Engine::ScreenWidth()), h = float(Engine::ScreenHeight());
    // Fields are set directly: going through the setters would come back here.
    rt->anchorMin_ = rt->anchorMax_ = Vector2(0, 0);
    rt->pivot_ = Vector2(0.5f, 0.5f);
    // On a 1600x1200 screen with s = 2 this is 800x600 units; the centre pivot at (800, 600) then
    // puts the lower-left corner at world (0, 0).
    rt->sizeDelta_ = Vector2(w / s, h / s);
    Vector3 want(w * 0.5f, h * 0.5f, 0);
    Vector3 lp = t->LocalPosition();
    // The Transform is written only where it differs, so a canvas already in place leaves it
    // untouched.
    if (lp.x != want.x || lp.y != want.y || lp.z != want.z) t->LocalPosition(want);
    Vector2 ref = rt->AnchorReference();
    rt->anchoredPosition_ = Vector2(want.x - ref.x, want.y - ref.y);
    rt->lastWritten_ = Vector2(want.x, want.y);
    rt->lastRef_ = ref;
    rt->synced_ = true;
    const Quaternion& q = t->LocalRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) t->LocalRotation(Quaternion::Identity());
    const Vector3& ls = t->LocalScale();
    if (ls.x != s || ls.y != s || ls.z != s) t->LocalScale(Vector3(s, s, s));
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Objects::FindAll<Canvas>())
        if (c->Enabled() && c->IsRootCanvas()) roots.push_back(c);
    // The sort must be stable, since equal orders keep the sequence in which FindAll returned
    // them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return roots;
}

void Canvas::UpdateLayout() {
    if (!GetSceneObject()) return;
    GetUiRect();
    // A parent is synced before its children. An inactive child is skipped with its whole subtree,
    // while an object without a UiRect is just passed through.
    std::function<void(Transform*)> visit = [&](Transform* t) {
        if (auto* rt = t->GetSceneObject()->Get<UiRect>()) rt->Sync();
        for (Transform* child : t->Children())
            if (child->GetSceneObject()->ActiveSelf()) visit(child);
    };
    visit(GetTransform());
}

void Canvas::UpdateLayouts() {
    for (Canvas* c : RootCanvasesInDrawOrder()) c->UpdateLayout();
}

}  // namespace UI
