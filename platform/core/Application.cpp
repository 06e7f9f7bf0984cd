// Application.cpp: the run's frame-rate target and quit request.
#include "platform/core/Application.h"

#include "platform/base/ModuleState.h"

namespace {

struct Run {
    int targetFps = 60;
    bool quit = false;
};

Run& R() { return ModuleState<Run>(); }

}  // namespace

namespace Application {

int TargetFrameRate() { return R().targetFps; }
void TargetFrameRate(int fps) { R().targetFps = fps; }
void Quit() { R().quit = true; }
bool QuitRequested() { return R().quit; }
void ClearQuit() { R().quit = false; }
void Reset() { R() = Run{}; }

}  // namespace Application
