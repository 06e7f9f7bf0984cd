// GlFlatBatch.h: textured, coloured quads collected and drawn in as few calls as can be.
#pragma once

#include <vector>

#include "platform/backend/gl/GlObjectOwner.h"

struct Matrix4;
struct GlProgram;

/// Sprites, world text and the interface go through the flat program as quads. Neighbouring
/// quads with the same texture (and the same distance-field flag) share one draw; a change of
/// either, or Flush, draws what was collected.
class GlFlatBatch : GlObjectOwner {
public:
    using GlObjectOwner::GlObjectOwner;
    ~GlFlatBatch();

    /// Makes the vertex array for `program`, the flat program (once the entry points are
    /// loaded).
    void Create(GlProgram& program);
    /// Selects the flat program with `viewProj`, texture unit 0.
    void Use(const Matrix4& viewProj);
    /// Adds a quad with corners `xyz` (counter-clockwise from u0, v0) and colour `rgba`.
    /// `sdf`: the texture is a one-channel distance field (glyphs).
    void Quad(unsigned texture, bool sdf, const float (&xyz)[4][3], float u0, float v0, float u1,
              float v1, const float (&rgba)[4]);
    /// Draws the quads collected so far.
    void Flush();

    /// Draw calls since the last ResetDrawCalls.
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };

    GlProgram* program_ = nullptr;
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    bool sdf_ = false;
    int drawCalls_ = 0;
};
