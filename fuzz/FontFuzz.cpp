// FontFuzz.cpp: a font file is outside input (any file can sit where the font is looked for);
// no bytes may crash or hang the checks, the baker or the baked-file reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/gl/GlyphAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    GlyphAtlas atlas;
    std::string why;
    if (atlas.Bake(bytes, why)) {
        std::vector<GlyphQuad> quads;
        atlas.Layout("A\u0141\u2014?\xff", 20, Rect(0, 0, 100, 40), 0.5f, 0.5f, true, 1, quads);
        // What was baked reads back as it was written.
        GlyphAtlas again;
        if (!again.LoadBaked(atlas.Save(bytes), GlyphAtlas::FontId(bytes), why)) __builtin_trap();
    }
    atlas.LoadBaked(bytes, GlyphAtlas::FontId(bytes), why);
    return 0;
}
