// The small widgets with logic: list dragging and flinging, the scroll bar,
// the marquee line, revealed text, the countdown and its formats, the chat
// bubble's size and time, and attribute lines.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "messages/ObjectData.h"
#include "platform/mFont.h"
#include "ui/CountDownTicket.h"
#include "ui/GameCanvas.h"
#include "ui/ListNew.h"
#include "ui/MarqueeText.h"
#include "ui/PopupChat.h"
#include "ui/RunWord.h"
#include "ui/Scroll.h"
#include "ui/infoShow.h"

namespace {

// One canvas frame of pointer input for a list: the events, the list's
// frame, then the end-of-frame clearing the canvas does.
struct Finger {
    ListNew& list;
    void frame() {
        // The pointer step has to see the release and tap flags before they are cleared, and
        // moveCamera then moves the view by what that step decided. Flags left set would make the
        // next frame look like a second release.
        list.update_Pos_UP_DOWN();
        list.moveCamera();
        GameCanvas::pointerUpThisFrame = false;
        GameCanvas::pointerTap = false;
    }
    void press(int y) {
        // x stays at 50, the middle of the 100 px wide box, so y alone decides whether a press
        // lands inside.
        GameCanvas::onPointerPressed(50, y);
        frame();
    }
    void drag(int y) {
        GameCanvas::onPointerDragged(50, y);
        frame();
    }
    // The release frame's pointer step only, so that the frames after it
    // count the fling from its start.
    void release(int y) {
        GameCanvas::onPointerReleased(50, y);
        list.update_Pos_UP_DOWN();
        GameCanvas::pointerUpThisFrame = false;
        GameCanvas::pointerTap = false;
    }
    void idle(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
};

// The box is 100 by 100 px at the origin, which puts y = 150 outside it and every other y used by
// these cases inside. The last argument is how far the content may scroll.
ListNew listOf(int maxOffset) { return ListNew(0, 0, 100, 100, 100, 20, maxOffset); }

class ListNewDrag : public GameTest {};

TEST_F(ListNewDrag, APressOutsideTheBoxStartsNoDrag) {
    ListNew list = listOf(200);
    Finger finger{list};
    finger.press(150);
    finger.drag(120);
    EXPECT_FALSE(list.dragging);
    EXPECT_EQ(list.shownOffset, 0);
}

// The drag from 90 to 60 gives offset 30 and the fling adds 81, ending at 111. That is far below
// the limit of 500, so the end of the content cannot cut the fling short and the two figures
// describe the slowing down alone.
TEST_F(ListNewDrag, AFastReleaseFlingsTenPixelsAFrameForTwentyTwoFramesAndEightyOnePixels) {
    ListNew list = listOf(500);
    Finger finger{list};
    finger.press(90);
    finger.drag(80);
    finger.drag(70);
    finger.drag(60);  // 30 px up over the last frames: content moves on
    EXPECT_EQ(list.shownOffset, 30);
    finger.release(60);
    EXPECT_EQ(list.flingSpeed, ListNew::kFlingStart);
    int frames = 0;
    // The cap of 100 frames turns a fling that never stops into a failed count instead of a hang.
    while (list.flingSpeed != 0 && frames < 100) {
        finger.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(list.targetOffset, 30 + 81);
    EXPECT_EQ(list.shownOffset, 30 + 81);
}

// The finger covers 12 px here, from 90 to 78 in steps of 4, against 30 px in steps of 10 in the
// fling case. The list still follows the finger, but the release adds no speed.
TEST_F(ListNewDrag, ASlowReleaseDoesNotFling) {
    ListNew list = listOf(500);
    Finger finger{list};
    finger.press(90);
    finger.drag(86);
    finger.drag(82);
    finger.drag(78);
    finger.release(78);
    EXPECT_EQ(list.flingSpeed, 0);
}

TEST_F(ListNewDrag, PastTheTopTheViewMovesAtHalfSpeedAndSpringsBack) {
    ListNew list = listOf(200);
    Finger finger{list};
    finger.press(10);
    finger.drag(30);  // pulled down 20 px at offset 0: first step at full speed
    EXPECT_EQ(list.shownOffset, -20);
    // The finger moves another 20 px and the view 10, so -20 becomes -30. targetOffset stays at 0
    // throughout, and that is the place the view returns to once the finger is up.
    finger.drag(50);  // beyond the end: half speed
    EXPECT_EQ(list.shownOffset, -30);
    EXPECT_EQ(list.targetOffset, 0);
    finger.release(50);
    finger.idle(60);
    EXPECT_EQ(list.shownOffset, 0);
}

// A negative limit is raised to 0 on construction, so 0 is the one resting offset. The 60 px pull
// upwards can move the view for a while but cannot leave it there.
TEST_F(ListNewDrag, ContentShorterThanTheBoxAlwaysSpringsBackToZero) {
    ListNew list = listOf(-40);
    EXPECT_EQ(list.maxOffset, 0);
    Finger finger{list};
    finger.press(90);
    finger.drag(60);
    finger.drag(30);
    finger.release(30);
    finger.idle(60);
    EXPECT_EQ(list.shownOffset, 0);
    EXPECT_EQ(list.targetOffset, 0);
}

TEST_F(ListNewDrag, PressingDuringAFlingStopsItAndItsReleaseIsNeitherTapNorFling) {
    ListNew list = listOf(500);
    Finger finger{list};
    finger.press(90);
    finger.drag(70);
    finger.drag(50);
    finger.release(50);
    finger.idle(3);
    ASSERT_NE(list.flingSpeed, 0);
    // The second drag repeats the first one's 40 px in two steps, which was fast enough to fling.
    // The missing fling at the end therefore comes from the press having caught a moving list, not
    // from a slower finger.
    finger.press(50);
    EXPECT_EQ(list.flingSpeed, 0);
    EXPECT_TRUE(list.wasFlinging);
    const int shown = list.shownOffset;
    finger.drag(30);
    finger.drag(10);
    finger.release(10);
    EXPECT_EQ(list.flingSpeed, 0);
    EXPECT_EQ(list.shownOffset, shown + 40);
}

TEST_F(ListNewDrag, ATapStopsWhereTheListIsAndConsumesTheRelease) {
    ListNew list = listOf(500);
    GameCanvas::onPointerPressed(50, 40);
    // The list's step is called directly because Finger clears pointerUpThisFrame itself, which
    // would hide whether the list consumed the release. The release lies 5 px from the press and
    // still counts as a tap.
    list.update_Pos_UP_DOWN();
    GameCanvas::onPointerReleased(50, 45);
    ASSERT_TRUE(GameCanvas::pointerTap);
    list.update_Pos_UP_DOWN();
    EXPECT_FALSE(GameCanvas::pointerUpThisFrame);  // consumed by the list
    EXPECT_EQ(list.pressPos, ListNew::kNoTap);
    EXPECT_EQ(list.targetOffset, list.shownOffset);
    EXPECT_FALSE(list.dragging);
}

class ScrollBar : public GameTest {};

TEST_F(ScrollBar, NoTotalChangesNothingAndOverscrollStopsAtTwelve) {
    Scroll bar;
    bar.setInfo(100, 10, 124, 0xFFFFFF);
    EXPECT_EQ(bar.trackRange, 100);
    // With a total of 0 there is no proportion to work out, so the thumb keeps its place. With a
    // total of 100 on the 100 px track, position 50 puts it at 50.
    bar.setYScrool(50, 0);
    EXPECT_EQ(bar.thumbPos, 0);
    bar.setYScrool(50, 100);
    EXPECT_EQ(bar.thumbPos, 50);
    EXPECT_EQ(bar.overscroll, 0);
    bar.setYScrool(10000, 100);
    EXPECT_EQ(bar.thumbPos, 100);
    EXPECT_EQ(bar.overscroll, 12);
    bar.setYScrool(-10000, 100);
    EXPECT_EQ(bar.thumbPos, 0);
    EXPECT_EQ(bar.overscroll, -12);
    // A huge list position does not overflow the arithmetic.
    bar.setYScrool(2000000000, 1);
    EXPECT_EQ(bar.overscroll, 12);
}

class Marquee : public GameTest {};

// Thirty updates go well past the ten-frame wait, so a line that was merely waiting would be
// caught. When the text fits, setdata returns its plain width.
TEST_F(Marquee, ATextThatFitsNeverScrolls) {
    mFont::loadmFont();
    MarqueeText line;
    line.boxWidth = 200;
    EXPECT_EQ(line.setdata("short", mFont::smallWhite), mFont::smallWhite->getWidthExactOf("short"));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(line.update(), 0);
}

TEST_F(Marquee, AWideTextWaitsTenFramesThenScrollsAndJumpsBack) {
    mFont::loadmFont();
    MarqueeText line;
    line.boxWidth = 20;
    const std::string text = "a rather long line of text";
    const int overflow = line.setdata(text, mFont::smallWhite);
    // The box width of 20 is taken off and 20 px are added. With this box the two cancel out, so
    // the result equals the text's own width.
    EXPECT_EQ(overflow, mFont::smallWhite->getWidthExactOf(text) - 20 + 20);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(line.update(), 0);
    EXPECT_EQ(line.update(), 2);
    // Starting from 2 lets the loop run until update returns 0 again, which marks the jump back.
    // The count is then 0, so the ten-frame wait starts over.
    int last = 2;
    while (last != 0) last = line.update();
    EXPECT_EQ(line.count, 0);
}

class RevealedText : public GameTest {};

// Each update reveals two characters. "abcde" goes 2, 4, 6 and needs three updates, while "xyz"
// goes 2, 4 and needs two. lineIndex then equals the number of lines, which is what allShown
// reports.
TEST_F(RevealedText, OddLengthLinesAreRevealedToTheirEnd) {
    RunWord words;
    words.lines = {"abcde", "xyz"};
    words.running = true;
    words.updateDlg();
    words.updateDlg();
    EXPECT_EQ(words.lineIndex, 0);
    EXPECT_EQ(words.revealed, 4);
    words.updateDlg();  // 6 is past the 5 characters: the line is done
    EXPECT_EQ(words.lineIndex, 1);
    EXPECT_EQ(words.revealed, 0);
    words.updateDlg();
    words.updateDlg();
    EXPECT_TRUE(words.allShown());
    words.updateDlg();  // nothing left to reveal
    EXPECT_EQ(words.lineIndex, 2);
}

TEST_F(RevealedText, CharactersCountNotBytes) {
    RunWord words;
    words.lines = {"Đóng"};  // 4 characters, 6 bytes
    words.running = true;
    words.updateDlg();
    EXPECT_EQ(words.lineIndex, 0);
    // The count reaches 4, exactly the line's length, and that already finishes it. Counting the 6
    // bytes would take a third update.
    words.updateDlg();
    EXPECT_EQ(words.lineIndex, 1);
}

TEST_F(RevealedText, FirstStepShowsAllAndTheSecondEnds) {
    mFont::loadmFont();
    // The text's width is limited by the canvas, so the canvas needs a known size before the text
    // is wrapped to 60 px.
    GameCanvas::canvasWidth = 300;
    RunWord words;
    words.startDialogChain("one two three four five six seven", 0, 10, 10, 60, mFont::smallWhite.get());
    // More than one line is required, otherwise a single update might come close to showing
    // everything and the first step would have nothing to complete.
    ASSERT_GT(words.lines.size(), 1u);
    words.updateDlg();
    EXPECT_FALSE(words.nextDlgStep());
    EXPECT_TRUE(words.allShown());
    EXPECT_TRUE(words.nextDlgStep());
    EXPECT_EQ(words.lineIndex, 0);
}

TEST_F(RevealedText, WidthIsLimitedByTheCanvas) {
    GameCanvas::canvasWidth = 100;
    RunWord words;
    words.startDialogChain("text", 0, 0, 0, 500, nullptr);
    // The 500 px asked for are cut to the canvas width less 10.
    EXPECT_EQ(words.width, 90);
}

class Countdown : public GameTest {};

// Below 3600 the text is minutes and seconds; from 3600 on it is hours and minutes with the
// seconds dropped, so 3661 gives "1:01". 600 and 36000 therefore read the same. Negative time is
// shown as zero.
TEST_F(Countdown, TimeTexts) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"},    {5, "00:05"},    {59, "00:59"},  {60, "01:00"},    {599, "09:59"},
                 {600, "10:00"},  {754, "12:34"},  {3599, "59:59"}, {3600, "1:00"},  {3661, "1:01"},
                 {36000, "10:00"}, {-5, "00:00"}};
    // The colon depends on the frame counter, so it is fixed at a frame where the colon is
    // visible.
    GameCanvas::canvasFrameCounter = 0;
    for (const auto& c : cases) EXPECT_EQ(CountDownTicket::timeShow(c.seconds), c.shown) << c.seconds;
    GameCanvas::canvasFrameCounter = 20;  // the colon blinks off 5 of every 25 frames
    EXPECT_EQ(CountDownTicket::timeShow(3661), "1 01");
}

TEST_F(Countdown, OneSecondAtATimeNeverAheadOfTheClock) {
    GameCanvas::clockMs = 100000;
    CountDownTicket ticket;
    ticket.start(3);
    GameCanvas::clockMs += 1000;
    // CheckUpdate returns 1 while time is left, 0 on the call that empties the ticket and -1 on
    // calls after that.
    EXPECT_EQ(ticket.CheckUpdate(), 1);
    EXPECT_EQ(ticket.secondsLeft, 3);  // exactly 1000 ms is not more than a second
    GameCanvas::clockMs += 1;
    EXPECT_EQ(ticket.CheckUpdate(), 1);
    EXPECT_EQ(ticket.secondsLeft, 2);
    GameCanvas::clockMs += 2000;
    EXPECT_EQ(ticket.CheckUpdate(), 0);  // the 2 s catch-up empties it
    EXPECT_EQ(ticket.CheckUpdate(), -1);
}

TEST_F(Countdown, AClockJumpOfTenSecondsIsTakenAtOnce) {
    GameCanvas::clockMs = 5000;
    CountDownTicket ticket;
    ticket.start(60);
    GameCanvas::clockMs += 10000;
    ticket.updateTimeCountDownTicket();
    EXPECT_EQ(ticket.secondsLeft, 50);
    // lastTick moves up to the present clock along with the 10 seconds taken off, so the same time
    // is not counted again on the next update.
    EXPECT_EQ(ticket.lastTick, 15000);
}

// Held in 16 bits, 40000 would become -25536, and subtracting that would raise the ticket to
// 125536 instead of lowering it to 60000.
TEST_F(Countdown, APauseLongerThanSixteenBitsOfSecondsDoesNotWrap) {
    GameCanvas::clockMs = 0;
    CountDownTicket ticket;
    ticket.start(100000);
    GameCanvas::clockMs = 40000LL * 1000;  // 40000 s: negative as a 16-bit count
    ticket.updateTimeCountDownTicket();
    EXPECT_EQ(ticket.secondsLeft, 60000);
}

class ChatBubble : public GameTest {};

TEST_F(ChatBubble, ShortTextGetsTheMinimumWidthAndLongTextStaysLonger) {
    mFont::loadmFont();
    PopupChat bubble;
    // The spaces around the text are trimmed before it is measured, and what remains is narrower
    // than the 20 px minimum.
    bubble.setChat("  hi  ", true);
    EXPECT_EQ(bubble.width, 20);
    EXPECT_EQ(bubble.lines, std::vector<std::string>{"hi"});
    EXPECT_EQ(bubble.displayTime, 100);
    // The run of 200 letters has no space to break at, so it has to be split inside the word to
    // keep to the 100 px width. Height follows at 15 px a line, and the longer text stays 160
    // frames instead of 100.
    bubble.setChat(std::string(200, 'w') + " and more words to wrap over several lines", true);
    EXPECT_EQ(bubble.width, 100);
    EXPECT_GT(bubble.lines.size(), 2u);
    EXPECT_EQ(bubble.height, int(bubble.lines.size()) * 15);
    EXPECT_EQ(bubble.displayTime, 160);
}

TEST_F(ChatBubble, ExpiresOnlyWhenTold) {
    PopupChat bubble;
    bubble.setChat("hello", false);
    // 200 calls are twice the display time of a short text, so a bubble that counted down despite
    // the false flag would have expired.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(bubble.setOff());
    bubble.setChatItem(12, 4, 3);
    ASSERT_NE(bubble.item, nullptr);
    EXPECT_EQ(bubble.item->quantity, 3);
    EXPECT_EQ(bubble.item->iconId, 12);
    // An item bubble does expire: 99 calls return false and the hundredth returns true.
    for (int i = 0; i < 99; ++i) EXPECT_FALSE(bubble.setOff());
    EXPECT_TRUE(bubble.setOff());
}

class AttributeLine : public GameTest {};

TEST_F(AttributeLine, PlainTextOrNameWithFormattedValue) {
    // The last number of each entry picks the format: 0 is the plain value, 1 tenths with a
    // percent sign, 2 hundredths with a percent sign and 10 tenths of a second. 125 thus reads
    // 12,5% and 250 reads 2,50%, with a decimal comma. Format 7 is not handled and leaves the
    // value empty after the name.
    ObjectData::attributeNames = {MainInfoItem("Attack", 0, 0), MainInfoItem("Crit", 0, 1),
                                  MainInfoItem("Speed", 0, 2), MainInfoItem("Cooldown", 0, 10),
                                  MainInfoItem("Odd", 0, 7)};
    EXPECT_EQ(infoShow("just text").getInfoFormID(), "just text");
    // The first argument is the position in the table above and the second the raw value to
    // format.
    EXPECT_EQ(infoShow(0, 150).getInfoFormID(), "Attack 150");
    EXPECT_EQ(infoShow(1, 125).getInfoFormID(), "Crit 12,5%");
    EXPECT_EQ(infoShow(2, 250).getInfoFormID(), "Speed 2,50%");
    EXPECT_EQ(infoShow(3, 15).getInfoFormID(), "Cooldown 1,5s");
    EXPECT_EQ(infoShow(4, 15).getInfoFormID(), "Odd ");
    // An option the table does not have is shown as the line's own text.
    infoShow unknown(9, 1);
    unknown.text = "?";
    EXPECT_EQ(unknown.getInfoFormID(), "?");
}

}  // namespace
