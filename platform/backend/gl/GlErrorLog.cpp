// GlErrorLog.cpp: draining glGetError.
#include "platform/backend/gl/GlErrorLog.h"

#include <cstdio>

#include "platform/core/Log.h"

void GlErrorLog::Check(const char* where) {
    // GL may hold several error flags, so it is asked until none is left; the bound of 16 ends the
    // loop when errors keep coming.
    for (int guard = 0; guard < 16; ++guard) {
        const GLenum e = gl_.GetError();
        if (e == GL_NO_ERROR) return;
        ++count_;
        if (e == GL_OUT_OF_MEMORY) outOfMemory_ = true;
        // A code not seen before is inserted as false, so each code is logged once in this
        // object's life but counted every time.
        if (!logged_[e]) {
            logged_[e] = true;
            char buf[96];
            std::snprintf(buf, sizeof buf, "GL error 0x%04x during %s", unsigned(e), where);
            Log::Error(buf);
        }
    }
}
