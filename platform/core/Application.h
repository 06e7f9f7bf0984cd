// Application.h: what the program asks of its run: the frame-rate target and the quit request.
#pragma once

namespace Application {

/// Frames per second the backend aims for; headless runs always step 1/60 s.
int TargetFrameRate();
void TargetFrameRate(int fps);
/// Asks the app loop to stop after the current frame.
void Quit();
bool QuitRequested();
void ClearQuit();
/// Always false: no build of this engine has an editor.
inline bool IsEditor() { return false; }
/// Engine-internal (Engine::Reset): 60 frames per second, no quit.
void Reset();

}  // namespace Application
