// ObjExporter.h: a mesh as Wavefront OBJ text, for looking at generated shapes in other tools.
#pragma once

#include <string>

class MeshHolder;

/// The text names the group after the filter's scene object and each sub-mesh's material after
/// the renderer's material of the same index. Numbers are written with "." decimals whatever
/// the locale (NumText), as OBJ readers expect. Faces use one index for position, texture
/// coordinate and normal; a mesh without texture coordinates or normals writes "a//a", "a/a" or
/// "a" instead of referring to entries that are not there.
namespace ObjExporter {

/// A null filter, a filter without a mesh, or a sub-mesh without a material of the same index
/// throws MissingReferenceError.
std::string MeshToString(const MeshHolder* mf);
/// Writes MeshToString(mf) to filename, created or replaced whole (TextFile::Replace);
/// a file that cannot be written throws EngineError naming it.
void MeshToFile(const MeshHolder* mf, const std::string& filename);

}  // namespace ObjExporter
