// Shader.h: the registry of shader names a material can use, with their declared inputs.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

/// Standard render queues: lower draws first. Transparent geometry sorts back to front from 3000.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
/// Largest queue a material may ask for.
inline constexpr int Max = 5000;
}  // namespace RenderQueue

/// One input a shader declares, with the value a new material starts from.
struct ShaderProperty {
    enum class Type { Float, Color, Vector, Texture };
    std::string name;
    Type type = Type::Float;
    float floatValue = 0;
    ::Color colorValue{};
    Vector4 vectorValue{};
};

/// A shader is only a name here, plus what a material needs to know before any GPU program
/// exists: its default render queue, whether it is lit and the inputs it declares. The OpenGL
/// renderer maps names to programs. Shaders are registered once and never removed, so the
/// pointers Find returns stay valid for the process.
class Shader {
public:
    Shader(std::string name, int renderQueue, bool lit, std::vector<ShaderProperty> properties);

    const std::string& Name() const { return name_; }
    int RenderQueue() const { return renderQueue_; }
    /// Whether the shader reacts to lights (the renderer feeds it the directional light).
    bool Lit() const { return lit_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    /// The declared input with this name, or nullptr.
    const ShaderProperty* FindProperty(const std::string& name) const;

    /// The shader registered under this name, or nullptr. Built in: "Standard" (lit, 2000),
    /// "Flat", "FlatTextured" (2000),
    /// "FlatBlended", "Sprite", "Interface" (3000). Cost: a short linear search.
    static const Shader* Find(const std::string& name);
    /// Adds a shader (the renderer registers its extra programs, e.g. a liquid shader). A name
    /// that is already registered throws ContentError; a queue outside 0..5000 too.
    static const Shader* Register(Shader shader);

private:
    std::string name_;
    int renderQueue_;
    bool lit_;
    std::vector<ShaderProperty> properties_;
};
