// GlFlatBatch.cpp: the flat program's vertex layout and its batches.
#include "platform/backend/gl/GlFlatBatch.h"

#include <cstddef>

#include "platform/backend/gl/GlBufferOffset.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/math/Matrix4.h"

// A zero name means Create has not run, and then the entry points may still be null, so they are
// not called.
GlFlatBatch::~GlFlatBatch() {
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
}

void GlFlatBatch::Create(GlProgram& program) {
    program_ = &program;
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    // A vertex is nine floats, 36 bytes: the position at 0, u at byte 12 and r at byte 20. The
    // offsets refer to the buffer bound to GL_ARRAY_BUFFER at this moment.
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, u)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(Vertex, r)));
    gl_.BindVertexArray(0);
}

void GlFlatBatch::Use(const Matrix4& viewProj) {
    gl_.UseProgram(program_->id);
    gl_.UniformMatrix4fv(program_->Uniform(gl_, GlInputs().viewProj), 1, GL_FALSE, viewProj.m);
    gl_.Uniform1i(program_->Uniform(gl_, GlInputs().tex), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
}

void GlFlatBatch::Quad(unsigned texture, bool sdf, const float (&xyz)[4][3], float u0, float v0,
                       float u1, float v1, const float (&rgba)[4]) {
    // texture_ and sdf_ describe the quads already collected, so those must be drawn before the
    // two values change.
    if (texture != texture_ || sdf != sdf_) {
        Flush();
        texture_ = texture;
        sdf_ = sdf;
    }
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal and keep the corners' winding; each quad
    // adds six vertices.
    for (int c : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({xyz[c][0], xyz[c][1], xyz[c][2], uv[c][0], uv[c][1], rgba[0], rgba[1],
                             rgba[2], rgba[3]});
}

// The uniform goes to the program in use and the texture to the active unit, so Use must come
// before this, and another program or blend state may be set only after it.
void GlFlatBatch::Flush() {
    if (vertices_.empty()) return;
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.Uniform1f(program_->Uniform(gl_, GlInputs().sdf), sdf_ ? 1.0f : 0.0f);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The whole store is specified anew on each flush, so draws already issued keep the data they
    // were given.
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}
