// PrimitiveShape.cpp: the per-frame rebuild of a procedural shape.
#include "framework/meshes/PrimitiveShape.h"

#include "framework/meshes/Msh.h"
#include "platform/base/Errors.h"

// Rebuilds the shape from its current fields on every call: Init makes sure there is a mesh, the
// generator chosen by type refills it, and UpdTf places the result. Changed fields therefore show
// at the next call.
void PrimitiveShape::OnFrame() { Build(); }

void PrimitiveShape::Build() {
    Msh::Init(mesh, GetSceneObject());
    Mesh& m = *mesh;
    switch (type) {
        case PrimitiveShapeType::Box:
            Msh::Box(m, boxSize);
            break;
        case PrimitiveShapeType::Cone:
            Msh::Cone(m, coneVertices, coneRadius1, coneRadius2, coneDepth, isVertexNormal);
            break;
        case PrimitiveShapeType::Cylinder:
            Msh::Cone(m, cylinderVertices, cylinderRadius, cylinderRadius, cylinderDepth,
                      isVertexNormal);
            break;
        case PrimitiveShapeType::UvSphere:
            Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVertexNormal);
            break;
        case PrimitiveShapeType::IcoSphere:
            Msh::IcoSphere(m, icoSphereSubdivisions, icoSphereRadius);
            break;
        case PrimitiveShapeType::Torus:
            Msh::Torus(m, torusMajorSegments, torusMinorSegments, torusMajorRadius,
                       torusMinorRadius, isVertexNormal);
            break;
        // Reached when type holds a number outside the listed shapes; the mesh then keeps its
        // earlier content.
        default:
            throw ContentError("primitive shape type " + std::to_string(static_cast<int>(type)) +
                               " is not a shape");
    }
    // Must follow a fresh fill, because UpdTf changes the vertices in place and would otherwise
    // add up from call to call.
    Msh::UpdTf(m, t);
}
