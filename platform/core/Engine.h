// Engine.h: the frame loop that calls every component, and the backend it runs on.
#pragma once

#include "platform/core/Backend.h"

namespace Engine {

/// Makes `backend` the one the loop uses (not owned; must outlive the run).
void Use(Backend* backend);
Backend* CurrentBackend();

/// Runs one frame: pending scene load, input poll, fixed steps, Start, Update, routines and
/// tweens, LateUpdate, render, overlay, teardown, end-of-frame writes.
void RunFrame();
/// Runs frames until Application::Quit, the backend asks to quit, or maxFrames have run
/// (maxFrames < 0: no limit). Returns the number of frames run.
long RunUntilQuit(long maxFrames = -1);
/// OnApplicationQuit of every component, then the quit hooks (saved data is written).
void Shutdown();
/// Drops every object, hook state and clock: a clean engine for the next session or test.
void Reset();

/// Screen size of the current backend (540x960 without one).
int ScreenWidth();
int ScreenHeight();

}  // namespace Engine
