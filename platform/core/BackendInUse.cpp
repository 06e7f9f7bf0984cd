// BackendInUse.cpp: the one backend in use.
#include "platform/core/BackendInUse.h"

#include "platform/base/Errors.h"
#include "platform/core/Backend.h"
#include "platform/core/Random.h"
#include "platform/math/Vector2Int.h"

namespace {
// Holds the backend as a plain pointer that Use replaces and the accessors below read again on
// each call, so no size or file system is kept here.
Backend* g_backend = nullptr;
}  // namespace

namespace Engine {

void Use(Backend* backend) {
    g_backend = backend;
    // Null detaches the backend and leaves the generator's state alone.
    if (backend) Random::Seed(backend->EntropySeed());
}

Backend* CurrentBackend() { return g_backend; }

FileSystem& Files() {
    if (!g_backend) throw EngineError("no backend is in use to reach the machine's files");
    return g_backend->Files();
}

int ScreenWidth() { return g_backend ? g_backend->ScreenSize().x : 540; }
int ScreenHeight() { return g_backend ? g_backend->ScreenSize().y : 960; }

}  // namespace Engine
