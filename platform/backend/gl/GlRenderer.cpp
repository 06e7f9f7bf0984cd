// GlRenderer.cpp: programs, uploads, instanced mesh groups, back-to-front blending, 2D batches.
#include "platform/backend/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_set>

#include "platform/backend/gl/GlShaders.h"
#include "platform/core/FloatBits.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PixelTexture.h"

namespace {

constexpr int kInstanceFloats = 24;  // model matrix, colour, main texture scale and offset
constexpr float kDiffuse = 0.6f;     // how much of the light's colour reaches a face head-on

GLenum BlendFactor(BlendMode m) {
    switch (m) {
        case BlendMode::Zero:
            return GL_ZERO;
        case BlendMode::One:
            return GL_ONE;
        case BlendMode::DstColor:
            return GL_DST_COLOR;
        case BlendMode::SrcColor:
            return GL_SRC_COLOR;
        case BlendMode::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendMode::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendMode::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendMode::DstAlpha:
            return GL_DST_ALPHA;
        case BlendMode::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendMode::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendMode::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

bool Blends(const Material& m) { return m.DstBlend() != BlendMode::Zero; }

// Alpha below this is discarded: the material's cutoff in cutout mode, else none.
float Cutoff(const Material& m) {
    const bool cutout =
        m.IsKeywordEnabled("_ALPHATEST_ON") ||
        (m.RenderQueue() >= RenderQueue::AlphaTest && m.RenderQueue() < RenderQueue::Transparent);
    if (!cutout) return -1;
    static const PropertyId alphaCut("_AlphaCut");
    return m.HasProperty(alphaCut) ? m.GetFloat(alphaCut) : 0.5f;
}

void PushInstance(std::vector<float>& out, const MeshDraw& d) {
    const float* m = d.world.m;
    out.insert(out.end(), m, m + 16);
    const Color c = d.material->GetColor();
    const Vector2 s = d.material->MainTextureScale(), o = d.material->MainTextureOffset();
    const float rest[8] = {c.r, c.g, c.b, c.a, s.x, s.y, o.x, o.y};
    out.insert(out.end(), rest, rest + 8);
}

// Drops every draw of an instanced batch that a later one of the batch places exactly alike:
// the later one covers the same pixels at the same depth, so the earlier one never shows.
void DropCovered(std::vector<const MeshDraw*>& items) {
    if (items.size() < 2) return;
    struct Hash {
        std::size_t operator()(const Matrix4* m) const {
            std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the 16 floats' bits
            for (float f : m->m) h = (h ^ FloatBits(f)) * 1099511628211ull;
            return std::size_t(h ^ (h >> 32));  // size_t is 32 bits on the web
        }
    };
    struct Same {
        bool operator()(const Matrix4* a, const Matrix4* b) const {
            for (std::size_t i = 0; i < std::size(a->m); ++i)
                if (FloatBits(a->m[i]) != FloatBits(b->m[i])) return false;
            return true;
        }
    };
    std::unordered_set<const Matrix4*, Hash, Same> later;
    std::vector<const MeshDraw*> kept;  // from the back
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (later.insert(&(*it)->world).second) kept.push_back(*it);
    if (kept.size() != items.size()) items.assign(kept.rbegin(), kept.rend());
}

float AlignX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
float AlignY(TextAnchor a) {
    const int row = int(a) / 3;  // anchors run upper, middle, lower in rows of three
    return 1.0f - float(row) * 0.5f;
}

// GL takes offsets into the bound buffer where its old API took client pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's form
}

}  // namespace

namespace {

constexpr int kUnknownLocation = -2;  // not asked yet (-1: the program has no such uniform)

int CachedLocation(GlApi& gl, unsigned program, std::vector<int>& cache, std::uint32_t index,
                   const std::string& name) {
    if (index >= cache.size()) cache.resize(index + 1, kUnknownLocation);
    int& loc = cache[index];
    if (loc == kUnknownLocation) loc = program ? gl.GetUniformLocation(program, name.c_str()) : -1;
    return loc;
}

// The built-in programs' inputs, named once.
struct Names {
    PropertyId viewProj{"u_viewProj"}, lightDir{"u_lightDir"}, lightColor{"u_lightColor"},
        ambient{"u_ambient"}, cutoff{"u_cutoff"}, outline{"u_outline"},
        outlinePass{"u_outlinePass"}, outlineColor{"u_outlineColor"}, tex{"u_tex"}, sdf{"u_sdf"},
        mainTex{"_MainTex"}, alphaCut{"_AlphaCut"}, cull{"_Cull"};
};
const Names& N() {
    static const Names names;
    return names;
}

}  // namespace

int GlRenderer::Program::Uniform(GlRenderer& r, PropertyId name) {
    return CachedLocation(r.gl_, id, uniforms, name.Index(), name.Name());
}
int GlRenderer::Program::ScaleOffset(GlRenderer& r, PropertyId texture) {
    return CachedLocation(r.gl_, id, scaleOffsets, texture.Index(), texture.ScaleOffsetName());
}

GlRenderer::GlRenderer(GlApi::Loader load, bool desktopGl, const std::function<FontLoad()>& font)
    : desktop_(desktopGl) {
    const std::string missing = gl_.Load(load);
    if (!missing.empty()) {
        error_ = "the GL context lacks " + missing;
        return;
    }
    // The variant with the most features stands for them all: the others are the same text
    // with less of it compiled in.
    const Program* full =
        MeshProgram(GlShaders::kTextured | GlShaders::kCutout | GlShaders::kLitPerPixel);
    flat_.id = Compile("Flat", GlShaders::Flat().vertex, GlShaders::Flat().fragment);
    if (!full || !flat_.id) {
        error_ = "the built-in shaders do not compile on this GL context";
        return;
    }
    gl_.GenBuffers(1, &instanceVbo_);
    gl_.GenVertexArrays(1, &flatVao_);
    gl_.GenBuffers(1, &flatVbo_);
    gl_.BindVertexArray(flatVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    const GLsizei stride = sizeof(FlatVertex);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            BufferOffset(offsetof(FlatVertex, u)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                            BufferOffset(offsetof(FlatVertex, r)));
    gl_.BindVertexArray(0);
    GLint viewport[2] = {0, 0}, renderbuffer = 0;
    gl_.GetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    gl_.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    maxDrawable_ =
        Vector2Int(std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &white_);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    FontLoad text = font();
    atlas_ = std::move(text.atlas);
    fontError_ = std::move(text.error);
    if (!text.note.empty()) Log::Warning(text.note);
    if (!fontError_.empty()) {
        Log::Error(fontError_);
    } else {
        // One channel: the flat program reads distance-field textures from red.
        gl_.GenTextures(1, &atlasTex_);
        gl_.BindTexture(GL_TEXTURE_2D, atlasTex_);
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.Width(), atlas_.Height(), 0, GL_RED,
                       GL_UNSIGNED_BYTE, atlas_.Pixels().data());
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    CheckErrors("start-up");
    ready_ = true;
}

GlRenderer::~GlRenderer() {
    if (!gl_.DeleteProgram) return;  // the entry points never loaded
    for (auto& [k, m] : meshes_) {
        gl_.DeleteVertexArrays(1, &m.vao);
        gl_.DeleteBuffers(1, &m.vbo);
        gl_.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) gl_.DeleteTextures(1, &t.id);
    for (auto& [k, p] : extra_)
        if (p.id) gl_.DeleteProgram(p.id);
    for (const Program& p : meshVariants_)
        if (p.id) gl_.DeleteProgram(p.id);
    if (flat_.id) gl_.DeleteProgram(flat_.id);
    if (white_) gl_.DeleteTextures(1, &white_);
    if (atlasTex_) gl_.DeleteTextures(1, &atlasTex_);
    if (instanceVbo_) gl_.DeleteBuffers(1, &instanceVbo_);
    if (flatVbo_) gl_.DeleteBuffers(1, &flatVbo_);
    if (flatVao_) gl_.DeleteVertexArrays(1, &flatVao_);
}

unsigned GlRenderer::Compile(const std::string& name, const std::string& vs, const std::string& fs,
                             const std::string& defines) {
    auto stage = [&](GLenum kind, const std::string& body, std::string& log) -> unsigned {
        const std::string src = GlShaders::WithHeader(body, desktop_, defines);
        const char* text = src.c_str();
        unsigned s = gl_.CreateShader(kind);
        gl_.ShaderSource(s, 1, &text, nullptr);
        gl_.CompileShader(s);
        GLint ok = 0;
        gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char buf[1024] = {};
            gl_.GetShaderInfoLog(s, sizeof buf, nullptr, buf);
            log = buf;
            gl_.DeleteShader(s);
            return 0;
        }
        return s;
    };
    std::string log;
    unsigned v = stage(GL_VERTEX_SHADER, vs, log);
    unsigned f = v ? stage(GL_FRAGMENT_SHADER, fs, log) : 0;
    unsigned p = 0;
    if (v && f) {
        p = gl_.CreateProgram();
        gl_.AttachShader(p, v);
        gl_.AttachShader(p, f);
        gl_.LinkProgram(p);
        GLint ok = 0;
        gl_.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buf[1024] = {};
            gl_.GetProgramInfoLog(p, sizeof buf, nullptr, buf);
            log = buf;
            gl_.DeleteProgram(p);
            p = 0;
        }
    }
    if (v) gl_.DeleteShader(v);
    if (f) gl_.DeleteShader(f);
    if (!p) Log::Error("shader \"" + name + "\" does not compile; its draws are skipped: " + log);
    return p;
}

GlRenderer::Program* GlRenderer::MeshProgram(int features) {
    Program& p = meshVariants_[features];
    if (!meshTried_[features]) {
        meshTried_[features] = true;  // a failed one keeps id 0: its draws are skipped
        p.id = Compile("Standard", GlShaders::Mesh().vertex, GlShaders::Mesh().fragment,
                       GlShaders::MeshDefines(features));
    }
    return p.id ? &p : nullptr;
}

GlRenderer::Program* GlRenderer::ProgramFor(const MeshDraw& d) {
    const Material& m = *d.material;
    auto it = extra_.find(m.ShaderName());
    if (it == extra_.end()) {
        // Registered programs compile on first use, so they may be registered at any time.
        if (const ShaderSource* src = ShaderSources::Find(m.ShaderName())) {
            Program p;
            p.custom = true;
            p.id = Compile(src->name, src->vertex.empty() ? GlShaders::Mesh().vertex : src->vertex,
                           src->fragment);
            it = extra_.emplace(src->name, p).first;  // a failed one keeps id 0: draws skipped
        }
    }
    if (it != extra_.end()) return it->second.id ? &it->second : nullptr;
    // The built-in program with only what this draw needs.
    int features = 0;
    if (TextureFor(m.MainTexture()) != white_) features |= GlShaders::kTextured;
    if (Cutoff(m) >= 0) features |= GlShaders::kCutout;
    if (m.GetShader().Lit()) {
        const SubMesh* sub = SubMeshOf(d);
        features |= sub && sub->flatFaces ? GlShaders::kLitPerFace : GlShaders::kLitPerPixel;
    }
    return MeshProgram(features);
}

const GlRenderer::SubMesh* GlRenderer::SubMeshOf(const MeshDraw& d) {
    const GpuMesh* g = Upload(d.mesh);
    if (d.subMesh < 0 || d.subMesh >= int(g->subMeshes.size())) return nullptr;
    return &g->subMeshes[std::size_t(d.subMesh)];
}

GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    g.lastUsed = frame_;
    if (g.vao && g.revision == mesh->Revision() && !g.source.expired() && g.source.lock() == mesh)
        return &g;
    if (!g.vao) {
        gl_.GenVertexArrays(1, &g.vao);
        gl_.GenBuffers(1, &g.vbo);
        gl_.GenBuffers(1, &g.ibo);
    }
    g.source = mesh;
    g.revision = mesh->Revision();
    const auto& pos = mesh->Vertices();
    const auto& nrm = mesh->Normals();
    const auto& uv = mesh->Uv();
    const auto& col = mesh->Colors();
    std::vector<float> v;
    v.reserve(pos.size() * 12);
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const Vector3 n = nrm.size() == pos.size() ? nrm[i] : Vector3(0, 1, 0);
        const Vector2 t = uv.size() == pos.size() ? uv[i] : Vector2(0, 0);
        const Color c = col.size() == pos.size() ? col[i] : Color::White();
        const float vert[12] = {pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z,
                                t.x,      t.y,      c.r,      c.g, c.b, c.a};
        v.insert(v.end(), vert, vert + 12);
    }
    std::vector<std::uint32_t> idx;
    g.subMeshes.clear();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        std::vector<int> tris = mesh->GetTriangles(s);
        SubMesh sub{int(idx.size()), int(tris.size()), true};
        // Flat faces may be lit once per face; the normal at a corner past the vertices (bad
        // content, which the draw reads as zeros) counts as not flat.
        const auto normalAt = [&](int i) {
            return i >= 0 && std::size_t(i) < pos.size()
                       ? Vector3(v[std::size_t(i) * 12 + 3], v[std::size_t(i) * 12 + 4],
                                 v[std::size_t(i) * 12 + 5])
                       : Vector3(NAN, NAN, NAN);
        };
        for (std::size_t t = 0; sub.flatFaces && t + 2 < tris.size(); t += 3) {
            const Vector3 a = normalAt(tris[t]), b = normalAt(tris[t + 1]),
                          c = normalAt(tris[t + 2]);
            sub.flatFaces =
                a.x == b.x && a.y == b.y && a.z == b.z && a.x == c.x && a.y == c.y && a.z == c.z;
        }
        g.subMeshes.push_back(sub);
        idx.insert(idx.end(), tris.begin(), tris.end());
    }
    gl_.BindVertexArray(g.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    struct Attribute {
        int location, size;
    };
    const Attribute perVertex[4] = {{MeshInput::kPosition, 3},
                                    {MeshInput::kNormal, 3},
                                    {MeshInput::kUv, 2},
                                    {MeshInput::kColor, 4}};
    std::size_t offset = 0;
    for (const Attribute& a : perVertex) {
        gl_.EnableVertexAttribArray(GLuint(a.location));
        gl_.VertexAttribPointer(GLuint(a.location), a.size, GL_FLOAT, GL_FALSE, stride,
                                BufferOffset(offset * sizeof(float)));
        offset += std::size_t(a.size);
    }
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(std::uint32_t)),
                   idx.data(), GL_STATIC_DRAW);
    // The per-instance attributes come from the shared instance buffer.
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const GLsizei istride = kInstanceFloats * sizeof(float);
    // Four model columns, then the colour and the texture scale and offset: one vec4 each.
    static_assert(MeshInput::kInstColor == MeshInput::kModel0 + 4 &&
                  MeshInput::kInstST == MeshInput::kInstColor + 1);
    for (int a = 0; a < 6; ++a) {
        const auto location = GLuint(MeshInput::kModel0 + a);
        gl_.EnableVertexAttribArray(location);
        gl_.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, istride,
                                BufferOffset(std::size_t(a) * 4 * sizeof(float)));
        gl_.VertexAttribDivisor(location, 1);
    }
    gl_.BindVertexArray(0);
    return &g;
}

unsigned GlRenderer::TextureFor(const std::shared_ptr<PixelTexture>& tex) {
    if (!tex || tex->Width() < 1 || tex->Height() < 1) return white_;
    GpuTexture& g = textures_[tex.get()];
    g.lastUsed = frame_;
    if (g.id && g.revision == tex->Revision() && g.source.lock() == tex) return g.id;
    if (!g.id) gl_.GenTextures(1, &g.id);
    g.source = tex;
    g.revision = tex->Revision();
    gl_.BindTexture(GL_TEXTURE_2D, g.id);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->Width(), tex->Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, tex->GetPixels32().data());
    const GLint filter = tex->Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = tex->WrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
                       : tex->WrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                    : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

void GlRenderer::ReleaseUnused() {
    // GPU copies of meshes and textures that were freed (or not drawn for a while) go too.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
            gl_.DeleteVertexArrays(1, &it->second.vao);
            gl_.DeleteBuffers(1, &it->second.vbo);
            gl_.DeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
            gl_.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::CheckErrors(const char* where) {
    for (int guard = 0; guard < 16; ++guard) {
        const GLenum e = gl_.GetError();
        if (e == GL_NO_ERROR) return;
        ++glErrors_;
        if (e == GL_OUT_OF_MEMORY) outOfMemory_ = true;
        if (!loggedErrors_[e]) {
            loggedErrors_[e] = true;
            char buf[96];
            std::snprintf(buf, sizeof buf, "GL error 0x%04x during %s", unsigned(e), where);
            Log::Error(buf);
        }
    }
}

void GlRenderer::SetBlend(const Material& m) {
    if (Blends(m)) {
        gl_.Enable(GL_BLEND);
        gl_.BlendFunc(BlendFactor(m.SrcBlend()), BlendFactor(m.DstBlend()));
    } else {
        gl_.Disable(GL_BLEND);
    }
    gl_.DepthMask(m.ZWrite() ? GL_TRUE : GL_FALSE);
}

void GlRenderer::Render(const DrawList& list, unsigned fbo, int x, int y, int width, int height) {
    drawCalls_ = 0;
    if (!ready_ || width < 1 || height < 1) return;
    ++frame_;
    screenW_ = float(width);
    screenH_ = float(height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl_.Viewport(x, y, width, height);
    // Clears ignore the viewport; the scissor keeps them (and everything else) inside it, so a
    // letterboxed picture leaves its bars alone.
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(x, y, width, height);
    const Color bg = list.camera.present ? list.camera.background : Color(0, 0, 0, 1);
    gl_.ClearColor(bg.r, bg.g, bg.b, 1);
    gl_.DepthMask(GL_TRUE);
    gl_.StencilMask(0xff);
    gl_.ClearStencil(0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (list.camera.present) {
        const Matrix4 viewProj = list.camera.projection * list.camera.view;
        gl_.Enable(GL_DEPTH_TEST);
        gl_.DepthFunc(GL_LEQUAL);
        // Front faces run clockwise on screen (the engine's convention); back faces of solid
        // meshes are never seen, so they are not shaded.
        gl_.Enable(GL_CULL_FACE);
        gl_.FrontFace(GL_CW);
        gl_.CullFace(GL_BACK);
        DrawMeshes(list, viewProj);
        gl_.Disable(GL_CULL_FACE);
        DrawTransparent(list, viewProj);
    }
    DrawInterface(list);
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_SCISSOR_TEST);
    if (checkEveryFrame_ || width != lastWidth_ || height != lastHeight_) {
        lastWidth_ = width;
        lastHeight_ = height;
        CheckErrors("a frame");
    }
    if (frame_ % 120 == 0) ReleaseUnused();
}

void GlRenderer::BeginMesh(Program& p, const Material& m, const Matrix4& viewProj,
                           const DrawLight& light) {
    Vector3 toLight = -light.direction;
    toLight = toLight.SqrMagnitude() > 0 ? toLight.Normalized() : Vector3(0, 1, 0);
    const Color lc = light.color * (light.intensity * kDiffuse);
    gl_.UseProgram(p.id);
    gl_.UniformMatrix4fv(p.Uniform(*this, N().viewProj), 1, GL_FALSE, viewProj.m);
    gl_.Uniform3f(p.Uniform(*this, N().lightDir), toLight.x, toLight.y, toLight.z);
    gl_.Uniform3f(p.Uniform(*this, N().lightColor), lc.r, lc.g, lc.b);
    gl_.Uniform3f(p.Uniform(*this, N().ambient), light.ambient.r, light.ambient.g, light.ambient.b);
    gl_.Uniform1f(p.Uniform(*this, N().cutoff), Cutoff(m));
    // Every named input under its own name; textures on units from 0 ("_MainTex" first).
    if (p.custom) {
        gl_.Uniform2f(p.Uniform(*this, N().outline), 0, 0);  // outlines use the built-in program
        gl_.Uniform1f(p.Uniform(*this, N().outlinePass), 0);
        for (const auto& in : m.Floats()) gl_.Uniform1f(p.Uniform(*this, in.id), in.value);
        for (const auto& in : m.Vectors()) {
            const Vector4& v = in.value;
            gl_.Uniform4f(p.Uniform(*this, in.id), v.x, v.y, v.z, v.w);
        }
    }
    int unit = 1;
    for (const auto& in : m.Textures()) {
        const int loc = p.Uniform(*this, in.id);
        if (loc < 0) continue;
        const int u = in.id == N().mainTex ? 0 : unit++;
        gl_.ActiveTexture(GLenum(GL_TEXTURE0 + u));
        gl_.BindTexture(GL_TEXTURE_2D, TextureFor(in.value.texture));
        gl_.Uniform1i(loc, u);
        const Vector2 s = in.value.scale, o = in.value.offset;
        gl_.Uniform4f(p.ScaleOffset(*this, in.id), s.x, s.y, o.x, o.y);
    }
    if (p.Uniform(*this, N().mainTex) >= 0 && !m.HasProperty(N().mainTex)) {
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindTexture(GL_TEXTURE_2D, white_);
        gl_.Uniform1i(p.Uniform(*this, N().mainTex), 0);
    }
    gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawInstances(const std::vector<const MeshDraw*>& items) {
    const MeshDraw& first = *items.front();
    const SubMesh* sub = SubMeshOf(first);
    if (!sub || sub->count == 0) return;
    const GpuMesh& g = meshes_[first.mesh.get()];  // SubMeshOf uploaded it
    instances_.clear();
    for (const MeshDraw* d : items) PushInstance(instances_, *d);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(float)),
                   instances_.data(), GL_STREAM_DRAW);
    gl_.BindVertexArray(g.vao);
    gl_.DrawElementsInstanced(GL_TRIANGLES, sub->count, GL_UNSIGNED_INT,
                              BufferOffset(std::size_t(sub->first) * 4), GLsizei(items.size()));
    ++drawCalls_;
}

// ---- meshes

void GlRenderer::DrawMeshes(const DrawList& list, const Matrix4& viewProj) {
    // Group opaque draws that differ only in placement and colour. Groups draw in the order of
    // their first draw in the list: ordering by the key's addresses would let draws that tie in
    // depth come out differently from run to run.
    using Key = std::tuple<int, const Mesh*, int, const Material*, unsigned, float, bool, bool>;
    std::map<Key, std::size_t> groupOf;
    std::vector<std::vector<const MeshDraw*>> groups;
    std::vector<const MeshDraw*> outlined;
    for (const MeshDraw& d : list.meshes) {
        if (Blends(*d.material) || d.queue >= RenderQueue::Transparent) continue;
        if (d.outline > 0) outlined.push_back(&d);
        const bool custom = ShaderSources::Find(d.material->ShaderName()) != nullptr;
        Key k{d.queue,
              d.mesh.get(),
              d.subMesh,
              custom ? d.material.get() : nullptr,  // named inputs differ: no sharing
              TextureFor(d.material->MainTexture()),
              Cutoff(*d.material),
              d.material->GetShader().Lit(),
              d.material->ZWrite()};
        const auto [it, added] = groupOf.emplace(k, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&d);
    }
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_STENCIL_TEST);
    for (std::vector<const MeshDraw*>& items : groups) {
        const Material& m = *items.front()->material;
        Program* p = ProgramFor(*items.front());
        if (!p) continue;
        BeginMesh(*p, m, viewProj, list.light);
        gl_.DepthMask(m.ZWrite() ? GL_TRUE : GL_FALSE);
        // "_Cull" 0 asks for both sides (a cut-open liquid shows its inner walls as the surface).
        const bool twoSided = m.HasProperty(N().cull) && m.GetFloat(N().cull) == 0;
        if (twoSided) gl_.Disable(GL_CULL_FACE);
        // Outlined draws mark their pixels, so the outline pass draws only around them.
        std::vector<const MeshDraw*> plain, marked;
        for (const MeshDraw* d : items) (d->outline > 0 ? marked : plain).push_back(d);
        DropCovered(plain);
        DropCovered(marked);
        if (!plain.empty()) DrawInstances(plain);
        if (!marked.empty()) {
            gl_.Enable(GL_STENCIL_TEST);
            gl_.StencilFunc(GL_ALWAYS, 1, 0xff);
            gl_.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            DrawInstances(marked);
            gl_.Disable(GL_STENCIL_TEST);
        }
        if (twoSided) gl_.Enable(GL_CULL_FACE);
    }
    DrawOutlines(outlined, viewProj);
}

void GlRenderer::DrawOutlines(const std::vector<const MeshDraw*>& outlined,
                              const Matrix4& viewProj) {
    Program* p = outlined.empty() ? nullptr : MeshProgram(GlShaders::kOutline);
    if (!p) return;
    // Each mesh pushed out on screen, drawn only where the objects are not. Neighbours in the
    // list with the same mesh and outline go in one instanced draw, which keeps their order.
    gl_.Enable(GL_STENCIL_TEST);
    gl_.StencilFunc(GL_NOTEQUAL, 1, 0xff);
    gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl_.DepthMask(GL_TRUE);
    gl_.UseProgram(p->id);
    gl_.UniformMatrix4fv(p->Uniform(*this, N().viewProj), 1, GL_FALSE, viewProj.m);
    const auto same = [](const MeshDraw& a, const MeshDraw& b) {
        return a.mesh == b.mesh && a.subMesh == b.subMesh && a.outline == b.outline &&
               a.outlineColor.r == b.outlineColor.r && a.outlineColor.g == b.outlineColor.g &&
               a.outlineColor.b == b.outlineColor.b;
    };
    std::vector<const MeshDraw*> run;
    for (std::size_t i = 0; i < outlined.size(); ++i) {
        run.push_back(outlined[i]);
        if (i + 1 < outlined.size() && same(*outlined[i], *outlined[i + 1])) continue;
        const MeshDraw& d = *run.front();
        gl_.Uniform2f(p->Uniform(*this, N().outline), 2 * d.outline / screenW_,
                      2 * d.outline / screenH_);
        gl_.Uniform4f(p->Uniform(*this, N().outlineColor), d.outlineColor.r, d.outlineColor.g,
                      d.outlineColor.b, 1);
        DrawInstances(run);
        run.clear();
    }
    gl_.Disable(GL_STENCIL_TEST);
}

// ---- transparent world: meshes, sprites and 3D text, back to front

void GlRenderer::DrawTransparent(const DrawList& list, const Matrix4& viewProj) {
    struct Item {
        int queue;
        int order;
        float depth;
        int kind;  // 0 mesh, 1 sprite, 2 text
        std::size_t index;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& d = list.meshes[i];
        if (Blends(*d.material) || d.queue >= RenderQueue::Transparent)
            items.push_back({d.queue, 0, d.depth, 0, i});
    }
    for (std::size_t i = 0; i < list.sprites.size(); ++i)
        items.push_back(
            {list.sprites[i].queue, list.sprites[i].sortingOrder, list.sprites[i].depth, 1, i});
    if (atlas_.Loaded())
        for (std::size_t i = 0; i < list.worldTexts.size(); ++i)
            items.push_back({RenderQueue::Transparent, 0, list.worldTexts[i].depth, 2, i});
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });

    bool flatBound = false;
    std::vector<GlyphQuad> glyphs;
    for (const Item& it : items) {
        if (it.kind == 0) {
            FlushFlat();
            flatBound = false;
            const MeshDraw& d = list.meshes[it.index];
            Program* p = ProgramFor(d);
            if (!p) continue;
            BeginMesh(*p, *d.material, viewProj, list.light);
            SetBlend(*d.material);
            DrawInstances({&d});
            continue;
        }
        if (!flatBound) {
            UseFlat(viewProj);
            gl_.Enable(GL_BLEND);
            gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            gl_.DepthMask(GL_FALSE);
            flatBound = true;
        }
        if (it.kind == 1) {
            const SpriteDraw& s = list.sprites[it.index];
            const Sprite& sp = *s.sprite;
            const auto& tex = sp.Texture();
            if (!tex) continue;
            const float ppu = sp.PixelsPerUnit();
            const Vector2 piv = sp.PivotPixels();
            float x0 = -piv.x / ppu, y0 = -piv.y / ppu;
            float x1 = (sp.GetRect().width - piv.x) / ppu, y1 = (sp.GetRect().height - piv.y) / ppu;
            if (s.flipX) std::swap(x0, x1);
            if (s.flipY) std::swap(y0, y1);
            float xyz[4][3];
            const Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
            for (int c = 0; c < 4; ++c) {
                const Vector3 w = s.world.MultiplyPoint3x4(corners[c]);
                xyz[c][0] = w.x, xyz[c][1] = w.y, xyz[c][2] = w.z;
            }
            const Color mc = s.material ? s.material->GetColor() : Color::White();
            const float rgba[4] = {s.color.r * mc.r, s.color.g * mc.g, s.color.b * mc.b,
                                   s.color.a * mc.a};
            const float tw = float(tex->Width()), th = float(tex->Height());
            FlatQuad(TextureFor(tex), false, xyz, sp.GetRect().x / tw, sp.GetRect().y / th,
                     sp.GetRect().XMax() / tw, sp.GetRect().YMax() / th, rgba);
        } else {
            const WorldTextDraw& t = list.worldTexts[it.index];
            glyphs.clear();
            atlas_.Layout(t.text, t.lineHeight, ::Rect(0, 0, 0, 0), AlignX(t.anchor),
                          AlignY(t.anchor), false, 1, glyphs);
            const float rgba[4] = {t.color.r, t.color.g, t.color.b, t.color.a};
            for (const GlyphQuad& q : glyphs) {
                float xyz[4][3];
                const Vector3 corners[4] = {
                    {q.x0, q.y0, 0}, {q.x1, q.y0, 0}, {q.x1, q.y1, 0}, {q.x0, q.y1, 0}};
                for (int c = 0; c < 4; ++c) {
                    const Vector3 w = t.world.MultiplyPoint3x4(corners[c]);
                    xyz[c][0] = w.x, xyz[c][1] = w.y, xyz[c][2] = w.z;
                }
                FlatQuad(atlasTex_, true, xyz, q.u0, q.v0, q.u1, q.v1, rgba);
            }
        }
    }
    FlushFlat();
    gl_.DepthMask(GL_TRUE);
}

// ---- 2D batches

void GlRenderer::UseFlat(const Matrix4& viewProj) {
    gl_.UseProgram(flat_.id);
    gl_.UniformMatrix4fv(flat_.Uniform(*this, N().viewProj), 1, GL_FALSE, viewProj.m);
    gl_.Uniform1i(flat_.Uniform(*this, N().tex), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::FlatQuad(unsigned texture, bool sdf, const float (&xyz)[4][3], float u0, float v0,
                          float u1, float v1, const float (&rgba)[4]) {
    if (texture != flatTexture_ || sdf != flatSdf_) {
        FlushFlat();
        flatTexture_ = texture;
        flatSdf_ = sdf;
    }
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int c : {0, 1, 2, 0, 2, 3})
        flatVerts_.push_back({xyz[c][0], xyz[c][1], xyz[c][2], uv[c][0], uv[c][1], rgba[0], rgba[1],
                              rgba[2], rgba[3]});
}

void GlRenderer::FlushFlat() {
    if (flatVerts_.empty()) return;
    gl_.BindTexture(GL_TEXTURE_2D, flatTexture_);
    gl_.Uniform1f(flat_.Uniform(*this, N().sdf), flatSdf_ ? 1.0f : 0.0f);
    gl_.BindVertexArray(flatVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(flatVerts_.size() * sizeof(FlatVertex)),
                   flatVerts_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(flatVerts_.size()));
    ++drawCalls_;
    flatVerts_.clear();
}

void GlRenderer::ShortenToFit(const UiDraw& d, std::vector<GlyphQuad>& glyphs) const {
    const auto wide = [&] {
        if (glyphs.empty()) return false;
        float lo = glyphs.front().x0, hi = glyphs.front().x1;
        for (const GlyphQuad& q : glyphs) lo = std::min(lo, q.x0), hi = std::max(hi, q.x1);
        return hi - lo > d.rect.width;
    };
    std::string text = d.text;
    while (wide() && !text.empty()) {
        // Drop the last character (all of its UTF-8 bytes) and any spaces before it.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty()) text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        glyphs.clear();
        atlas_.Layout(text + "\u2026", d.pixelSize, d.rect, AlignX(d.anchor), AlignY(d.anchor),
                      false, d.lineSpacing, glyphs);
    }
}

void GlRenderer::DrawInterface(const DrawList& list) {
    if (list.ui.empty()) return;
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Interface rectangles are in the list's screen pixels; the viewport may be another size.
    const float sw = float(std::max(1, list.screen.x)), sh = float(std::max(1, list.screen.y));
    UseFlat(Matrix4::Ortho(0, sw, 0, sh, -1, 1));
    // Plain quads use the atlas's full-alpha patch, so they batch with the text around them.
    const unsigned plainTex = atlas_.Loaded() ? atlasTex_ : white_;
    const bool plainSdf = atlas_.Loaded();
    const float wu = atlas_.Loaded() ? atlas_.WhiteU() : 0.5f,
                wv = atlas_.Loaded() ? atlas_.WhiteV() : 0.5f;
    std::vector<GlyphQuad> glyphs;
    auto quad = [&](unsigned tex, bool sdf, float x0, float y0, float x1, float y1, float u0,
                    float v0, float u1, float v1, const float(&rgba)[4]) {
        if (!(x1 > x0) || !(y1 > y0)) return;
        const float xyz[4][3] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        FlatQuad(tex, sdf, xyz, u0, v0, u1, v1, rgba);
    };
    for (const UiDraw& d : list.ui) {
        const float rgba[4] = {d.color.r, d.color.g, d.color.b, d.color.a};
        const float x0 = d.rect.x, y0 = d.rect.y, x1 = d.rect.XMax(), y1 = d.rect.YMax();
        if (d.kind == UiDraw::Kind::Text) {
            if (!atlas_.Loaded()) continue;
            glyphs.clear();
            atlas_.Layout(d.text, d.pixelSize, d.rect, AlignX(d.anchor), AlignY(d.anchor), d.wrap,
                          d.lineSpacing, glyphs);
            if (d.shorten) ShortenToFit(d, glyphs);
            if (d.rim > 0) {
                // The letters again underneath, pushed out in sixteen directions and in eight
                // at half the width, so thin strokes get a rim without gaps.
                const float ink[4] = {d.rimColor.r, d.rimColor.g, d.rimColor.b, d.rimColor.a};
                for (int k = 0; k < 24; ++k) {
                    const float r = k < 16 ? d.rim : d.rim * 0.5f;
                    const float a = float(k < 16 ? k : 2 * (k - 16)) * 0.3926991f;
                    const float dx = r * std::cos(a), dy = r * std::sin(a);
                    for (const GlyphQuad& q : glyphs)
                        quad(atlasTex_, true, q.x0 + dx, q.y0 + dy, q.x1 + dx, q.y1 + dy, q.u0,
                             q.v0, q.u1, q.v1, ink);
                }
            }
            for (const GlyphQuad& q : glyphs)
                quad(atlasTex_, true, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, rgba);
            if (d.caret) {
                // After the last letter (and the spaces typed after it), on the line's middle.
                float x = x0 + d.rect.width * AlignX(d.anchor);
                if (!glyphs.empty()) {
                    x = glyphs.front().x1;
                    for (const GlyphQuad& q : glyphs) x = std::max(x, q.x1);
                    for (auto c = d.text.rbegin(); c != d.text.rend() && *c == ' '; ++c)
                        x += 0.32f * d.pixelSize;
                    x += 0.08f * d.pixelSize;
                }
                const float ay = AlignY(d.anchor);
                const float mid = ay >= 1   ? y1 - 0.6f * d.pixelSize
                                  : ay <= 0 ? y0 + 0.6f * d.pixelSize
                                            : (y0 + y1) * 0.5f;
                const float w = std::max(2.0f, 0.07f * d.pixelSize), h = 0.45f * d.pixelSize;
                quad(plainTex, plainSdf, x, mid - h, x + w, mid + h, wu, wv, wu, wv, rgba);
            }
            continue;
        }
        if (d.sprite && d.sprite->Texture()) {
            const Sprite& sp = *d.sprite;
            const unsigned tex = TextureFor(sp.Texture());
            const float tw = float(sp.Texture()->Width()), th = float(sp.Texture()->Height());
            const ::Rect& r = sp.GetRect();
            if (!d.sliced) {
                quad(tex, false, x0, y0, x1, y1, (r.x + r.width * d.uv.x) / tw,
                     (r.y + r.height * d.uv.y) / th, (r.x + r.width * d.uv.XMax()) / tw,
                     (r.y + r.height * d.uv.YMax()) / th, rgba);
                continue;
            }
            // Nine slices: corners keep their size, edges and centre stretch. Borders that do
            // not fit shrink together.
            const Vector4 b = sp.Border();
            float bl = b.x * d.borderScale, bb = b.y * d.borderScale, br = b.z * d.borderScale,
                  bt = b.w * d.borderScale;
            const float fx = bl + br > d.rect.width ? d.rect.width / (bl + br) : 1;
            const float fy = bb + bt > d.rect.height ? d.rect.height / (bb + bt) : 1;
            bl *= fx, br *= fx, bb *= fy, bt *= fy;
            const float xs[4] = {x0, x0 + bl, x1 - br, x1};
            const float ys[4] = {y0, y0 + bb, y1 - bt, y1};
            const float us[4] = {r.x / tw, (r.x + b.x) / tw, (r.XMax() - b.z) / tw, r.XMax() / tw};
            const float vs[4] = {r.y / th, (r.y + b.y) / th, (r.YMax() - b.w) / th, r.YMax() / th};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    quad(tex, false, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1],
                         vs[j + 1], rgba);
            continue;
        }
        if (d.texture) {
            quad(TextureFor(d.texture), false, x0, y0, x1, y1, d.uv.x, d.uv.y, d.uv.XMax(),
                 d.uv.YMax(), rgba);
            continue;
        }
        quad(plainTex, plainSdf, x0, y0, x1, y1, wu, wv, wu, wv, rgba);
    }
    FlushFlat();
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_TRUE);
}

bool GlRenderer::ReadPixels(unsigned fbo, int x, int y, int width, int height, Image& out) {
    if (!ready_ || width < 1 || height < 1) return false;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    std::vector<std::uint8_t> rows(std::size_t(width) * std::size_t(height) * 4);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    CheckErrors("a read-back");
    out.width = width;
    out.height = height;
    out.rgba.resize(rows.size());
    const std::size_t stride = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r)  // GL rows run from the bottom
        std::memcpy(out.rgba.data() + std::size_t(r) * stride,
                    rows.data() + std::size_t(height - 1 - r) * stride, stride);
    return true;
}
