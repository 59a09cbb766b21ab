// The shared painting routines: number and money texts, the font choice by
// colour code, the rainbow text cycle, and the flat boxes at chosen pixels.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/DrawingFixture.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"

namespace {

struct FormatCase {
    int64_t n;
    const char* dotted;
    const char* money;
};

// "." between thousands; one truncated decimal after "," for M and B, and
// up to exactly one million the dotted form.
const FormatCase kFormats[] = {
    {0, "0", "0"},
    {999, "999", "999"},
    {1000, "1.000", "1.000"},
    {1001, "1.001", "1.001"},
    {1005, "1.005", "1.005"},
    {1010, "1.010", "1.010"},
    {1100, "1.100", "1.100"},
    {45000, "45.000", "45.000"},
    {1234567, "1.234.567", "1,2M"},
    {1000000, "1.000.000", "1.000.000"},
    {1000001, "1.000.001", "1,0M"},
    {1099999, "1.099.999", "1,0M"},
    {1560000, "1.560.000", "1,5M"},
    {2000000, "2.000.000", "2,0M"},
    {999999999, "999.999.999", "999,9M"},
    {1000000000, "1.000.000.000", "1,0B"},
    {2345000000, "2.345.000.000", "2,3B"},
    {12999999999, "12.999.999.999", "12,9B"},
    {-1, "-1", "-1"},
    {-45000, "-45.000", "-45.000"},
    {-1000000, "-1.000.000", "-1.000.000"},
    {-5000000, "-5.000.000", "-5.000.000"},
    {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808", "-9.223.372.036.854.775.808"},
};

class NumberFormats : public GameTest {};

TEST_F(NumberFormats, DottedAndShortMoneyTexts) {
    for (const FormatCase& c : kFormats) {
        EXPECT_EQ(AvMain::getDotNumber(c.n), c.dotted) << c.n;
        EXPECT_EQ(AvMain::getMoneyShortText(c.n), c.money) << c.n;
    }
}

class TextColours : public GameTest {};

TEST_F(TextColours, CodesOutsideTheirRangeFallBackToCodeZero) {
    mFont::loadmFont();
    EXPECT_EQ(AvMain::setTextColor(7), mFont::smallBlack.get());
    EXPECT_EQ(AvMain::setTextColor(6), mFont::smallRed.get());
    // The small set stops at 7; the normal set goes to 8.
    EXPECT_EQ(AvMain::setTextColor(8), mFont::smallWhite.get());
    EXPECT_EQ(AvMain::setTextColor(-1), mFont::smallWhite.get());
    EXPECT_EQ(AvMain::setTextColorName(8), mFont::fontBrown.get());
    EXPECT_EQ(AvMain::setTextColorName(9), mFont::fontWhite.get());
    EXPECT_EQ(AvMain::setTextColorName(5), mFont::fontYellow.get());
}

TEST_F(TextColours, RainbowTextChangesEverySevenFrames) {
    const int32_t expected[] = {6, 3, 5, 1, 4, 0, 2, 6};
    for (int32_t step = 0; step < 8; ++step) {
        EXPECT_EQ(AvMain::sevenColorAt(step * 7), expected[step]) << step;
        EXPECT_EQ(AvMain::sevenColorAt(step * 7 + 6), expected[step]) << step;
    }
}

// Fills as drawn: every channel becomes floor(c * 255 / 256).
uint32_t shade(uint32_t rgb) {
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) out |= (((rgb >> shift) & 0xFF) * 255 / 256) << shift;
    return out;
}

class FlatBoxes : public DrawingTest {
protected:
    FlatBoxes() : DrawingTest(128, 64) {
        GameCanvas::canvasWidth = 128;
        GameCanvas::canvasHeight = 64;
        g.setClip(0, 0, 128, 64);
    }
    mGraphics g;
};

TEST_F(FlatBoxes, LowGraphicBoxHasARimAndAnInnerColour) {
    AvMain::paintRectLowGraphic(g, 10, 10, 20, 10, 2);
    EXPECT_EQ(at(10, 10), shade(0xFAF3D4));
    EXPECT_EQ(at(15, 15), shade(0x706354));
    EXPECT_EQ(at(30, 15), kBackground);
}

TEST_F(FlatBoxes, PanelColourSetAboveSixIsTheLastPair) {
    AvMain::paintRect(g, 10, 10, 30, 20, 0, 9);
    EXPECT_EQ(at(20, 20), shade(0x5B4A35));
    EXPECT_EQ(at(20, 10), shade(0x48331D));  // top edge
    EXPECT_EQ(at(10, 20), shade(0x48331D));  // left edge
}

TEST_F(FlatBoxes, OnlyTypeTwoDrawsTheBottomAndRightEdges) {
    AvMain::paintRect(g, 10, 10, 30, 20, 0, 3);
    EXPECT_EQ(at(20, 30), shade(0xAF9169));  // the body reaches y + h
    EXPECT_EQ(at(41, 20), kBackground);
    reset();
    AvMain::paintRect(g, 10, 10, 30, 20, 2, 3);
    EXPECT_EQ(at(20, 30), shade(0x6A4B2A));
    EXPECT_EQ(at(40, 20), shade(0x6A4B2A));
}

TEST_F(FlatBoxes, RimOfTypeOneAndTypeThree) {
    AvMain::paintRect(g, 10, 10, 30, 20, 1, 0);
    EXPECT_EQ(at(9, 20), shade(0xFAF3D4));
    reset();
    AvMain::paintRect(g, 10, 10, 30, 20, 3, 0);
    EXPECT_EQ(at(9, 20), shade(0xF4E71B));
    reset();
    AvMain::paintRect(g, 10, 10, 30, 20, 0, 0);
    EXPECT_EQ(at(9, 20), kBackground);
}

TEST_F(FlatBoxes, FlatButtonHalvesAndLinesByState) {
    const int8_t deviceType = GameMidlet::deviceType;
    GameMidlet::deviceType = 0;
    AvMain::paintRectButton(g, 10, 10, 40, 20, 1);
    EXPECT_EQ(at(30, 14), shade(0xC4AC8B));  // upper half
    EXPECT_EQ(at(30, 25), shade(0xAC9679));  // lower half
    EXPECT_EQ(at(10, 20), shade(0x906B49));  // left inner line
    EXPECT_EQ(at(49, 20), shade(0x644D37));  // right inner line
    EXPECT_EQ(at(9, 20), shade(0xFAF3D4));   // rim
    // A state outside 0-2 is drawn as the nearest state, never read past the table.
    reset();
    AvMain::paintRectButton(g, 10, 10, 40, 20, 7);
    EXPECT_EQ(at(30, 14), shade(0xD1BA99));
    GameMidlet::deviceType = deviceType;
}

TEST_F(FlatBoxes, ImageButtonWithoutItsPicturesStillFillsItsBody) {
    AvMain::paintImgButton(g, 10, 10, 39, 19, 0);  // odd sizes grow by one
    EXPECT_EQ(at(30, 14), shade(0x87715B));
    EXPECT_EQ(at(30, 26), shade(0x716250));
    EXPECT_EQ(at(30, 10), shade(0xFAF3D4));
    EXPECT_EQ(at(49, 20), shade(0xFAF3D4));
}

TEST_F(FlatBoxes, PaperInLowGraphicsModeIsTheInsetTypeOnePanel) {
    GameCanvas::lowGraphics = true;
    AvMain::paintPaper(g, 10, 10, 40, 30, 40, AvMain::paperStyleNormal);
    EXPECT_EQ(at(25, 25), shade(0xAF9169));  // body of colour set 3
    EXPECT_EQ(at(13, 25), shade(0xFAF3D4));  // rim just outside x + 4
    EXPECT_EQ(at(11, 25), kBackground);
}

// A picture of one colour.
std::shared_ptr<mImage> solid(int w, int h, uint32_t argb) {
    return DrawingTest::picture(w, h, std::vector<uint32_t>(size_t(w * h), argb));
}

TEST_F(FlatBoxes, FocusBarIsAtLeastSeventySixWideAndTallRowsUseTheLargeBar) {
    AvMainImages::nenfocus = solid(76, 36, 0xFF00FF00u);
    AvMain::largeFocusBar = solid(92, 45, 0xFF0000FFu);
    AvMain::paintnenFocus(g, 0, 0, 20, 20);  // narrow: the whole 76-px bar
    EXPECT_EQ(at(75, 10), 0xFF00FF00u);
    EXPECT_EQ(at(76, 10), kBackground);
    reset();
    AvMain::paintnenFocus(g, 0, 0, 60, 37);
    EXPECT_EQ(at(10, 40), 0xFF0000FFu);  // 45 px high: the large bar
    EXPECT_EQ(at(75, 10), 0xFF0000FFu);
    EXPECT_EQ(at(10, 46), kBackground);
}

TEST_F(FlatBoxes, TexturedPaperFillsItsBodyBetweenItsEdgePieces) {
    GameCanvas::lowGraphics = false;
    AvMainImages::paper.clear();
    const int sizes[8][2] = {{14, 19}, {14, 10}, {14, 19}, {8, 16}, {8, 17}, {30, 8}, {30, 8}, {8, 10}};
    for (const auto& size : sizes) AvMainImages::paper.push_back(solid(size[0], size[1], 0xFFFF0000u));
    AvMain::paintPaper(g, 16, 4, 30, 50, 30, AvMain::paperStyleNormal);
    EXPECT_EQ(at(30, 30), shade(0xF8E8C0));  // the body
    EXPECT_EQ(at(3, 30), 0xFFFF0000u);       // outer left strip at x - 14
    EXPECT_EQ(at(59, 30), 0xFFFF0000u);      // outer right strip up to x + w + 14
    EXPECT_EQ(at(16, 30), 0xFFFF0000u);      // inner left strip
    EXPECT_EQ(at(62, 30), kBackground);
    // A missing piece (the 1 x 1 placeholder) makes it the plain panel.
    AvMainImages::paper[3] = solid(1, 1, 0xFFFF00FFu);
    reset();
    AvMain::paintPaper(g, 16, 4, 30, 50, 30, AvMain::paperStyleNormal);
    EXPECT_EQ(at(30, 30), shade(0xAF9169));
    EXPECT_EQ(at(3, 30), kBackground);
}

}  // namespace

// The wanted frame of device type 0 from 18 plain pieces (piece i in
// colour kPieceColour + i): corners 15 x 15, top and bottom tiles 38 x 15,
// side tiles 15 x 40. The poster stands at (50, 30), 130 x 154.
class WantedFrame : public DrawingTest {
protected:
    static constexpr uint32_t kPieceColour = 0xFF204000u;
    static constexpr int32_t kX = 50;
    static constexpr int32_t kY = 30;
    WantedFrame() : DrawingTest(240, 220) {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        g.setClip(0, 0, 240, 220);
        GameCanvas::lowGraphics = false;
        GameMidlet::deviceType = 0;
        AvMainImages::wantedPieces.clear();
        for (uint32_t i = 0; i < 18; ++i) {
            const int w = i == 1 || i == 7 ? 38 : i < 8 ? 15 : 2;
            const int h = i == 3 || i == 5 ? 40 : i < 8 ? 15 : 2;
            AvMainImages::wantedPieces.push_back(picture(w, h, std::vector<uint32_t>(size_t(w * h), kPieceColour + i)));
        }
    }
    ~WantedFrame() override {
        AvMainImages::wantedPieces.clear();
        GameMidlet::deviceType = 2;
    }
    void paint(int32_t side) {
        AvMain::paintBG_Wanted(g, kX, kY, AvMain::wantedPosterWidth, AvMain::wantedPosterHeight, side);
    }
    mGraphics g;
};

TEST_F(WantedFrame, PiecesMakeTheBorderAroundThePaperAndItsBands) {
    paint(3);
    EXPECT_EQ(at(kX + 2, kY + 2), kPieceColour + 0);
    EXPECT_EQ(at(kX + 40, kY + 2), kPieceColour + 1);
    EXPECT_EQ(at(kX + 128, kY + 2), kPieceColour + 2);
    EXPECT_EQ(at(kX + 2, kY + 80), kPieceColour + 3);
    EXPECT_EQ(at(kX + 128, kY + 80), kPieceColour + 5);
    EXPECT_EQ(at(kX + 2, kY + 152), kPieceColour + 4);
    EXPECT_EQ(at(kX + 128, kY + 152), kPieceColour + 6);
    EXPECT_EQ(at(kX + 60, kY + 152), kPieceColour + 7);
    EXPECT_EQ(at(kX + 20, kY + 95), shade(0xDBC49F));
    EXPECT_EQ(at(kX + 40, kY + 60), shade(0xA48266));
}

struct SideCase {
    int32_t side;
    bool left;
    bool right;
};

TEST_F(WantedFrame, SideVariantsShowThePostersBehind) {
    const SideCase cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}};
    for (const SideCase& c : cases) {
        reset();
        paint(c.side);
        EXPECT_EQ(at(kX - 4, kY + 80) != kBackground, c.left) << "side " << c.side;
        EXPECT_EQ(at(kX + 130 + 4, kY + 80) != kBackground, c.right) << "side " << c.side;
    }
}

TEST_F(WantedFrame, LowGraphicsDrawsThePlainBox) {
    GameCanvas::lowGraphics = true;
    paint(3);
    EXPECT_EQ(at(kX + 2, kY + 80), shade(0xC8AD84));
    GameCanvas::lowGraphics = false;
}
