// GlOpaquePass.h: the opaque world in instanced groups, then the outlines around marked meshes.
#pragma once

#include <vector>

#include "platform/backend/gl/GlApi.h"

class GlMeshDrawer;
class GlProgramCache;
class GlTextureCache;
struct DrawList;
struct Matrix4;
struct MeshDraw;

/// Draws the list's opaque meshes grouped by mesh, material state and shader: one instanced
/// draw per group, groups in the order of their first draw. Outlined meshes mark the stencil;
/// their outlines are drawn after every group, only where no marked mesh is.
class GlOpaquePass {
public:
    GlOpaquePass(const GlApi& gl, GlMeshDrawer& drawer, GlProgramCache& programs,
                 GlTextureCache& textures)
        : gl_(gl), drawer_(drawer), programs_(programs), textures_(textures) {}

    /// `screenW` and `screenH`: the viewport in pixels, which outline widths are given in.
    void Draw(const DrawList& list, const Matrix4& viewProj, float screenW, float screenH);

private:
    using Group = std::vector<const MeshDraw*>;
    void GroupDraws(const DrawList& list, std::vector<Group>& groups, Group& outlined);
    void DrawGroup(Group& items, const DrawList& list, const Matrix4& viewProj);
    void DrawOutlines(const Group& outlined, const Matrix4& viewProj, float screenW, float screenH);

    const GlApi& gl_;
    GlMeshDrawer& drawer_;
    GlProgramCache& programs_;
    GlTextureCache& textures_;
};
