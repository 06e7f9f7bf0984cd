// ErrorReport.h: how the engine logs an exception thrown by content code, and goes on.
#pragma once

#include <functional>

class Component;

namespace ErrorReport {

/// Logs the exception being handled (call it inside a catch block) with a trace line naming the
/// component's type, the callback and the object's path ("<engine>" without a component).
void Caught(const Component* c, const char* callback);
/// Runs fn under the engine's catch: an exception is logged by Caught.
void Guard(const Component* c, const char* callback, const std::function<void()>& fn);
/// Guard for the per-frame passes, without wrapping the call in a std::function.
template <class F>
void Call(const Component* c, const char* callback, F&& f) {
    try {
        f();
    } catch (...) {
        Caught(c, callback);
    }
}

}  // namespace ErrorReport
