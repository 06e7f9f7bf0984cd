// Engine.h: the frame loop that calls every component and module, and the engine reset. It sits
// above the modules: they reach the backend through platform/core/BackendInUse.h, never here.
#pragma once

#include "platform/core/BackendInUse.h"

namespace Engine {

/// Runs one frame: pending scene load, input, fixed steps (physics, then OnFixedStep), OnStart,
/// OnFrame, routines, tweens, UI dispatch, OnLateFrame, overlay pass, render (the backend presents
/// the frame), teardown, end-of-frame extras, preference write.
void RunFrame();
/// Draws the scene as it stands and presents it, without stepping anything: for a picture
/// asked for before the first frame has been presented.
void RenderNow();
/// Runs frames until Application::Quit, the backend asks to quit, or maxFrames have run
/// (maxFrames < 0: no limit). Returns the number of frames run.
long RunUntilQuit(long maxFrames = -1);
/// OnQuit of every component, then the quit hooks; saved data is written and the
/// store closed (waiting for its last write).
void Shutdown();
/// A clean engine for the next session or test: every object and template, frame hooks, scene
/// builders, clocks, the quit request and frame-rate target, input, the interface's pointer
/// state, overlay, debug lines, gravity, the preference store (closed), the assets root, folder
/// overrides and kept reads, and the log's error count. The backend in use, log subscribers and
/// the log's echo stay: they belong to the program.
void Reset();

}  // namespace Engine
