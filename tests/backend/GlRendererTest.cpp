// GlRendererTest.cpp: named shader inputs, registered programs, and the renderer's faults.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../platform/EngineFixture.h"
#include "OffscreenFixture.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/sdl/Letterbox.h"
#include "platform/base/Errors.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Outline.h"
#include "platform/render/Primitives.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/SpriteVisual.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {

// A program that shows its named inputs as colour: red = "_FillAmount", green = "_WobbleX".
void RegisterShaders() {
    if (Shader::Find("Test/Inputs")) return;
    Shader::Register(Shader("Test/Inputs", RenderQueue::Geometry, false,
                            {{"_FillAmount", ShaderProperty::Type::Float, 0, {}, {}},
                             {"_WobbleX", ShaderProperty::Type::Float, 0, {}, {}}}));
    ShaderSources::Register({"Test/Inputs", "", R"(
uniform float _FillAmount;
uniform float _WobbleX;
out vec4 o_color;
void main() { o_color = vec4(_FillAmount, _WobbleX, 0.0, 1.0); }
)"});
}

}  // namespace

class GlRendererTest : public OffscreenTest<EngineTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (IsSkipped()) return;
        RegisterShaders();
        SceneObject* cam = SceneObject::Create("Camera");
        cam->Tag("MainCamera");
        cam->GetTransform()->Position(Vector3(0, 0, -5));
        cam->Add<Camera>()->BackgroundColor(Color(0, 0, 1, 1));
    }
    // A cube at x in front of the camera, drawn with its own material of that shader.
    MaterialPtr Cube(float x, const std::string& shader) {
        SceneObject* o = Primitives::Create(PrimitiveType::Cube);
        o->GetTransform()->Position(Vector3(x, 0, 0));
        auto m = Material::Create(shader);
        o->Get<MeshVisual>()->Material(m);
        return m;
    }
    Rgb Centre(float dx = 0) {
        Image img = ScreenCapture::CaptureScreenshotAsImage();
        return PixelAt(img, img.width / 2.0f + dx, img.height / 2.0f);
    }
};

TEST_F(GlRendererTest, NamedInputsReachTheRegisteredProgramAsUniforms) {
    MaterialPtr m = Cube(0, "Test/Inputs");
    struct Case {
        float fill, wobble;
    };
    for (Case c : {Case{1, 0}, Case{0.5f, 1}, Case{0, 0.25f}}) {
        m->SetFloat("_FillAmount", c.fill);
        m->SetFloat("_WobbleX", c.wobble);
        Frames(1);
        const Rgb px = Centre();
        EXPECT_NEAR(px.r, c.fill, 0.02f);
        EXPECT_NEAR(px.g, c.wobble, 0.02f);
    }
}

TEST_F(GlRendererTest, OutlineRingsTheObjectInItsColourAndWidth) {
    MaterialPtr m = Cube(0, "Flat");
    m->SetColor(Color(1, 0, 0, 1));
    auto* outline = SceneObject::Find("Cube")->Add<Outline>();
    outline->OutlineColor(Color(0, 1, 0, 1));
    outline->OutlineWidth(40);  // about 35 pixels on a 960-pixel-high picture
    Frames(1);
    // The cube's front face is about 92 pixels either side of the centre.
    EXPECT_NEAR(Centre().r, 1, 0.02f) << "the outline covers the object";
    EXPECT_NEAR(Centre(110).g, 1, 0.02f) << "no ring beside the object";
    EXPECT_NEAR(Centre(-110).g, 1, 0.02f);
    EXPECT_NEAR(Centre(200).b, 1, 0.02f) << "the ring is wider than asked";
    outline->OutlineWidth(0);
    Frames(1);
    EXPECT_NEAR(Centre(110).b, 1, 0.02f) << "a zero-width outline still draws";
}

TEST_F(GlRendererTest, NeighbouringOutlinesOfOneMeshKeepTheirOwnColours) {
    // Outlines of the same mesh are drawn together; each keeps its colour, in list order.
    const Color colours[3] = {Color(0, 1, 0, 1), Color(1, 0, 0, 1), Color(1, 0, 0, 1)};
    const float xs[3] = {-0.9f, 0.3f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        Cube(xs[i], "Flat")->SetColor(Color(1, 1, 1, 1));
        SceneObject* o = Objects::FindAll<MeshVisual>().back()->GetSceneObject();
        o->GetTransform()->LocalScale(Vector3(0.4f, 0.4f, 0.4f));
        auto* outline = o->Add<Outline>();
        outline->OutlineColor(colours[i]);
        outline->OutlineWidth(20);
    }
    Frames(1);
    // About 173 pixels per unit at the front faces: the cubes span -191..-121, 17..87 and
    // 121..191 pixels from the centre, and their rings reach about 17 pixels further.
    struct Probe {
        float dx;
        Rgb colour;
    };
    for (Probe p : {Probe{-198, {0, 1, 0}}, Probe{-112, {0, 1, 0}}, Probe{-60, {0, 0, 1}},
                    Probe{8, {1, 0, 0}}, Probe{198, {1, 0, 0}}}) {
        SCOPED_TRACE(p.dx);
        const Rgb px = Centre(p.dx);
        EXPECT_NEAR(px.r, p.colour.r, 0.02f);
        EXPECT_NEAR(px.g, p.colour.g, 0.02f);
        EXPECT_NEAR(px.b, p.colour.b, 0.02f);
    }
}

TEST_F(GlRendererTest, DrawsThatTieInDepthShowTheLaterInTheList) {
    // Two quads in one place: the one drawn later wins the tie, whether the two share a mesh
    // (one instanced draw) or not (two draws, in list order whatever their meshes' addresses).
    const auto quad = Primitives::GetMesh(PrimitiveType::Quad);
    const auto copy = std::make_shared<Mesh>(*quad);
    struct Case {
        const char* what;
        std::shared_ptr<Mesh> first, second;
    };
    for (const Case& c : {Case{"one mesh", quad, quad}, Case{"two meshes", quad, copy},
                          Case{"two meshes the other way", copy, quad}}) {
        SCOPED_TRACE(c.what);
        std::vector<SceneObject*> made;
        for (int i = 0; i < 2; ++i) {
            MaterialPtr m = Cube(0, "Flat");
            m->SetColor(i == 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
            made.push_back(Objects::FindAll<MeshVisual>().back()->GetSceneObject());
            made.back()->Get<MeshHolder>()->SharedMesh(i == 0 ? c.first : c.second);
        }
        Frames(1);
        const Rgb px = Centre();
        EXPECT_NEAR(px.g, 1, 0.02f);
        EXPECT_NEAR(px.r, 0, 0.02f);
        for (SceneObject* o : made) Objects::Destroy(o);
        Frames(1);
    }
}

TEST_F(GlRendererTest, MeshMaterialsShowTheirTextureCutoutAndLight) {
    SceneObject* sun = SceneObject::Create("Sun");
    sun->Add<Light>()->Intensity(1);  // travels along +z: head-on onto the faces
    // A quad facing the camera whose corner normals lean out left and right: lit at each pixel
    // it is brightest in the middle, where the blended normal faces the light.
    auto bent = std::make_shared<Mesh>(*Primitives::GetMesh(PrimitiveType::Quad));
    std::vector<Vector3> normals = bent->Normals();
    for (std::size_t i = 0; i < normals.size(); ++i)
        normals[i] = Vector3(bent->Vertices()[i].x > 0 ? 1.0f : -1.0f, 0, -1).Normalized();
    bent->Normals(normals);
    auto green = PixelTexture::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) green->SetPixel(x, y, Color(0, 1, 0, 1));
    green->Apply();

    struct Case {
        const char* what;
        const char* shader;
        float alpha;
        bool textured, cutout, bentQuad;
        Rgb centre;  // expected, with the light's 0.6 head-on and the default ambient
    };
    const float lit = 0.6f;
    const Case cases[] = {
        {"unlit colour", "Flat", 1, false, false, false, {1, 0.5f, 0}},
        {"lit flat face",
         "Standard",
         1,
         false,
         false,
         false,
         {0.45f + lit, 0.5f * (0.45f + lit), 0}},
        {"lit bent quad",
         "Standard",
         1,
         false,
         false,
         true,
         {0.45f + lit, 0.5f * (0.45f + lit), 0}},
        {"texture", "Flat", 1, true, false, false, {0, 0.5f, 0}},
        {"cut out", "Standard", 0.3f, false, true, false, {0, 0, 1}},
        {"kept by the cutout", "Flat", 0.7f, false, true, false, {1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialPtr m = Cube(0, c.shader);
        SceneObject* o = Objects::FindAll<MeshVisual>().back()->GetSceneObject();
        if (c.bentQuad) {
            o->Get<MeshHolder>()->SharedMesh(bent);
            o->GetTransform()->LocalScale(Vector3(2, 2, 1));
        }
        m->SetColor(Color(1, 0.5f, 0, c.alpha));
        if (c.textured) m->MainTexture(green);
        if (c.cutout) {
            m->EnableKeyword("_ALPHATEST_ON");
            m->SetFloat("_AlphaCut", 0.5f);
        }
        Frames(1);
        const Rgb px = Centre();
        EXPECT_NEAR(px.r, std::min(1.0f, c.centre.r), 0.02f);
        EXPECT_NEAR(px.g, std::min(1.0f, c.centre.g), 0.02f);
        EXPECT_NEAR(px.b, c.centre.b, 0.02f);
        if (c.bentQuad) {
            // 50 pixels (0.3 units) from the middle the blended normal is (±0.3, 0, -1) before
            // it is normalised; one light for the whole face would be that of a corner, 45°.
            const float side = 0.5f * (0.45f + lit / std::sqrt(1.09f));
            EXPECT_NEAR(Centre(-50).g, side, 0.03f) << "lit once per face, not at each pixel";
            EXPECT_NEAR(Centre(50).g, side, 0.03f);
        }
        Objects::Destroy(o);
        Frames(1);
    }
}

TEST_F(GlRendererTest, TextureAndMeshEditedAfterTheirFirstDrawAreDrawnAsEdited) {
    auto tex = PixelTexture::Create(2, 2);
    const auto fill = [&](Color c) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, c);
        tex->Apply();
    };
    fill(Color(0, 1, 0, 1));
    Cube(0, "Flat")->MainTexture(tex);
    auto mesh = std::make_shared<Mesh>(*Primitives::GetMesh(PrimitiveType::Cube));
    SceneObject::Find("Cube")->Get<MeshHolder>()->SharedMesh(mesh);
    Frames(1);
    EXPECT_NEAR(Centre().g, 1, 0.02f);
    fill(Color(1, 0, 0, 1));
    Frames(1);
    EXPECT_NEAR(Centre().r, 1, 0.02f) << "the texture's first copy was drawn";
    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& p : moved) p.x += 1.5f;  // out of the middle, still in the picture
    mesh->Vertices(moved);
    Frames(1);
    EXPECT_NEAR(Centre().b, 1, 0.02f) << "the mesh's first copy was drawn";
}

TEST_F(GlRendererTest, TextLabelInTheWorldIsDrawnAroundItsAnchor) {
    if (!pictures->Renderer().TextReady()) GTEST_SKIP() << pictures->Renderer().FontError();
    auto* label = SceneObject::Create("Label")->Add<WorldText>();
    label->SetText("L7");
    label->Anchor(TextAnchor::MiddleCenter);
    label->CharacterSize(0.5f);  // a line of 0.65 world units
    label->SetColor(Color(1, 1, 0, 1));
    Frames(1);
    const Image img = ScreenCapture::CaptureScreenshotAsImage();
    int yellow = 0, far = 0;
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) {
            const Rgb p = PixelAt(img, float(x), float(y));
            if (p.r > 0.9f && p.g > 0.9f && p.b < 0.1f)
                (std::abs(x - img.width / 2) < 100 && std::abs(y - img.height / 2) < 100 ? yellow
                                                                                         : far)++;
        }
    EXPECT_GT(yellow, 200) << "the label's glyphs";
    EXPECT_EQ(far, 0) << "glyphs away from the anchor";
}

TEST_F(GlRendererTest, SlicedImageKeepsItsBorderWidthAndStretchesTheCentre) {
    // A 30x30 sprite: a red frame 10 pixels wide around a green centre.
    auto tex = PixelTexture::Create(30, 30);
    tex->Filter(FilterMode::Point);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
            tex->SetPixel(x, y, frame ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
        }
    tex->Apply();
    auto sprite =
        Sprite::Create(tex, Rect(0, 0, 30, 30), Vector2(0.5f, 0.5f), 100, Vector4(10, 10, 10, 10));
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->Add<UI::Canvas>();
    Image simple, sliced;
    for (bool slice : {false, true}) {
        SceneObject* o = SceneObject::Create(slice ? "Sliced" : "Simple", canvas->GetTransform());
        UI::UiRect* rt = UI::UiRect::Of(o);
        rt->AnchorMin(Vector2(0, 0));
        rt->AnchorMax(Vector2(0, 0));
        rt->Pivot(Vector2(0, 0));
        rt->AnchoredPosition(Vector2(100, 100));
        rt->SizeDelta(Vector2(200, 200));
        auto* image = o->Add<UI::Image>();
        image->SetSprite(sprite);
        image->ImageType(slice ? UI::Image::Type::Sliced : UI::Image::Type::Simple);
        Frames(1);
        (slice ? sliced : simple) = ScreenCapture::CaptureScreenshotAsImage();
        Objects::Destroy(o);
        Frames(1);
    }
    // 15 pixels in from the left edge: past a kept 10-pixel border, but inside the stretched one.
    EXPECT_NEAR(PixelAt(sliced, 115, 200).g, 1, 0.02f);
    EXPECT_NEAR(PixelAt(simple, 115, 200).r, 1, 0.02f);
    // The corner and the edge keep the frame colour; the centre is green either way.
    EXPECT_NEAR(PixelAt(sliced, 105, 105).r, 1, 0.02f);
    EXPECT_NEAR(PixelAt(sliced, 105, 200).r, 1, 0.02f);
    EXPECT_NEAR(PixelAt(sliced, 200, 200).g, 1, 0.02f);
}

TEST_F(GlRendererTest, ShortenedTextEndsWithinItsBox) {
    // A name longer than its row: run on, it passes the box's right edge; shortened, it ends
    // (with its ellipsis) inside the box.
    const Rect box(100, 400, 150, 40);
    auto rightmostInk = [&](bool shorten) {
        DrawList list;
        list.screen = Vector2Int(540, 960);
        UiDraw d;
        d.kind = UiDraw::Kind::Text;
        d.rect = box;
        d.text = "12. Christopher";
        d.pixelSize = 30;
        d.anchor = TextAnchor::MiddleLeft;
        d.shorten = shorten;
        list.ui.push_back(d);
        pictures->Draw(list, list.screen);
        Image img;
        EXPECT_TRUE(pictures->ReadPixels(img));
        float last = 0;
        for (float y = box.y; y < box.YMax(); ++y)
            for (float x = box.x; x < 540; ++x)
                if (PixelAt(img, x, y).r > 0.5f) last = std::max(last, x);
        return last;
    };
    EXPECT_GT(rightmostInk(false), box.XMax());
    const float shortened = rightmostInk(true);
    EXPECT_LE(shortened, box.XMax());
    EXPECT_GT(shortened, box.XMax() - 30) << "cut more than it had to";
}

TEST_F(GlRendererTest, SpriteIsDrawnTintedAndBlendedOverWhatIsBehind) {
    auto tex = PixelTexture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color(1, 1, 1, 1));
    tex->Apply();
    auto* sr = SceneObject::Create("Sprite")->Add<SpriteVisual>();
    sr->SetSprite(Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4));  // 1 unit
    sr->SetColor(Color(1, 0, 0, 0.5f));
    Frames(1);
    const Rgb centre = Centre();
    EXPECT_NEAR(centre.r, 0.5f, 0.03f);  // half red over the blue background
    EXPECT_NEAR(centre.b, 0.5f, 0.03f);
    EXPECT_NEAR(Centre(200).b, 1, 0.02f);
}

TEST_F(GlRendererTest, ShaderThatFailsToCompileSkipsItsDrawsAndTheRestIsDrawn) {
    // The renderer outlives the test (one context per program) and reports each failing program
    // once, so every run of this test brings a program it has not seen.
    static int runs = 0;
    const std::string broken = "Test/Broken" + std::to_string(++runs);
    Shader::Register(Shader(broken, RenderQueue::Geometry, false, {}));
    ShaderSources::Register({broken, "", "this is not GLSL"});
    Cube(-0.8f, broken);
    Cube(0.8f, "Flat")->SetColor(Color(1, 0, 0, 1));
    Frames(3);
    // Camera looks along +z, so world -x is on the left of the picture.
    const Rgb left = Centre(-130), right = Centre(130);
    EXPECT_NEAR(left.b, 1, 0.02f) << "the broken cube drew something";
    EXPECT_NEAR(right.r, 1, 0.02f);
    int mentions = 0;
    for (const auto& e : log)
        mentions += e.message.find("\"" + broken + "\" does not compile") != std::string::npos;
    EXPECT_EQ(mentions, 1) << "logged once, not every frame";
}

TEST_F(GlRendererTest, ZeroSizeSurfaceSkipsTheFrameAndScreenshotsSayThereIsNone) {
    Cube(0, "Standard");
    Frames(1);
    EXPECT_NO_THROW(ScreenCapture::CaptureScreenshotAsImage());
    backend.Resize(0, 0);
    Frames(2);
    EXPECT_THROW(ScreenCapture::CaptureScreenshotAsImage(), EngineError);
    backend.Resize(300, 200);
    Frames(1);
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsImage().width, 300);
    EXPECT_EQ(Errors(), 0);
}

TEST(GlRendererFaults, NoContextLeavesTheRendererUnreadyAndDrawingHarmless) {
    GlRenderer r([](const char*) -> void* { return nullptr; }, false, [] { return FontLoad{}; });
    EXPECT_FALSE(r.Ready());
    EXPECT_NE(r.Error().find("lacks gl"), std::string::npos) << r.Error();
    DrawList list;
    r.Render(list, 0, 0, 0, 540, 960);
    Image out;
    EXPECT_FALSE(r.ReadPixels(0, 0, 0, 540, 960, out));
    EXPECT_EQ(r.DrawCalls(), 0);
}

TEST(GlyphAtlasTest, MissingOrBrokenFontIsAnErrorNamingThePath) {
    GlyphAtlas atlas;
    PosixFileSystem files;
    std::string why, note;
    EXPECT_FALSE(atlas.Load(files, "/no/such/folder/DejaVuSans.ttf", "", why, note));
    EXPECT_NE(why.find("/no/such/folder/DejaVuSans.ttf"), std::string::npos) << why;
    const std::string junk = testing::TempDir() + "not-a-font.ttf";
    std::ofstream(junk) << "plain text, not a font file";
    EXPECT_FALSE(atlas.Load(files, junk, "", why, note));
    EXPECT_NE(why.find(junk), std::string::npos) << why;
    std::vector<GlyphQuad> quads;
    atlas.Layout("text", 20, Rect(0, 0, 100, 30), 0, 1, false, 1, quads);
    EXPECT_TRUE(quads.empty());
    std::remove(junk.c_str());
}

TEST(GlyphAtlasTest, WrappedTextBreaksAtSpacesAndAlignsInItsBox) {
    PosixFileSystem files;
    std::vector<std::string> tried;
    const std::string font = GlyphAtlas::FindDefaultFont(files, tried);
    if (font.empty()) GTEST_SKIP() << "no DejaVu Sans installed";
    GlyphAtlas atlas;
    std::string why, note;
    ASSERT_TRUE(atlas.Load(files, font, "", why, note)) << why;
    std::vector<GlyphQuad> one, two;
    const Rect box(0, 0, 40, 100);
    atlas.Layout("ab cd", 20, box, 0, 1, false, 1, one);
    atlas.Layout("ab cd", 20, box, 0, 1, true, 1, two);
    ASSERT_EQ(one.size(), 4u);  // the space has no quad
    ASSERT_EQ(two.size(), 4u);
    EXPECT_FLOAT_EQ(one[0].y0, one[2].y0);  // one line
    EXPECT_LT(two[2].y1, two[0].y0);        // "cd" on the line below "ab"
    EXPECT_LT(two[2].x0, two[1].x0);        // and starts again at the left
    // Right-aligned: the last glyph ends near the box's right edge.
    std::vector<GlyphQuad> right;
    atlas.Layout("ab", 20, box, 1, 1, false, 1, right);
    EXPECT_NEAR(right.back().x1, box.XMax(), 3);
}

TEST(LetterboxTest, KeepsTheAspectWithBarsOnTheLongSide) {
    struct Case {
        Vector2Int drawable;
        RectInt want;
    };
    const Vector2Int logical(540, 960);
    for (const Case& c : {
             Case{{540, 960}, RectInt(0, 0, 540, 960)},
             Case{{1080, 1920}, RectInt(0, 0, 1080, 1920)},
             Case{{1000, 960}, RectInt(230, 0, 540, 960)},  // wide: bars left and right
             Case{{540, 1200}, RectInt(0, 120, 540, 960)},  // tall: bars top and bottom
             Case{{1, 1000}, RectInt(0, 499, 1, 1)},        // never less than a pixel
             Case{{0, 0}, RectInt()},                       // minimised or zero-size window
             Case{{800, 0}, RectInt()},
         }) {
        const RectInt r = Letterbox(c.drawable, logical);
        EXPECT_EQ(r.x, c.want.x) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.y, c.want.y) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.width, c.want.width) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.height, c.want.height) << c.drawable.x << "x" << c.drawable.y;
    }
    // A click at the top-left corner of the picture is at its top row, from the bottom.
    float x = 230, y = 0;
    WindowToViewport(RectInt(230, 0, 540, 960), Vector2Int(1000, 960), x, y);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 960);
}
