// Sprite sheets, small images and the fixed interface picture sets.

#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/MainImage.h"
#include "platform/DrawingFixture.h"
#include "platform/PngWriter.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"

namespace {
// A picture whose every row y has the colour 0xFF0000yy and column x adds
// x << 8, so a drawn pixel tells which source pixel it is.
std::shared_ptr<mImage> labelled(int width, int height) {
    // Pixels are stored row by row. Column 23 of row 95 becomes 0xFF00175F; the labels stay
    // distinct as long as width and height do not exceed 256.
    std::vector<uint32_t> argb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) argb.push_back(0xFF000000u | (static_cast<uint32_t>(x) << 8) | y);
    }
    return DrawingTest::picture(width, height, argb);
}

// Has to use the same formula as labelled, since the tests compare drawn pixels with it.
uint32_t sourcePixel(int x, int y) { return 0xFF000000u | (static_cast<uint32_t>(x) << 8) | y; }

// Draws on a 128 by 128 canvas and compares single pixels with the labels. Low graphics is a
// static switch that some tests turn on, so the constructor turns it off before each test.
class FrameImageTest : public DrawingTest {
protected:
    FrameImageTest() : DrawingTest(128, 128) { GameCanvas::lowGraphics = false; }
    mGraphics g;
};
}  // namespace

TEST_F(FrameImageTest, StripCountsFramesAndDrawsTheRightOne) {
    FrameImage strip(labelled(24, 96), 24, 24);
    // 96 rows divided by a frame height of 24 give 4 frames. Frame 3 covers rows 72 to 95, which
    // the two corner pixels confirm.
    EXPECT_EQ(strip.frameCount, 4);
    strip.drawFrame(3, 0, 0, 0, 20, g);
    EXPECT_EQ(at(0, 0), sourcePixel(0, 72));
    EXPECT_EQ(at(23, 23), sourcePixel(23, 95));
    reset();
    // The indexes just outside 0 to 3 must draw nothing. The canvas was reset first, as the pixels
    // of frame 3 would hide that.
    strip.drawFrame(4, 0, 0, 0, 20, g);
    strip.drawFrame(-1, 0, 0, 0, 20, g);
    EXPECT_EQ(at(0, 0), kBackground);
}

TEST_F(FrameImageTest, GridFillsColumnByColumn) {
    FrameImage grid(labelled(96, 48), 24, 24, 2);
    // Four columns of 24 by two rows of 24. Frame 5 lies in column 5 / 2 = 2 and row 5 % 2 = 1, so
    // its corner is source pixel (48, 24).
    EXPECT_EQ(grid.frameCount, 8);
    grid.drawFrameNew(5, 0, 0, 0, 20, g);  // column 2, row 1
    EXPECT_EQ(at(0, 0), sourcePixel(48, 24));
    // An offset of one column skips its two frames: index 0 becomes 0 + 1 * 2 = 2, the top of
    // column 1 at x = 24.
    grid.columnOffset = 1;
    reset();
    grid.drawFrameNew_BeginSuper(0, 0, 0, 0, 20, g);  // frame 2
    EXPECT_EQ(at(0, 0), sourcePixel(24, 0));
}

TEST_F(FrameImageTest, CountOfFramesGivesTheFrameSize) {
    // This constructor takes a number of frames, not a size: the full width of 20 is kept and the
    // height is 80 / 4 = 20.
    FrameImage sheet(labelled(20, 80), 4);
    EXPECT_EQ(sheet.frameWidth, 20);
    EXPECT_EQ(sheet.frameHeight, 20);
    EXPECT_EQ(sheet.framesPerColumn, 4);
    FrameImage none(labelled(20, 80), 0);  // nothing divides by 0
    EXPECT_EQ(none.frameHeight, 0);
    // A frame height of 0 cannot divide the picture either, and the sheet then counts as one
    // frame.
    FrameImage noHeight(labelled(20, 80), 20, 0);
    EXPECT_EQ(noHeight.frameCount, 1);
}

TEST_F(FrameImageTest, MissingPictureStripHasNoFrame) {
    // The temporary folder comes first, so that the picture is looked for where it does not exist.
    TempDir dir;
    FrameImage strip(mImage::createImage("/interface/none.png"), 24, 24);
    // With a count of 0 even index 0 is out of range, so the draw below leaves the background.
    EXPECT_EQ(strip.frameCount, 0);
    strip.drawFrame(0, 0, 0, 0, 20, g);
    EXPECT_EQ(at(0, 0), kBackground);
}

TEST_F(FrameImageTest, SheetByIdCompletesAtTheFirstDrawAfterThePictureArrives) {
    FrameImage sheet(7001, 4);
    // The frame size is unknown until the picture is there, because only the number of frames was
    // given.
    EXPECT_TRUE(sheet.sizeFromPicture);
    sheet.drawFrame(0, 0, 0, 0, 20, g);  // nothing there yet
    EXPECT_EQ(at(0, 0), kBackground);
    // Fetches the shared table entry for this id. Setting its image has the effect of the picture
    // arriving from the server.
    auto entry = ObjectData::getImageAll(7001, ObjectData::tableOf(FrameImage::kEffectImages),
                                         FrameImage::kEffectImages);
    entry->image = labelled(20, 80);
    sheet.drawFrame(1, 0, 0, 0, 20, g);  // completes, draws nothing
    EXPECT_EQ(sheet.frameWidth, 20);
    EXPECT_EQ(sheet.frameHeight, 20);
    EXPECT_EQ(at(0, 0), kBackground);
    // The draw before only worked out the size, 80 / 4 = 20. This one shows frame 1, which starts
    // at row 20.
    sheet.drawFrame(1, 0, 0, 0, 20, g);
    EXPECT_EQ(at(0, 0), sourcePixel(0, 20));
}

namespace {
// The pictures asked for (-51, as numbers) since `before` was taken.
std::vector<int> pictureRequestsSince(const std::vector<std::shared_ptr<Message>>& before) {
    std::vector<int> numbers;
    for (const auto& m : Session_ME::gI().pendingRequests()) {
        // Compares the message pointers, not their contents, so a new request for the same picture
        // still counts as new.
        if (m->command != -51 || std::find(before.begin(), before.end(), m) != before.end()) continue;
        // A message without data gives an empty list, which the length check below then passes
        // over.
        const auto bytes = m->writer->getData().value_or(std::vector<int8_t>{});
        // High byte first. The bytes are signed, so they are made unsigned before joining: 2 and
        // -68 give 2 * 256 + 188 = 700.
        if (bytes.size() >= 2) numbers.push_back((uint8_t(bytes[0]) << 8) | uint8_t(bytes[1]));
    }
    return numbers;
}
}  // namespace

// The skill effects' sheets: made without looking their picture up; the
// first draw looks it up and, with the picture at hand, draws at once.
TEST_F(FrameImageTest, AFirstDrawSheetLooksItsPictureUpWhenFirstDrawn) {
    auto& table = ObjectData::tableOf(FrameImage::kEffectImages);
    // The tables are keyed by the id as text. The picture is put in before the sheet is made, so
    // that a lookup by the constructor would show up in the checks below.
    table["7003"] = std::make_shared<MainImage>(labelled(24, 72));
    const auto sheet = FrameImage::onFirstDraw(7003, 24, 24);
    EXPECT_EQ(sheet->image, nullptr);
    // Until the picture is known the sheet counts one frame. The frame size is already set because
    // it was passed in.
    EXPECT_EQ(sheet->frameCount, 1);
    EXPECT_EQ(sheet->frameHeight, 24);
    // Frame 2 lies outside the provisional count of 1, so the lookup has to come before the range
    // check. Then 72 / 24 gives 3 frames and frame 2 starts at row 48.
    sheet->drawFrame(2, 0, 0, 0, 20, g);
    EXPECT_EQ(sheet->frameCount, 3);
    EXPECT_EQ(sheet->framesPerColumn, 3);
    EXPECT_EQ(at(0, 0), sourcePixel(0, 48));
    // The table is static and outlives the test, so the entry is taken out again.
    table.erase("7003");
}

TEST_F(FrameImageTest, AFirstDrawSheetAsksForAMissingPictureOnlyWhenDrawn) {
    // An entry left by another test could keep the request from being sent.
    ObjectData::tableOf(FrameImage::kEffectImages).erase("7004");
    // Taken before the sheet is made, so that a request sent too early, on creation, would be
    // seen.
    const auto before = Session_ME::gI().pendingRequests();
    const auto sheet = FrameImage::onFirstDraw(7004, 24, 24);
    EXPECT_EQ(pictureRequestsSince(before), std::vector<int>{});
    sheet->drawFrame(0, 0, 0, 0, 20, g);
    // The number asked for is the table's base plus the id, which lets one command serve several
    // picture tables.
    EXPECT_EQ(pictureRequestsSince(before), std::vector<int>{FrameImage::kEffectImages + 7004});
    EXPECT_EQ(at(0, 0), kBackground);
    ObjectData::tableOf(FrameImage::kEffectImages).erase("7004");
}

TEST_F(FrameImageTest, LowGraphicsSheetUsesItsOwnTableAndSize) {
    // Has to be on before the sheet is made: the constructor chooses between the full size of 30
    // and the low size of 15.
    GameCanvas::lowGraphics = true;
    FrameImage sheet(7002, 30, 30, 15, 15);
    EXPECT_TRUE(sheet.lowGraphics);
    EXPECT_EQ(sheet.frameWidth, 15);
    ObjectData::getImageAll(7002, ObjectData::tableOf(FrameImage::kLowGraphicsEffectImages),
                            FrameImage::kLowGraphicsEffectImages)
        ->image = labelled(15, 45);
    // The first draw finds the picture and counts 45 / 15 = 3 frames. Frame 2 then starts at row
    // 30.
    sheet.drawFrame(0, 0, 0, 0, 20, g);
    EXPECT_EQ(sheet.frameCount, 3);
    sheet.drawFrame(2, 0, 0, 0, 20, g);
    EXPECT_EQ(at(0, 0), sourcePixel(0, 30));
    // Column 15 stays background, so the frame is drawn 15 wide and not 30.
    EXPECT_EQ(at(15, 0), kBackground);
}

TEST_F(FrameImageTest, SmallImageTableAndDrawing) {
    std::vector<int8_t> bytes = {0x02, static_cast<int8_t>(0xBC)};  // 700 announced
    // A row has nine bytes: one unsigned byte, here 255, and four 16-bit numbers, high byte first.
    // The data ends after a whole row, so the 600 rows are accepted although 700 were announced.
    for (int i = 0; i < 600; ++i) bytes.insert(bytes.end(), {static_cast<int8_t>(0xFF), 0, 1, 0, 2, 0, 3, 0, 4});
    SmallImage::readImage(bytes);
    ASSERT_EQ(SmallImage::smallImg.size(), 600u);
    EXPECT_EQ(SmallImage::smallImg[0], (SmallImage::Entry{255, 1, 2, 3, 4}));
    EXPECT_THROW(SmallImage::readImage({static_cast<int8_t>(0xFF), static_cast<int8_t>(0xFF)}), std::exception);
    // Two announced, one and a half present: the first stays.
    EXPECT_THROW(SmallImage::readImage({0, 2, 1, 0, 1, 0, 2, 0, 3, 0, 4, 5, 0}), std::exception);
    // One row and not 601: a new read replaces the table even when it ends in an error.
    EXPECT_EQ(SmallImage::smallImg.size(), 1u);

    SmallImage::drawSmallImage(g, 42, 10, 10, 0, 20);  // nothing yet
    EXPECT_EQ(at(10, 10), kBackground);
    auto entry = ObjectData::getImageAll(42, ObjectData::tableOf(SmallImage::kSmallImages), SmallImage::kSmallImages);
    entry->image = labelled(5, 4);
    entry->set_W_H();
    SmallImage::drawSmallImage(g, 42, 10, 10, 2, 20);
    // The picture is 5 wide, so mirroring puts source column 4 first and column 0 last. Row 3
    // stays row 3, as only the columns are swapped.
    EXPECT_EQ(at(10, 10), sourcePixel(4, 0));  // mirrored
    EXPECT_EQ(at(14, 13), sourcePixel(0, 3));
}

namespace {
class LoadImageStaticTest : public GameTest {
protected:
    // These switches are static and decide which files are loaded. Each test starts from the same
    // values and changes only the one it is about.
    LoadImageStaticTest() {
        GameCanvas::lowGraphics = false;
        GameCanvas::touchMode = true;
        GameCanvas::worldIndex = 0;
        GameCanvas::canvasHeight = 300;
    }
    // Writes a white picture where the loader looks for it. Tests give their files different
    // widths, so that the width alone tells which file was loaded.
    static void picture(const std::string& path, int width = 4, int height = 4) {
        TempDir::write("Resources/res/x1" + path,
                       asString(encodePng(width, height, std::vector<uint32_t>(width * height, 0xFFFFFFFF))));
    }
    // Gives -1 when no picture is held. A missing file is different: the loader fills in a picture
    // one pixel wide, so the result is 1.
    static int widthOf(const Picture& p) { return p && p->image ? p->image->width : -1; }
    TempDir dir;
};
}  // namespace

TEST_F(LoadImageStaticTest, MainSetLoadsWithMissingFilesAsStandIns) {
    picture("/interface/backinfo.png", 7);
    picture("/interface/mess.png", 9);
    picture("/interface/iconmenu.png", 30, 90);
    LoadImageStatic::LoadAllImage();
    EXPECT_EQ(widthOf(Interface_GameImages::backinfo), 7);
    EXPECT_EQ(widthOf(AvMainImages::mess), 9);
    EXPECT_EQ(AvMainImages::iconmenu->frameCount, 0);  // "/point/iconmenu.png" is missing
    EXPECT_EQ(widthOf(AvMainImages::bgnum), 1);
    ASSERT_TRUE(AvMainImages::moveto);
    // The lists have their full length although nearly all their files are missing, so code that
    // uses a fixed index stays within them.
    EXPECT_EQ(AvMainImages::tt.size(), 17u);
    EXPECT_EQ(AvMainImages::bga.size(), 26u);
    EXPECT_EQ(AvMainImages::pictureSlots.size(), 29u);
    EXPECT_EQ(AvMainImages::effect253->imageId, 253);
    EXPECT_EQ(AvMainImages::effect253->framesPerColumn, 3);
}

TEST_F(LoadImageStaticTest, TheNumberedWantedPiecesLoadTheirOwnFiles) {
    picture("/interface/tt09.png", 9);
    picture("/interface/tt10.png", 10);
    picture("/interface/4_phai_5.png", 5);
    LoadImageStatic::LoadWantedPaperSrcImg();
    // The numbers in the file names have two digits, hence tt09 for index 9 and tt10 for index 10.
    EXPECT_EQ(widthOf(AvMainImages::tt[9]), 9);
    EXPECT_EQ(widthOf(AvMainImages::tt[10]), 10);
    ASSERT_EQ(AvMainImages::phai.size(), 5u);
    // The last number in these file names starts at 1, so index 4 reads the file ending in 5.
    EXPECT_EQ(widthOf(AvMainImages::phai[4]), 5);
}

TEST_F(LoadImageStaticTest, DeviceTypeZeroTakesTheEighteenWantedPieces) {
    picture("/interface/wanted0.png", 15);
    picture("/interface/wanted17.png", 17);
    // This file exists from the start, so the first load leaves it out because of the device type
    // and not because it is missing.
    picture("/interface/wanted.png", 130);
    // Static and possibly filled by an earlier test, which would break the check that it stays
    // empty.
    AvMainImages::wanted.reset();
    GameMidlet::deviceType = 0;
    LoadImageStatic::LoadLowGraphic();
    ASSERT_EQ(AvMainImages::wantedPieces.size(), 18u);
    EXPECT_EQ(widthOf(AvMainImages::wantedPieces[0]), 15);
    EXPECT_EQ(widthOf(AvMainImages::wantedPieces[17]), 17);
    EXPECT_FALSE(AvMainImages::wanted);
    // This client plays as device type 2: the one picture.
    AvMainImages::wantedPieces.clear();
    GameMidlet::deviceType = 2;
    LoadImageStatic::LoadLowGraphic();
    EXPECT_EQ(widthOf(AvMainImages::wanted), 130);
    EXPECT_TRUE(AvMainImages::wantedPieces.empty());
}

TEST_F(LoadImageStaticTest, LowGraphicsUsesItsFolderAndSkipsTheFullSet) {
    picture("/w_interface/backinfo.png", 3);
    GameCanvas::lowGraphics = true;
    // In low graphics the same name is looked up in the w_interface folder.
    EXPECT_EQ(widthOf(LoadImageStatic::LoadNewInterface("/backinfo.png")), 3);
    AvMainImages::bga.clear();
    LoadImageStatic::LoadLowGraphic();
    LoadImageStatic::loadImageBgB();
    EXPECT_TRUE(AvMainImages::bga.empty());
    EXPECT_TRUE(AvMainImages::bgb.empty());
}

TEST_F(LoadImageStaticTest, TouchModeOffTakesTheOtherMessagePicture) {
    picture("/interface/mess2.png", 11);
    GameCanvas::touchMode = false;
    // Emptied first, since a picture kept from a load with touch mode on would look like one
    // loaded here.
    AvMainImages::moveto.reset();
    LoadImageStatic::LoadAllImage();
    EXPECT_EQ(widthOf(AvMainImages::mess), 11);
    EXPECT_FALSE(AvMainImages::moveto);
}

TEST_F(LoadImageStaticTest, LogoByWorldAndCanvasHeight) {
    picture("/interface/logo.png", 10, 40);
    picture("/interface/logo_2.png", 20, 30);
    picture("/interface/logo_e.png", 30, 20);
    LoadImageStatic::loadImageLanguage();
    EXPECT_EQ(widthOf(AvMainImages::logo), 10);
    // Half the height of the loaded logo: 40 gives 20, and 20 gives 10 for the last one.
    EXPECT_EQ(LoginScreenImages::logoY, 20);
    // The limit lies above 239 and not above 300. World 1 below takes its own logo although the
    // canvas is still this low, so the world counts before the height.
    GameCanvas::canvasHeight = 239;
    LoadImageStatic::loadImageLanguage();
    EXPECT_EQ(widthOf(AvMainImages::logo), 20);
    GameCanvas::worldIndex = 1;
    LoadImageStatic::loadImageLanguage();
    EXPECT_EQ(widthOf(AvMainImages::logo), 30);
    EXPECT_EQ(LoginScreenImages::logoY, 10);
}

// The PvP banners carry the language's words: a change of language drops
// them so that they are loaded again in the new one.
TEST_F(LoadImageStaticTest, TheLanguagesPicturesDropThePvPBanners) {
    // Three empty places are enough, because only the length of the list is checked.
    Interface_Game::pvpTypeImages.assign(3, nullptr);
    LoadImageStatic::loadImageLanguage();
    EXPECT_TRUE(Interface_Game::pvpTypeImages.empty());
}

TEST_F(LoadImageStaticTest, SkyMapBoatPictures) {
    picture("/bg/boateff.png", 5);
    picture("/bg/boateff4.png", 6);
    // Both files exist, so the map flag alone decides which one is taken.
    LoadMap::isMapSky = false;
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(widthOf(BoatImages::boateff), 5);
    LoadMap::isMapSky = true;
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(widthOf(BoatImages::boateff), 6);
}
