// Material.cpp: input tables, shader defaults and the blend-state views of a material.
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/math/MathUtil.h"

namespace {

// Keeps a material's inputs in three tables, for floats, vectors and textures, and derives its
// blend state from them. Writes go through Slot, which finds an entry or appends one; reads go
// through Find, and a missing entry gives a neutral default without being added. Overloads taking
// a string turn it into a PropertyId and follow the same route. Shader lookups pass through this
// function, which throws for an unregistered name, so a constructed material has a shader.
const Shader* FindOrThrow(const std::string& name) {
    const Shader* s = Shader::Find(name);
    if (!s) throw ContentError("unknown shader \"" + name + "\"");
    return s;
}

template <class Inputs>
std::vector<std::string> SortedNames(const Inputs& inputs) {
    std::vector<std::string> out;
    out.reserve(inputs.size());
    // The tables stay in first-set order; only this list of names gets sorted.
    for (auto& in : inputs) out.push_back(in.id.Name());
    std::sort(out.begin(), out.end());
    return out;
}

const PropertyId& SrcBlendId() {
    // Built on the first call and reused, so blend state reads need not intern the name again.
    static const PropertyId id("_SrcBlend");
    return id;
}
const PropertyId& DstBlendId() {
    static const PropertyId id("_DstBlend");
    return id;
}
const PropertyId& ZWriteId() {
    static const PropertyId id("_ZWrite");
    return id;
}

// Codes are stored as floats, hence the rounding. A stored 5 gives SrcAlpha, while -1 or 11 gives
// the fallback, so the cast only sees declared enum values.
BlendMode ToBlend(float stored, BlendMode fallback) {
    int code = MathUtil::RoundToInt(stored);
    if (code < 0 || code > static_cast<int>(BlendMode::OneMinusSrcAlpha)) return fallback;
    return static_cast<BlendMode>(code);
}

}  // namespace

Material::Material(const std::string& shaderName)
    : name_(shaderName), shader_(FindOrThrow(shaderName)) {
    // Needs shader_ already set, since it walks that shader's properties.
    AddShaderDefaults();
}

std::shared_ptr<Material> Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added each time: an instance of "Wood (Instance)" is named "Wood (Instance)
    // (Instance)".
    copy->name_ = name_ + " (Instance)";
    return copy;
}

// Slot ignores the initial value when the id is present, so running this again after a shader
// switch only fills gaps.
void Material::AddShaderDefaults() {
    for (const ShaderProperty& p : shader_->Properties()) {
        switch (p.type) {
            case ShaderProperty::Type::Float:
                Slot(floats_, PropertyId(p.name), p.floatValue);
                break;
            case ShaderProperty::Type::Color:
                Slot(vectors_, PropertyId(p.name), Vector4(p.colorValue));
                break;
            case ShaderProperty::Type::Vector:
                Slot(vectors_, PropertyId(p.name), p.vectorValue);
                break;
            case ShaderProperty::Type::Texture:
                Slot(textures_, PropertyId(p.name), TextureSlot{});
                break;
        }
    }
}

void Material::ShaderName(const std::string& shaderName) {
    // An unknown name throws before the assignment, leaving the old shader and inputs in place.
    shader_ = FindOrThrow(shaderName);
    AddShaderDefaults();  // keeps values already present
}

// Null means the id is not in this table. The pointer refers into the vector, so it must not be
// kept across a call that may add an input.
template <class V>
const V* Material::Find(const std::vector<Input<V>>& inputs, PropertyId id) {
    for (const Input<V>& in : inputs)
        if (in.id == id) return &in.value;
    return nullptr;
}

// Searching before appending keeps each id at most once per table. Use the returned reference at
// once: the next append may move the storage.
template <class V>
V& Material::Slot(std::vector<Input<V>>& inputs, PropertyId id, const V& initial) {
    for (Input<V>& in : inputs)
        if (in.id == id) return in.value;
    inputs.push_back(Input<V>{id, initial});
    return inputs.back().value;
}

PropertyId Material::ColorId() {
    static const PropertyId id("_Color");
    return id;
}
PropertyId Material::MainTexId() {
    static const PropertyId id("_MainTex");
    return id;
}

bool Material::HasProperty(PropertyId id) const {
    // Each setter searches only its own table, so one id can be present in several.
    return Find(floats_, id) || Find(vectors_, id) || Find(textures_, id);
}
float Material::GetFloat(PropertyId id) const {
    const float* v = Find(floats_, id);
    return v ? *v : 0.0f;
}
Vector4 Material::GetVector(PropertyId id) const {
    const Vector4* v = Find(vectors_, id);
    return v ? *v : Vector4::Zero();
}
// The value is passed twice on purpose: as the initial value of a new entry, and as the assignment
// that overwrites an existing one.
void Material::SetVector(PropertyId id, const Vector4& value) { Slot(vectors_, id, value) = value; }
const Material::TextureSlot* Material::GetTextureSlot(PropertyId id) const {
    return Find(textures_, id);
}

std::shared_ptr<PixelTexture> Material::MainTexture() const {
    const TextureSlot* t = GetTextureSlot(MainTexId());
    return t ? t->texture : nullptr;
}
Vector2 Material::MainTextureOffset() const {
    const TextureSlot* t = GetTextureSlot(MainTexId());
    return t ? t->offset : Vector2(0, 0);
}
Vector2 Material::MainTextureScale() const {
    const TextureSlot* t = GetTextureSlot(MainTexId());
    return t ? t->scale : Vector2(1, 1);
}

bool Material::HasProperty(const std::string& name) const { return HasProperty(PropertyId(name)); }

float Material::GetFloat(const std::string& name) const { return GetFloat(PropertyId(name)); }
void Material::SetFloat(const std::string& name, float value) {
    Slot(floats_, PropertyId(name), value) = value;
}
int Material::GetInt(const std::string& name) const { return MathUtil::RoundToInt(GetFloat(name)); }

Vector4 Material::GetVector(const std::string& name) const { return GetVector(PropertyId(name)); }
void Material::SetVector(const std::string& name, const Vector4& value) {
    SetVector(PropertyId(name), value);
}

std::shared_ptr<PixelTexture> Material::GetTexture(const std::string& name) const {
    const TextureSlot* t = GetTextureSlot(PropertyId(name));
    return t ? t->texture : nullptr;
}
void Material::SetTexture(const std::string& name, std::shared_ptr<PixelTexture> tex) {
    // Only the texture changes; an existing slot keeps its offset and scale, and a new one starts
    // at offset 0 and scale 1.
    Slot(textures_, PropertyId(name), TextureSlot{}).texture = std::move(tex);
}
Vector2 Material::GetTextureOffset(const std::string& name) const {
    const TextureSlot* t = GetTextureSlot(PropertyId(name));
    return t ? t->offset : Vector2(0, 0);
}
void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    // Works before a texture is set: the new slot then holds a null texture and this offset.
    Slot(textures_, PropertyId(name), TextureSlot{}).offset = offset;
}
Vector2 Material::GetTextureScale(const std::string& name) const {
    const TextureSlot* t = GetTextureSlot(PropertyId(name));
    return t ? t->scale : Vector2(1, 1);
}
void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    Slot(textures_, PropertyId(name), TextureSlot{}).scale = scale;
}

std::vector<std::string> Material::FloatNames() const { return SortedNames(floats_); }
std::vector<std::string> Material::VectorNames() const { return SortedNames(vectors_); }
std::vector<std::string> Material::TextureNames() const { return SortedNames(textures_); }

void Material::RenderQueue(int queue) {
    // -1 is let through because the getter reads a negative queue as "use the shader's".
    if (queue < -1 || queue > RenderQueue::Max)
        throw ContentError("render queue " + std::to_string(queue) + " of material \"" + name_ +
                           "\" is outside -1..5000");
    queue_ = queue;
}

BlendMode Material::SrcBlend() const {
    // Transparent() tests the effective queue, so overriding the queue also changes this default.
    // A valid stored code wins over it.
    BlendMode fallback = Transparent() ? BlendMode::SrcAlpha : BlendMode::One;
    const float* v = Find(floats_, SrcBlendId());
    return v ? ToBlend(*v, fallback) : fallback;
}

BlendMode Material::DstBlend() const {
    BlendMode fallback = Transparent() ? BlendMode::OneMinusSrcAlpha : BlendMode::Zero;
    const float* v = Find(floats_, DstBlendId());
    return v ? ToBlend(*v, fallback) : fallback;
}

bool Material::ZWrite() const {
    const float* v = Find(floats_, ZWriteId());
    // With a stored value, anything but 0 turns depth writing on, whatever the queue; without one,
    // transparent queues leave it off.
    return v ? *v != 0 : !Transparent();
}
