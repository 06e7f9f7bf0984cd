// ShaderSource.cpp: the registry of program text by shader name.
#include "platform/render/ShaderSource.h"

#include <vector>

namespace ShaderSources {

namespace {
std::vector<ShaderSource>& All() {
    static std::vector<ShaderSource> all;
    return all;
}
}  // namespace

void Register(ShaderSource source) {
    for (ShaderSource& s : All())
        if (s.name == source.name) {
            s = std::move(source);
            return;
        }
    All().push_back(std::move(source));
}

const ShaderSource* Find(const std::string& name) {
    for (const ShaderSource& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace ShaderSources
