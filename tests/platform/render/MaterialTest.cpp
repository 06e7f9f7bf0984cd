// Materials: shader defaults, inputs, queues, blend views, and shared vs per-renderer copies.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteVisual.h"

namespace {

// Checks what a material stores and who shares it. The plain tests cover one material by itself:
// inputs start from the shader, named writes change or add them, and the queue and blend views are
// read back from them. The renderer tests then follow materials through slots, where
// SharedMaterial() hands out the slot's object as it is and Material() first swaps in a private
// copy. The last test checks that reads by id find what writes by name stored.
TEST(MaterialTest, StartsFromShaderDefaultsAndTellsSetFromAbsent) {
    auto m = Material::Create("Standard");
    EXPECT_EQ(m->GetColor(), Color::White());
    EXPECT_TRUE(m->HasProperty("_MainTex"));
    EXPECT_EQ(m->MainTexture(), nullptr);
    EXPECT_EQ(m->MainTextureScale(), Vector2(1, 1));
    EXPECT_FALSE(m->HasProperty("_FillAmount"));
    // Reading an absent input gives zero and does not throw, so only HasProperty() can tell it
    // from one set to zero.
    EXPECT_EQ(m->GetVector("_FillAmount"), Vector4::Zero());
    m->SetVector("_FillAmount", Vector4(1, 2, 3, 0));
    EXPECT_TRUE(m->HasProperty("_FillAmount"));
    EXPECT_EQ(m->GetVector("_FillAmount"), Vector4(1, 2, 3, 0));
    m->SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m->GetVector("_Tint"), Vector4(0.1f, 0.2f, 0.3f, 0.4f))
        << "colours and vectors share one table";
    m->MainTextureOffset(Vector2(0, 0.5f));
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0, 0.5f));
    EXPECT_THROW(Material::Create("No/Such/Shader"), ContentError);
}

TEST(MaterialTest, RenderQueueFollowsTheShaderUnlessOverridden) {
    auto m = Material::Create("Standard");
    EXPECT_EQ(m->RenderQueue(), 2000);
    m->RenderQueue(3000);
    EXPECT_EQ(m->RenderQueue(), 3000);
    // -1 is the one negative value accepted: it removes the override, so the shader's 2000 shows
    // again. The values -2 and 5001 are refused with an error.
    m->RenderQueue(-1);
    EXPECT_EQ(m->RenderQueue(), 2000);
    EXPECT_EQ(Material::Create("Sprite")->RenderQueue(), 3000);
    EXPECT_THROW(m->RenderQueue(-2), ContentError);
    EXPECT_THROW(m->RenderQueue(5001), ContentError);
}

TEST(MaterialTest, BlendViewsReadTheRenderingModeInputs) {
    // The four blend set-ups a rendering-mode helper writes as inputs, and what the renderer
    // must read back from them.
    struct Mode {
        const char* name;
        int src, dst, zwrite, queue;
        BlendMode wantSrc, wantDst;
    };
    // The src and dst numbers are blend codes, read back as BlendMode values. For "Fade", 5
    // becomes SrcAlpha and 10 becomes OneMinusSrcAlpha, with depth writing off. The queue of -1 in
    // "Opaque" means no override, hence the 2000 expected below.
    const Mode modes[] = {
        {"Opaque", 1, 0, 1, -1, BlendMode::One, BlendMode::Zero},
        {"Cutout", 1, 0, 1, 2450, BlendMode::One, BlendMode::Zero},
        {"Fade", 5, 10, 0, 3000, BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha},
        {"Transparent", 1, 10, 0, 3000, BlendMode::One, BlendMode::OneMinusSrcAlpha},
    };
    for (const Mode& mode : modes) {
        auto m = Material::Create("Standard");
        m->SetInt("_SrcBlend", mode.src);
        m->SetInt("_DstBlend", mode.dst);
        m->SetInt("_ZWrite", mode.zwrite);
        m->RenderQueue(mode.queue);
        EXPECT_EQ(m->SrcBlend(), mode.wantSrc) << mode.name;
        EXPECT_EQ(m->DstBlend(), mode.wantDst) << mode.name;
        EXPECT_EQ(m->ZWrite(), mode.zwrite == 1) << mode.name;
        EXPECT_EQ(m->RenderQueue(), mode.queue < 0 ? 2000 : mode.queue) << mode.name;
    }
    // Shaders without blend inputs: transparent queues blend by alpha, others draw opaque.
    auto sprite = Material::Create("Sprite");
    EXPECT_EQ(sprite->SrcBlend(), BlendMode::SrcAlpha);
    EXPECT_EQ(sprite->DstBlend(), BlendMode::OneMinusSrcAlpha);
    EXPECT_FALSE(sprite->ZWrite());
    auto unlit = Material::Create("Flat");
    EXPECT_EQ(unlit->DstBlend(), BlendMode::Zero);
    EXPECT_TRUE(unlit->ZWrite());
    // The write adds an input that this shader lacks, so SrcBlend() now has a value to read and
    // must reject it instead of casting 42 to a BlendMode.
    unlit->SetFloat("_SrcBlend", 42);
    EXPECT_EQ(unlit->SrcBlend(), BlendMode::One) << "a code outside 0..10 reads as the default";
}

TEST(MaterialTest, KeywordsAndCopies) {
    auto m = Material::Create();
    m->Name("Body");
    m->EnableKeyword("_ALPHABLEND_ON");
    // Instance() carries over the keywords and marks the name, and later changes to the copy leave
    // the source alone.
    auto copy = m->Instance();
    EXPECT_EQ(copy->Name(), "Body (Instance)");
    EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHABLEND_ON"));
    copy->DisableKeyword("_ALPHABLEND_ON");
    EXPECT_TRUE(m->IsKeywordEnabled("_ALPHABLEND_ON")) << "the copy has its own keyword set";
}

// These tests create scene objects, so they run on the engine fixture, unlike the plain material
// tests above.
class MaterialRendererTest : public EngineTest {};

TEST_F(MaterialRendererTest, SharedEditsReachEveryRendererButOwnCopiesStayPrivate) {
    auto shared = Material::Create();
    auto* a = SceneObject::Create("a")->Add<MeshVisual>();
    auto* b = SceneObject::Create("b")->Add<MeshVisual>();
    a->SharedMaterial(shared);
    b->SharedMaterial(shared);

    // The first call copies the material and puts the copy in a's slot. From here a no longer
    // refers to the shared one, so edits pass between them in neither direction.
    MaterialPtr own = a->Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->Material(), own) << "the copy is made once";
    EXPECT_EQ(a->SharedMaterial(), own) << "the copy replaces the slot";
    own->SetColor(Color::Red());
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::White());

    // Renderer b still holds this very object and sees the edit at once, while a keeps the red of
    // its copy.
    shared->SetColor(Color::Blue());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::Blue());
    EXPECT_EQ(a->Material()->GetColor(), Color::Red());

    // Setting a shared material again makes the next Material() copy it afresh.
    a->SharedMaterial(shared);
    EXPECT_NE(a->Material(), shared);
    // The earlier copy is not brought back, so its red is not carried over to the new one.
    EXPECT_NE(a->Material(), own);
}

TEST_F(MaterialRendererTest, MaterialsCopiesEverySlotAndCloneSharesUntilAsked) {
    auto m0 = Material::Create(), m1 = Material::Create("Flat");
    SceneObject* o = SceneObject::Create("body");
    auto* r = o->Add<MeshVisual>();
    // The empty middle slot must stay empty in the result, so that own[2] still belongs to slot 2.
    r->SharedMaterials({m0, nullptr, m1});
    std::vector<MaterialPtr> own = r->Materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], m0);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(own[2]->ShaderName(), "Flat");

    // Materials() has already filled r's slots with private copies, so the clone starts out
    // sharing own[0]. Its first Material() call copies again, and r keeps own[0].
    auto* copy = Objects::Clone(o)->Get<MeshVisual>();
    EXPECT_EQ(copy->SharedMaterial(), own[0]) << "a copy starts with the original's materials";
    EXPECT_NE(copy->Material(), own[0]) << "and makes its own when asked";
    EXPECT_EQ(r->Material(), own[0]);
}

TEST_F(MaterialRendererTest, MaterialWithoutAnyMaterialIsAClearError) {
    auto* r = SceneObject::Create("bare")->Add<MeshVisual>();
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    EXPECT_THROW(r->Material(), MissingReferenceError);
    // A new sprite renderer falls back on one default material, so Material() has something to
    // copy and does not throw. The copy keeps edits to one sprite out of that default.
    auto* s = SceneObject::Create("sprite")->Add<SpriteVisual>();
    EXPECT_EQ(s->SharedMaterial(), SpriteVisual::DefaultMaterial());
    EXPECT_NE(s->Material(), SpriteVisual::DefaultMaterial());
}

// The renderer reads inputs by id; what it reads must be what the named calls wrote.
TEST(MaterialInputIds, ReadsByIdSeeWhatNamedWritesSetAndOneNameIsOneId) {
    EXPECT_EQ(PropertyId("_FillAmount"), PropertyId("_FillAmount"));
    EXPECT_FALSE(PropertyId("_FillAmount") == PropertyId("_WobbleX"));
    EXPECT_EQ(PropertyId("_MainTex").ScaleOffsetName(), "_MainTex_ST");

    // Registers the shader only when the name is not found, so the test also works where it is
    // already registered.
    if (!Shader::Find("Test/Wobble")) {
        // Only top is given a type. The other three keep the default type, which is why they
        // appear in FloatNames() at the end.
        ShaderProperty top, wobble, wobbleZ, cull;
        top.name = "_TopColor";
        top.type = ShaderProperty::Type::Color;
        wobble.name = "_WobbleX";
        wobbleZ.name = "_WobbleZ";
        cull.name = "_Cull";
        Shader::Register(
            Shader("Test/Wobble", RenderQueue::Geometry, true, {top, wobble, wobbleZ, cull}));
    }
    Material m("Test/Wobble");
    m.SetFloat("_WobbleX", 0.25f);
    m.SetColor("_TopColor", Color(1, 0, 0, 1));
    m.SetFloat("_NewInput", 3);  // not declared by the program: added
    EXPECT_FLOAT_EQ(m.GetFloat(PropertyId("_WobbleX")), 0.25f);
    EXPECT_EQ(m.GetVector(PropertyId("_TopColor")), Vector4(1, 0, 0, 1));
    EXPECT_TRUE(m.HasProperty(PropertyId("_NewInput")));
    EXPECT_FALSE(m.HasProperty(PropertyId("_Absent")));
    EXPECT_EQ(m.GetFloat(PropertyId("_Absent")), 0);
    int seen = 0;
    // Adds one for an entry that matches in both name and value, so a duplicate would give 2 and a
    // wrong value 0. The exact comparison works because 0.25 has an exact float form.
    for (const auto& in : m.Floats()) seen += in.id.Name() == "_WobbleX" && in.value == 0.25f;
    EXPECT_EQ(seen, 1) << "each input is listed once, with its value";
    // The names come sorted, and declared inputs never written here, "_Cull" and "_WobbleZ", are
    // listed too. "_TopColor" is missing because it is a colour.
    EXPECT_EQ(m.FloatNames(),
              (std::vector<std::string>{"_Cull", "_NewInput", "_WobbleX", "_WobbleZ"}));
}

}  // namespace
