// GlErrorLog.h: GL errors counted, and the first of each kind logged.
#pragma once

#include <unordered_map>

#include "platform/backend/gl/GlApi.h"

/// Drains the context's error flags when asked. Asking waits for the GPU (a round trip of
/// milliseconds in a browser), so the renderer asks only at moments it chooses.
class GlErrorLog {
public:
    explicit GlErrorLog(const GlApi& gl) : gl_(gl) {}

    /// Takes every pending error; `where` names the moment in the log line.
    void Check(const char* where);
    long Count() const { return count_; }
    /// The context ran out of memory since the last ClearOutOfMemory.
    bool OutOfMemory() const { return outOfMemory_; }
    void ClearOutOfMemory() { outOfMemory_ = false; }

private:
    const GlApi& gl_;
    long count_ = 0;
    bool outOfMemory_ = false;
    std::unordered_map<unsigned, bool> logged_;
};
