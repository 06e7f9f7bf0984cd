// Material.h: a shader name plus the named inputs (colours, floats, vectors, textures) it reads.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/PropertyId.h"
#include "platform/render/Shader.h"

/// Blend factor codes as shaders read them from "_SrcBlend" and "_DstBlend".
enum class BlendMode {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// What a renderer draws with: shared through std::shared_ptr, so one edit shows on every
/// renderer that shares the material (Renderer::Material() makes a private copy instead).
///
/// Inputs live in small tables keyed by PropertyId; a new material starts with the defaults its
/// shader declares.
/// Colours and vectors share one table (a colour is a vector of r, g, b, a), and ints are stored
/// as floats, as shaders see them. Reading an input that was never set and that the shader does
/// not declare gives zero (a null texture, offset 0, scale 1); HasProperty tells the cases apart.
///
/// Accessors whose natural name is also a type (`Color`) are spelled GetColor/SetColor, because a
/// member function named like a type hides that type inside the class.
class Material;
/// Materials are shared; renderers and helpers pass them as this.
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    /// Throws ContentError for a shader name that is not registered (Shader::Find).
    explicit Material(const std::string& shaderName = "Standard");
    static std::shared_ptr<Material> Create(const std::string& shaderName = "Standard") {
        return std::make_shared<Material>(shaderName);
    }
    /// The same, named (for the process-wide default materials).
    static std::shared_ptr<Material> Create(const std::string& shaderName,
                                            const std::string& name) {
        auto m = Create(shaderName);
        m->Name(name);
        return m;
    }
    /// A copy with the same inputs, keywords and queue; textures are shared, not copied.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    /// A copy for one renderer, named "<name> (Instance)" (so name-prefix searches still find it).
    std::shared_ptr<Material> Instance() const;

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

    const Shader& GetShader() const { return *shader_; }
    const std::string& ShaderName() const { return shader_->Name(); }
    /// Switches the shader; inputs already set are kept, the new shader's other defaults added.
    /// Throws ContentError for an unknown name.
    void ShaderName(const std::string& shaderName);

    // Main colour "_Color" and main texture "_MainTex".
    static PropertyId ColorId();
    static PropertyId MainTexId();
    ::Color GetColor() const { return ::Color(GetVector(ColorId())); }
    void SetColor(const ::Color& c) { SetVector(ColorId(), Vector4(c)); }
    std::shared_ptr<PixelTexture> MainTexture() const;
    void MainTexture(std::shared_ptr<PixelTexture> tex) { SetTexture("_MainTex", std::move(tex)); }
    Vector2 MainTextureOffset() const;
    void MainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 MainTextureScale() const;
    void MainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    /// One input's value, as the renderer reads it.
    template <class V>
    struct Input {
        PropertyId id;
        V value;
    };
    struct TextureSlot {
        std::shared_ptr<PixelTexture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    // Inputs by id: a scan of the few inputs a material has, no string work.
    bool HasProperty(PropertyId id) const;
    float GetFloat(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, const Vector4& value);
    const TextureSlot* GetTextureSlot(PropertyId id) const;
    /// Every input set or declared, in the order it was first set (the renderer's upload).
    const std::vector<Input<float>>& Floats() const { return floats_; }
    const std::vector<Input<Vector4>>& Vectors() const { return vectors_; }
    const std::vector<Input<TextureSlot>>& Textures() const { return textures_; }

    // Named inputs. Cost: interning the name (a hash look-up), then the scan above.
    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    /// Rounded to the nearest int.
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    ::Color GetColor(const std::string& name) const { return ::Color(GetVector(name)); }
    void SetColor(const std::string& name, const ::Color& c) { SetVector(name, Vector4(c)); }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value);
    std::shared_ptr<PixelTexture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<PixelTexture> tex);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale);
    /// Names of every input set or declared, sorted, for the renderer's uniform upload.
    std::vector<std::string> FloatNames() const;
    std::vector<std::string> VectorNames() const;
    std::vector<std::string> TextureNames() const;

    /// The queue this material draws in: the shader's unless overridden.
    int RenderQueue() const { return queue_ < 0 ? shader_->RenderQueue() : queue_; }
    /// -1 restores the shader's queue; other values outside 0..5000 throw ContentError.
    void RenderQueue(int queue);
    /// The override as set (-1 when the shader's queue is used).
    int RawRenderQueue() const { return queue_; }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const {
        return keywords_.count(keyword) != 0;
    }
    const std::set<std::string>& Keywords() const { return keywords_; }

    /// Blend state, stored in the inputs "_SrcBlend", "_DstBlend" and "_ZWrite" so that a helper
    /// writing those names switches modes. Without them the shader's queue decides: transparent
    /// queues blend by source alpha and do not write depth, others draw opaque. A stored code
    /// outside 0..10 reads as that default.
    BlendMode SrcBlend() const;
    void SrcBlend(BlendMode mode) { SetInt("_SrcBlend", static_cast<int>(mode)); }
    BlendMode DstBlend() const;
    void DstBlend(BlendMode mode) { SetInt("_DstBlend", static_cast<int>(mode)); }
    bool ZWrite() const;
    void ZWrite(bool on) { SetInt("_ZWrite", on ? 1 : 0); }

private:
    void AddShaderDefaults();
    template <class V>
    static const V* Find(const std::vector<Input<V>>& inputs, PropertyId id);
    /// The input's value, added with `initial` when absent.
    template <class V>
    static V& Slot(std::vector<Input<V>>& inputs, PropertyId id, const V& initial);
    bool Transparent() const { return RenderQueue() >= RenderQueue::Transparent; }

    std::string name_;
    const Shader* shader_;
    std::vector<Input<float>> floats_;
    std::vector<Input<Vector4>> vectors_;
    std::vector<Input<TextureSlot>> textures_;
    std::set<std::string> keywords_;
    int queue_ = -1;
};
