// Transform.cpp: placement maths and hierarchy edits.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneObject.h"

namespace {
// Inverse of a unit quaternion.
Quaternion Conj(const Quaternion& q) { return Quaternion(-q.x, -q.y, -q.z, q.w); }
// Divides axis by axis and gives 0 where the scale is 0, so a flattened axis yields no infinity or
// NaN: (4, 6, 5) by (2, 3, 0) is (2, 2, 0).
Vector3 DivSafe(const Vector3& v, const Vector3& s) {
    return Vector3(s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0);
}
}  // namespace

// Only the local placement is copied. The copy starts without parent or children, with stale
// caches, unwatched and outside the moved list.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    // The moved list holds raw pointers, so a destroyed transform must leave it before TakeMoved
    // can hand it out.
    if (movedSlot_ >= 0) UnqueueMoved();
}

void Transform::MarkDirty(bool turned) {
    // A cached value is computed after its parent's, so a stale one means stale ones below:
    // with what this change touches stale here, it is stale everywhere below already.
    if (dirty_ && (rotationDirty_ || !turned)) return;
    // Version and queue react only to the step from fresh to stale, so ten moves between two reads
    // of the world matrix count as one.
    if (!dirty_) {
        dirty_ = true;
        ++version_;
        if (watchMoves_ && movedSlot_ < 0) QueueMoved();
    }
    if (turned) rotationDirty_ = true;
    for (Transform* c : children_) c->MarkDirty(turned);
}

namespace {
std::vector<const Transform*>& MovedList() {
    static auto* list = new std::vector<const Transform*>;  // outlives static teardown
    return *list;
}
}  // namespace

void Transform::QueueMoved() {
    std::vector<const Transform*>& list = MovedList();
    movedSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(this);
}

void Transform::UnqueueMoved() {
    // Swap with the last, so leaving costs the same wherever it stood.
    std::vector<const Transform*>& list = MovedList();
    const Transform* last = list.back();
    // With [A, B, C], removing A gives [C, B] and C gets slot 0. If this transform is the last
    // entry it overwrites itself, which is why its own slot is set to -1 only at the end.
    list[static_cast<std::size_t>(movedSlot_)] = last;
    last->movedSlot_ = movedSlot_;
    list.pop_back();
    movedSlot_ = -1;
}

void Transform::TakeMoved(std::vector<const Transform*>& into) {
    std::vector<const Transform*>& list = MovedList();
    into.clear();
    into.swap(list);
    // Without this reset MarkDirty would take these transforms for still queued. Each one joins
    // again only after its matrix has been read, because queueing needs a fresh matrix that turns
    // stale.
    for (const Transform* t : into) t->movedSlot_ = -1;
}

void Transform::LocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty(false);
}
void Transform::LocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkDirty(true);
}
void Transform::LocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty(false);  // the world rotation is the rotations' product alone
}
Vector3 Transform::LocalEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::LocalEulerAngles(const Vector3& d) { LocalRotation(Quaternion::Euler(d)); }

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        Matrix4 local = Matrix4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's matrix is brought up to date first by the same call, which keeps the rule
        // MarkDirty relies on: a fresh transform has no stale one above it.
        world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Matrix4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::Position() const {
    // Needs only the parent's matrix, so reading a position does not refresh this transform's own
    // cache.
    return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_)
                   : localPosition_;
}
void Transform::Position(const Vector3& p) {
    LocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
Quaternion Transform::Rotation() const {
    if (rotationDirty_) {
        // Has its own cache and stale flag, so moving or scaling something above does not force
        // the rotations to be multiplied again.
        rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return rotation_;
}
void Transform::Rotation(const Quaternion& q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted world rotation.
    LocalRotation(parent_ ? Conj(parent_->Rotation()) * q : q);
}
Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::EulerAngles(const Vector3& d) { Rotation(Quaternion::Euler(d)); }

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = Vector3(s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z);
    return s;
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
void Transform::Forward(const Vector3& dir) {
    Rotation(Quaternion::LookRotation(dir, Vector3(0, 1, 0)));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undo each level exactly (rotation, then scale) rather than inverting the 4x4.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Placement scales, rotates, then moves, so the steps are undone in reverse. With position (1,
    // 0, 0), no rotation and scale 2, the point (5, 0, 0) becomes 4 / 2 = 2 on x.
    return DivSafe(Conj(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Conj(Rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    return LocalToWorldMatrix().MultiplyVector(v);
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    // Same walk as InverseTransformPoint, but no position is subtracted, since a vector has a
    // direction and length but no place.
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return DivSafe(Conj(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned but not scaled, so the distance moved is the same whatever the
    // object's scale.
    Position(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
    Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the left turns about the world axes, on the right about the transform's own
    // axes.
    if (worldSpace)
        Rotation(r * Rotation());
    else
        LocalRotation(localRotation_ * r);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, then the object by the same rotation. Half a turn about y
    // around the origin takes (1, 0, 0) to (-1, 0, 0).
    Position(point + r * (Position() - point));
    Rotation(r * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (dir.SqrMagnitude() < 1e-12f) return;
    Rotation(Quaternion::LookRotation(dir, up));
}

void Transform::LookAt(const Transform* target, const Vector3& up) {
    if (!target) throw MissingReferenceError("LookAt target is not set");
    LookAt(target->Position(), up);
}

// ---------------------------------------------------------------- hierarchy

void Transform::Unlink() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Finding this transform above the new parent would mean a cycle, and the loops that climb
    // parent_ would never end. The check comes before any change, so a refused call leaves the
    // hierarchy as it was.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw EngineError("a transform cannot become a child of itself or of its children");
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    // Read while the old parent is still linked, because world values depend on it.
    if (worldPositionStays) {
        wp = Position();
        wr = Rotation();
        ws = LossyScale();
    }
    Unlink();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    dirty_ = false;  // force MarkDirty to reach the children
    MarkDirty(true);
    if (worldPositionStays) {
        Position(wp);
        Rotation(wr);
        // A world scale of 6 under a parent of scale 2 needs a local 3. On an axis where the
        // parent's scale is 0 the result is 0, so the old world scale is not kept there.
        Vector3 ps = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        LocalScale(DivSafe(ws, ps));
    }
    ObjectRegistry::Get().StructureChanged();
    SceneObject* o = GetSceneObject();
    if (o) {
        // A child follows its new parent's scene membership and active state.
        if (parent) {
            SceneObject* po = parent->GetSceneObject();
            o->asset_ = po->asset_;
        }
        // A root has no parent to ask: it counts as under an active one unless it is an asset.
        bool parentActive = parent ? parent->GetSceneObject()->ActiveInHierarchy() : !o->asset_;
        o->UpdateActiveInHierarchy(parentActive, true);
    }
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw IndexOutOfRangeError(static_cast<long long>(index), children_.size(), "child index");
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation among the scene's roots.
        int i = 0;
        // Empty entries and objects with a parent do not count towards the index. The scan is
        // linear in the number of registered objects.
        for (auto& o : ObjectRegistry::Get().Objects()) {
            if (!o || o->GetTransform()->parent_) continue;
            if (o->GetTransform() == this) return i;
            ++i;
        }
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removed before inserting, so the index counts among the other siblings: moving A to 1 in [A,
    // B, C] gives [B, A, C].
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // One past the last slot once this transform has been taken out; SetSiblingIndex clamps it to
    // the end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Follows one name per pass: "A/B" looks for "A" here, then "B" under it. The first match in
// sibling order is taken and not reconsidered, so a "B" under a second child named "A" is not
// found.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->GetSceneObject()->Name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A transform counts as a child of itself, and a null parent gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent erases the child from children_ and would upset a
    // loop over it.
    TransformList kids = children_;
    for (Transform* k : kids) k->SetParent(nullptr, true);
}
