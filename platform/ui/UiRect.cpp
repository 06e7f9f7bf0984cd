// UiRect.cpp: anchor maths and the two-way link with the Transform.
#include "platform/ui/UiRect.h"

#include <cmath>

#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace UI {

namespace {
// Turns anchors, pivot and size into a rectangle and keeps the Transform's local x and y in step
// with the anchored position. Setters go through Edit, which syncs the ancestors and this element,
// changes the fields and then writes the Transform. SyncIn compares the Transform and the anchor
// reference with the values last recorded, to tell an outside move from a change in the parent's
// rectangle.
bool Same(const Vector2& a, float x, float y) { return a.x == x && a.y == y; }
}  // namespace

// The sync record is not copied, so the copy starts unsynced and its first sync derives
// AnchoredPosition from its own Transform.
UiRect::UiRect(const UiRect& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_) {}

UiRect* UiRect::Of(SceneObject* object) {
    if (!object) throw MissingReferenceError("cannot give a UiRect to a missing object");
    if (auto* rt = object->Get<UiRect>()) return rt;
    return object->Add<UiRect>();
}

UiRect* UiRect::ParentRect() const {
    const Transform* t = GetTransform();
    if (!t || !t->Parent()) return nullptr;
    return t->Parent()->GetSceneObject()->Get<UiRect>();
}

Vector2 UiRect::AnchorReference() const {
    const UiRect* parent = ParentRect();
    return AnchorReferenceIn(parent ? parent->GetRect() : ::Rect());
}

Vector2 UiRect::AnchorReferenceIn(const ::Rect& pr) const {
    Vector2 lo = pr.Min() + pr.Size() * anchorMin_;
    Vector2 hi = pr.Min() + pr.Size() * anchorMax_;
    // For a parent rectangle from (-100, -50) to (100, 50), both anchors at (1, 1) give (100, 50)
    // whatever the pivot; anchors (0, 0) and (1, 1) with a centred pivot give (0, 0).
    return lo + (hi - lo) * pivot_;
}

void UiRect::Write(const Vector2& ref) const {
    Transform* t = GetTransform();
    Vector3 lp = t->LocalPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    t->LocalPosition(lp);
    // Recording the written position is what keeps the next sync from taking it for an outside
    // move.
    lastWritten_ = Vector2(lp.x, lp.y);
    lastRef_ = ref;
    synced_ = true;
}

void UiRect::ApplyRootCanvas() const {
    // Callers run this before they compute the element's rectangle or anchor reference.
    if (Canvas* c = Get<Canvas>(); c && c->DrivesRoot()) c->ApplyRoot();
}

void UiRect::Sync() const {
    if (!GetTransform()) return;
    ApplyRootCanvas();
    const UiRect* parent = ParentRect();
    SyncIn(parent ? parent->GetRect() : ::Rect());
}

// Sync with the parent's rect known (and this element's root canvas already applied).
void UiRect::SyncIn(const ::Rect& parent) const {
    Transform* t = GetTransform();
    if (!t) return;
    Vector2 ref = AnchorReferenceIn(parent);
    Vector3 lp = t->LocalPosition();
    // Checked before the reference, so an outside move wins even if the parent changed too. With
    // reference 100 and anchored x 10 the Transform holds 110; moved to 130, it makes the anchored
    // x 30.
    if (!synced_ || !Same(lastWritten_, lp.x, lp.y)) {
        // First sight, or someone moved the Transform: its placement wins.
        anchoredPosition_ = Vector2(lp.x - ref.x, lp.y - ref.y);
        lastWritten_ = Vector2(lp.x, lp.y);
        lastRef_ = ref;
        synced_ = true;
    } else if (!Same(lastRef_, ref.x, ref.y)) {
        // Only the reference changed, so the anchored position is kept: if the reference goes from
        // 100 to 150, an anchored x of 10 moves the Transform from 110 to 160.
        Write(ref);
    }
}

::Rect UiRect::SyncChain() const {
    // Root first: each element's anchors read its parent's synced rect. UI chains are shallow.
    const UiRect* parent = ParentRect();
    const ::Rect pr = parent ? parent->SyncChain() : ::Rect();
    if (GetTransform()) {
        ApplyRootCanvas();
        SyncIn(pr);
    }
    return RectIn(pr.Size());
}

template <class F>
void UiRect::Edit(F&& change) {
    if (!GetTransform()) {
        // Without a Transform there is nothing to place, so only the fields change.
        change();
        return;
    }
    const UiRect* parent = ParentRect();
    const ::Rect pr = parent ? parent->SyncChain() : ::Rect();
    ApplyRootCanvas();
    // Takes in an outside move of the Transform before the change; otherwise the write at the end
    // would overwrite that move with the old anchored position.
    SyncIn(pr);
    change();
    // The change touches only this element's fields, so the parent's rect still holds.
    Write(AnchorReferenceIn(pr));
}

// AnchoredPosition and SizeDelta stay as they are, so moving the anchors moves or resizes the
// element.
void UiRect::AnchorMin(const Vector2& v) {
    Edit([&] { anchorMin_ = v; });
}
void UiRect::AnchorMax(const Vector2& v) {
    Edit([&] { anchorMax_ = v; });
}
void UiRect::Pivot(const Vector2& v) {
    Edit([&] { pivot_ = v; });
}
void UiRect::SizeDelta(const Vector2& v) {
    Edit([&] { sizeDelta_ = v; });
}
void UiRect::AnchoredPosition(const Vector2& v) {
    Edit([&] { anchoredPosition_ = v; });
}

Vector2 UiRect::AnchoredPosition() const {
    // The field may be stale if the Transform was moved since the last sync, so that is settled
    // before reading.
    SyncChain();
    return anchoredPosition_;
}

// With pivot 0.5, anchored position 0 and SizeDelta -20, the offsets are 10 and -10: an inset of
// 10 on both sides.
Vector2 UiRect::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 UiRect::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

void UiRect::OffsetMin(const Vector2& v) {
    // Must be read before the fields change. With offsets -50 and 50 and pivot 0.5, setting the
    // minimum to -30 gives size 80 and position 10, which leaves the maximum at 50.
    Vector2 keep = OffsetMax();
    Edit([&] {
        sizeDelta_ = keep - v;
        anchoredPosition_ = v + sizeDelta_ * pivot_;
    });
}

void UiRect::OffsetMax(const Vector2& v) {
    Vector2 keep = OffsetMin();
    Edit([&] {
        sizeDelta_ = v - keep;
        anchoredPosition_ = keep + sizeDelta_ * pivot_;
    });
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect() ? ParentRect()->GetRect().Size() : Vector2();
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = sizeDelta_;
    // The anchored span already supplies part of the size: under a parent 200 wide with anchors
    // 0.25 and 0.75, a width of 150 needs a SizeDelta of 50. The position is untouched, so the
    // element grows around its pivot.
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SizeDelta(sd);
}

::Rect UiRect::GetRect() const {
    ApplyRootCanvas();
    const UiRect* parent = ParentRect();
    return RectIn(parent ? parent->GetRect().Size() : Vector2());
}

::Rect UiRect::RectIn(const Vector2& parentSize) const {
    Vector2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    // Puts the pivot at the origin: size 180 with pivot 0.5 runs from -90 to 90.
    return ::Rect(-size * pivot_, size);
}

std::array<Vector3, 4> UiRect::GetLocalCorners() const {
    ::Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMax(), 0), Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> UiRect::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Transform* t = GetTransform();
    if (!t) return c;
    // World points depend on the ancestors' Transforms too, so the whole chain is synced before
    // transforming.
    SyncChain();
    for (Vector3& p : c) p = t->TransformPoint(p);
    return c;
}

::Rect UiRect::ScreenRect() const {
    std::array<Vector3, 4> c = GetWorldCorners();
    // Starts from a real corner, since starting from zero would stretch the box to the screen
    // origin.
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const Vector3& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return ::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool UiRect::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local,
                                     const Camera* camera) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    SyncChain();
    Vector3 origin(screen.x, screen.y, 0), dir(0, 0, 1);
    if (camera) {
        Ray ray = camera->RayFromScreen(Vector3(screen.x, screen.y, 0));
        origin = ray.Origin();
        dir = ray.Direction();
    }
    // Intersect the line with the element's plane (through its position, facing its forward).
    Vector3 normal = t->Forward();
    float denom = Vector3::Dot(normal, dir);
    // The line runs almost parallel to the plane, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float dist = Vector3::Dot(normal, t->Position() - origin) / denom;
    // Only a camera ray has a front. Without a camera the line extends both ways, so an element at
    // z = -5 is still hit, at distance -5.
    if (camera && dist < 0) return false;
    Vector3 p = t->InverseTransformPoint(origin + dir * dist);
    local = Vector2(p.x, p.y);
    return true;
}

bool UiRect::ContainsScreenPoint(const Vector2& screen, const Camera* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local, camera) && GetRect().Contains(local);
}

}  // namespace UI
