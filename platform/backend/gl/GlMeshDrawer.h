// GlMeshDrawer.h: one mesh draw or instanced group with its program, inputs and textures.
#pragma once

#include <vector>

#include "platform/backend/gl/GlApi.h"

class GlInstanceBuffer;
class GlMeshCache;
class GlProgramCache;
class GlTextureCache;
class Material;
struct DrawLight;
struct GlProgram;
struct Matrix4;
struct MeshDraw;

/// What the opaque and the transparent passes share to draw meshes: picking the program a draw
/// needs, setting the material's inputs on it, and drawing instances of one sub-mesh.
class GlMeshDrawer {
public:
    GlMeshDrawer(const GlApi& gl, GlProgramCache& programs, GlTextureCache& textures,
                 GlMeshCache& meshes, GlInstanceBuffer& instances)
        : gl_(gl),
          programs_(programs),
          textures_(textures),
          meshes_(meshes),
          instances_(instances) {}

    /// The material's registered program, else the built-in mesh variant with only what this
    /// draw needs; nullptr when that program does not compile (the draw is skipped).
    GlProgram* ProgramFor(const MeshDraw& d);
    /// Selects `p` with the frame's view, the light and the material's inputs and textures.
    void Begin(GlProgram& p, const Material& m, const Matrix4& viewProj, const DrawLight& light);
    /// One instanced draw of the first item's sub-mesh, an instance per item (the items share
    /// mesh and sub-mesh). Draws nothing for a sub-mesh the mesh lacks or an empty one.
    void DrawInstances(const std::vector<const MeshDraw*>& items);

    /// Draw calls since the last ResetDrawCalls.
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    void SetNamedInputs(GlProgram& p, const Material& m);
    void BindTextures(GlProgram& p, const Material& m);

    const GlApi& gl_;
    GlProgramCache& programs_;
    GlTextureCache& textures_;
    GlMeshCache& meshes_;
    GlInstanceBuffer& instances_;
    int drawCalls_ = 0;
};
