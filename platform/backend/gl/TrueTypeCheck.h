// TrueTypeCheck.h: the bounds of a TrueType file, checked before stb_truetype reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// stb_truetype trusts every offset and count in a font. This checks, against the file's size,
/// everything it follows when it opens a font, maps code points and bakes outlines: the table
/// directory and every table's extent; head, hhea, maxp and hmtx sizes and counts; the cmap
/// subtable it picks (formats 0, 4, 6, 12 and 13, including format 4's search fields and glyph
/// id ranges); loca against glyf; and every glyph outline, simple or composite (components in
/// range, no cycles, every flag and coordinate inside the glyph). Outlines of more than
/// kMaxPoints points are refused too: one such glyph would take seconds to bake.
/// Returns "" when the font is safe to hand over, else the first fault found.
std::string TrueTypeCheck(const std::uint8_t* data, std::size_t size);

constexpr int kMaxPoints = 4096;
