// Notice records, the server notice queue and its lanes over updates, and
// the player notice box.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "hud/NoticeLanes.h"
#include "platform/mFont.h"

namespace {
using I = Interface_Game;
using Notice = std::shared_ptr<InfoShowNotify>;

// The lane width is pinned to 100 pixels, so a test that compares a text with the lane has to set
// I::tickerWidth itself before it calls setValue.
class Notices : public GameTest {
protected:
    void SetUp() override {
        mFont::loadmFont();
        I::tickerWidth = 100;
    }
    static Notice notice(const std::string& text, int8_t type, int16_t crewIcon = -1) {
        return std::make_shared<InfoShowNotify>(text, type, crewIcon);
    }
    static int32_t widthOf(const std::string& text, mFont* font) { return font->getWidthExactOf(text); }
};

TEST_F(Notices, ATextAsWideAsTheLaneScrollsOnePixelNarrowerStandsCentred) {
    const std::string text = "Thuyền trưởng đã đến";
    mFont* font = mFont::fontYellow.get();
    const int32_t width = widthOf(text, font);

    // Equal widths already count as too wide: the text starts at scroll 0, moves 2 pixels an
    // update and gets the long limit of 500 updates.
    I::tickerWidth = width;
    InfoShowNotify wide(text, 1);
    wide.setValue(font);
    EXPECT_EQ(wide.speed, 2);
    EXPECT_EQ(wide.scroll, 0);
    EXPECT_EQ(wide.time, 500);
    EXPECT_EQ(wide.yOffset, 25);

    I::tickerWidth = width + 1;
    InfoShowNotify narrow(text, 1);
    narrow.setValue(font);
    EXPECT_EQ(narrow.speed, 0);
    EXPECT_EQ(narrow.time, 150);
    // Half the lane plus half the text, each halved as an integer. A text of 81 in a lane of 82
    // gives 41 + 40 = 81.
    EXPECT_EQ(narrow.scroll, (width + 1) / 2 + width / 2);
}

TEST_F(Notices, ACrewIconCountsThirtyMorePixels) {
    mFont* font = mFont::fontWhite.get();
    InfoShowNotify plain("Băng Hải Tặc", 1);
    InfoShowNotify withIcon("Băng Hải Tặc", 1, 4);
    plain.setValue(font);
    withIcon.setValue(font);
    EXPECT_EQ(withIcon.width, plain.width + 30);
}

// The first setValue lays out a real text; 9 is then a marker that a second full layout would
// overwrite. With the text gone, setValue sets only the hidden flag and leaves the counter alone.
TEST_F(Notices, EmptyTextHidesAndChangesNothingElse) {
    InfoShowNotify shown("Chào", 1);
    shown.setValue(nullptr);
    shown.ticks = 9;
    shown.text.clear();
    shown.setValue(nullptr);
    EXPECT_EQ(shown.hidden, 1);
    EXPECT_EQ(shown.ticks, 9);
}

// The box type has its own limit of 70 updates, shorter than the 150 of a standing lane notice.
TEST_F(Notices, ThePlayerBoxStandsForSeventyUpdates) {
    InfoShowNotify box("Hết máu", InfoShowNotify::kPlayerBox);
    box.setValue(nullptr);
    EXPECT_EQ(box.speed, 0);
    EXPECT_EQ(box.time, 70);
    EXPECT_EQ(box.scroll, 50);
}

TEST_F(Notices, DefaultFontsByType) {
    const struct {
        int8_t type;
        mFont* font;
    } cases[] = {{0, I::noticeFont()},        {10, I::noticeFont()},       {1, I::secondNoticeFont()},
                 {5, I::secondNoticeFont()}, {2, I::thirdNoticeFont()}, {3, mFont::smallBlue.get()}};
    for (const auto& c : cases) {
        InfoShowNotify n("x", c.type);
        // The font is preset so that type 3, which has no notice font of its own in the table, is
        // expected to come back with this one. A font passed in, as below, wins over the type.
        n.font = mFont::smallBlue.get();
        n.setFont(nullptr);
        EXPECT_EQ(n.font, c.font) << int(c.type);
    }
    InfoShowNotify given("x", 1);
    given.setFont(mFont::smallRed.get());
    EXPECT_EQ(given.font, mFont::smallRed.get());
}

// An event notice that carries a server time of 40 ends after 40 updates, whatever its text width
// would have given.
TEST_F(Notices, TheServersDisplayTimeReplacesTheDefault) {
    InfoShowNotify timed("Sự kiện", 5);
    timed.serverTime = 40;
    timed.setValue(nullptr);
    EXPECT_EQ(timed.time, 40);
}

std::vector<std::string> texts(const NoticeLanes& lanes) {
    std::vector<std::string> out;
    for (const auto& n : lanes.queue()) out.push_back(n->text);
    return out;
}

// Type 2 is the urgent one and goes to the front. The queue grows as a, then b a, then b a c, then
// d b a c; the null is ignored.
TEST_F(Notices, UrgentNoticesGoInFrontTwoOfThemInReverseOrder) {
    NoticeLanes lanes;
    lanes.add(notice("a", 1));
    lanes.add(notice("b", 2));
    lanes.add(notice("c", 5));
    lanes.add(notice("d", 2));
    lanes.add(nullptr);
    EXPECT_EQ(texts(lanes), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST_F(Notices, TheQueueKeepsTwentyDroppingTheOldestOrdinaryOne) {
    NoticeLanes lanes;
    lanes.add(notice("urgent", 2));
    // With the urgent one, 26 notices meet a limit of 20, so six must go. The urgent one is passed
    // over although it is the oldest, and "0" to "5" are dropped, which leaves "6" right behind
    // it.
    for (int i = 0; i < 25; ++i) lanes.add(notice(std::to_string(i), 1));
    ASSERT_EQ(lanes.queue().size(), NoticeLanes::kQueueLimit);
    EXPECT_EQ(lanes.queue().front()->text, "urgent");
    EXPECT_EQ(lanes.queue()[1]->text, "6");
    EXPECT_EQ(lanes.queue().back()->text, "24");
    // Only urgent notices left: the oldest of them goes.
    NoticeLanes full;
    // Each urgent notice goes in front of the last, so the oldest, "u0", lies at the back and is
    // the one dropped by the 21st.
    for (int i = 0; i < 21; ++i) full.add(notice("u" + std::to_string(i), 2));
    EXPECT_EQ(full.queue().front()->text, "u20");
    EXPECT_EQ(full.queue().back()->text, "u1");
}

// A lane looks past notices it can't take: "other" heads the queue and still doesn't hold up
// "named" or "event". The first argument of update switches the third lane on. The crew event
// stays queued through both updates while the second lane is occupied.
TEST_F(Notices, EachLaneTakesItsOwnKinds) {
    NoticeLanes lanes;
    lanes.add(notice("other", 0));
    lanes.add(notice("event", 5));
    lanes.add(notice("named", 1));
    lanes.add(notice("crew event", 5, 3));
    lanes.update(false, 100);
    EXPECT_EQ(lanes.lane(0)->text, "named");
    EXPECT_EQ(lanes.lane(1)->text, "event");
    // The third lane is switched off: its notice waits.
    EXPECT_EQ(lanes.lane(2), nullptr);
    EXPECT_EQ(texts(lanes), (std::vector<std::string>{"other", "crew event"}));
    lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(2)->text, "other");
    EXPECT_EQ(texts(lanes), (std::vector<std::string>{"crew event"}));
}

TEST_F(Notices, ANoticeSlidesInAndLeavesWhenItsTimeIsUp) {
    NoticeLanes lanes;
    lanes.add(notice("ngắn", 1));
    lanes.add(notice("sau", 1));
    lanes.update(true, 100);
    const Notice first = lanes.lane(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->yOffset, 25);
    // The update that takes the notice leaves it at offset 25; five more bring it to 0.
    for (int i = 0; i < 5; ++i) lanes.update(true, 100);
    EXPECT_EQ(first->yOffset, 0);
    // With the five above, this makes 149 updates, one short of the limit of 150. The next one
    // empties the lane, and the waiting notice is taken only by the update after that, so the lane
    // stands empty in between.
    for (int i = 5; i < 149; ++i) lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0), first);
    lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0), nullptr);
    lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0)->text, "sau");
}

TEST_F(Notices, AScrollingNoticeLeavesOnceItsTextHasPassedTheLeftEdge) {
    NoticeLanes lanes;
    std::string text(60, 'W');
    lanes.add(notice(text, 1));
    lanes.update(true, 100);
    const Notice scrolling = lanes.lane(0);
    ASSERT_TRUE(scrolling);
    ASSERT_EQ(scrolling->speed, 2);
    // Lane plus text width at 2 pixels an update, rounded up: a width of 301 needs 402 / 2 = 201
    // updates. The check below keeps this under the 500-update limit, so the notice ends by its
    // scroll and not by its time.
    const int32_t updates = (100 + scrolling->width + 1) / 2;
    ASSERT_LT(updates, 500);
    for (int i = 1; i < updates; ++i) lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0), scrolling);
    lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0), nullptr);
}

// The empty notice is used up in the same update that shows the next one, so it costs the lane no
// idle update.
TEST_F(Notices, ANoticeWithoutTextIsSkipped) {
    NoticeLanes lanes;
    lanes.add(notice("", 1));
    lanes.add(notice("có chữ", 1));
    lanes.update(true, 100);
    EXPECT_EQ(lanes.lane(0)->text, "có chữ");
    EXPECT_TRUE(lanes.queue().empty());
}

class PlayerNoticeBox : public Notices {
protected:
    // The box and the lanes are static and outlive a test. Both are emptied here because
    // updateInfoServer works on them together, and an old text or queue would carry over.
    void SetUp() override {
        Notices::SetUp();
        I::noticeBox = InfoShowNotify("", InfoShowNotify::kPlayerBox);
        I::notices.clear();
    }
};

TEST_F(PlayerNoticeBox, WidthFollowsTheTextAndTheTextRisesIntoPlace) {
    I::addInfoPlayerNormal("Hết bình máu", mFont::fontYellow.get());
    EXPECT_EQ(I::noticeBoxWidth, mFont::fontYellow->getWidthExactOf("Hết bình máu") + 4);
    EXPECT_EQ(I::noticeBoxDrop, 20);
    EXPECT_EQ(I::noticeBox.hidden, 0);
    std::vector<int32_t> drops;
    for (int i = 0; i < 6; ++i) {
        I::updateInfoServer();
        drops.push_back(I::noticeBoxDrop);
    }
    // The drop shrinks by 4 an update from 20 and stops at 0, as the sixth update shows.
    EXPECT_EQ(drops, (std::vector<int32_t>{16, 12, 8, 4, 0, 0}));
}

TEST_F(PlayerNoticeBox, HidesAfterSeventyUpdatesAndShowsAgainForTheNextText) {
    I::addInfoPlayerNormal("Một", nullptr);
    for (int i = 0; i < 69; ++i) I::updateInfoServer();
    EXPECT_EQ(I::noticeBox.hidden, 0);
    I::updateInfoServer();
    EXPECT_EQ(I::noticeBox.hidden, 1);
    I::addInfoPlayerNormal("Hai thông báo", nullptr);
    EXPECT_EQ(I::noticeBox.hidden, 0);
    // A null font falls back to the notice font, and the width is measured anew for each text. An
    // empty text hides the box at once without waiting for its time.
    EXPECT_EQ(I::noticeBoxWidth, I::noticeFont()->getWidthExactOf("Hai thông báo") + 4);
    I::addInfoPlayerNormal("", nullptr);
    EXPECT_EQ(I::noticeBox.hidden, 1);
}
}  // namespace
