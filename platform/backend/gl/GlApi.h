// GlApi.h: the OpenGL ES 3.0 entry points the renderer uses, loaded through a callback.
#pragma once

// Only the types and constants of the header: the functions come from the context's loader,
// so the same code runs on a GLES context, a desktop GL 3.3 core context and WebGL2.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

// Each entry is handed to X as two spellings of one function: the upper-case one completes the
// header's pointer type, the mixed-case one names the member and, behind "gl", the symbol to load.
// X(CLEARCOLOR, ClearColor), for example, yields a member ClearColor of type PFNGLCLEARCOLORPROC,
// filled by load("glClearColor"). One new line here therefore adds both the member and its
// loading. Load walks the list in this order and stops at the first null, so the entries after a
// missing one are left as they were. Every line but the last needs its trailing backslash.
#define TAPSERVE_GL_FUNCTIONS(X)                        \
    X(ACTIVETEXTURE, ActiveTexture)                     \
    X(ATTACHSHADER, AttachShader)                       \
    X(BINDATTRIBLOCATION, BindAttribLocation)           \
    X(BINDBUFFER, BindBuffer)                           \
    X(BINDFRAMEBUFFER, BindFramebuffer)                 \
    X(BINDRENDERBUFFER, BindRenderbuffer)               \
    X(BINDTEXTURE, BindTexture)                         \
    X(BINDVERTEXARRAY, BindVertexArray)                 \
    X(BLENDFUNC, BlendFunc)                             \
    X(CLEARSTENCIL, ClearStencil)                       \
    X(COLORMASK, ColorMask)                             \
    X(BUFFERDATA, BufferData)                           \
    X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus)   \
    X(CLEAR, Clear)                                     \
    X(CLEARCOLOR, ClearColor)                           \
    X(COMPILESHADER, CompileShader)                     \
    X(CREATEPROGRAM, CreateProgram)                     \
    X(CREATESHADER, CreateShader)                       \
    X(CULLFACE, CullFace)                               \
    X(DELETEBUFFERS, DeleteBuffers)                     \
    X(DELETEFRAMEBUFFERS, DeleteFramebuffers)           \
    X(DELETEPROGRAM, DeleteProgram)                     \
    X(DELETERENDERBUFFERS, DeleteRenderbuffers)         \
    X(DELETESHADER, DeleteShader)                       \
    X(DELETETEXTURES, DeleteTextures)                   \
    X(DELETEVERTEXARRAYS, DeleteVertexArrays)           \
    X(DEPTHFUNC, DepthFunc)                             \
    X(DEPTHMASK, DepthMask)                             \
    X(DISABLE, Disable)                                 \
    X(DRAWARRAYS, DrawArrays)                           \
    X(DRAWELEMENTSINSTANCED, DrawElementsInstanced)     \
    X(ENABLE, Enable)                                   \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray) \
    X(FINISH, Finish)                                   \
    X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer) \
    X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D)       \
    X(FRONTFACE, FrontFace)                             \
    X(GENBUFFERS, GenBuffers)                           \
    X(GENFRAMEBUFFERS, GenFramebuffers)                 \
    X(GENRENDERBUFFERS, GenRenderbuffers)               \
    X(GENTEXTURES, GenTextures)                         \
    X(GENVERTEXARRAYS, GenVertexArrays)                 \
    X(GETERROR, GetError)                               \
    X(GETINTEGERV, GetIntegerv)                         \
    X(GETPROGRAMINFOLOG, GetProgramInfoLog)             \
    X(GETPROGRAMIV, GetProgramiv)                       \
    X(GETSHADERINFOLOG, GetShaderInfoLog)               \
    X(GETSHADERIV, GetShaderiv)                         \
    X(GETSTRING, GetString)                             \
    X(GETUNIFORMLOCATION, GetUniformLocation)           \
    X(LINKPROGRAM, LinkProgram)                         \
    X(PIXELSTOREI, PixelStorei)                         \
    X(READPIXELS, ReadPixels)                           \
    X(RENDERBUFFERSTORAGE, RenderbufferStorage)         \
    X(SCISSOR, Scissor)                                 \
    X(SHADERSOURCE, ShaderSource)                       \
    X(STENCILFUNC, StencilFunc)                         \
    X(STENCILMASK, StencilMask)                         \
    X(STENCILOP, StencilOp)                             \
    X(TEXIMAGE2D, TexImage2D)                           \
    X(TEXPARAMETERI, TexParameteri)                     \
    X(UNIFORM1F, Uniform1f)                             \
    X(UNIFORM1I, Uniform1i)                             \
    X(UNIFORM2F, Uniform2f)                             \
    X(UNIFORM3F, Uniform3f)                             \
    X(UNIFORM4F, Uniform4f)                             \
    X(UNIFORMMATRIX4FV, UniformMatrix4fv)               \
    X(USEPROGRAM, UseProgram)                           \
    X(VERTEXATTRIB4F, VertexAttrib4f)                   \
    X(VERTEXATTRIBDIVISOR, VertexAttribDivisor)         \
    X(VERTEXATTRIBPOINTER, VertexAttribPointer)         \
    X(VIEWPORT, Viewport)

/// The loaded entry points: gl.Clear(...) calls glClear of the current context.
struct GlApi {
// The ## operators paste the upper-case name between PFNGL and PROC to form the pointer type. The
// null default is what a member holds until Load reaches it, so a call made before Load has
// returned "" may go through a null pointer. The macro is undefined again right after its single
// use, which keeps the short helper out of the files that include this header.
#define TAPSERVE_GL_MEMBER(upper, name) PFNGL##upper##PROC name = nullptr;
    // This becomes one public function pointer per entry, so gl.Clear(mask) reads like a method
    // call but jumps through the pointer. Calling works through a const GlApi& too, since only the
    // pointers are const there, while Load has to have the object non-const. Classes that store
    // such a reference can be built before Load and see the pointers once it has filled them; the
    // GlApi has to outlive them.
    TAPSERVE_GL_FUNCTIONS(TAPSERVE_GL_MEMBER)
#undef TAPSERVE_GL_MEMBER

    using Loader = void* (*)(const char* name);
    /// Fills every entry from `load` (SDL_GL_GetProcAddress or eglGetProcAddress). Returns the
    /// name of the first entry point the context lacks, or "" when all were found.
    std::string Load(Loader load);
};
