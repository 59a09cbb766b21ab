// The login screen's open server list: the animated marker beside the name
// of its last row.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "messages/FrameImage.h"
#include "platform/DrawingFixture.h"
#include "platform/MainThread.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"

namespace {
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
// Both sizes are odd, so the marker has a true centre pixel with 13 px on either side and 10 px
// above and below. The corner checks rely on this.
constexpr int kMarkerW = 27, kMarkerH = 21;

struct MarkerCase {
    std::string name;
    int world;
    int frameCounter;
    uint32_t colour;  // 0: no marker
};
// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class ServerListMarker : public DrawingTest, public ::testing::WithParamInterface<MarkerCase> {
protected:
    ServerListMarker() : DrawingTest(300, 250) {
        MainThread::name();
        T::loadT();
        mFont::loadmFont();
        GameCanvas::canvasWidth = 300;
        GameCanvas::canvasHeight = 250;
        GameCanvas::canvasHalfWidth = 150;
        GameCanvas::canvasHalfHeight = 125;
        // Two frames: red, then green.
        std::vector<uint32_t> pixels(size_t(kMarkerW * kMarkerH), kRed);
        // resize fills just the added elements, so the first 567 pixels (27 x 21) stay red and the
        // next 567 become green: one frame stacked above the other.
        pixels.resize(size_t(2 * kMarkerW * kMarkerH), kGreen);
        AvMainImages::franew =
            std::make_shared<FrameImage>(picture(kMarkerW, 2 * kMarkerH, pixels), kMarkerW, kMarkerH);
    }

    // Scans the whole canvas, so a second marker or a clipped one changes the count even when the
    // probed pixels are right.
    int count(uint32_t colour) {
        int n = 0;
        for (int y = 0; y < 250; ++y) {
            for (int x = 0; x < 300; ++x) n += at(x, y) == colour;
        }
        return n;
    }
};

// The marker is centred 20 px right of the last name's end, 12 px above
// its row's text line; its frame changes every fifth frame.
TEST_P(ServerListMarker, SitsBesideTheLastRowsName) {
    const MarkerCase& c = GetParam();
    GameCanvas::worldIndex = c.world;
    GameCanvas::canvasFrameCounter = c.frameCounter;
    GameCanvas::serverIndex = 0;
    LoginScreen screen;
    // The list is opened by setting its state directly, so no touch or key input is needed before
    // painting.
    screen.serverListState = LoginScreen::kListOpen;
    mGraphics g;
    screen.paintListServer(g);
    // Either frame would betray a marker, so both colours must be absent. The position checks
    // below would have nothing to find.
    if (c.colour == 0) {
        EXPECT_EQ(count(kRed) + count(kGreen), 0);
        return;
    }
    const auto& names = GameCanvas::serverNames[0];
    const int servers = int(names.size());
    const TField& box = *screen.tfPass;
    // The width is measured on the text as drawn, "Sv " included, in the same font; measuring the
    // bare name would put the expected centre too far left.
    const int textEnd = box.x + 4 + AvMain::setTextColor(0)->getWidthExactOf("Sv " + names.back());
    const int markerY = box.y + LoginScreen::kRowSpacing + LoginScreen::listScroll + servers * box.height - 4 - 12;
    EXPECT_EQ(at(textEnd + 20, markerY), c.colour);
    EXPECT_EQ(at(textEnd + 20 - kMarkerW / 2, markerY - kMarkerH / 2), c.colour) << "top-left corner";
    EXPECT_EQ(at(textEnd + 20 + kMarkerW / 2, markerY + kMarkerH / 2), c.colour) << "bottom-right corner";
    EXPECT_EQ(count(c.colour), kMarkerW * kMarkerH) << "one marker, whole";
}

// The frame is the counter divided by 5, modulo 2: 4 gives 0 (red), 5 gives 1 (green) and 10 gives
// 2, which wraps to 0 (red).
INSTANTIATE_TEST_SUITE_P(Frames, ServerListMarker,
                         ::testing::Values(MarkerCase{"FirstFrame", 0, 4, kRed},
                                           MarkerCase{"SecondFrame", 0, 5, kGreen},
                                           MarkerCase{"BackToTheFirst", 0, 10, kRed},
                                           MarkerCase{"NoneInAWorldOfOneServer", 1, 5, 0}),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });
}  // namespace
