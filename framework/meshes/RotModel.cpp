// RotModel.cpp: rebuilding the revolved surface.
#include "framework/meshes/RotModel.h"

#include "framework/meshes/Msh.h"

void RotModel::UpdateMesh() {
    Msh::Init(mesh, GetSceneObject());
    Msh::RotModel(*mesh, isFill, isDisUv, n, points, t);
}
