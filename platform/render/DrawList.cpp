// DrawList.cpp: the render step: gathers cameras, lights, renderers, interface and overlay.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/ColorUtility.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Outline.h"
#include "platform/render/SkinnedMeshVisual.h"
#include "platform/render/SpriteVisual.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiRect.h"

namespace {

// Rebuilds a frame's draw list from the live scene: one camera, one directional light, the world's
// renderers and texts, then the interface and the overlay. Build clears the list and stores the
// screen size first, then adds the camera before the renderers, because culling and depth read its
// matrices. Without a usable camera the world is skipped, but interface and overlay are still
// added. Nothing is sorted here: world entries carry their depth and, for meshes and sprites, a
// queue, while interface entries simply stand in the order they were visited, overlay last.
bool OnCameraLayer(const SceneObject* o, int mask) {
    const int layer = o->Layer();
    return layer < 0 || layer > 31 || (mask & (1 << layer)) != 0;
}

// Distance in front of the camera (the view looks down -z).
float ViewDepth(const DrawCamera& cam, const Matrix4& world) {
    // The depth is that of the object's origin, not of its nearest point; a view-space z of -5
    // gives 5.
    Vector3 p = cam.view.MultiplyPoint3x4(world.GetPosition());
    return -p.z;
}

// True when a box in a mesh's own space, placed by `world`, may show through the camera: false
// only when all eight corners lie beyond one side of the clip volume. `marginX`/`marginY` widen
// the sides in normalised device units, for outlines pushed out on screen.
bool MayBeSeen(const Matrix4& viewProj, const Matrix4& world, const Bounds& box, float marginX,
               float marginY) {
    const Matrix4 m = viewProj * world;
    // Only the left, right, bottom and top sides are widened; the near and far tests keep the
    // plain clip range.
    const float sx = 1 + marginX, sy = 1 + marginY;
    int left = 0, right = 0, below = 0, above = 0, nearSide = 0, farSide = 0;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: i = 5 takes +x, -y, +z.
        const Vector3 e((i & 1) ? box.extents.x : -box.extents.x,
                        (i & 2) ? box.extents.y : -box.extents.y,
                        (i & 4) ? box.extents.z : -box.extents.z);
        const Vector3 c = box.center + e;
        const Vector4 p = m * Vector4(c.x, c.y, c.z, 1);
        // Comparing with w instead of dividing by it keeps the tests usable for corners behind the
        // camera, where w is not positive.
        left += p.x < -sx * p.w;
        right += p.x > sx * p.w;
        below += p.y < -sy * p.w;
        above += p.y > sy * p.w;
        nearSide += p.z < -p.w;
        farSide += p.z > p.w;
    }
    // One side must reject all eight corners. A box with four corners past the left and the other
    // four past the top is kept, so the test may keep an unseen mesh but does not drop one for
    // straddling a side.
    return left < 8 && right < 8 && below < 8 && above < 8 && nearSide < 8 && farSide < 8;
}

void AddCamera(DrawList& list) {
    Camera* cam = Camera::Main();
    if (!cam) {
        std::vector<Camera*> all = Camera::AllCameras();
        // The list is sorted by depth, so the front is the camera with the lowest Depth.
        if (!all.empty()) cam = all.front();
    }
    if (!cam) return;
    try {
        list.camera.view = cam->WorldToCameraMatrix();
        list.camera.projection = cam->ProjectionMatrix();
    } catch (...) {
        return;  // a camera whose projection is degenerate shows nothing of the world
    }
    // Set only after both matrices were computed: Build adds world renderers on the strength of
    // this flag, so a failed projection must leave it false.
    list.camera.present = true;
    list.camera.position = cam->GetTransform()->Position();
    list.camera.background = cam->BackgroundColor();
    // The camera's default background has alpha 0; the list holds an opaque colour whatever was
    // set.
    list.camera.background.a = 1;
    list.camera.clearColor = cam->ClearFlags() == CameraClearFlags::Skybox ||
                             cam->ClearFlags() == CameraClearFlags::SolidColor;
}

void AddLight(DrawList& list) {
    for (Light* l : Objects::FindAll<Light>()) {
        // The first enabled directional light found supplies the frame's light and ends the
        // search. With none, the light keeps the default values given by Clear.
        if (!l->Enabled() || l->LightType() != Light::Type::Directional) continue;
        list.light.direction = l->GetTransform()->Forward();
        list.light.color = l->GetColor();
        list.light.intensity = l->Intensity();
        return;
    }
}

// Outline widths per renderer: an enabled outline covers every renderer at and below its object.
std::unordered_map<const Renderer*, const Outline*> OutlinedRenderers() {
    std::unordered_map<const Renderer*, const Outline*> map;
    for (Outline* o : Objects::FindAll<Outline>()) {
        if (!o->Enabled() || !(o->OutlineWidth() > 0)) continue;
        // Where outlined objects are nested, a renderer below both gets the outline visited last,
        // since the assignment replaces the earlier entry.
        for (Renderer* r : o->FindAllInChildren<Renderer>()) map[r] = o;
    }
    return map;
}

void AddMesh(DrawList& list, const Renderer& r, const std::shared_ptr<Mesh>& mesh,
             const Outline* outline, float pixelsPerOutlineUnit) {
    if (!mesh || mesh->VertexCount() == 0) return;
    const auto& mats = r.SharedMaterials();
    if (mats.empty()) return;
    const Matrix4& world = r.GetTransform()->LocalToWorldMatrix();
    // Off-screen meshes are left out (skinned ones too: their parts move whole, the bones
    // deform nothing). An outline reaches its width in pixels past the mesh.
    if (list.camera.present) {
        // The margin uses the same pixel width that is later stored in the draw, so a mesh just
        // off screen stays while its outline can still reach in.
        const float px = outline ? outline->OutlineWidth() * pixelsPerOutlineUnit : 0;
        // Normalised coordinates span 2 units across the screen, hence the factor 2: 12 pixels on
        // a 1920-pixel width is 0.0125.
        const float mx = 2 * px / float(std::max(1, list.screen.x));
        const float my = 2 * px / float(std::max(1, list.screen.y));
        if (!MayBeSeen(list.camera.projection * list.camera.view, world, mesh->GetBounds(), mx, my))
            return;
    }
    const float depth = list.camera.present ? ViewDepth(list.camera, world) : 0;
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        // Submeshes beyond the last material reuse it: three submeshes with two materials take
        // materials 0, 1 and 1. The empty list was turned away above, so size() - 1 cannot wrap.
        const MaterialPtr& mat = mats[std::min<std::size_t>(std::size_t(s), mats.size() - 1)];
        // An empty material slot drops only its own submesh.
        if (!mat) continue;
        MeshDraw d;
        d.mesh = mesh;
        d.subMesh = s;
        d.material = mat;
        d.world = world;
        d.queue = mat->RenderQueue();
        d.depth = depth;
        if (outline) {
            d.outline = outline->OutlineWidth() * pixelsPerOutlineUnit;
            d.outlineColor = outline->OutlineColor();
        }
        list.meshes.push_back(std::move(d));
    }
}

void AddRenderers(DrawList& list) {
    const int mask = Camera::Main() ? Camera::Main()->CullingMask() : -1;
    // Built once before the loop, so each renderer needs only a map look-up instead of a walk up
    // its parents.
    const auto outlined = OutlinedRenderers();
    // Outline widths are given for a 1080-pixel-high screen.
    const float outlineScale = float(std::max(1, list.screen.y)) / 1080.0f;
    for (Renderer* r : Objects::FindAll<Renderer>()) {
        if (!r->Enabled() || !OnCameraLayer(r->GetSceneObject(), mask)) continue;
        auto o = outlined.find(r);
        const Outline* outline = o == outlined.end() ? nullptr : o->second;
        if (auto* mr = dynamic_cast<MeshVisual*>(r)) {
            // The mesh comes from a MeshHolder on the same object; without one the renderer adds
            // nothing.
            if (auto* f = mr->Get<MeshHolder>())
                AddMesh(list, *r, f->SharedMesh(), outline, outlineScale);
        } else if (auto* sk = dynamic_cast<SkinnedMeshVisual*>(r)) {
            AddMesh(list, *r, sk->SharedMesh(), outline, outlineScale);
        } else if (auto* sr = dynamic_cast<SpriteVisual*>(r)) {
            // Sprites need both a sprite and a material. Unlike meshes they are not tested against
            // the clip volume, so off-screen ones enter the list too.
            if (!sr->GetSprite() || !sr->SharedMaterial()) continue;
            SpriteDraw d;
            d.sprite = sr->GetSprite();
            d.material = sr->SharedMaterial();
            d.world = sr->GetTransform()->LocalToWorldMatrix();
            d.color = sr->GetColor();
            d.flipX = sr->FlipX();
            d.flipY = sr->FlipY();
            d.queue = d.material->RenderQueue();
            d.sortingOrder = sr->SortingOrder();
            d.depth = list.camera.present ? ViewDepth(list.camera, d.world) : 0;
            list.sprites.push_back(std::move(d));
        }
    }
    for (WorldText* t : Objects::FindAll<WorldText>()) {
        if (t->GetText().empty() || !OnCameraLayer(t->GetSceneObject(), mask)) continue;
        WorldTextDraw d;
        d.text = t->GetText();
        d.font = t->GetFont();
        d.world = t->GetTransform()->LocalToWorldMatrix();
        // A font size of 0 or less counts as 13, so with a character size of 1 the line height is
        // 1.3.
        d.lineHeight = float(t->FontSize() > 0 ? t->FontSize() : 13) * t->CharacterSize() / 10.0f;
        d.color = t->GetColor();
        d.anchor = t->Anchor();
        d.alignment = t->Alignment();
        d.depth = list.camera.present ? ViewDepth(list.camera, d.world) : 0;
        list.worldTexts.push_back(std::move(d));
    }
}

// ---- interface

void AddGraphic(DrawList& list, UI::Graphic& g, float scale, const Vector2& shift,
                const ::Color& color, bool caret = false) {
    ::Rect rect = g.GetUiRect()->ScreenRect();
    // The shift is multiplied by the canvas scale before it is added to the screen rectangle: 4
    // units at scale 0.5 move it 2 pixels.
    rect.x += shift.x * scale;
    rect.y += shift.y * scale;
    // Negated tests also turn away a NaN size.
    if (!(rect.width > 0) || !(rect.height > 0)) return;
    UiDraw d;
    d.rect = rect;
    d.color = color;
    if (auto* text = dynamic_cast<UI::Text*>(&g)) {
        // An empty field still shows where typing goes.
        if (text->GetText().empty() && !caret) return;
        d.kind = UiDraw::Kind::Text;
        d.text = text->GetText();
        d.font = text->GetFont();
        d.pixelSize = float(text->FontSize()) * scale;
        d.anchor = text->Alignment();
        d.wrap = text->HorizontalWrap() == UI::Text::HorizontalOverflow::Wrap;
        d.shorten = text->HorizontalWrap() == UI::Text::HorizontalOverflow::Shorten;
        d.lineSpacing = text->LineSpacing();
        d.caret = caret;
        // A copy drawn with a non-zero shift, as for a shadow, gets no rim; otherwise the shadow
        // would carry an outline of its own.
        if (text->RimWidth() > 0 && shift.x == 0 && shift.y == 0) {
            // At least two pixels and a half, or the rim vanishes on small screens.
            d.rim = std::max(text->RimWidth() * scale, 2.5f);
            d.rimColor = ColorUtility::ContrastingInk(color);
        }
    } else if (auto* image = dynamic_cast<UI::Image*>(&g)) {
        d.sprite = image->GetSprite();
        // Slicing needs a sprite to cut, so a sliced image without one is recorded as a plain
        // rectangle.
        d.sliced = image->ImageType() == UI::Image::Type::Sliced && d.sprite;
        d.borderScale = scale;
        if (image->ImageType() == UI::Image::Type::Filled) {
            // Linear fills show a part of the rectangle and of the sprite; radial fills are
            // drawn whole.
            const float f = image->FillAmount();
            if (!(f > 0)) return;
            const bool fromEnd = image->FillOrigin() == 1;
            if (image->Method() == UI::Image::FillMethod::Horizontal) {
                // The origin must move before the width shrinks, as it uses the full width. For a
                // width of 200 filled to 0.25 from the end, x moves by 150, the width becomes 50,
                // and the uv part starts at 0.75 and is 0.25 wide.
                if (fromEnd) d.rect.x += d.rect.width * (1 - f), d.uv.x = 1 - f;
                d.rect.width *= f;
                d.uv.width = f;
            } else if (image->Method() == UI::Image::FillMethod::Vertical) {
                // As y runs upward in this list, filling from the end keeps the upper part of the
                // rectangle.
                if (fromEnd) d.rect.y += d.rect.height * (1 - f), d.uv.y = 1 - f;
                d.rect.height *= f;
                d.uv.height = f;
            }
        }
    } else if (auto* raw = dynamic_cast<UI::TextureImage*>(&g)) {
        d.texture = raw->Texture();
        d.uv = raw->UvRect();
    } else {
        // Other kinds of graphic add nothing to the list.
        return;
    }
    list.ui.push_back(std::move(d));
}

// The frame around a text field that has the keyboard, drawn over its background.
void AddFocusFrame(DrawList& list, const ::Rect& r, float scale) {
    static const ::Color kFocus(1, 0.72f, 0.1f, 1);
    // The frame is never thinner than 2 pixels: at scale 0.25 the 6 units would be only 1.5.
    const float w = std::max(6 * scale, 2.0f);
    // The strips lie outside the rectangle, so they do not cover the field's content. The bottom
    // and top ones are longer by 2 * w to fill the corners; the side ones keep the plain height
    // and so do not overlap them.
    const ::Rect sides[] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                            {r.x - w, r.YMax(), r.width + 2 * w, w},
                            {r.x - w, r.y, w, r.height},
                            {r.XMax(), r.y, w, r.height}};
    for (const ::Rect& side : sides) {
        UiDraw d;
        d.rect = side;
        d.color = kFocus;
        list.ui.push_back(std::move(d));
    }
}

// `caretText`: the text of the field that has the keyboard, met further down the tree.
void AddElement(DrawList& list, Transform* t, float scale, const UI::Text* caretText = nullptr) {
    SceneObject* o = t->GetSceneObject();
    // An inactive object ends the walk for its whole subtree, while a disabled graphic below
    // leaves the children to be visited.
    if (!o->ActiveInHierarchy()) return;
    auto* field = o->Get<UI::InputField>();
    const bool focused = field && field->IsFocused() && field->IsActiveAndEnabled();
    // The pointer is passed by value, so it reaches only elements below the focused field, not its
    // siblings.
    if (focused) caretText = field->TextComponent();
    if (auto* g = o->Get<UI::Graphic>(); g && g->Enabled()) {
        const ::Color color = g->DrawColor();
        // A fully transparent graphic loses its shadow as well, since both are added inside this
        // branch.
        if (color.a > 0) {
            if (auto* shadow = o->Get<UI::Shadow>(); shadow && shadow->Enabled()) {
                ::Color sc = shadow->EffectColor();
                // The alphas multiply: a shadow at 0.5 under a graphic at 0.5 ends at 0.25.
                if (shadow->UseGraphicAlpha()) sc.a *= color.a;
                // Added before the graphic so that it precedes it in the list. The caret flag
                // stays false here, so an empty focused text adds a caret entry but no shadow.
                AddGraphic(list, *g, scale, shadow->EffectDistance(), sc);
            }
            AddGraphic(list, *g, scale, Vector2(0, 0), color, caretText && g == caretText);
        }
    }
    // Placed after the field's own background and before its children, so the field's text comes
    // later in the list than the frame.
    if (focused) AddFocusFrame(list, field->GetUiRect()->ScreenRect(), scale);
    for (Transform* child : t->Children()) AddElement(list, child, scale, caretText);
}

void AddInterface(DrawList& list) {
    // Layouts must be brought up to date first, because the walk below reads each element's screen
    // rectangle and the canvas scale.
    UI::Canvas::UpdateLayouts();
    for (UI::Canvas* c : UI::Canvas::RootCanvasesInDrawOrder()) {
        // World-space canvases would need the camera; the game's interface is all screen space.
        if (!c->DrivesRoot()) continue;
        AddElement(list, c->GetTransform(), c->ScaleFactor());
    }
}

void AddOverlay(DrawList& list) {
    // The screen height turns the vertical axis over: on a 1080-pixel screen a label at y 10 with
    // height 20 gets its lower edge at 1050.
    const float h = float(list.screen.y);
    for (const OverlayLabel& label : Overlay::Labels()) {
        // Overlay rectangles run from the top-left; the list's from the bottom-left.
        ::Rect rect(label.rect.x, h - label.rect.y - label.rect.height, label.rect.width,
                    label.rect.height);
        // The background is a separate entry ahead of the text, and it is added even when the
        // label has no text.
        if (label.style.background) {
            UiDraw bg;
            bg.rect = rect;
            bg.texture = label.style.background;
            list.ui.push_back(std::move(bg));
        }
        if (label.text.empty()) continue;
        UiDraw d;
        d.kind = UiDraw::Kind::Text;
        d.rect = rect;
        d.color = label.style.textColor;
        d.text = label.text;
        d.font = label.style.font ? label.style.font : ::Font::Default();
        // Overlay sizes are used as pixels without a canvas scale; 13 stands in for an unset or
        // negative size.
        d.pixelSize = float(label.style.fontSize > 0 ? label.style.fontSize : 13);
        d.anchor = label.style.alignment;
        d.wrap = label.style.wordWrap;
        list.ui.push_back(std::move(d));
    }
}

}  // namespace

// The screen size is left as it was; Build assigns it straight after this call.
void DrawList::Clear() {
    camera = DrawCamera();
    light = DrawLight();
    meshes.clear();
    sprites.clear();
    worldTexts.clear();
    ui.clear();
}

void DrawList::Build(Vector2Int screenSize) {
    Clear();
    screen = screenSize;
    AddCamera(*this);
    AddLight(*this);
    if (camera.present) AddRenderers(*this);
    AddInterface(*this);
    AddOverlay(*this);
}
