// ErrorReport.cpp: the trace line of a failed callback and the log entry it goes into.
#include "platform/core/ErrorReport.h"

#include <exception>
#include <string>

#include "platform/base/Errors.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// Climbs from the object to its root, putting each parent's name and a slash in front of what is
// built so far: "Gem" under "Board" under "Root" gives "Root/Board/Gem". A root object gives just
// its own name.
std::string PathOf(const SceneObject* o) {
    std::string path = o->Name();
    for (Transform* p = o->GetTransform()->Parent(); p; p = p->Parent()) {
        std::string step = p->GetSceneObject()->Name();
        step += '/';
        step += path;
        path = std::move(step);
    }
    return path;
}

}  // namespace

namespace ErrorReport {

// Builds the trace first, for example `  at Mover.OnFrame (object "Root/Gem")`, then rethrows the
// current exception to sort it by type. With no exception being handled, the bare throw would end
// the process through std::terminate.
void Caught(const Component* c, const char* callback) {
    std::string trace = "  at ";
    trace += c ? c->TypeName() : std::string("<engine>");
    trace += ".";
    trace += callback;
    if (c && c->GetSceneObject()) trace += " (object \"" + PathOf(c->GetSceneObject()) + "\")";
    try {
        throw;
    } catch (const EngineError& e) {
        Log::Exception(e.TypeName(), e.what(), trace);
    } catch (const std::exception& e) {
        Log::Exception("Exception", e.what(), trace);
    } catch (...) {
        Log::Exception("Exception", "unknown exception", trace);
    }
}

// Returns normally after a throw, so the caller carries on with its next step. An empty fn is
// reported too, since calling it throws std::bad_function_call inside the try.
void Guard(const Component* c, const char* callback, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        Caught(c, callback);
    }
}

}  // namespace ErrorReport
