// GlTransparentPass.h: blended meshes, sprites and world text, back to front.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/GlyphAtlas.h"

class GlFlatBatch;
class GlMeshDrawer;
class GlTextAtlas;
class GlTextureCache;
struct DrawList;
struct Matrix4;
struct SpriteDraw;
struct WorldTextDraw;

/// Sorts the transparent world by render queue, then sorting order, then depth (farthest
/// first; ties keep the list's order) and draws it: meshes one by one with their own blending,
/// sprites and world text as flat quads batched by texture, depth writes off.
class GlTransparentPass {
public:
    GlTransparentPass(const GlApi& gl, GlMeshDrawer& drawer, GlFlatBatch& flat,
                      GlTextureCache& textures, const GlTextAtlas& text)
        : gl_(gl), drawer_(drawer), flat_(flat), textures_(textures), text_(text) {}

    void Draw(const DrawList& list, const Matrix4& viewProj);

private:
    enum class Kind { Mesh, Sprite, Text };
    struct Item {
        int queue;
        int order;
        float depth;
        Kind kind;
        std::size_t index;
    };
    void Collect(const DrawList& list);
    void Sprite(const SpriteDraw& s);
    void Text(const WorldTextDraw& t);

    const GlApi& gl_;
    GlMeshDrawer& drawer_;
    GlFlatBatch& flat_;
    GlTextureCache& textures_;
    const GlTextAtlas& text_;
    std::vector<Item> items_;        // kept between frames for its capacity
    std::vector<GlyphQuad> glyphs_;  // the same
};
