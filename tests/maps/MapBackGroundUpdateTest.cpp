// A map background's animation frame by frame: the wave, the type-17 boat,
// the grass, the creatures, the vertical shift and the drifting clouds.
#include <algorithm>
#include <map>

#include "BackGroundFixture.h"
#include "world/GameScreen.h"

namespace {
class UpdateTest : public BackGroundTest {
protected:
    // One frame as the axe voyage runs it.
    static void frame(MapBackGround& bg) {
        // The counter is global, so it advances for all backgrounds at once. Clouds are not moved
        // here; the cloud test calls updateCloud itself.
        GameCanvas::canvasFrameCounter += 1;
        bg.update();
    }
};
}  // namespace

TEST_F(UpdateTest, TheWaveRisesAndFallsBetween0And12) {
    MapBackGround bg;
    bg.setBackGround(8, 0);
    int lowest = 99, highest = -1;
    bool reachedTop = false;
    for (int i = 0; i < 3000; ++i) {
        frame(bg);
        ASSERT_GE(bg.waveOffset, 0);
        ASSERT_LE(bg.waveOffset, MapBackGround::kMaxWave);
        highest = std::max(highest, bg.waveOffset);
        if (bg.waveOffset == MapBackGround::kMaxWave) reachedTop = true;
        // Lows count only once the top was reached, so a start at 0 cannot pass for a fall. If the
        // top is never reached, lowest stays 99 and the check fails.
        if (reachedTop) lowest = std::min(lowest, bg.waveOffset);
    }
    EXPECT_EQ(highest, 12);
    EXPECT_EQ(lowest, 0);
}

TEST_F(UpdateTest, TheBoatSailsInShakesTheScreenOnceRestsAndSailsOff) {
    MapBackGround bg;
    bg.setBackGround(17, 0);
    int shakes = 0;
    for (int f = 1; f <= 160; ++f) {
        // Cleared before each frame, so a value of 8 afterwards was set by that very frame and one
        // shake is not counted twice.
        LoadMap::shakeCountdown = 0;
        frame(bg);
        const auto& boat = *bg.movingBoat;
        if (LoadMap::shakeCountdown == 8) {
            ++shakes;
            EXPECT_EQ(f, 20);
        }
        // Still until frame 10, at its rest point from 20 to 100, stopped
        // again from 116.
        const std::map<int, std::pair<int, int>> places = {
            {10, {140, 0}}, {20, {80, -40}}, {100, {80, -40}}, {116, {160, 8}}, {160, {160, 8}}};
        // Only the listed frames are checked. Between them the boat averages 6 pixels left and 4
        // up per frame on the way in (60 and 40 over 10 frames), then 5 right and 3 down on the
        // way out.
        const auto place = places.find(f);
        if (place != places.end()) {
            EXPECT_EQ(std::pair(boat.x, boat.y), place->second) << f;
        }
        ASSERT_EQ(boat.frame, f);  // no restart before frame 161
    }
    EXPECT_EQ(shakes, 1);
    // From then on it comes again on a 1-in-40 chance per frame.
    for (int f = 161; f < 2000; ++f) {
        frame(bg);
        if (bg.movingBoat->frame < 161) break;
    }
    EXPECT_EQ(bg.movingBoat->frame, 0);
    EXPECT_EQ(bg.movingBoat->x, 140);
    EXPECT_EQ(bg.movingBoat->y, 0);
}

TEST_F(UpdateTest, ATuftSwaysFor16FramesAndRestsAtLeastOne) {
    MapBackGround bg;
    bg.setBackGround(15, 0);
    // Shows map x 900 to 1100; with the margin of 25, tufts strictly between 875 and 1125 count as
    // visible and must sway.
    camera(900, 0);
    std::vector<int> run(bg.tufts.size(), 0);
    std::vector<bool> started(bg.tufts.size(), false);
    int visible = 0, sways = 0;
    for (const auto& tuft : bg.tufts) visible += tuft.x > 900 - 25 && tuft.x < 900 + kW + 25;
    ASSERT_GT(visible, 0);
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> before;
        for (const auto& tuft : bg.tufts) before.push_back(tuft.sway);
        frame(bg);
        for (size_t t = 0; t < bg.tufts.size(); ++t) {
            const auto& tuft = bg.tufts[t];
            const bool shown = tuft.x > 900 - 25 && tuft.x < 900 + kW + 25;
            if (!shown) {
                EXPECT_EQ(tuft.sway, 0);
                continue;
            }
            if (before[t] == 0 && tuft.sway == 1) {
                EXPECT_TRUE(!started[t] || run[t] == 16) << "a sway ended after " << run[t];
                started[t] = true;
                // Reset before the count below, so the starting frame is the first of the 16. A
                // tuft going from one sway straight into the next would skip the 0 and run past
                // 16, which the check at its end catches.
                run[t] = 0;
                ++sways;
            }
            if (tuft.sway == 1) ++run[t];
            if (before[t] == 1 && tuft.sway == 0) {
                EXPECT_EQ(run[t], 16);
            }
        }
    }
    // More sways than visible tufts means that at least one tuft swayed again after resting.
    EXPECT_GT(sways, visible);
}

TEST_F(UpdateTest, CreaturesTurnToThePlayerWhenTheyStop) {
    MapBackGround bg;
    bg.setBackGround(40, 0);  // at set-up they face the map's middle (600)
    // Created after the set-up, so a creature between x 300 and 600 begins with transform 2 and
    // must change to 0 when it stops.
    GameScreen::player = std::make_shared<Player>();
    GameScreen::player->x = 300;
    for (int i = 0; i < 2000; ++i) {
        frame(bg);
        for (const auto& c : bg.creatures) ASSERT_LE(c.state, 2);
    }
    for (const auto& c : bg.creatures) EXPECT_EQ(c.transform, c.x < 300 ? 2 : 0) << c.x;
    GameScreen::player.reset();
}

TEST_F(UpdateTest, LowGraphicsStopsTheCreaturesButNotTheWave) {
    MapBackGround creatures;
    creatures.setBackGround(42, 0);
    MapBackGround waves;
    waves.setBackGround(8, 0);
    GameCanvas::lowGraphics = true;
    int highest = 0;
    for (int i = 0; i < 300; ++i) {
        frame(creatures);
        // Calls update() directly, because frame() has already advanced the shared counter for
        // this round.
        waves.update();
        highest = std::max(highest, waves.waveOffset);
    }
    for (const auto& c : creatures.creatures) EXPECT_EQ(c.state, 0);
    EXPECT_GT(highest, 0);
}

TEST_F(UpdateTest, TheVerticalShiftFollowsTheCameraByType) {
    struct Case {
        int8_t type;
        int cameraY;
        bool lowGraphics;
        int shift;
    } cases[] = {
        {0, 120, false, 20}, {6, 120, false, 10}, {0, -60, false, 0}, {15, 120, false, 0},
        {63, 120, false, 0}, {20, 120, false, 20}, {20, 120, true, 0}, {21, 120, true, 0}, {12, 120, true, 20},
    };
    for (const Case& c : cases) {
        MapBackGround bg;
        bg.setBackGround(c.type, 0);
        // Switched after the set-up, so each background has its full layout and the flag affects
        // only update(). Types 20 and 21 then lose their shift, while type 12 keeps it.
        GameCanvas::lowGraphics = c.lowGraphics;
        camera(0, c.cameraY);
        bg.update();
        EXPECT_EQ(bg.verticalShift, c.shift) << int(c.type) << " at " << c.cameraY;
        GameCanvas::lowGraphics = false;
    }
}

TEST_F(UpdateTest, CloudsLeavingOnTheLeftComeBackAtTheMapsRightSide) {
    MapBackGround bg;
    bg.setBackGround(1, 0);
    MapBackGround::BgPoint cloud;
    cloud.x = -7990;
    cloud.vx = -12;
    cloud.type = 1;
    bg.cloudRows[1] = {cloud};
    bg.updateCloud();  // -8002: its x / 100 is -80, still there
    EXPECT_EQ(bg.cloudRows[1][0].x, -8002);
    // One step gives -8102, and -8102 / 100 is -81, past the limit of -80, so the cloud is placed
    // anew. The division drops the fraction, which is why -8002 still counted as -80.
    bg.cloudRows[1][0].x = -8090;
    bg.updateCloud();
    const auto& back = bg.cloudRows[1][0];
    EXPECT_GE(back.x, (1200 - 124) * 100);
    EXPECT_LE(back.x, (1200 + 124) * 100);
    EXPECT_EQ(back.vx, -12);
    const int rowY = bg.cloudBandY + 30 + 5 - 60;
    EXPECT_LE(std::abs(back.y - rowY), 9);

    // Clouds stand still while drawing is reduced.
    GameCanvas::backgroundOff = true;
    const int before = bg.cloudRows[0][0].x;
    bg.updateCloud();
    EXPECT_EQ(bg.cloudRows[0][0].x, before);
}
