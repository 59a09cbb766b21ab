// The drawing API on pixels read back: sprite transforms and anchors,
// translation, clipping, colours, fills, outlines and lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrawingFixture.h"
#include "platform/mGraphics.h"

namespace {
// A 3 × 2 picture, every pixel its own colour.
const std::vector<uint32_t> kSprite = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
    0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF,
};
constexpr int kSpriteW = 3;
constexpr int kSpriteH = 2;

// Which source pixel shows at (u, v) of the footprint, as each transform is
// described: flips, mirror, and quarter turns clockwise.
std::pair<int, int> sourceOf(int transform, int u, int v) {
    // Works backwards from the drawn pixel. For transform 5 the footprint is 2 wide and 3 high,
    // and its corner (0, 0) takes source (0, 1): a clockwise turn brings the bottom left to the
    // top left.
    const int w = kSpriteW, h = kSpriteH;
    switch (transform) {
    case 1: return {u, h - 1 - v};                  // flipped top to bottom
    case 2: return {w - 1 - u, v};                  // mirrored
    case 3: return {w - 1 - u, h - 1 - v};          // turned 180
    case 4: return {v, u};                          // mirrored, then turned 270
    case 5: return {v, h - 1 - u};                  // turned 90
    case 6: return {w - 1 - v, u};                  // turned 270
    case 7: return {w - 1 - v, h - 1 - u};          // mirrored, then turned 90
    default: return {u, v};
    }
}

// Where the anchor point sits inside a footprint of fw × fh.
std::pair<int, int> anchorOffset(int anchor, int fw, int fh) {
    // Halves are integer divisions, so a footprint 3 pixels wide has its centre 1 pixel from the
    // left. The size passed in must be the one after the turn.
    switch (anchor) {
    case 3: return {fw / 2, fh / 2};
    case 6: return {0, fh / 2};
    case 10: return {fw, fh / 2};
    case 17: return {fw / 2, 0};
    case 24: return {fw, 0};
    case 33: return {fw / 2, fh};
    case 36: return {0, fh};
    case 40: return {fw, fh};
    default: return {0, 0};  // 20, 0 and values that are no anchor
    }
}

// The canvas and map sizes the game would report; no canvas and no map
// until a test says otherwise.
mGraphics::Size canvasSize;
mGraphics::Size mapSize;

class GraphicsTest : public DrawingTest {
protected:
    GraphicsTest() {
        // These variables outlive a test, so they are cleared before each one.
        canvasSize = {};
        mapSize = {};
        // The function reads the variable when it is called, so a test can change the size after
        // the fixture is built.
        mGraphics::canvasSize.set([] { return canvasSize; });
        mGraphics::mapSize.set([] { return mapSize; });
    }

    // Every pixel of the canvas: the sprite where expected, background
    // elsewhere (or inside `clip` only, when given).
    void expectSpriteAt(int transform, int left, int top, const gfx::IRect* clip = nullptr) {
        // Transforms 4 to 7 include a quarter turn, which exchanges width and height.
        const bool swapped = transform >= 4 && transform <= 7;
        const int fw = swapped ? kSpriteH : kSpriteW;
        const int fh = swapped ? kSpriteW : kSpriteH;
        for (int y = 0; y < pixels().height(); ++y) {
            for (int x = 0; x < pixels().width(); ++x) {
                uint32_t expected = kBackground;
                const bool inFootprint = x >= left && x < left + fw && y >= top && y < top + fh;
                const bool inClip = !clip || (x >= clip->x && x < clip->x + clip->width && y >= clip->y &&
                                              y < clip->y + clip->height);
                if (inFootprint && inClip) {
                    const auto [sx, sy] = sourceOf(transform, x - left, y - top);
                    // The sprite is opaque, so its colour is expected as it is, without blending
                    // over the background.
                    expected = kSprite[sy * kSpriteW + sx];
                }
                // A failed ASSERT leaves only this function, so one wrong pixel ends the scan but
                // not the calling test.
                ASSERT_EQ(at(x, y), expected) << "pixel (" << x << ", " << y << ")";
            }
        }
    }

    mGraphics g;
    std::shared_ptr<mImage> sprite = picture(kSpriteW, kSpriteH, kSprite);
};
}  // namespace

TEST_F(GraphicsTest, EveryTransformAtEveryAnchorLandsWhereItShould) {
    // The last value, 5, is no known anchor and must act like the top left.
    const int anchors[] = {0, 3, 6, 10, 17, 20, 24, 33, 36, 40, 5};
    for (int transform = 0; transform < 8; ++transform) {
        for (int anchor : anchors) {
            SCOPED_TRACE("transform " + std::to_string(transform) + " anchor " + std::to_string(anchor));
            reset();
            g.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, transform, 30, 30, anchor);
            const bool swapped = transform >= 4;
            const auto [ox, oy] = anchorOffset(anchor, swapped ? kSpriteH : kSpriteW, swapped ? kSpriteW : kSpriteH);
            // The anchor offset is subtracted from the drawing position. With transform 5 and
            // anchor 40 the 2 × 3 footprint starts at (28, 27), so its far corner meets (30, 30).
            expectSpriteAt(transform, 30 - ox, 30 - oy);
        }
    }
}

TEST_F(GraphicsTest, UnknownTransformDrawsUntransformed) {
    // Transform 9 lies outside 0..7 and must be treated as 0, not skipped.
    g.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, 9, 10, 10, 20);
    expectSpriteAt(0, 10, 10);
}

TEST_F(GraphicsTest, RegionOfALargerPictureUnderATurn) {
    // A 20 × 10 region turned a quarter covers 10 × 20 pixels.
    std::vector<uint32_t> big(40 * 30, 0xFF808080u);
    auto image = picture(40, 30, big);
    // Anchored at the top left, the turned region covers columns 20..29 and rows 10..29. The
    // checks sit on its corners and just past them.
    g.drawRegion(image, 5, 5, 20, 10, 5, 20, 10, 20);
    EXPECT_EQ(at(20, 10), 0xFF808080u);
    EXPECT_EQ(at(29, 29), 0xFF808080u);
    EXPECT_EQ(at(30, 10), kBackground);
    EXPECT_EQ(at(20, 30), kBackground);
    reset();
    // Centred on (20, 30), the 10 × 20 footprint starts at (15, 20) and ends at (24, 39).
    g.drawRegion(image, 5, 5, 20, 10, 5, 20, 30, 3);
    EXPECT_EQ(at(15, 20), 0xFF808080u);
    EXPECT_EQ(at(24, 39), 0xFF808080u);
    EXPECT_EQ(at(14, 20), kBackground);
    EXPECT_EQ(at(25, 39), kBackground);
    EXPECT_EQ(at(24, 40), kBackground);
}

TEST_F(GraphicsTest, TranslationMovesEverything) {
    g.translate(5, 7);
    g.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, 3, 10, 10, 20);
    expectSpriteAt(3, 15, 17);
    EXPECT_EQ(g.getTranslateY(), 7);
    // Translations add up, so the opposite move brings the sum to zero, and that must also switch
    // the flag off.
    g.translate(-5, -7);
    EXPECT_FALSE(g.isTranslate);
}

TEST_F(GraphicsTest, ClipShowsOnlyTheInsideForEveryTransform) {
    // The clip cuts through the middle of the sprite on both axes.
    const gfx::IRect clip{31, 31, 20, 20};
    for (int transform = 0; transform < 8; ++transform) {
        SCOPED_TRACE("transform " + std::to_string(transform));
        reset();
        // A new object for each transform, so no clip or translation carries over from the round
        // before.
        mGraphics clipped;
        clipped.setClip(clip.x, clip.y, clip.width, clip.height);
        clipped.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, transform, 30, 30, 20);
        // The sprite starts at 30 and the clip at 31, so the first row and column are cut. The
        // pixels that remain must be the ones the full drawing would show there, not the sprite
        // shifted into the clip.
        expectSpriteAt(transform, 30, 30, &clip);
    }
}

TEST_F(GraphicsTest, ClipEntirelyElsewhereDrawsNothing) {
    g.setClip(0, 0, 10, 10);
    for (int transform = 0; transform < 8; ++transform) g.drawRegion(sprite, 0, 0, 3, 2, transform, 30, 30, 20);
    g.fillRect(40, 40, 5, 5);
    // A footprint at (-100, -100) never meets the canvas, so this checks that the whole canvas is
    // still background.
    expectSpriteAt(0, -100, -100);
}

TEST_F(GraphicsTest, ClipTakesTheTranslationOfItsTimeOnlyWhileTranslated) {
    g.translate(5, 5);
    g.setClip(0, 0, 10, 10);  // at 5..14 while translated
    g.setColor(0xFFFFFF);
    g.fillRect(-5, -5, 40, 40);  // covers 0..34
    EXPECT_EQ(at(4, 4), kBackground);
    EXPECT_NE(at(5, 5), kBackground);
    EXPECT_NE(at(14, 14), kBackground);
    EXPECT_EQ(at(15, 15), kBackground);
    reset();
    g.translate(-5, -5);  // translation off: the clip is (0, 0, 10, 10) again
    g.fillRect(0, 0, 40, 40);
    EXPECT_NE(at(0, 0), kBackground);
    EXPECT_NE(at(9, 9), kBackground);
    EXPECT_EQ(at(10, 10), kBackground);
}

TEST_F(GraphicsTest, ClipInsideShowsOnlyWhatTheClipAndTheBoxBothCover) {
    g.translate(5, 5);
    g.setClip(0, 0, 20, 20);  // 5..24 both ways
    g.translate(10, 0);       // the origin at (15, 5)
    g.clipInside(-5, 5, 30, 5);  // the box 10..39 by 10..14
    g.setColor(0xFFFFFF);
    g.fillRect(-15, -5, 40, 40);  // covers 0..39
    // Both clips together leave columns 10..24 and rows 10..14. The left, top and bottom limits
    // come from the new box and the right one from the older clip. The points test both sides of
    // each limit.
    const struct {
        int x, y;
        bool shown;
    } cases[] = {{9, 12, false}, {10, 12, true}, {24, 12, true}, {25, 12, false},
                 {12, 9, false}, {12, 10, true}, {12, 14, true}, {12, 15, false}};
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y) != kBackground, c.shown) << c.x << ", " << c.y;
    reset();
    // Uses a separate object because g already has a clip and a translation.
    mGraphics plain;
    plain.clipInside(2, 2, 3, 3);  // no clip yet: the box itself
    plain.setColor(0xFFFFFF);
    plain.fillRect(0, 0, 10, 10);
    EXPECT_EQ(at(1, 1), kBackground);
    EXPECT_NE(at(2, 2), kBackground);
    EXPECT_EQ(at(5, 5), kBackground);
}

TEST_F(GraphicsTest, ColoursUseStepsOf256) {
    g.setColor(0xFFFFFF);
    EXPECT_FLOAT_EQ(g.r, 0.99609375f);
    EXPECT_FLOAT_EQ(g.a, 1.0f);
    g.fillRect(0, 0, 1, 1);
    // 0.99609375 × 255 truncates to 254.
    EXPECT_EQ(at(0, 0), 0xFFFEFEFEu);
    // Every channel shows as floor(c × 255 / 256).
    g.setColor(0x123456);
    g.fillRect(1, 0, 1, 1);
    // For instance 0x12 is 18, and 18 * 255 / 256 = 17.9 is cut to 17, or 0x11. In the same way
    // 0x34 becomes 0x33 and 0x56 becomes 0x55.
    EXPECT_EQ(at(1, 0), 0xFF113355u);
}

TEST_F(GraphicsTest, AlphaFillBlendsOverWhatIsThere) {
    g.setColor(0xFF0000, 0.5f);
    g.fillRect(0, 0, 4, 4);
    const uint32_t pixel = at(1, 1);
    EXPECT_EQ(gfx::alphaOf(pixel), 255u);
    // Red at half strength over black comes to about 127. The tolerance of 1 allows for rounding
    // in the blend.
    EXPECT_NEAR(static_cast<int>(gfx::redOf(pixel)), 127, 1);
    EXPECT_EQ(gfx::greenOf(pixel), 0u);
}

TEST_F(GraphicsTest, NegativeOrEmptyFillsDrawNothing) {
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, -1, 10);
    g.fillRect(0, 0, 10, 0);
    EXPECT_EQ(at(0, 0), kBackground);
}

TEST_F(GraphicsTest, OutlineCoversOneMorePixelEachWay) {
    g.setColor(0xFFFFFF);
    // The right side lies on column 2 + 10 = 12 and the bottom on row 3 + 5 = 8, so the outline
    // spans 11 × 6 pixels, unlike a fill of the same size.
    g.drawRect(2, 3, 10, 5);
    EXPECT_NE(at(2, 3), kBackground);
    EXPECT_NE(at(12, 3), kBackground);
    EXPECT_NE(at(12, 8), kBackground);
    EXPECT_NE(at(2, 8), kBackground);
    EXPECT_EQ(at(13, 8), kBackground);
    EXPECT_EQ(at(12, 9), kBackground);
    EXPECT_EQ(at(7, 5), kBackground);  // hollow
}

TEST_F(GraphicsTest, StraightLinesLeaveOutTheEndAndKeepAlpha) {
    g.setColor(0xFFFFFF);
    // The start and the end are the same point, and the end is left out, so nothing is drawn.
    g.drawLine(3, 7, 3, 7);
    EXPECT_EQ(at(3, 7), kBackground);
    // Drawn from right to left, yet the pixel left out is still the one at 10: the larger
    // coordinate is excluded, not the second point given. The upward line below follows the same
    // rule.
    g.drawLine(10, 0, 0, 0);
    EXPECT_NE(at(0, 0), kBackground);
    EXPECT_NE(at(9, 0), kBackground);
    EXPECT_EQ(at(10, 0), kBackground);
    g.drawLine(20, 5, 20, 1);
    EXPECT_NE(at(20, 1), kBackground);
    EXPECT_NE(at(20, 4), kBackground);
    EXPECT_EQ(at(20, 5), kBackground);

    g.setColor(0xFFFFFF, 0.3f);
    g.drawLine(0, 20, 10, 20);
    // White is stored as 254, and 254 * 0.3 gives about 76.
    EXPECT_NEAR(static_cast<int>(gfx::redOf(at(5, 20))), 76, 1);
}

TEST_F(GraphicsTest, DiagonalLinesAreOpaqueAndFollowTheLine) {
    // Pixels drawn for a line from (x1, y1): within a pixel of the line, in
    // the opaque colour, and every column between the ends has one.
    auto check = [&](int x1, int y1, int x2, int y2) {
        SCOPED_TRACE("line to " + std::to_string(x2) + "," + std::to_string(y2));
        for (int x = 0; x < pixels().width(); ++x) {
            bool columnDrawn = false;
            for (int y = 0; y < pixels().height(); ++y) {
                if (at(x, y) == kBackground) continue;
                EXPECT_EQ(at(x, y), 0xFFFEFEFEu) << x << "," << y;
                // The line is a strip one pixel wide beside the segment: a
                // drawn pixel's centre lies within a pixel of the segment.
                const double dx = x2 - x1, dy = y2 - y1;
                // The cross product of the segment with the vector to the pixel's centre, divided
                // by the segment's length, is the distance to the line. For the line from (10, 10)
                // to (30, 30), pixel (10, 11) lies 0.71 away. The ends must differ, or the length
                // would be zero.
                const double distance = std::abs((x + 0.5 - x1) * dy - (y + 0.5 - y1) * dx) / std::hypot(dx, dy);
                EXPECT_LE(distance, 1.0) << x << "," << y;
                columnDrawn = true;
            }
            // The end columns are exempt, because a slanted strip may miss their pixel centres.
            if (x > std::min(x1, x2) && x < std::max(x1, x2) - 1) {
                EXPECT_TRUE(columnDrawn) << "column " << x;
            }
        }
    };
    // The alpha of 0.3 is there to be ignored: check() expects the full colour, unlike the
    // straight lines, which blend.
    g.setColor(0xFFFFFF, 0.3f);
    g.drawLine(10, 10, 30, 30);
    check(10, 10, 30, 30);
    reset();
    g.drawLine(30, 10, 10, 40);  // leftward: turned past 90 degrees
    check(30, 10, 10, 40);
}

TEST_F(GraphicsTest, MissingPicturesDrawNothingAndRaiseNothing) {
    auto empty = std::make_shared<mImage>();
    auto noPixels = std::make_shared<mImage>();
    noPixels->image = std::make_shared<Image>();
    // Covers the deepest kind of absence: handle, image and texture exist, but the texture has no
    // bitmap. The calls below also try a null handle and a handle without an image.
    noPixels->image->texture->bitmap.reset();
    g.drawImage(nullptr, 0, 0, 20);
    g.drawImage(empty, 0, 0, 20);
    g.drawRegion(empty, 0, 0, 3, 2, 5, 10, 10, 3);
    g.drawImage(noPixels, 0, 0, 20);
    g.drawRegion(noPixels, 0, 0, 3, 2, 5, 10, 10, 3);
    expectSpriteAt(0, -100, -100);
}

TEST_F(GraphicsTest, NothingIsDrawnOutsideAPaint) {
    // Drawing calls find their target through this pointer, so null must make them do nothing.
    UnityEngine::GUI::canvas = nullptr;
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, 10, 10);
    g.drawLine(0, 0, 10, 10);
    g.drawImage(sprite, 0, 0, 20);
    // Put back for later drawing. The check itself reads through the fixture's own canvas and does
    // not need it.
    UnityEngine::GUI::canvas = &canvas();
    expectSpriteAt(0, -100, -100);
}

TEST_F(GraphicsTest, WholeImageIsAnUntransformedRegion) {
    // Anchor 40 puts the bottom right corner at (10, 10), so the 3 × 2 picture starts at (7, 8).
    g.drawImage(sprite, 10, 10, 40);
    expectSpriteAt(0, 7, 8);
}

TEST_F(GraphicsTest, ColourCacheIsEmptiedPastItsBound) {
    canvasSize = {100, 100};
    for (int colour = 0; colour < 401; ++colour) {
        g.setColor(colour);
        g.fillRect(0, 0, 1, 1);
    }
    EXPECT_EQ(mGraphics::colorTextures.size(), 401u);
    // The bound is tested when a new colour arrives: the 402nd finds the cache too full, empties
    // it and is then stored alone. Nothing older is kept.
    g.setColor(401);
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(mGraphics::colorTextures.size(), 1u);
}

TEST_F(GraphicsTest, ShadingLeavesTheHoleClear) {
    mapSize = {48, 48};  // two tiles each way
    // The hole covers 10..29 both ways. Shading fills the rest of the map, up to 47, and leaves
    // the canvas beyond it untouched.
    g.fillRecAlpla(10, 10, 20, 20, 0xFFFFFF);
    EXPECT_EQ(at(10, 10), kBackground);
    EXPECT_EQ(at(29, 29), kBackground);
    for (auto [x, y] : {std::pair{5, 5}, {9, 15}, {15, 30}, {30, 15}, {47, 47}}) {
        // The sample points lie on every side of the hole. Half-transparent white over black gives
        // 127; a spot shaded twice would come out brighter, so this also shows that the strips do
        // not overlap there.
        EXPECT_NEAR(static_cast<int>(gfx::redOf(at(x, y))), 127, 1) << x << "," << y;
    }
    EXPECT_EQ(at(48, 48), kBackground);
    // The call leaves its half alpha behind in g, so a fill that follows without a new setColor()
    // is translucent too.
    EXPECT_FLOAT_EQ(g.a, 0.5f);
}

TEST_F(GraphicsTest, LineMaterialIsMadeOnce) {
    g.CreateLineMaterial();
    auto first = g.lineMaterial;
    g.CreateLineMaterial();
    // The pointers are compared: a second call must keep the existing material, not build an equal
    // one.
    EXPECT_EQ(g.lineMaterial, first);
    EXPECT_EQ(first->hideFlags, 61);
}

TEST_F(GraphicsTest, FarAwayPositionsDrawNothingAndRaiseNothing) {
    for (int transform = 0; transform < 8; ++transform) {
        // 3e9 does not fit a 32-bit integer, and converting such a float to int is undefined in
        // C++. These positions have to be handled without relying on that conversion.
        g.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, transform, 3e9f, -3e9f, 3);
        g.drawRegion(sprite, 0, 0, kSpriteW, kSpriteH, transform, 1e30f, 5, 20);
    }
    g.setColor(0xFFFFFF);
    g.fillRect(2000000000, 0, 5, 5);
    // Both ends lie far outside, but the line passes through the canvas, so some pixels may be
    // drawn. That is why the scan accepts the line's opaque colour as well as the background, and
    // nothing else.
    g.drawLine(-1000000, -1000000, 1000000, 999999);  // crosses the canvas
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t pixel = at(x, y);
            ASSERT_TRUE(pixel == kBackground || pixel == 0xFFFEFEFEu) << x << "," << y;
        }
    }
}
