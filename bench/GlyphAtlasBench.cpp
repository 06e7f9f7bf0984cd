// GlyphAtlasBench.cpp: what the glyph atlas costs at start-up, loaded from the file the build
// baked and, for comparison, baked from the font as a start without that file does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/backend/gl/GlyphAtlas.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/posix/PosixSystem.h"

namespace {

// Everything start-up does for text before the texture upload: find the font, read it, read
// and check the baked file.
void BM_GlyphAtlasLoadBaked(benchmark::State& state) {
    PosixFileSystem files;
    std::vector<std::string> tried;
    const std::string font = GlyphAtlas::FindDefaultFont(files, tried);
    const std::string baked = PosixSystem::InstalledFile("glyphs.atlas");
    if (font.empty() || files.KindOf(baked) != FileSystem::Kind::File) {
        state.SkipWithError("no font or no baked atlas in this build");
        return;
    }
    for (auto _ : state) {
        GlyphAtlas atlas;
        std::string why, note;
        if (!atlas.Load(files, font, baked, why, note) || !note.empty()) {
            state.SkipWithError((why + note).c_str());
            return;
        }
        benchmark::DoNotOptimize(atlas.Pixels().data());
    }
}
BENCHMARK(BM_GlyphAtlasLoadBaked)->Unit(benchmark::kMillisecond);

// The bake alone, from the font's bytes in memory (the check of its tables included).
void BM_GlyphAtlasBake(benchmark::State& state) {
    PosixFileSystem files;
    std::vector<std::string> tried;
    std::string why;
    const auto font =
        files.ReadFile(GlyphAtlas::FindDefaultFont(files, tried), GlyphAtlas::kMaxFontBytes, why);
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    for (auto _ : state) {
        GlyphAtlas atlas;
        if (!atlas.Bake(*font, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        benchmark::DoNotOptimize(atlas.Pixels().data());
    }
}
BENCHMARK(BM_GlyphAtlasBake)->Unit(benchmark::kMillisecond);

}  // namespace
