// GlApi.cpp: fills the entry point table from the context's loader.
#include "platform/backend/gl/GlApi.h"

#include <string>

std::string GlApi::Load(Loader load) {
#define TAPSERVE_GL_LOAD(upper, name)                                                 \
    (name) = reinterpret_cast<PFNGL##upper##PROC>(load ? load("gl" #name) : nullptr); \
    if (!(name)) return "gl" #name;
    TAPSERVE_GL_FUNCTIONS(TAPSERVE_GL_LOAD)
#undef TAPSERVE_GL_LOAD
    return "";
}
