// ShaderSource.cpp: the registry of program text by shader name.
#include "platform/render/ShaderSource.h"

#include <string>
#include <vector>

namespace ShaderSources {

namespace {

// Stores program text by shader name and generates the GLSL declarations of the mesh vertex inputs
// from one table. Register and Find search the same list, where a name occurs at most once.
// MeshInputs builds its text on the first call and returns that same string afterwards.
struct Input {
    int location;
    const char* type;
    const char* name;
};
// A matrix takes one location per column: kModel0 is 4, so the columns sit at 4 to 7 and
// a_instColor follows at 8.
constexpr Input kMeshInputs[] = {
    {MeshInput::kPosition, "vec3", "a_position"},
    {MeshInput::kNormal, "vec3", "a_normal"},
    {MeshInput::kUv, "vec2", "a_uv"},
    {MeshInput::kColor, "vec4", "a_color"},
    {MeshInput::kModel0, "vec4", "a_model0"},
    {MeshInput::kModel0 + 1, "vec4", "a_model1"},
    {MeshInput::kModel0 + 2, "vec4", "a_model2"},
    {MeshInput::kModel0 + 3, "vec4", "a_model3"},
    {MeshInput::kInstColor, "vec4", "a_instColor"},
    {MeshInput::kInstST, "vec4", "a_instST"},
};

std::vector<ShaderSource>& All() {
    static std::vector<ShaderSource> all;
    return all;
}

}  // namespace

void Register(ShaderSource source) {
    for (ShaderSource& s : All())
        if (s.name == source.name) {
            // Overwrites the entry in place, so a pointer obtained earlier from Find now reads the
            // new text.
            s = std::move(source);
            return;
        }
    All().push_back(std::move(source));
}

const std::string& MeshInputs() {
    static const std::string text = [] {
        std::string t;
        for (const Input& in : kMeshInputs)
            t += "layout(location = " + std::to_string(in.location) + ") in " + in.type + " " +
                 in.name + ";\n";
        return t + "uniform mat4 u_viewProj;\n";
    }();
    return text;
}

// The pointer leads into a vector, so use it before another new name is registered, as growth can
// move the entries.
const ShaderSource* Find(const std::string& name) {
    for (const ShaderSource& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace ShaderSources
