// main.cpp: the tapserve front end. Until the window backend exists it runs headless.
#include <cstdio>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"

int main() {
    std::printf("tapserve: no window backend yet; running the engine headless for 60 frames\n");
    HeadlessBackend backend;
    Engine::Use(&backend);
    long frames = Engine::RunUntilQuit(60);
    Engine::Shutdown();
    std::printf("tapserve: ran %ld frames\n", frames);
    return 0;
}
