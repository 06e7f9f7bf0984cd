// Primitives.h: the engine's built-in shapes (sphere, capsule, cylinder, cube, plane, quad).
#pragma once

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// The built-in shapes, in local units centred on the origin:
///   Sphere   radius 0.5
///   Capsule  radius 0.5, 2 high along y (hemispheres end at y = +-1)
///   Cylinder radius 0.5, 2 high along y, flat caps
///   Cube     1 x 1 x 1
///   Plane    10 x 10 in the xz plane, facing +y, 10 x 10 cells
///   Quad     1 x 1 in the xy plane, facing -z (towards a camera looking along +z)
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

namespace Primitives {

/// "Sphere", "Capsule", ...; throws ContentError for a value outside the enumeration.
std::string Name(PrimitiveType type);

/// The shape's mesh with normals and uv, built on first use and shared for the process, like
/// any mesh held by several filters: editing it changes every primitive of that kind.
/// Throws ContentError for a value outside the enumeration.
const std::shared_ptr<Mesh>& GetMesh(PrimitiveType type);

/// The material primitives start with: "Standard", white, shared by all of them until a
/// renderer asks for its own copy.
const MaterialPtr& DefaultMaterial();

/// A new active scene object at the root, named after the shape, with a MeshHolder holding the
/// shared mesh and a MeshVisual with the default material. Primitives carry no collider: add
/// one when the shape should take part in ray casts or triggers.
SceneObject* Create(PrimitiveType type);

}  // namespace Primitives
