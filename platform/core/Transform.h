// Transform.h: position, rotation, scale and the parent/child hierarchy of a scene object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SlabPool.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

/// A transform's children in sibling order.
using TransformList = std::vector<Transform*, SlabAllocator<Transform*>>;

/// Every scene object's first component. Local values are relative to the parent; world values
/// are derived on demand and cached until something above changes. Units: world units, degrees.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Local placement.
    const Vector3& LocalPosition() const { return localPosition_; }
    void LocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void LocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale_; }
    void LocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const;
    void LocalEulerAngles(const Vector3& degrees);

    // World placement.
    Vector3 Position() const;
    void Position(const Vector3& p);
    Quaternion Rotation() const;
    void Rotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void EulerAngles(const Vector3& degrees);
    /// World scale ignoring rotation skew (product of the scales up the chain).
    Vector3 LossyScale() const;

    Vector3 Forward() const;  // +z of this transform in world space
    Vector3 Up() const;       // +y
    Vector3 Right() const;    // +x
    void Forward(const Vector3& dir);

    const Matrix4& LocalToWorldMatrix() const;
    /// Changes whenever the world placement may have changed (this transform or one above it
    /// moved, or it was reparented), so a cache of something derived from the world matrix can
    /// tell it still holds without comparing matrices.
    std::uint32_t WorldVersion() const { return version_; }
    /// Engine-internal (physics): from now on, each time this transform's world placement goes
    /// from known to possibly changed, it joins the moved list once, until the list is taken.
    /// Lets a cache of many transforms look only at those that moved.
    void WatchMoves() const { watchMoves_ = true; }
    /// Hands over the watched transforms that moved since the last call (each once, all alive:
    /// a transform leaves the list when it is destroyed) and starts a new list.
    static void TakeMoved(std::vector<const Transform*>& into);
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& up = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Reparents; with worldPositionStays the world placement is kept, else the local one.
    /// Refuses (throws EngineError) a parent that is this transform or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void Parent(Transform* parent) { SetParent(parent, true); }
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Checked: throws IndexOutOfRangeError.
    Transform* GetChild(int index) const;
    const TransformList& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Direct child by name, or a path of names separated by "/"; nullptr if none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectRegistry;
    /// The world values below are stale; `turned`: the world rotations too.
    void MarkDirty(bool turned);
    void Unlink();
    void QueueMoved();
    void UnqueueMoved();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    TransformList children_;
    mutable Matrix4 world_;
    mutable bool dirty_ = true;  // world_ is stale
    // The world rotation as the product of the rotations up the chain (not taken from world_),
    // valid while rotationDirty_ is false.
    mutable Quaternion rotation_ = Quaternion::Identity();
    mutable bool rotationDirty_ = true;
    mutable bool watchMoves_ = false;
    std::uint32_t version_ = 0;
    mutable std::int32_t movedSlot_ = -1;  // index in the moved list, or -1 when not in it
};
