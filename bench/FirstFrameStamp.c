// FirstFrameStamp.c: preloaded by bench/window.sh to note the moment a program first presents a
// GL frame. It wraps SDL's buffer swap, and after the first one returns it writes the wall clock
// (CLOCK_REALTIME, nanoseconds) to the file named by $FIRST_FRAME_STAMP. Any SDL program can be
// measured this way, the game of another build or a bare one, without a line in its code.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*swap)(SDL_Window*);
    static int presented;
    if (!swap) *(void**)&swap = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (swap) swap(window);
    if (presented++) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("FIRST_FRAME_STAMP");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (!out) return;
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(out);
}
