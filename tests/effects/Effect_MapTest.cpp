// The weather and sea objects of a map: particle counts from the screen
// area and density, the kinds' pictures and start values, and the sea.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"
#include "effects/Effect_Map.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"

using namespace effecttest;

namespace {

class WeatherTest : public EffectHarness {
protected:
    // The camera stands away from the origin so that a start position that left it out would show
    // up. The sky flag is static and the sea test leaves it true, so it is reset for each test.
    WeatherTest() : EffectHarness(800, 480) {
        GameScreen::cameraMain.x = 1000;
        GameScreen::cameraMain.y = 300;
        LoadMap::isMapSky = false;
    }
};

TEST_F(WeatherTest, CountsComeFromTheScreenAreaAndTheDensity) {
    // A 20 x 20 screen and even an empty one still give one particle, and an unknown kind such as
    // -1 gets a count too.
    const struct {
        int32_t kind, density, w, h, count;
    } cases[] = {
        {0, 2, 800, 480, 48},  {0, 0, 800, 480, 12}, {8, 4, 800, 480, 512}, {1, 1, 800, 480, 64},
        {3, 3, 800, 480, 288}, {2, 7, 800, 480, 48}, {6, 2, 800, 480, 128}, {9, 2, 800, 480, 48},
        {0, 0, 20, 20, 1},     {3, 4, 0, 0, 1},      {-1, 1, 800, 480, 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Effect_Map::particleCount(c.kind, c.density, c.w, c.h), c.count)
            << "kind " << c.kind << " density " << c.density << " on " << c.w << " x " << c.h;
    }
    // The constructor takes the screen size from the canvas, which the harness sets to 800 x 480,
    // so these sizes match the table's rows for the same kind and density.
    EXPECT_EQ(Effect_Map(0, 2).vecWeather.size(), 48u);
    EXPECT_EQ(Effect_Map(8, 4).vecWeather.size(), 512u);
}

TEST_F(WeatherTest, TheSeaBuildsTwoLayersAndNoParticles) {
    for (bool sky : {false, true}) {
        LoadMap::isMapSky = sky;
        Effect_Map sea(Effect_Map::kSea, 3);
        EXPECT_TRUE(sea.vecWeather.empty());
        ASSERT_TRUE(sea.fraWeather && sea.fraSea2);
        EXPECT_EQ(sea.fraWeather->frameWidth, 24);
        EXPECT_EQ(sea.fraSea2->frameHeight, 24);
        // For the sea, the second argument is stored as its value instead of acting as a density.
        EXPECT_EQ(sea.seaValue, 3);
        // Code that must tell a sea from weather kind 0 has to read kind, since typeWeather is 0
        // for both.
        EXPECT_EQ(sea.typeWeather, 0) << "a sea object reads as kind 0";
        EXPECT_EQ(sea.kind, Effect_Map::kSea) << "as the server sent it";
    }
}

TEST_F(WeatherTest, EachKindsParticlesStartAsTheKindSays) {
    struct KindCase {
        int32_t kind, density;
        int32_t frameW, margin;
        Span vx, vy, frame;
    };
    const KindCase cases[] = {
        {0, 2, 11, 30, {-4, -2}, {1, 1}, {0, 19}},  {1, 2, 7, 30, {-5, -3}, {0, 1}, {0, 0}},
        {2, 2, 9, 30, {-4, -2}, {1, 1}, {0, 0}},    {3, 2, 12, 10, {-3, -2}, {5, 5}, {0, 0}},
        {8, 3, 12, 10, {-4, -3}, {6, 6}, {0, 0}},   {7, 2, 9, 30, {-4, -2}, {1, 1}, {0, 0}},
    };
    for (const KindCase& c : cases) {
        Seen vx, vy, frame, phase, x, y;
        // All particles of one object share a single x speed, so one build shows only one value of
        // the span. Forty builds give both ends a chance to appear, and the harness's fixed seed
        // makes the outcome repeatable.
        for (int run = 0; run < 40; ++run) {
            Effect_Map w(c.kind, c.density);
            ASSERT_TRUE(w.fraWeather);
            ASSERT_EQ(w.fraWeather->frameWidth, c.frameW) << c.kind;
            ASSERT_EQ(w.marginWeather, c.margin) << c.kind;
            ASSERT_EQ(w.typeWeather, c.kind);
            ASSERT_GE(w.timeWeather, 30);
            ASSERT_LE(w.timeWeather, 99);
            for (const Point& p : w.vecWeather) {
                vx.add(p.vx);
                vy.add(p.vy);
                frame.add(p.frame);
                phase.add(p.stage);
                // Taking off the camera and margin leaves the offset within the screen. With a
                // margin of 30, x starts in 1030 to 1829 and y in 270 to 749: the area is shifted
                // right and up, against the drift to the left and down.
                x.add(p.x - 1000 - w.marginWeather);
                y.add(p.y - 300 + w.marginWeather);
                ASSERT_EQ(p.vx, w.vxWeather);
            }
        }
        const std::string name = "kind " + std::to_string(c.kind);
        expectSpan(vx, c.vx, name + " x speed");
        expectSpan(vy, c.vy, name + " y speed");
        expectSpan(frame, c.frame, name + " frame");
        expectSpan(phase, {0, 9}, name + " phase");
        // Positions are only checked against their limits, as random draws need not hit the first
        // or last pixel.
        EXPECT_GE(x.min, 0);
        EXPECT_LE(x.max, 799);
        EXPECT_GE(y.min, 0);
        EXPECT_LE(y.max, 479);
    }
}

TEST_F(WeatherTest, RainCarriesALengthAndLeavesASequence) {
    Effect_Map rain(3, 4);
    EXPECT_EQ(rain.speedRain, 6);
    Seen length;
    for (const Point& p : rain.vecWeather) length.add(p.value);
    expectSpan(length, {1, 5}, "rain length");
    // Density changes the speed as well as the count: 5 here against 6 at density 4.
    Effect_Map light(3, 2);
    EXPECT_EQ(light.speedRain, 5);
    int rare = 0;
    for (int run = 0; run < 40; ++run) {
        Effect_Map leaves(0, 4);
        for (const Point& p : leaves.vecWeather) {
            // The size is the length of the leaf's sequence, 16 for type 1 and 20 otherwise, and
            // the start frame must lie below it to be a valid index.
            ASSERT_EQ(p.size, p.type == 1 ? 16 : 20);
            ASSERT_LT(p.frame, p.size);
            // Type is 0 or 1, so the sum counts the rare leaves. Of 40 x 96 = 3840 leaves about
            // 256 are expected, and the tolerance of 0.02 accepts 180 to 332.
            rare += p.type;
        }
    }
    // One leaf in fifteen takes the second sequence.
    EXPECT_NEAR(rare / (40.0 * 96), 1.0 / 15, 0.02);
}

}  // namespace
