// atlasbake: bakes the glyph atlas at build time, so the game loads it instead of baking at
// every start. Usage: atlasbake FONT.ttf OUT
#include <cstdio>
#include <string>

#include "platform/backend/gl/GlyphAtlas.h"
#include "platform/backend/posix/PosixFileSystem.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlasbake FONT.ttf OUT\n");
        return 2;
    }
    PosixFileSystem files;
    std::string why;
    const auto font = files.ReadFile(argv[1], GlyphAtlas::kMaxFontBytes, why);
    GlyphAtlas atlas;
    if (!font || !atlas.Bake(*font, why)) {
        std::fprintf(stderr, "atlasbake: the font file '%s' %s\n", argv[1], why.c_str());
        return 1;
    }
    why = files.WriteAtomically(argv[2], atlas.Save(*font), false);
    if (!why.empty()) {
        std::fprintf(stderr, "atlasbake: cannot write '%s': %s\n", argv[2], why.c_str());
        return 1;
    }
    return 0;
}
