// PrimitiveShape.h: a component that rebuilds one of six procedural shapes every frame.
#pragma once

#include <memory>

#include "framework/extensions/scene/Tf.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

enum class PrimitiveShapeType {
    Box = 0,
    Cone = 1,
    Cylinder = 2,
    UvSphere = 3,
    IcoSphere = 4,
    Torus = 5
};

/// Each frame: makes sure its object has a mesh (Msh::Init), builds the shape of `type` from the
/// fields below and places it by `t`, so an edited field shows at once. Meant for authoring and
/// small counts: the default sphere is about 500 vertices a frame. A copy made by Clone builds a
/// mesh of its own instead of sharing the original's.
class PrimitiveShape : public Behaviour {
public:
    PrimitiveShape() = default;
    PrimitiveShape(const PrimitiveShape&) = default;

    PrimitiveShapeType type = PrimitiveShapeType::Box;
    bool isVertexNormal = true;
    Tf t;
    Vector3 boxSize{1, 1, 1};
    int cylinderVertices = 32;
    float cylinderRadius = 0.5f;
    float cylinderDepth = 1;
    int coneVertices = 32;
    float coneRadius1 = 0.5f;
    float coneRadius2 = 0;
    float coneDepth = 1;
    int uvSphereSegments = 32;
    int uvSphereRings = 16;
    float uvSphereRadius = 0.5f;
    int icoSphereSubdivisions = 2;
    float icoSphereRadius = 0.5f;
    int torusMajorSegments = 48;
    int torusMinorSegments = 12;
    float torusMajorRadius = 0.5f;
    float torusMinorRadius = 0.125f;
    /// None until the first build.
    std::shared_ptr<Mesh> mesh;

    void OnFrame() override;
    /// A Clone copy drops the original's mesh, so it builds one of its own.
    void OnCloned(const CloneMap&) override { mesh.reset(); }
    /// The build OnFrame runs, callable without a frame.
    void Build();
};
