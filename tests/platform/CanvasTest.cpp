// The drawing layer itself: saved states, clip bounds, snapshots, colour
// filters, and the direct sprite path giving exactly Cairo's pixels.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

namespace {
// Mixes opaque, partly transparent and empty pixels, so that blending and rounding are exercised
// as well as position. Colours shift by one column per row and the XOR alters blue by row, which
// makes a misplaced row visible. Bitmaps hold premultiplied colour, hence the conversion.
gfx::Bitmap translucentSprite() {
    gfx::Bitmap sprite(5, 3);
    const uint32_t straight[] = {0xFFFF0000, 0x80FF8000, 0x4000FF00, 0x00000000, 0xC81020F0};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) sprite.setPixel(x, y, gfx::premultiply(straight[(x + y) % 5] ^ (y << 3)));
    }
    return sprite;
}

// Only the left half of a 32-pixel canvas gets the translucent layer, so sprites drawn around x =
// 16 can blend over two different backgrounds.
void paintBackground(gfx::Canvas& canvas) {
    canvas.clear(0xFF204060);
    gfx::Paint half;
    half.color = 0x80C0A080;
    canvas.drawRect({0, 0, 16, 32}, half);
}
}  // namespace

class CanvasTest : public BaseTest {};

TEST_F(CanvasTest, DirectSpritesMatchCairoPixelForPixel) {
    const gfx::Bitmap sprite = translucentSprite();
    // A fractional clip that still covers everything sends drawing through
    // Cairo; an integer one takes the direct path.
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (float mirror : {1.0f, -1.0f}) {
            gfx::Bitmap direct(32, 32), cairo(32, 32);
            gfx::Canvas a(direct), b(cairo);
            paintBackground(a);
            paintBackground(b);
            b.clipRect({-0.5f, -0.5f, 40, 40});
            for (gfx::Canvas* canvas : {&a, &b}) {
                // The calls apply to a point in reverse: mirror first, then turn, then move to the
                // centre. Quarter turns about a whole pixel position keep the sprite on the pixel
                // grid.
                canvas->translate(16, 16);
                canvas->rotate(90.0f * quarter);
                canvas->scale(mirror, 1);
                // Source and target are both 4 × 3, so nothing is scaled, but the source starts at
                // column 1 and tests the offset into the bitmap.
                canvas->drawBitmapRect(sprite, {1, 0, 4, 3}, {-2, -1, 4, 3});
                canvas->drawBitmapRect(sprite, {0, 0, 5, 3}, {3, 3, 5, 3});
                // Drawing may still be pending until the flush, so the pixels are compared only
                // after it.
                canvas->flush();
            }
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    ASSERT_EQ(direct.pixel(x, y), cairo.pixel(x, y))
                        << "quarter " << quarter << " mirror " << mirror << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(CanvasTest, SaveAndRestoreToACount) {
    gfx::Bitmap pixels(10, 10);
    gfx::Canvas canvas(pixels);
    // save() returns the count from before the call, which is the number restoreToCount() needs to
    // undo that save and those after it.
    EXPECT_EQ(canvas.save(), 0);
    canvas.clipRect({0, 0, 5, 5});
    const int mark = canvas.save();
    EXPECT_EQ(mark, 1);
    canvas.clipRect({2, 2, 10, 10});
    canvas.save();
    // The second clip reaches 12, but clips only ever narrow: 2..12 within 0..5 leaves 3 pixels
    // each way.
    EXPECT_EQ(canvas.deviceClipBounds(), (gfx::IRect{2, 2, 3, 3}));
    canvas.restoreToCount(mark);
    EXPECT_EQ(canvas.saveCount(), 1);
    EXPECT_EQ(canvas.deviceClipBounds(), (gfx::IRect{0, 0, 5, 5}));
    canvas.restore();
    canvas.restore();  // nothing left: no effect
    EXPECT_EQ(canvas.deviceClipBounds(), (gfx::IRect{0, 0, 10, 10}));
}

TEST_F(CanvasTest, ClipBoundsFollowTheTransform) {
    gfx::Bitmap pixels(40, 40);
    gfx::Canvas canvas(pixels);
    canvas.translate(10, 5);
    canvas.scale(2, 2);
    canvas.clipRect({1, 1, 4, 3});
    // Left is 10 + 1 * 2 = 12 and top is 5 + 1 * 2 = 7, and the size doubles to 8 × 6.
    EXPECT_EQ(canvas.deviceClipBounds(), (gfx::IRect{12, 7, 8, 6}));
    canvas.clipRect({100, 100, 1, 1});
    EXPECT_TRUE(canvas.deviceClipBounds().empty());
}

TEST_F(CanvasTest, ModulateFilterMultipliesEveryChannel) {
    gfx::Bitmap sprite(1, 1);
    sprite.setPixel(0, 0, 0xFFFF8040u);
    gfx::Bitmap pixels(4, 1);
    gfx::Canvas canvas(pixels);
    gfx::Paint paint;
    // Each channel is multiplied as a fraction of 255: red FF by 80 gives 80, green 80 by FF stays
    // 80, and blue 40 by 00 gives 0.
    paint.colorFilter = gfx::ColorFilter{0xFF80FF00u, gfx::BlendMode::Modulate};
    canvas.drawBitmapRect(sprite, {0, 0, 1, 1}, {0, 0, 2, 1}, &paint);
    paint.colorFilter = gfx::ColorFilter{0x80FFFFFFu, gfx::BlendMode::Modulate};
    canvas.drawBitmapRect(sprite, {0, 0, 1, 1}, {2, 0, 1, 1}, &paint);
    canvas.flush();
    EXPECT_EQ(pixels.pixel(0, 0), 0xFF808000u);
    EXPECT_EQ(pixels.pixel(1, 0), 0xFF808000u);
    // White at half alpha lowers only the alpha. The stored pixel is premultiplied, so the colour
    // is compared after converting back.
    EXPECT_EQ(gfx::unpremultiply(pixels.pixel(2, 0)), 0x80FF8040u);
    EXPECT_EQ(pixels.pixel(3, 0), 0u);
}

TEST_F(CanvasTest, SnapshotIsACopy) {
    gfx::Bitmap pixels(3, 3);
    gfx::Canvas canvas(pixels);
    canvas.clear(0xFF112233u);
    // There is no flush before this call, so the snapshot has to include the pending clear. The
    // next clear must not reach it.
    gfx::Bitmap shot = canvas.snapshot();
    canvas.clear(0xFF000000u);
    EXPECT_EQ(shot.pixel(2, 2), 0xFF112233u);
    EXPECT_EQ(shot.width(), 3);
}

TEST_F(CanvasTest, SourcePartlyOutsideTheBitmapDrawsOnlyWhatExists) {
    gfx::Bitmap sprite(2, 2);
    for (int i = 0; i < 4; ++i) sprite.setPixel(i % 2, i / 2, 0xFFFFFFFFu);
    gfx::Bitmap pixels(8, 8);
    gfx::Canvas canvas(pixels);
    // Asks for a 4 × 4 source from a 2 × 2 sprite. The target keeps the one-to-one scale, so the
    // missing part stays empty instead of the sprite being stretched over it.
    canvas.drawBitmapRect(sprite, {0, 0, 4, 4}, {0, 0, 4, 4});
    canvas.flush();
    EXPECT_EQ(pixels.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.pixel(2, 2), 0u);
}

TEST_F(CanvasTest, PointsLinesAndRectangles) {
    gfx::Bitmap pixels(10, 10);
    gfx::Canvas canvas(pixels);
    gfx::Paint white;
    white.color = 0xFFFFFFFFu;
    // A point fills the pixel that contains it, so (3.7, 4.2) is rounded down to (3, 4).
    canvas.drawPoint(3.7f, 4.2f, white);
    canvas.drawLine(0, 8, 5, 8, white);
    // The right edge is exclusive: 6 + 2 = 8 is the first column left unpainted.
    canvas.drawRect({6, 0, 2, 3}, white);
    canvas.flush();
    EXPECT_EQ(pixels.pixel(3, 4), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.pixel(4, 4), 0u);
    EXPECT_EQ(pixels.pixel(2, 8), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.pixel(2, 9), 0u);
    EXPECT_EQ(pixels.pixel(7, 2), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.pixel(8, 2), 0u);
}
