// GlInterfacePass.cpp: interface quads, text with rims and carets, nine-slice sprites.
#include "platform/backend/gl/GlInterfacePass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/gl/GlFlatBatch.h"
#include "platform/backend/gl/GlTextAtlas.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelTexture.h"

void GlInterfacePass::Draw(const DrawList& list) {
    if (list.ui.empty()) return;
    // Items cover each other purely by their order in the list, so depth is neither tested nor
    // written. Both are switched back on at the end; blending stays on.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Interface rectangles are in the list's screen pixels; the viewport may be another size.
    const float sw = float(std::max(1, list.screen.x)), sh = float(std::max(1, list.screen.y));
    flat_.Use(Matrix4::Ortho(0, sw, 0, sh, -1, 1));
    // A sprite takes precedence over a texture, and a sprite without a texture falls through to
    // the item's own texture or a plain quad. Text is skipped while no atlas is loaded.
    for (const UiDraw& d : list.ui) {
        const Ink ink{{d.color.r, d.color.g, d.color.b, d.color.a}};
        if (d.kind == UiDraw::Kind::Text) {
            if (text_.Loaded()) Text(d, ink);
        } else if (d.sprite && d.sprite->Texture()) {
            Sprite(d, ink);
        } else if (d.texture) {
            Quad(textures_.For(d.texture), false, d.rect.x, d.rect.y, d.rect.XMax(), d.rect.YMax(),
                 d.uv.x, d.uv.y, d.uv.XMax(), d.uv.YMax(), ink);
        } else {
            Plain(d.rect.x, d.rect.y, d.rect.XMax(), d.rect.YMax(), ink);
        }
    }
    // The last quads are still only collected here; they must be drawn before depth testing and
    // writing come back.
    flat_.Flush();
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_TRUE);
}

void GlInterfacePass::Quad(unsigned tex, bool sdf, float x0, float y0, float x1, float y1, float u0,
                           float v0, float u1, float v1, const Ink& ink) {
    // The negated comparisons also reject NaN coordinates, which a plain x1 <= x0 would let
    // through.
    if (!(x1 > x0) || !(y1 > y0)) return;
    const float xyz[4][3] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    flat_.Quad(tex, sdf, xyz, u0, v0, u1, v1, ink.rgba);
}

void GlInterfacePass::Plain(float x0, float y0, float x1, float y1, const Ink& ink) {
    if (!text_.Loaded()) {
        Quad(textures_.White(), false, x0, y0, x1, y1, 0.5f, 0.5f, 0.5f, 0.5f, ink);
        return;
    }
    // All four corners get the same texture point, so the quad has one even coverage. Passing sdf
    // as true matches the glyph quads; with false, each plain quad next to text would force a
    // flush.
    const float u = text_.Atlas().WhiteU(), v = text_.Atlas().WhiteV();
    Quad(text_.Texture(), true, x0, y0, x1, y1, u, v, u, v, ink);
}

void GlInterfacePass::Text(const UiDraw& d, const Ink& ink) {
    // glyphs_ is shared by the steps below, so their order matters: shortening replaces the
    // layout, the rim must be queued before the letters to lie under them, and the caret is placed
    // from the final glyphs.
    glyphs_.clear();
    text_.Layout(d.text, d.pixelSize, d.rect, d.anchor, d.wrap, d.lineSpacing, glyphs_);
    if (d.shorten) ShortenToFit(d);
    if (d.rim > 0) Rim(d);
    for (const GlyphQuad& q : glyphs_)
        Quad(text_.Texture(), true, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, ink);
    if (d.caret) Caret(d, ink);
}

// The letters again underneath, pushed out in sixteen directions and in eight at half the
// width, so thin strokes get a rim without gaps.
void GlInterfacePass::Rim(const UiDraw& d) {
    const Ink ink{{d.rimColor.r, d.rimColor.g, d.rimColor.b, d.rimColor.a}};
    for (int k = 0; k < 24; ++k) {
        const float r = k < 16 ? d.rim : d.rim * 0.5f;
        // 0.3926991 is pi / 8, or 22.5 degrees. k from 0 to 15 goes once round the full circle; k
        // from 16 to 23 takes every second direction, so k = 18 gives 4 steps, 90 degrees, at half
        // the rim's width. Each glyph thus adds 24 quads.
        const float a = float(k < 16 ? k : 2 * (k - 16)) * 0.3926991f;
        const float dx = r * std::cos(a), dy = r * std::sin(a);
        for (const GlyphQuad& q : glyphs_)
            Quad(text_.Texture(), true, q.x0 + dx, q.y0 + dy, q.x1 + dx, q.y1 + dy, q.u0, q.v0,
                 q.u1, q.v1, ink);
    }
}

// After the last letter (and the spaces typed after it), on the line's middle.
void GlInterfacePass::Caret(const UiDraw& d, const Ink& ink) {
    const float y0 = d.rect.y, y1 = d.rect.YMax();
    // With no glyphs the caret stands at the anchor's fraction of the box width.
    float x = d.rect.x + d.rect.width * GlTextAtlas::AlignX(d.anchor);
    if (!glyphs_.empty()) {
        x = glyphs_.front().x1;
        for (const GlyphQuad& q : glyphs_) x = std::max(x, q.x1);
        // Trailing spaces are counted from the text itself, each worth 0.32 of the pixel size. At
        // size 20, two of them and the final gap put the caret 12.8 + 1.6 = 14.4 pixels past the
        // rightmost glyph.
        for (auto c = d.text.rbegin(); c != d.text.rend() && *c == ' '; ++c)
            x += 0.32f * d.pixelSize;
        x += 0.08f * d.pixelSize;
    }
    const float ay = GlTextAtlas::AlignY(d.anchor);
    const float mid = ay >= 1   ? y1 - 0.6f * d.pixelSize
                      : ay <= 0 ? y0 + 0.6f * d.pixelSize
                                : (y0 + y1) * 0.5f;
    // At size 20 the width is max(2, 1.4) = 2 pixels and the height twice 9, so the caret stays
    // visible in small text.
    const float w = std::max(2.0f, 0.07f * d.pixelSize), h = 0.45f * d.pixelSize;
    Plain(x, mid - h, x + w, mid + h, ink);
}

void GlInterfacePass::ShortenToFit(const UiDraw& d) {
    // Measures the extent over all glyphs, not the advance of the text; an empty layout counts as
    // fitting, which ends the loop below.
    const auto wide = [&] {
        if (glyphs_.empty()) return false;
        float lo = glyphs_.front().x0, hi = glyphs_.front().x1;
        for (const GlyphQuad& q : glyphs_) lo = std::min(lo, q.x0), hi = std::max(hi, q.x1);
        return hi - lo > d.rect.width;
    };
    std::string text = d.text;
    // Each round removes at least one byte, so the loop ends even if nothing fits; then the
    // ellipsis alone is left. From "Hi t" the next try is "Hi" with the ellipsis, as the space
    // goes with the letter.
    while (wide() && !text.empty()) {
        // Drop the last character (all of its UTF-8 bytes) and any spaces before it.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty()) text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        glyphs_.clear();
        // Wrapping is off here whatever the item asks, because a wrapped line could pass the width
        // test by growing downwards.
        text_.Layout(text + "\u2026", d.pixelSize, d.rect, d.anchor, false, d.lineSpacing, glyphs_);
    }
}

void GlInterfacePass::Sprite(const UiDraw& d, const Ink& ink) {
    const ::Sprite& sp = *d.sprite;
    const unsigned tex = textures_.For(sp.Texture());
    if (d.sliced) {
        Sliced(d, tex, ink);
        return;
    }
    // d.uv is a fraction of the sprite's rectangle, which is turned into a fraction of the whole
    // texture. With a rectangle at x = 64, 32 wide, in a texture 256 wide, a uv.x of 0.5 gives (64
    // + 16) / 256 = 0.3125.
    const float tw = float(sp.Texture()->Width()), th = float(sp.Texture()->Height());
    const ::Rect& r = sp.GetRect();
    Quad(tex, false, d.rect.x, d.rect.y, d.rect.XMax(), d.rect.YMax(),
         (r.x + r.width * d.uv.x) / tw, (r.y + r.height * d.uv.y) / th,
         (r.x + r.width * d.uv.XMax()) / tw, (r.y + r.height * d.uv.YMax()) / th, ink);
}

// Nine slices: corners keep their size, edges and centre stretch. Borders that do not fit
// shrink together.
void GlInterfacePass::Sliced(const UiDraw& d, unsigned tex, const Ink& ink) {
    const ::Sprite& sp = *d.sprite;
    const float tw = float(sp.Texture()->Width()), th = float(sp.Texture()->Height());
    const ::Rect& r = sp.GetRect();
    const Vector4 b = sp.Border();
    float bl = b.x * d.borderScale, bb = b.y * d.borderScale, br = b.z * d.borderScale,
          bt = b.w * d.borderScale;
    // Left and right borders of 30 each in a box 40 wide get the factor 40 / 60, so each becomes
    // 20 and they meet in the middle. Width and height shrink independently of each other.
    const float fx = bl + br > d.rect.width ? d.rect.width / (bl + br) : 1;
    const float fy = bb + bt > d.rect.height ? d.rect.height / (bb + bt) : 1;
    bl *= fx, br *= fx, bb *= fy, bt *= fy;
    const float x0 = d.rect.x, y0 = d.rect.y, x1 = d.rect.XMax(), y1 = d.rect.YMax();
    const float xs[4] = {x0, x0 + bl, x1 - br, x1};
    const float ys[4] = {y0, y0 + bb, y1 - bt, y1};
    // The texture cuts use the unscaled border, as borderScale and the shrinking change only the
    // size on screen. The border's x, y, z and w are left, bottom, right and top.
    const float us[4] = {r.x / tw, (r.x + b.x) / tw, (r.XMax() - b.z) / tw, r.XMax() / tw};
    const float vs[4] = {r.y / th, (r.y + b.y) / th, (r.YMax() - b.w) / th, r.YMax() / th};
    // A border of zero gives slices without width or height, which Quad skips.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad(tex, false, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1],
                 ink);
}
