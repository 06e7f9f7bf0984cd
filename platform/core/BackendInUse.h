// BackendInUse.h: the backend the engine runs on, as the modules reach it (files, screen size).
#pragma once

class Backend;
class FileSystem;

namespace Engine {

/// Makes `backend` the one the engine uses (not owned; must outlive the run) and seeds the random
/// generator from its entropy seed.
void Use(Backend* backend);
Backend* CurrentBackend();
/// The current backend's files and folders. Throws EngineError when no backend is in use.
FileSystem& Files();

/// Screen size of the current backend (540x960 without one).
int ScreenWidth();
int ScreenHeight();

}  // namespace Engine
