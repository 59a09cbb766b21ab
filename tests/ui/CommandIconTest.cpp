// Commands with an icon beside their caption (an animated strip, an item, a
// crew icon) and the small one-frame button: the icon box, the caption width
// the layout centres by, where the icon and the caption go.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "messages/FrameImage.h"
#include "platform/DrawingFixture.h"
#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"

namespace {
// Records where it was asked to draw its icon; its picture, when it has
// one, is what the command measures.
class IconItem : public MainItem {
public:
    std::vector<std::pair<int32_t, int32_t>> drawnAt;
    std::shared_ptr<MainImage> picture;
    void paintAllItem(mGraphics&, int32_t x, int32_t y, int32_t, int32_t, int32_t, int32_t, bool) override {
        drawnAt.emplace_back(x, y);
    }
    std::shared_ptr<MainImage> getImage() const override { return picture; }
};

std::shared_ptr<FrameImage> strip(int32_t width, int32_t height, int32_t frames) {
    auto image = std::make_shared<FrameImage>();
    image->frameWidth = width;
    image->frameHeight = height;
    image->frameCount = frames;
    return image;
}

struct IconCase {
    std::string name;
    std::string caption;
    bool smallScreen;
    std::function<void(iCommand&)> attach;
    int32_t iconWidth, iconHeight, iconYOffset, frameCount, firstFrame;
};
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class CommandIcon : public GameTestWithParam<IconCase> {
protected:
    void SetUp() override { mFont::loadmFont(); }
    void TearDown() override { GameCanvas::smallScreen = false; }
};

// The caption is measured in the font it is drawn in: the small font on
// small screens, else the normal one; a caption of two lines is measured
// as one text all the same.
TEST_P(CommandIcon, SetsTheIconBoxAndMeasuresTheCaption) {
    const IconCase& c = GetParam();
    GameCanvas::smallScreen = c.smallScreen;
    iCommand command(c.caption, 4, -1, nullptr);
    c.attach(command);
    EXPECT_EQ(command.iconWidth, c.iconWidth);
    EXPECT_EQ(command.iconHeight, c.iconHeight);
    EXPECT_EQ(command.iconYOffset, c.iconYOffset);
    EXPECT_EQ(command.iconFrameCount, c.frameCount);
    EXPECT_EQ(command.iconFirstFrame, c.firstFrame);
    const mFont& font = c.smallScreen ? *mFont::smallWhite : *mFont::fontWhite;
    EXPECT_EQ(command.captionWidth, font.getWidthExactOf(c.caption));
    EXPECT_GT(command.captionWidth, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandIcon,
    ::testing::Values(
        IconCase{"WholeStrip", "Đổi đồ", false, [](iCommand& c) { c.setFraCaption(strip(30, 28, 3)); }, 30, 28, 0, 3,
                 0},
        IconCase{"PartOfAStrip", "Đổi đồ", false,
                 [](iCommand& c) { c.setFraCaption(strip(30, 28, 9), 3, 6, 2); }, 30, 28, 2, 3, 6},
        IconCase{"TwoLineCaption", "Mua\nRuby", false, [](iCommand& c) { c.setFraCaption(strip(16, 16, 1)); }, 16,
                 16, 0, 1, 0},
        IconCase{"SmallScreen", "Đổi đồ", true, [](iCommand& c) { c.setFraCaption(strip(16, 16, 1)); }, 16, 16, 0,
                 1, 0},
        IconCase{"Item", "Bình máu", false, [](iCommand& c) { c.setItem(std::make_shared<IconItem>()); }, 20, 20, 4,
                 0, 0},
        IconCase{"CrewIcon", "Băng", false, [](iCommand& c) { c.setIdIconClan(12); }, 20, 20, 4, 0, 0}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return info.param.name; });

class CommandIconCrew : public GameTest {};

TEST_F(CommandIconCrew, KeepsTheCrewIconId) {
    iCommand command("Băng", 4, -1, nullptr);
    command.setIdIconClan(-3);
    EXPECT_EQ(command.crewIconId, -3);
}

class CommandIconPaint : public DrawingTest {
protected:
    CommandIconPaint() : DrawingTest(128, 64) {
        mFont::loadmFont();
        GameCanvas::canvasWidth = 128;
        GameCanvas::canvasHeight = 64;
        g.setClip(0, 0, 128, 64);
    }
    mGraphics g;
};

// A button's caption is centred with its icon: the item sits left of the
// text's middle, raised by 4 px.
TEST_F(CommandIconPaint, AnItemCommandDrawsTheItemBeforeItsCaption) {
    iCommand command("Bình máu", 4, -1, nullptr);
    auto item = std::make_shared<IconItem>();
    command.setItem(item);
    command.paintCaptionImage(g, 60, 30, 2);
    ASSERT_EQ(item->drawnAt.size(), 1u);
    EXPECT_EQ(item->drawnAt[0], std::make_pair(60 - command.captionWidth / 2 - 1, 30 + 10 - 1 - 4));
    item->drawnAt.clear();
    command.paintCaptionImageMenu(g, 20, 30, 0, false);
    ASSERT_EQ(item->drawnAt.size(), 1u);
    EXPECT_EQ(item->drawnAt[0], std::make_pair(20 + 10, 30 + 10 - 1 - 4)) << "menu rows put the icon first";
}

struct WidthCase {
    std::string name;
    int pictureWidth;  // 0: no picture yet
    bool decoded;
    int iconWidth;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class ItemIconWidth : public CommandIconPaint, public ::testing::WithParamInterface<WidthCase> {
protected:
    std::vector<uint32_t> canvasPixels() {
        std::vector<uint32_t> all;
        for (int py = 0; py < 64; ++py) {
            for (int px = 0; px < 128; ++px) all.push_back(at(px, py));
        }
        return all;
    }
};

// The item's picture sets the icon box on the first paint, and the caption
// sits half the icon box and 1 px right of x: drawn where a command without
// an icon would draw it at that offset.
TEST_P(ItemIconWidth, TheLoadedPictureSetsTheIconBoxOnce) {
    const WidthCase& c = GetParam();
    iCommand command("Bình máu", 4, -1, nullptr);
    auto item = std::make_shared<IconItem>();
    if (c.pictureWidth > 0) {
        item->picture = std::make_shared<MainImage>(
            c.decoded ? picture(c.pictureWidth, 20, std::vector<uint32_t>(size_t(c.pictureWidth * 20), 0xFFFF0000u))
                      : std::make_shared<mImage>());
    }
    command.setItem(item);
    command.paintCaptionImage(g, 60, 30, 2);
    EXPECT_EQ(command.iconWidth, c.iconWidth);
    const std::vector<uint32_t> withIcon = canvasPixels();
    reset();
    iCommand plain("Bình máu", 4, -1, nullptr);
    plain.paintCaptionImage(g, 60 + c.iconWidth / 2 + 1, 30, 2);
    EXPECT_TRUE(withIcon == canvasPixels()) << "the caption starts " << c.iconWidth / 2 + 1 << " px right of x";
    // A picture that comes later is measured then; a measured box stays.
    item->picture = std::make_shared<MainImage>(picture(40, 20, std::vector<uint32_t>(800, 0xFF00FF00u)));
    command.paintCaptionImage(g, 60, 30, 2);
    EXPECT_EQ(command.iconWidth, c.decoded ? c.iconWidth : 40);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ItemIconWidth,
                         ::testing::Values(WidthCase{"Wide", 30, true, 30}, WidthCase{"ExactlyTwenty", 20, true, 21},
                                           WidthCase{"NotYetDecoded", 30, false, 20},
                                           WidthCase{"NotYetThere", 0, false, 20}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

// A crew icon that is not loaded yet draws nothing, but its caption already
// leaves the icon's room, so it does not jump when the icon arrives.
TEST_F(CommandIconPaint, ACrewIconRowLeavesTheIconsRoomBeforeTheCaption) {
    iCommand withIcon("Băng", 4, -1, nullptr);
    withIcon.setIdIconClan(12);
    withIcon.paintCaptionImageMenu(g, 10, 30, 0, false);
    int firstInk = -1;
    for (int x = 0; x < 128 && firstInk < 0; ++x) {
        for (int y = 20; y < 40; ++y) {
            if (at(x, y) != kBackground) {
                firstInk = x;
                break;
            }
        }
    }
    ASSERT_GE(firstInk, 0) << "the caption is drawn";
    EXPECT_GE(firstInk, 10 + 20 + 6) << "icon width and a 6 px gap before the text";
}

TEST_F(CommandIconPaint, TheSmallButtonIsFiftyTwoByTwentyAroundItsCentre) {
    const int8_t deviceType = GameMidlet::deviceType;
    GameMidlet::deviceType = 0;
    iCommand command("", 4, -1, nullptr);
    command.paintbuttonCmd1Frame(g, 64, 32);
    EXPECT_NE(at(64 - 26, 32), kBackground) << "left edge";
    EXPECT_NE(at(64 + 25, 32), kBackground) << "right edge";
    EXPECT_NE(at(64, 32 - 10), kBackground) << "top edge";
    EXPECT_EQ(at(64 - 26 - 3, 32), kBackground);
    EXPECT_EQ(at(64 + 26 + 3, 32), kBackground);
    EXPECT_EQ(at(64, 32 - 10 - 3), kBackground);
    GameMidlet::deviceType = deviceType;
}

// The one-frame painter uses the command's own place whatever it is given,
// and shows the small button only while the pointer is on it.
TEST_F(CommandIconPaint, TheOneFramePainterDrawsTheSmallButtonOnlyWhileHovered) {
    iCommand command("", 4, -1, nullptr);
    command.x = 40;
    command.y = 30;
    command.paintCmd1Frame(g, 100, 10);
    EXPECT_EQ(at(40, 30), kBackground) << "not hovered, no picture: nothing";
    command.hoverFrame = 1;
    command.paintCmd1Frame(g, 100, 10);
    EXPECT_NE(at(40, 30), kBackground);
    EXPECT_EQ(at(100, 10), kBackground);
}
}  // namespace
