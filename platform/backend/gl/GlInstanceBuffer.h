// GlInstanceBuffer.h: the per-instance data of instanced mesh draws, in one shared buffer.
#pragma once

#include <vector>

#include "platform/backend/gl/GlApi.h"

struct MeshDraw;

/// One buffer refilled for every instanced draw: each instance's model matrix, colour and main
/// texture scale and offset, read by the mesh programs' a_model0..3, a_instColor and a_instST.
class GlInstanceBuffer {
public:
    explicit GlInstanceBuffer(const GlApi& gl) : gl_(gl) {}
    ~GlInstanceBuffer();
    GlInstanceBuffer(const GlInstanceBuffer&) = delete;
    GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

    /// Makes the buffer (once the entry points are loaded).
    void Create();
    /// Points the per-instance attributes of the bound vertex array at the buffer.
    void Attach() const;
    /// Uploads one instance for each of `items`, in their order.
    void Fill(const std::vector<const MeshDraw*>& items);

private:
    const GlApi& gl_;
    unsigned vbo_ = 0;
    std::vector<float> data_;  // kept between draws for its capacity
};
