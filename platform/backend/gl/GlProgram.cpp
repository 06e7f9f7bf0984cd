// GlProgram.cpp: uniform locations, asked once per program and name.
#include "platform/backend/gl/GlProgram.h"

namespace {

constexpr int kUnknownLocation = -2;  // not asked yet (-1: the program has no such uniform)

int CachedLocation(const GlApi& gl, unsigned program, std::vector<int>& cache, std::uint32_t index,
                   const std::string& name) {
    if (index >= cache.size()) cache.resize(index + 1, kUnknownLocation);
    int& loc = cache[index];
    if (loc == kUnknownLocation) loc = program ? gl.GetUniformLocation(program, name.c_str()) : -1;
    return loc;
}

}  // namespace

int GlProgram::Uniform(const GlApi& gl, PropertyId name) {
    return CachedLocation(gl, id, uniforms_, name.Index(), name.Name());
}

int GlProgram::ScaleOffset(const GlApi& gl, PropertyId texture) {
    return CachedLocation(gl, id, scaleOffsets_, texture.Index(), texture.ScaleOffsetName());
}

const GlInputNames& GlInputs() {
    static const GlInputNames names;
    return names;
}
