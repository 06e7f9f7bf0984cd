// Texture pixels (order, wrap, checks, conversions) and sprite regions.
#include <gtest/gtest.h>

#include "platform/base/Errors.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/render/Sprite.h"

namespace {

// 3x2 texture whose pixel (x, y) has red = x / 255 * 10 and green = y / 255 * 10.
std::shared_ptr<PixelTexture> Gradient() {
    auto t = PixelTexture::Create(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            t->SetPixel32(x, y, ColorBytes(uint8_t(10 * x), uint8_t(10 * y), 0, 255));
    return t;
}

TEST(RenderTextureTest, PixelListsRunBottomRowFirst) {
    auto t = Gradient();
    std::vector<Color> all = t->GetPixels();
    ASSERT_EQ(all.size(), 6u);
    // The index is y * width + x, so index 1 is pixel (1, 0), with red 10 and green 0.
    EXPECT_EQ(ColorBytes(all[1]), ColorBytes(10, 0, 0, 255));
    EXPECT_EQ(ColorBytes(all[3]), ColorBytes(0, 10, 0, 255))
        << "index 3 starts the second row from the bottom";
    // The arguments are x, y, width and height. The block lists (1, 0), (2, 0), (1, 1), (2, 1), so
    // index 2 is the left pixel of its upper row.
    std::vector<Color> block = t->GetPixels(1, 0, 2, 2);
    EXPECT_EQ(ColorBytes(block[2]), ColorBytes(10, 10, 0, 255));
    t->SetPixels(1, 1, 2, 1, {Color::Red(), Color::Blue()});
    EXPECT_EQ(t->GetPixel(2, 1), Color::Blue());
}

TEST(RenderTextureTest, ReadsOutsideFollowTheWrapModeAndWritesOutsideThrow) {
    auto t = Gradient();
    struct Case {
        TextureWrapMode mode;
        int x, y;
        int wantX, wantY;
    };
    // Repeat takes a remainder that is not negative: on width 3, x = -1 gives 2 and 7 gives 1; on
    // height 2, y = -3 gives 1. Mirror repeats the edge pixel first, so x = 3 reads 2 and x = -1
    // reads 0.
    const Case cases[] = {
        {TextureWrapMode::Clamp, -5, 7, 0, 1},  {TextureWrapMode::Clamp, 3, -1, 2, 0},
        {TextureWrapMode::Repeat, -1, 2, 2, 0}, {TextureWrapMode::Repeat, 7, -3, 1, 1},
        {TextureWrapMode::Mirror, 3, 0, 2, 0},  {TextureWrapMode::Mirror, -1, 2, 0, 1},
    };
    for (const Case& c : cases) {
        t->WrapMode(c.mode);
        EXPECT_EQ(t->GetPixel32(c.x, c.y), t->GetPixel32(c.wantX, c.wantY))
            << "mode " << int(c.mode) << " at (" << c.x << ", " << c.y << ")";
    }
    EXPECT_THROW(t->SetPixel(3, 0, Color::Red()), IndexOutOfRangeError);
    // Unlike a single read, a block does not wrap: columns 2 and 3 are asked for, and the last one
    // is 2.
    EXPECT_THROW(t->GetPixels(2, 0, 2, 1), IndexOutOfRangeError);
    // A whole-texture write needs one colour per pixel, here six.
    EXPECT_THROW(t->SetPixels({Color::Red()}), ContentError);
    EXPECT_THROW(PixelTexture::Create(0, 4), ContentError);
}

TEST(RenderTextureTest, ImagesFlipRowsAndPngRoundTrips) {
    auto t = Gradient();
    Image img = t->ToImage();
    // Image rows run from the top: its first pixel is the texture's top-left (0, 1).
    EXPECT_EQ(img.rgba[1], 10);
    std::vector<std::uint8_t> png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = PixelTexture::LoadImage(png);
    ASSERT_EQ(back->Width(), 3);
    ASSERT_EQ(back->Height(), 2);
    // Encoding and loading must agree on the row flip; if just one of them flipped, the two rows
    // would come back swapped.
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
    EXPECT_THROW(PixelTexture::LoadImage({1, 2, 3}), ContentError);
    auto rev = t->Revision();
    t->Apply();
    EXPECT_GT(t->Revision(), rev);
}

TEST(RenderTextureTest, SpritesCheckTheirRegion) {
    auto tex = PixelTexture::Create(1, 7);
    // A rectangle between pixel centres, as a colour strip uses, is fine.
    auto s = Sprite::Create(tex, Rect(0, 0.5f, 1, 6));
    EXPECT_EQ(s->Texture(), tex);
    // The pivot defaults to the middle and is measured from the region's own corner: half of 1 by
    // 6 is (0.5, 3), without the 0.5 offset in the texture.
    EXPECT_EQ(s->PivotPixels(), Vector2(0.5f, 3));
    // With the pivot in the corner and one pixel per unit, the bounds equal the region's size in
    // pixels.
    Bounds b = Sprite::Create(tex, Rect(0, 0, 1, 7), Vector2(0, 0), 1)->LocalBounds();
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(1, 7, 0));
    EXPECT_THROW(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), MissingReferenceError);
    // Starting at y = 1, seven rows would end at 8, one past the texture's height.
    EXPECT_THROW(Sprite::Create(tex, Rect(0, 1, 1, 7)), ContentError);
    EXPECT_THROW(Sprite::Create(tex, Rect(0, 0, 0, 7)), ContentError);
    EXPECT_THROW(Sprite::Create(tex, Rect(0, 0, 1, 7), Vector2(0.5f, 0.5f), 0), ContentError);
    // Two borders of 1 need two pixels across, and the region is one pixel wide.
    EXPECT_THROW(
        Sprite::Create(tex, Rect(0, 0, 1, 7), Vector2(0.5f, 0.5f), 100, Vector4(1, 0, 1, 0)),
        ContentError);
}

}  // namespace
