// PackageDispatch.h: runs the outside packages' callbacks on the main thread, a few frames later.
#pragma once

#include <functional>

/// The packages (publisher services, social) answer asynchronously, as their real counterparts
/// would: a callback posted here runs in the OnFrame pass `frames` frames later, on the main
/// thread, under the engine's usual catch. The queue lives on a hidden object that survives
/// scene loads; a reset engine (a new session) drops whatever was still queued.
namespace PackageDispatch {

/// Queues `callback` for the OnFrame pass of the frame `frames` frames from now (0: this frame's
/// pass if it has not run yet, else the next frame's).
void Post(std::function<void()> callback, int frames = 1);

/// Callbacks still waiting.
int Pending();

}  // namespace PackageDispatch
