// Shader.cpp: the built-in shader names and the registry lookups.
#include "platform/render/Shader.h"

#include <deque>
#include <utility>

#include "platform/base/Errors.h"

namespace {

using Type = ShaderProperty::Type;
// Sets only the value field that matches the type; the other value fields keep the defaults of
// ShaderProperty. C does the same for colours.
ShaderProperty F(const char* name, float v) {
    return {.name = name, .type = Type::Float, .floatValue = v};
}
ShaderProperty C(const char* name, Color c) {
    return {.name = name, .type = Type::Color, .colorValue = c};
}
// A texture input declares only its name and type, since ShaderProperty has no field for a default
// texture.
ShaderProperty T(const char* name) { return {.name = name, .type = Type::Texture}; }

// A deque keeps element addresses stable as shaders are added.
std::deque<Shader>& Registry() {
    // The lambda runs on the first call, so the built-in shaders are in place before any lookup or
    // registration, and their names are already taken by then.
    static std::deque<Shader> shaders = [] {
        std::deque<Shader> s;
        // The blend inputs use the usual factor codes (0 zero, 1 one, 5 source alpha,
        // 10 one minus source alpha) so a material can be switched between blend set-ups.
        s.emplace_back("Standard", RenderQueue::Geometry, true,
                       std::vector<ShaderProperty>{C("_Color", Color::White()), T("_MainTex"),
                                                   F("_AlphaCut", 0.5f), F("_SrcBlend", 1),
                                                   F("_DstBlend", 0), F("_ZWrite", 1)});
        s.emplace_back("Flat", RenderQueue::Geometry, false,
                       std::vector<ShaderProperty>{C("_Color", Color::White())});
        s.emplace_back("FlatTextured", RenderQueue::Geometry, false,
                       std::vector<ShaderProperty>{C("_Color", Color::White()), T("_MainTex")});
        // Declares the same inputs as FlatTextured; the difference is the queue, 3000 instead of
        // 2000, which places it after opaque geometry.
        s.emplace_back("FlatBlended", RenderQueue::Transparent, false,
                       std::vector<ShaderProperty>{C("_Color", Color::White()), T("_MainTex")});
        s.emplace_back("Sprite", RenderQueue::Transparent, false,
                       std::vector<ShaderProperty>{C("_Color", Color::White()), T("_MainTex")});
        s.emplace_back("Interface", RenderQueue::Transparent, false,
                       std::vector<ShaderProperty>{C("_Color", Color::White()), T("_MainTex")});
        return s;
    }();
    return shaders;
}

}  // namespace

Shader::Shader(std::string name, int renderQueue, bool lit, std::vector<ShaderProperty> properties)
    : name_(std::move(name)),
      renderQueue_(renderQueue),
      lit_(lit),
      properties_(std::move(properties)) {}

// The result points into this shader's own list, so it is valid only as long as the shader itself.
// Names must match exactly, including case.
const ShaderProperty* Shader::FindProperty(const std::string& name) const {
    for (const ShaderProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Register refuses duplicates, so the first match is the only one.
const Shader* Shader::Find(const std::string& name) {
    for (const Shader& s : Registry())
        if (s.name_ == name) return &s;
    return nullptr;
}

const Shader* Shader::Register(Shader shader) {
    // All checks come before the insertion, so a rejected shader leaves the registry as it was.
    if (shader.name_.empty()) throw ContentError("a shader needs a name");
    if (Find(shader.name_))
        throw ContentError("shader \"" + shader.name_ + "\" is already registered");
    // Both ends are allowed: 0 and 5000 pass, while -1 and 5001 throw.
    if (shader.renderQueue_ < 0 || shader.renderQueue_ > RenderQueue::Max)
        throw ContentError("shader \"" + shader.name_ + "\": render queue " +
                           std::to_string(shader.renderQueue_) + " is outside 0..5000");
    Registry().push_back(std::move(shader));
    // Points at the stored element rather than the moved-from parameter, so the pointer outlives
    // this call.
    return &Registry().back();
}
