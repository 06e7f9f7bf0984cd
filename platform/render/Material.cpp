// Material.cpp: input tables, shader defaults and the blend-state views of a material.
#include "platform/render/Material.h"

#include "platform/core/Errors.h"
#include "platform/math/MathUtil.h"

namespace {

const Shader* FindOrThrow(const std::string& name) {
    const Shader* s = Shader::Find(name);
    if (!s) throw ContentError("unknown shader \"" + name + "\"");
    return s;
}

template <class Map>
std::vector<std::string> Keys(const Map& m) {
    std::vector<std::string> out;
    out.reserve(m.size());
    for (auto& kv : m) out.push_back(kv.first);
    return out;
}

BlendMode ToBlend(float stored, BlendMode fallback) {
    int code = MathUtil::RoundToInt(stored);
    if (code < 0 || code > static_cast<int>(BlendMode::OneMinusSrcAlpha)) return fallback;
    return static_cast<BlendMode>(code);
}

}  // namespace

Material::Material(const std::string& shaderName)
    : name_(shaderName), shader_(FindOrThrow(shaderName)) {
    AddShaderDefaults();
}

std::shared_ptr<Material> Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void Material::AddShaderDefaults() {
    for (const ShaderProperty& p : shader_->Properties()) {
        switch (p.type) {
            case ShaderProperty::Type::Float:
                floats_.emplace(p.name, p.floatValue);
                break;
            case ShaderProperty::Type::Color:
                vectors_.emplace(p.name, Vector4(p.colorValue));
                break;
            case ShaderProperty::Type::Vector:
                vectors_.emplace(p.name, p.vectorValue);
                break;
            case ShaderProperty::Type::Texture:
                textures_.emplace(p.name, TextureSlot{});
                break;
        }
    }
}

void Material::ShaderName(const std::string& shaderName) {
    shader_ = FindOrThrow(shaderName);
    AddShaderDefaults();  // emplace keeps values already present
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }
int Material::GetInt(const std::string& name) const { return MathUtil::RoundToInt(GetFloat(name)); }

Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4::Zero() : it->second;
}
void Material::SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }

std::shared_ptr<PixelTexture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTexture(const std::string& name, std::shared_ptr<PixelTexture> tex) {
    textures_[name].texture = std::move(tex);
}
Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(0, 0) : it->second.offset;
}
void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    textures_[name].offset = offset;
}
Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}
void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    textures_[name].scale = scale;
}

std::vector<std::string> Material::FloatNames() const { return Keys(floats_); }
std::vector<std::string> Material::VectorNames() const { return Keys(vectors_); }
std::vector<std::string> Material::TextureNames() const { return Keys(textures_); }

void Material::RenderQueue(int queue) {
    if (queue < -1 || queue > RenderQueue::Max)
        throw ContentError("render queue " + std::to_string(queue) + " of material \"" + name_ +
                           "\" is outside -1..5000");
    queue_ = queue;
}

BlendMode Material::SrcBlend() const {
    BlendMode fallback = Transparent() ? BlendMode::SrcAlpha : BlendMode::One;
    auto it = floats_.find("_SrcBlend");
    return it == floats_.end() ? fallback : ToBlend(it->second, fallback);
}

BlendMode Material::DstBlend() const {
    BlendMode fallback = Transparent() ? BlendMode::OneMinusSrcAlpha : BlendMode::Zero;
    auto it = floats_.find("_DstBlend");
    return it == floats_.end() ? fallback : ToBlend(it->second, fallback);
}

bool Material::ZWrite() const {
    auto it = floats_.find("_ZWrite");
    return it == floats_.end() ? !Transparent() : it->second != 0;
}
