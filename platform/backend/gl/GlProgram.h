// GlProgram.h: one linked program and the uniform locations asked of it so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/gl/GlApi.h"
#include "platform/render/PropertyId.h"

/// A linked program (id 0: it failed to compile, its draws are skipped). Locations are looked
/// up once per name and kept by PropertyId index, so a frame asks the driver for none.
struct GlProgram {
    unsigned id = 0;
    bool custom = false;  // a registered program: gets the material's named inputs
    /// The location of uniform `name` (-1 when the program has none).
    int Uniform(const GlApi& gl, PropertyId name);
    /// The location of the "<name>_ST" companion of texture input `texture`.
    int ScaleOffset(const GlApi& gl, PropertyId texture);

private:
    std::vector<int> uniforms_, scaleOffsets_;  // -2 until first asked
};

/// The built-in programs' inputs, named once.
struct GlInputNames {
    PropertyId viewProj{"u_viewProj"}, lightDir{"u_lightDir"}, lightColor{"u_lightColor"},
        ambient{"u_ambient"}, cutoff{"u_cutoff"}, outline{"u_outline"},
        outlinePass{"u_outlinePass"}, outlineColor{"u_outlineColor"}, tex{"u_tex"}, sdf{"u_sdf"},
        mainTex{"_MainTex"}, alphaCut{"_AlphaCut"}, cull{"_Cull"};
};
const GlInputNames& GlInputs();
