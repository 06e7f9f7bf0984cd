// DrawList.h: what one frame shows, gathered from the scene by the render step for a backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

/// The view of the frame: the main camera's matrices (OpenGL conventions) and its clear.
struct DrawCamera {
    bool present = false;  // no camera: only the interface is drawn, over the clear colour
    Matrix4 view = Matrix4::Identity();
    Matrix4 projection = Matrix4::Identity();
    Vector3 position;
    ::Color background{0, 0, 0, 1};
    bool clearColor = true;  // false: keep what was there (Depth / Nothing)
};

/// The one directional light of the lit shader, plus the ambient term.
struct DrawLight {
    Vector3 direction{0, -1, 0};  // world direction the light travels
    ::Color color = ::Color::White();
    float intensity = 0;  // 0: no light in the scene, ambient only
    ::Color ambient{0.45f, 0.45f, 0.5f, 1};
};

/// One sub-mesh drawn with one material at a world placement.
struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    MaterialPtr material;
    Matrix4 world;
    int queue = 0;      // the material's render queue
    float depth = 0;    // distance along the camera's view, for sorting transparent draws
    float outline = 0;  // outline width in pixels (0: none)
    ::Color outlineColor;
};

/// A sprite as a world-space quad.
struct SpriteDraw {
    std::shared_ptr<::Sprite> sprite;
    MaterialPtr material;
    Matrix4 world;
    ::Color color = ::Color::White();
    bool flipX = false;
    bool flipY = false;
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0;
};

/// A 3D text label: lines of `lineHeight` world units placed at `world`, facing -z.
struct WorldTextDraw {
    std::string text;
    std::shared_ptr<::Font> font;
    Matrix4 world;
    float lineHeight = 1;
    ::Color color = ::Color::White();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float depth = 0;
};

/// One item of the interface and overlay pass, in drawing order (later on top). Rectangles are
/// screen pixels from the bottom-left.
struct UiDraw {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    ::Rect rect;
    ::Color color = ::Color::White();
    // Quads: a sprite (sliced by its border when `sliced`), or a whole texture over `uv`, or a
    // plain colour when both are null.
    std::shared_ptr<::Sprite> sprite;
    std::shared_ptr<PixelTexture> texture;
    ::Rect uv{0, 0, 1, 1};
    bool sliced = false;
    float borderScale = 1;  // sprite border pixels -> screen pixels
    // Text: laid out in `rect` at `pixelSize` pixels per line.
    std::string text;
    std::shared_ptr<::Font> font;
    float pixelSize = 14;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = false;
    bool shorten = false;  // a line wider than `rect` is cut and ends with an ellipsis
    float lineSpacing = 1;
    float rim = 0;  // pixels of a rim in `rimColor` around the letters (0: none)
    ::Color rimColor;
    bool caret = false;  // a text field's edit point: a bar after the last letter
};

/// Everything a frame shows. Built by the render step after OnLateFrame and the overlay pass;
/// a backend draws it or ignores it. Holds shared pointers, so it stays valid after the scene
/// changes (a copy can be kept for tests).
struct DrawList {
    Vector2Int screen{540, 960};
    DrawCamera camera;
    DrawLight light;
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<WorldTextDraw> worldTexts;
    std::vector<UiDraw> ui;

    void Clear();
    /// Fills the list from the scene: the main camera and the first directional light; every
    /// visible renderer on a layer the camera draws; the interface of every root canvas in its
    /// drawing order; then the labels of the last overlay pass. Cost: one pass over the
    /// renderers and the interface elements; vectors keep their capacity between frames.
    void Build(Vector2Int screenSize);
};
