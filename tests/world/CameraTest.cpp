// The world camera's easing and limits, and the steering point.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>
#include <vector>

#include "world/Camera.h"
#include "world/Point_Focus.h"

namespace {

// Each step covers an eighth of the distance left; the sixteenths carried
// over make the second step of a 100-pixel approach one pixel shorter.
TEST(Camera, EasesAnEighthOfTheWayAndCarriesTheSixteenths) {
    struct Case {
        int start;
        int target;
        std::vector<int> positions;
    } cases[] = {
        {0, 100, {12, 23, 33}},
        {100, 0, {87, 76, 67}},
        {0, 1, {0, 0, 0, 0, 0, 0, 0, 1}},
        {5, 5, {5, 5}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.setAll(1000, 1000, c.start, 0);
        camera.targetX = c.target;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            camera.UpdateCameraGameScreen();
            EXPECT_EQ(camera.x, c.positions[i]) << c.start << " -> " << c.target << " step " << i;
        }
        EXPECT_GE(camera.fracX, 0);
        EXPECT_LE(camera.fracX, 15);
    }
}

TEST(Camera, ReachesEveryTargetWithinTheLimits) {
    Camera camera;
    camera.setAll(300, 200, 0, 0);
    for (int target : {-40, 0, 7, 150, 299, 300, 500}) {
        camera.targetX = target;
        camera.targetY = target;
        for (int i = 0; i < 200; ++i) camera.UpdateCameraGameScreen();
        EXPECT_EQ(camera.x, std::clamp(target, 0, 300)) << target;
        EXPECT_LE(camera.y, 200) << target;
    }
}

TEST(Camera, PlacedViewsStayInsideTheirLimits) {
    struct Case {
        int x, y;
        bool room;
        int wantX, wantY;
    } cases[] = {
        {-10, -80, false, 0, -50}, {-10, -80, true, 0, 0}, {-10, -30, false, 0, -30},
        {900, 900, false, 400, 300}, {120, 40, true, 120, 40},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.setAll(400, 300, 0, 0);
        camera.setCameraWithLim(c.x, c.y, c.room);
        EXPECT_EQ(camera.x, c.wantX);
        EXPECT_EQ(camera.y, c.wantY);
        EXPECT_EQ(camera.targetX, c.wantX);
        EXPECT_EQ(camera.targetY, c.wantY);
    }
    // A map smaller than the screen: the limits never fall below 0.
    Camera small;
    small.setAll(-100, -5, 50, 50);
    EXPECT_EQ(small.maxX, 0);
    EXPECT_EQ(small.maxY, 0);
    EXPECT_EQ(small.x, 0);
    EXPECT_EQ(small.y, 0);
}

// A view above the map's top, allowed for a room, is kept by the easing.
TEST(Camera, EasingKeepsAViewAboveTheMapTop) {
    Camera camera;
    camera.setAll(400, 300, 0, 0);
    camera.setCameraWithLim(100, -60, false);
    camera.UpdateCameraGameScreen();
    EXPECT_EQ(camera.y, -50);
}

class PointFocus : public GameTest {};

TEST_F(PointFocus, SteersWithAtMostFourAPixelsAFrame) {
    Point_Focus point(0, 0);
    point.targetX = 1000;
    point.targetY = -1000;
    point.radius = 5;
    std::vector<int> speeds;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(point.update());
        speeds.push_back(point.vx);
        EXPECT_EQ(point.vy, -point.vx);
    }
    EXPECT_EQ(speeds, (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(point.x, 34);
}

TEST_F(PointFocus, InsideTheRadiusItStopsWithoutMoving) {
    Point_Focus point(10, 10);
    point.vx = 3;
    point.targetX = 12;
    point.targetY = 11;
    point.radius = 4;
    EXPECT_TRUE(point.update());
    EXPECT_EQ(point.vx, 0);
    EXPECT_EQ(point.vy, 0);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, 10);
}

// Steering past the target turns back: it never settles outside the radius.
TEST_F(PointFocus, ArrivesAtATargetItOvershoots) {
    Point_Focus point(0, 0);
    point.targetX = 40;
    point.targetY = 0;
    point.radius = 3;
    int calls = 0;
    while (!point.update() && calls < 200) ++calls;
    EXPECT_LT(calls, 200);
    EXPECT_LT(std::abs(point.x - 40), 3);
}

}  // namespace
