// GlTextAtlas.cpp: the atlas texture and anchored layout.
#include "platform/backend/gl/GlTextAtlas.h"

#include "platform/render/Font.h"

GlTextAtlas::~GlTextAtlas() {
    // Name 0 means that Upload has not run, so there is nothing to free.
    if (texture_) gl_.DeleteTextures(1, &texture_);
}

void GlTextAtlas::Upload() {
    gl_.GenTextures(1, &texture_);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    // Rows are one byte per pixel and tightly packed. GL's default alignment of 4 would expect
    // padding after rows whose width is not a multiple of four.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.Width(), atlas_.Height(), 0, GL_RED,
                   GL_UNSIGNED_BYTE, atlas_.Pixels().data());
    // No mipmaps are made, and the default minifying filter needs them, so it has to be replaced.
    // Linear filtering also blends neighbouring distances, which keeps glyph edges smooth when
    // enlarged.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextAtlas::Layout(const std::string& text, float size, const ::Rect& box, TextAnchor anchor,
                         bool wrap, float lineSpacing, std::vector<GlyphQuad>& out) const {
    atlas_.Layout(text, size, box, AlignX(anchor), AlignY(anchor), wrap, lineSpacing, out);
}

// The columns repeat in each row of three: anchor 5 gives 5 % 3 = 2, so 1.0 (right), and AlignY
// gives row 1, so 0.5.
float GlTextAtlas::AlignX(TextAnchor anchor) { return float(int(anchor) % 3) * 0.5f; }

float GlTextAtlas::AlignY(TextAnchor anchor) {
    const int row = int(anchor) / 3;  // anchors run upper, middle, lower in rows of three
    return 1.0f - float(row) * 0.5f;
}
