// The journey board: its stations, their markers and captions, a short or
// long station list, and the world running beneath it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/HanhTrinhScreen.h"
#include "ui/MainScreen.h"

namespace {
// Fills the board with parallel lists of names and items, then asks it for marker frames and
// caption places instead of painting it. The last test shows the board over a counting screen, to
// see that updates pass through and that closing hands the canvas back.
class JourneyBoard : public eventtest::EventDialogTest {};

// A screen that counts its updates.
class CountingScreen : public MainScreen {
public:
    int updates = 0;
    void update() override { ++updates; }
};

TEST_F(JourneyBoard, EmptyStationsShowTheEmptyMarkerAndLowStationsCaptionBelow) {
    HanhTrinhScreen board;
    // Three entries are given, so station 1 is empty by its value and stations 3 and up because
    // the lists end before them. Both kinds use marker frame 1.
    board.setStations({"A", "B", "C"}, {7, HanhTrinhScreen::kEmpty, 9});
    const struct {
        int station;
        int frame;
        int captionDy;
    } cases[] = {{0, 0, -23}, {1, 1, -23}, {2, 0, -23}, {3, 1, 13}, {4, 1, -23}, {11, 1, 13}};
    // The caption offset depends on the station's place, not its marker: empty station 4 still has
    // its caption 23 pixels above, while 3 and 11 have it 13 below.
    for (const auto& c : cases) {
        EXPECT_EQ(board.markerFrame(c.station), c.frame) << c.station;
        const auto& place = HanhTrinhScreen::kStationPlaces[size_t(c.station)];
        EXPECT_EQ(board.captionPlace(c.station)[0], board.x + place[0]) << c.station;
        EXPECT_EQ(board.captionPlace(c.station)[1], board.y + place[1] + c.captionDy) << c.station;
    }
    EXPECT_EQ(board.stationNames[1], "B");
    EXPECT_EQ(board.stationNames[3], "");
}

TEST_F(JourneyBoard, EntriesPastTheTwelfthStationAreIgnored) {
    std::vector<std::string> names;
    std::vector<int16_t> items;
    for (int i = 0; i < 15; ++i) {
        names.push_back("S" + std::to_string(i));
        items.push_back(int16_t(100 + i));
    }
    HanhTrinhScreen board;
    board.setStations(names, items);
    // Index 11 is the twelfth and last station, so its item is 100 + 11 = 111.
    EXPECT_EQ(board.stationNames[11], "S11");
    EXPECT_EQ(board.stationItems[11], 111);
}

TEST_F(JourneyBoard, TheWorldBeneathKeepsRunningAndCloseReturnsToIt) {
    CountingScreen world;
    HanhTrinhScreen board;
    board.Show(&world);
    board.update();
    board.update();
    EXPECT_EQ(world.updates, 2);
    board.commandPointer(HanhTrinhScreen::kClose, -1);
    EXPECT_EQ(GameCanvas::currentScreen, &world);
}
}  // namespace
