// GlProgramCache.cpp: compiling and linking, variants on demand, failures logged once.
#include "platform/backend/gl/GlProgramCache.h"

#include "platform/core/Log.h"
#include "platform/render/ShaderSource.h"

// Compiles programs when they are first asked for and keeps each outcome, failures included, until
// destruction. Mesh, Flat and Registered look in their own store and on a miss call Compile, which
// builds both stages through Stage, links them and returns 0 on failure. Mesh and Flat turn that 0
// into nullptr, but Registered returns the entry itself, so its callers must check the id.
// Destruction deletes the linked programs and so needs the GL context still current.
GlProgramCache::~GlProgramCache() {
    for (auto& [name, p] : registered_)
        if (p.id) gl_.DeleteProgram(p.id);
    for (const GlProgram& p : meshVariants_)
        if (p.id) gl_.DeleteProgram(p.id);
    if (flat_.id) gl_.DeleteProgram(flat_.id);
}

GlProgram* GlProgramCache::Mesh(int features) {
    GlProgram& p = meshVariants_[features];
    // Id 0 alone cannot tell "not tried" from "failed", hence the separate flag. The index is not
    // checked: features must be below kMeshFeatures.
    if (!meshTried_[features]) {
        meshTried_[features] = true;
        p.id = Compile("Standard", GlShaders::Mesh().vertex, GlShaders::Mesh().fragment,
                       GlShaders::MeshDefines(features));
    }
    return p.id ? &p : nullptr;
}

GlProgram* GlProgramCache::Flat() {
    if (!flatTried_) {
        flatTried_ = true;
        flat_.id = Compile("Flat", GlShaders::Flat().vertex, GlShaders::Flat().fragment);
    }
    return flat_.id ? &flat_ : nullptr;
}

GlProgram* GlProgramCache::Registered(const std::string& shaderName) {
    auto it = registered_.find(shaderName);
    if (it == registered_.end()) {
        const ShaderSource* src = ShaderSources::Find(shaderName);
        // An unknown name is not stored, so a shader registered later is still found.
        if (!src) return nullptr;
        GlProgram p;
        p.custom = true;
        p.id = Compile(src->name, src->vertex.empty() ? GlShaders::Mesh().vertex : src->vertex,
                       src->fragment);
        // Pointers to unordered_map elements survive rehashing, so programs handed out earlier
        // stay valid as more are added.
        it = registered_.emplace(src->name, p).first;
    }
    return &it->second;
}

unsigned GlProgramCache::Stage(unsigned kind, const std::string& body, const std::string& defines,
                               std::string& log) {
    const std::string src = GlShaders::WithHeader(body, desktop_, defines);
    const char* text = src.c_str();
    unsigned s = gl_.CreateShader(kind);
    gl_.ShaderSource(s, 1, &text, nullptr);
    gl_.CompileShader(s);
    GLint ok = 0;
    gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char buf[1024] = {};
    gl_.GetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log = buf;
    gl_.DeleteShader(s);
    return 0;
}

unsigned GlProgramCache::Compile(const std::string& name, const std::string& vs,
                                 const std::string& fs, const std::string& defines) {
    std::string log;
    unsigned v = Stage(GL_VERTEX_SHADER, vs, defines, log);
    // A failed vertex stage skips the fragment stage, so the log keeps the vertex error.
    unsigned f = v ? Stage(GL_FRAGMENT_SHADER, fs, defines, log) : 0;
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
    // A linked program keeps its own code, so the shader objects can go whether or not linking
    // worked.
    if (v) gl_.DeleteShader(v);
    if (f) gl_.DeleteShader(f);
    if (!p) Log::Error("shader \"" + name + "\" does not compile; its draws are skipped: " + log);
    return p;
}
