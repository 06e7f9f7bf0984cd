// GlTransparentPass.cpp: the back-to-front order and the world-space quads of sprites and text.
#include "platform/backend/gl/GlTransparentPass.h"

#include <algorithm>

#include "platform/backend/gl/GlFlatBatch.h"
#include "platform/backend/gl/GlMaterialState.h"
#include "platform/backend/gl/GlMeshDrawer.h"
#include "platform/backend/gl/GlTextAtlas.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelTexture.h"

namespace {

// The corners of the rectangle x0..x1, y0..y1 of a quad's own plane, placed by `world`.
void WorldCorners(const Matrix4& world, float x0, float y0, float x1, float y1,
                  float (&xyz)[4][3]) {
    // The corners run round the rectangle from (x0, y0). Swapping x0 with x1, as Sprite does for a
    // flip, mirrors the picture because the texture coordinates stay in place.
    const Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    for (int c = 0; c < 4; ++c) {
        const Vector3 w = world.MultiplyPoint3x4(corners[c]);
        xyz[c][0] = w.x, xyz[c][1] = w.y, xyz[c][2] = w.z;
    }
}

}  // namespace

// Items hold indices into the list's vectors, so they fit just the list they were collected from;
// Draw rebuilds them on each call.
void GlTransparentPass::Collect(const DrawList& list) {
    items_.clear();
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& d = list.meshes[i];
        if (GlMaterialState::DrawsTransparent(d))
            items_.push_back({d.queue, 0, d.depth, Kind::Mesh, i});
    }
    for (std::size_t i = 0; i < list.sprites.size(); ++i) {
        const SpriteDraw& s = list.sprites[i];
        items_.push_back({s.queue, s.sortingOrder, s.depth, Kind::Sprite, i});
    }
    // Without a loaded atlas there are no glyphs to draw, so texts are left out here and not
    // tested one by one later.
    if (text_.Loaded())
        for (std::size_t i = 0; i < list.worldTexts.size(); ++i)
            items_.push_back(
                {RenderQueue::Transparent, 0, list.worldTexts[i].depth, Kind::Text, i});
    // Depth decides only within one queue and sorting order: a sprite of order 1 at depth 9 is
    // drawn after one of order 0 at depth 2. Meshes and texts take part with order 0. On a full
    // tie the stable sort keeps the order of collection: meshes, then sprites, then texts.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
}

void GlTransparentPass::Draw(const DrawList& list, const Matrix4& viewProj) {
    Collect(list);
    if (items_.empty()) return;
    bool flatBound = false;
    for (const Item& it : items_) {
        if (it.kind == Kind::Mesh) {
            // The quads gathered so far sort before this mesh and must reach the screen first. The
            // mesh then brings its own program and blending, so clearing flatBound makes the next
            // quad set up the flat state again.
            flat_.Flush();
            flatBound = false;
            const MeshDraw& d = list.meshes[it.index];
            GlProgram* p = drawer_.ProgramFor(d);
            // A mesh without a program is skipped; the rest of the list is still drawn.
            if (!p) continue;
            drawer_.Begin(*p, *d.material, viewProj, list.light);
            GlMaterialState::Apply(gl_, *d.material);
            // One instance per call, because grouping meshes could break the sorted order.
            drawer_.DrawInstances({&d});
            continue;
        }
        if (!flatBound) {
            flat_.Use(viewProj);
            gl_.Enable(GL_BLEND);
            gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended quads still test depth as the state asks but leave no depth behind, so they
            // cannot hide something drawn after them.
            gl_.DepthMask(GL_FALSE);
            flatBound = true;
        }
        if (it.kind == Kind::Sprite)
            Sprite(list.sprites[it.index]);
        else
            Text(list.worldTexts[it.index]);
    }
    flat_.Flush();
    // The mask also governs depth clears, so leaving it off would keep a later clear from
    // resetting the depth buffer.
    gl_.DepthMask(GL_TRUE);
}

void GlTransparentPass::Sprite(const SpriteDraw& s) {
    const ::Sprite& sp = *s.sprite;
    const auto& tex = sp.Texture();
    if (!tex) return;
    // Pixels become world units with the pivot at the origin: a rect 32 wide with its pivot at 8
    // and 16 pixels per unit spans -0.5 to 1.5. A flip swaps the two ends, which mirrors the
    // sprite about its pivot.
    const float ppu = sp.PixelsPerUnit();
    const Vector2 piv = sp.PivotPixels();
    float x0 = -piv.x / ppu, y0 = -piv.y / ppu;
    float x1 = (sp.GetRect().width - piv.x) / ppu, y1 = (sp.GetRect().height - piv.y) / ppu;
    if (s.flipX) std::swap(x0, x1);
    if (s.flipY) std::swap(y0, y1);
    float xyz[4][3];
    WorldCorners(s.world, x0, y0, x1, y1, xyz);
    // White is neutral in the product, so a sprite without a material keeps its own colour.
    const Color mc = s.material ? s.material->GetColor() : Color::White();
    const float rgba[4] = {s.color.r * mc.r, s.color.g * mc.g, s.color.b * mc.b, s.color.a * mc.a};
    const float tw = float(tex->Width()), th = float(tex->Height());
    flat_.Quad(textures_.For(tex), false, xyz, sp.GetRect().x / tw, sp.GetRect().y / th,
               sp.GetRect().XMax() / tw, sp.GetRect().YMax() / th, rgba);
}

void GlTransparentPass::Text(const WorldTextDraw& t) {
    glyphs_.clear();
    // The empty box turns the anchor into a point at the object's origin: a centred line starts
    // half its width to the left. Layout appends, hence the clear above.
    text_.Layout(t.text, t.lineHeight, ::Rect(0, 0, 0, 0), t.anchor, false, 1, glyphs_);
    const float rgba[4] = {t.color.r, t.color.g, t.color.b, t.color.a};
    for (const GlyphQuad& q : glyphs_) {
        float xyz[4][3];
        WorldCorners(t.world, q.x0, q.y0, q.x1, q.y1, xyz);
        flat_.Quad(text_.Texture(), true, xyz, q.u0, q.v0, q.u1, q.v1, rgba);
    }
}
