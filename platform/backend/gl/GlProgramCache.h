// GlProgramCache.h: the renderer's programs, each compiled the first time it is asked for.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/backend/gl/GlObjectOwner.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlShaders.h"

/// Owns every program of one context: the built-in mesh program's variants, the flat program
/// and the registered ones by shader name. A program that fails to compile is logged once and
/// kept with id 0, so it is not compiled again and its draws are skipped.
class GlProgramCache : GlObjectOwner {
public:
    /// `desktopGl` selects the GLSL 3.30 core header. Compiles nothing yet.
    GlProgramCache(const GlApi& gl, bool desktopGl) : GlObjectOwner(gl), desktop_(desktopGl) {}
    ~GlProgramCache();

    /// The built-in mesh program with `features` (GlShaders::MeshFeature bits), or nullptr when
    /// it does not compile.
    GlProgram* Mesh(int features);
    /// The program for sprites, world text and the interface, or nullptr when it does not
    /// compile.
    GlProgram* Flat();
    /// The registered program of that shader name (id 0 when it does not compile), or nullptr
    /// when none is registered. Registered programs compile on first use, so they may be
    /// registered at any time.
    GlProgram* Registered(const std::string& shaderName);

private:
    unsigned Compile(const std::string& name, const std::string& vs, const std::string& fs,
                     const std::string& defines = "");
    unsigned Stage(unsigned kind, const std::string& body, const std::string& defines,
                   std::string& log);

    bool desktop_;
    GlProgram meshVariants_[GlShaders::kMeshFeatures];
    bool meshTried_[GlShaders::kMeshFeatures] = {};
    GlProgram flat_;
    bool flatTried_ = false;
    std::unordered_map<std::string, GlProgram> registered_;  // by shader name
};
