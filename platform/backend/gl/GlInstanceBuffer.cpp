// GlInstanceBuffer.cpp: the instance layout and its upload.
#include "platform/backend/gl/GlInstanceBuffer.h"

#include "platform/backend/gl/GlBufferOffset.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/ShaderSource.h"

namespace {

// 16 + 4 + 4 floats, 96 bytes an instance; PushInstance must append exactly this many, in the
// order Attach describes.
constexpr int kInstanceFloats = 24;  // model matrix, colour, main texture scale and offset

void PushInstance(std::vector<float>& out, const MeshDraw& d) {
    const float* m = d.world.m;
    out.insert(out.end(), m, m + 16);
    const Color c = d.material->GetColor();
    const Vector2 s = d.material->MainTextureScale(), o = d.material->MainTextureOffset();
    const float rest[8] = {c.r, c.g, c.b, c.a, s.x, s.y, o.x, o.y};
    out.insert(out.end(), rest, rest + 8);
}

}  // namespace

GlInstanceBuffer::~GlInstanceBuffer() {
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
}

void GlInstanceBuffer::Create() { gl_.GenBuffers(1, &vbo_); }

void GlInstanceBuffer::Attach() const {
    // Each VertexAttribPointer call records the buffer bound now in the bound vertex array. Fill
    // later replaces the contents under the same buffer name, so the arrays need no new Attach.
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // Four model columns, then the colour and the texture scale and offset: one vec4 each.
    static_assert(MeshInput::kInstColor == MeshInput::kModel0 + 4 &&
                  MeshInput::kInstST == MeshInput::kInstColor + 1);
    // Attribute a starts at byte a * 16: the model columns at 0 to 48, the colour at 64, the scale
    // and offset at 80.
    for (int a = 0; a < 6; ++a) {
        const auto location = GLuint(MeshInput::kModel0 + a);
        gl_.EnableVertexAttribArray(location);
        gl_.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                                GlBufferOffset(std::size_t(a) * 4 * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        gl_.VertexAttribDivisor(location, 1);
    }
}

void GlInstanceBuffer::Fill(const std::vector<const MeshDraw*>& items) {
    // Clearing keeps the capacity, so a draw no larger than an earlier one allocates nothing here.
    data_.clear();
    for (const MeshDraw* d : items) PushInstance(data_, *d);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(data_.size() * sizeof(float)), data_.data(),
                   GL_STREAM_DRAW);
}
