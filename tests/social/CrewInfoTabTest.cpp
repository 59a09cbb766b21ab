// The crew information tab's commands by rank (points and upgrade for the
// captain, the announcement for the captain and the vice-captain), its tap
// areas and attribute index, the announcement dialog, its texts in their
// fonts with the announcement split at its own font's widths, and the crew
// line sent when the on-screen keyboard closes over the crew chat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../messages/PaintedText.h"
#include "CrewFixture.h"
#include "platform/mGraphics.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Info.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Ink;
using msgtest::inkIn;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// Sets the key's held flag and runs the tab's key update once, so the tests count one step per
// call. The key indexes holdKeys directly and must lie inside it. In these tests 8 moves on
// through the sections and attributes, and 2 moves back.
void press(Clan_Info& tab, int key) {
    GameCanvas::holdKeys[size_t(key)] = true;
    tab.updatekey();
}

// Scrolls that row into view and taps it.
void tapRow(Clan_Info& tab, int row) {
    ListNew& scroller = *tab.lineScroller;
    // The shown and target offsets are set to the same value, so the position used for the tap is
    // also the one the scroller aims at. The row lands 60 pixels below the top of the area unless
    // the clamp to 0 or maxOffset stops it. The clamp needs maxOffset to be at least 0.
    scroller.shownOffset = scroller.targetOffset = std::clamp(row * Clan_Info::kRowHeight - 60, 0, scroller.maxOffset);
    GameCanvas::pointerX = tab.areaX + 20;
    // Subtracting the shown offset turns the row's place in the list into a screen position. When
    // the clamp above changed nothing, this gives areaY + 65 for any row: the 60 pixels of the
    // scroll plus 5 to get inside the row.
    GameCanvas::pointerY = tab.areaY + row * Clan_Info::kRowHeight + 5 - tab.lineScroller->shownOffset;
    GameCanvas::pointerReleased = true;
    GameCanvas::pointerTap = true;
    tab.updatePointer();
}

class CrewInfo : public Crew {
protected:
    // Calls window() first, because Player::myClan is dereferenced right after it without a check.
    // Rank, points and state are written before the information tab is selected, so the tab is
    // chosen with those values already in place. The reference returned belongs to the window, so
    // a test must not use it after dropping the window.
    Clan_Info& tab(int rank, int points = 3, int state = 1) {
        Clan_Screen& w = window();
        MainClan::myPosition = int8_t(rank);
        Player::myClan->potentialPoints = points;
        Player::myClan->state = int8_t(state);
        w.getCurTab(Clan_Screen::kInfoTab);
        return *w.tabInfo;
    }
};

TEST_F(CrewInfo, TheCentreKeyOfEachSectionFollowsTheRank) {
    struct Case {
        int rank;
        std::vector<std::string> centre;  // sections 1, 2 and 3
    };
    // Rank 0 gets a command in all three sections and rank 1 only in the last one. Ranks 2 and 5
    // stand for the lower ranks and get none.
    const Case cases[] = {
        {0, {"Nâng cấp", "Cộng Điểm", "Thông báo"}},
        {1, {"", "", "Thông báo"}},
        {2, {"", "", ""}},
        {5, {"", "", ""}},
    };
    for (const Case& c : cases) {
        Clan_Info& info = tab(c.rank, 3, 1);
        info.section = 0;
        std::vector<std::string> seen;
        for (int s = 1; s <= 3; ++s) {
            info.section = s;
            info.setCmd();
            // A missing command is recorded as an empty caption, so it compares equal to the empty
            // strings in the cases.
            seen.push_back(info.centerCommand ? info.centerCommand->caption : "");
        }
        EXPECT_EQ(seen, c.centre) << "rank " << c.rank;
        // The next case builds its window anew, so no section or command carries over from the
        // previous rank.
        dropWindow();
    }
}

TEST_F(CrewInfo, KeysWalkTheAttributesOnlyWhileTheCaptainHasPoints) {
    // Two points are given so that the walk runs with points in hand; with none, the keys would
    // pass over the attributes, as the end of this test shows.
    Clan_Info& info = tab(0, 2);
    press(info, 8);
    press(info, 8);
    EXPECT_EQ(info.section, Clan_Info::kPotential);
    // Four presses take the selection from attribute 0 to 4, the last of the five, and the section
    // stays the same meanwhile.
    for (int i = 0; i < 4; ++i) press(info, 8);
    EXPECT_EQ(info.attrSelect, 4);
    EXPECT_EQ(info.section, Clan_Info::kPotential);
    info.centerCommand->perform();
    // The selection is already on the last attribute, so this press leaves the section instead of
    // moving to a sixth.
    press(info, 8);
    EXPECT_EQ(info.section, Clan_Info::kAnnouncement);
    // The payload starts with 06 for the action and then 04, the attribute selected when the
    // command ran. The later press of key 8 adds no request.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "060401"}}));

    Player::myClan->potentialPoints = 0;
    info.section = Clan_Info::kPotential;
    press(info, 2);
    EXPECT_EQ(info.section, Clan_Info::kFigures) << "without points the keys move between sections";
}

TEST_F(CrewInfo, AttributeTapsSendTheIndexUnderThePointerOnly) {
    Clan_Info& info = tab(0, 1);
    // The five attributes lie in rows 10 to 14, so the index sent is the row minus 10: row 10
    // sends 00 and row 14 sends 04.
    tapRow(info, 10);
    tapRow(info, 14);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "060001"}, {-52, "060401"}}));
    const size_t before = sent().size();
    // The two conditions are broken one at a time: first the captain with no points, then rank 1
    // with five points. Neither tap may add to the count taken before.
    Player::myClan->potentialPoints = 0;
    tapRow(info, 11);
    MainClan::myPosition = 1;
    Player::myClan->potentialPoints = 5;
    tapRow(info, 11);
    EXPECT_EQ(sent().size(), before) << "no points, or not the captain";
}

TEST_F(CrewInfo, AnAddPointOutsideTheAttributesSendsNothing) {
    Clan_Info& info = tab(0, 1);
    // The valid indices are 0 to 4, so -1 and 5 are the nearest wrong values on either side and
    // 200 is far outside. The command is called directly because a tap would set the index itself.
    for (const int bad : {-1, 5, 200}) {
        info.attrSelect = bad;
        info.commandPointer(Clan_Info::kAddPoint, 0);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(CrewInfo, UpgradeIsTheCaptainsWhileTheCrewMayUpgrade) {
    Clan_Info& info = tab(0, 0, 1);
    tapRow(info, 5);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "0d"}}));
    // With state 0 the tap and the direct command both have to stay silent, so the check lies in
    // the command as well as in the tap area. The count stays at the one request sent while the
    // state was 1.
    Player::myClan->state = 0;
    tapRow(info, 5);
    info.commandPointer(Clan_Info::kUpgrade, 0);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(CrewInfo, TheAnnouncementIsSentUnlessEmptyAndTheDialogClosesEither) {
    struct Case {
        std::string typed;
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {"", {}},
        {"tập trung lúc 8 giờ", {{-52, "05" + msgtest::hex(Payload().utf("tập trung lúc 8 giờ")) + "00"}}},
    };
    for (const Case& c : cases) {
        // Rank 1 is used because the vice-captain may announce too, although that rank has no
        // upgrade or points command.
        Clan_Info& info = tab(1);
        tapRow(info, 16);
        ASSERT_TRUE(info.inputAnnounce);
        EXPECT_EQ(GameCanvas::currentDialog.dialog(), info.inputAnnounce);
        // Requests pile up over the cases, so the count before the dialog is confirmed marks where
        // this case's own requests begin.
        const size_t before = sent().size();
        info.inputAnnounce->field->setText(c.typed);
        info.inputAnnounce->okCommand->perform();
        const std::vector<Sent> all = sent();
        // Both iterators come from the one local copy, and the range from the old count to the end
        // is what this case sent. For the empty text that range must be empty.
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.sent) << c.typed;
        EXPECT_FALSE(GameCanvas::currentDialog);
        dropWindow();
    }
}

TEST_F(CrewInfo, AMemberTapsAndKeysWithoutAnyCommand) {
    // Points and state are set so that a captain could use both commands; what holds them back
    // here is rank 3 alone. Rows 5, 11 and 16 are the upgrade, an attribute and the announcement.
    Clan_Info& info = tab(3, 5, 1);
    for (const int row : {5, 11, 16}) tapRow(info, row);
    for (int i = 0; i < 4; ++i) press(info, 8);
    EXPECT_FALSE(info.centerCommand);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_TRUE(sent().empty());
}

// Labels in the small white font, values in the white one, titles dark,
// the potential points yellow and the announcement white.
TEST_F(CrewInfo, TheTabPaintsItsTextsInTheirFonts) {
    Clan_Info& info = tab(0, 3, 1);
    handle(-52, Payload().b(14).utf("Tập trung ở làng"));
    Player::myClan->captain = "Ta";
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    // Writes the shown offset directly and paints onto a fresh grey ground, so ink from an earlier
    // scroll position can't be counted in a later check.
    const auto paintAt = [&](int32_t offset) {
        info.lineScroller->shownOffset = offset;
        msgtest::paintOnGrey(screen, [&](mGraphics& g) { info.paint(g); });
    };
    const int32_t x = info.areaX + 2, w = info.areaWidth;
    // The value is drawn right after its label, so the label's exact width separates the area
    // where the label is looked for from that of the crew's name.
    const int32_t nameWidth = Clan_Info::labelFont()->getWidthExactOf(T::crewInfoLabels[0]);
    paintAt(0);
    // The identity's title at the top, its first row 21 below.
    const int32_t row = info.areaY + 21;
    EXPECT_GT(inkIn(screen, x, row, nameWidth, 13, Ink::kWhite).count, 0) << "\"Tên băng: \" in white";
    EXPECT_EQ(inkIn(screen, x, row, nameWidth, 13, Ink::kDark).count, 0) << "\"Tên băng: \" not dark";
    EXPECT_GT(inkIn(screen, x + nameWidth, row, 30, 13, Ink::kWhite).count, 0) << "the crew's name in white";
    EXPECT_GT(inkIn(screen, x + w / 2 - 30, info.areaY + 1, 60, 14, Ink::kDark).count, 0) << "the title dark";
    EXPECT_EQ(inkIn(screen, x + w / 2 - 30, info.areaY + 1, 60, 14, Ink::kWhite).count, 0) << "the title not white";

    // Sections of 4 + 5 rows and their titles above the potential.
    const int32_t potential = info.areaY + 21 + 3 * 19 + 21 + 4 * 19;
    // The potential section begins 21 + 57 + 21 + 76 = 175 pixels down the list. Scrolling by that
    // amount puts its title at the top of the area and its first attribute 21 below.
    paintAt(potential - info.areaY);
    EXPECT_GT(inkIn(screen, x + w - 30, info.areaY + 1, 30, 14, Ink::kYellow).count, 0) << "\"+3\" in yellow";
    EXPECT_GT(inkIn(screen, x, info.areaY + 21, 56, 13, Ink::kWhite).count, 0) << "\"Sức Mạnh\" in white";

    const int32_t announcement = potential + 21 + 5 * 19;
    paintAt(info.lineScroller->maxOffset);
    // The section starts 175 + 21 + 95 = 291 pixels down the list. The view can't scroll past
    // maxOffset, so the section's screen position is found by subtracting that offset, and 19 + 3
    // more leads down to the text.
    const int32_t line = announcement - info.lineScroller->maxOffset + 19 + 3;
    EXPECT_GT(inkIn(screen, info.areaX + 4, line, 60, 13, Ink::kWhite).count, 0) << "the announcement in white";
    EXPECT_EQ(inkIn(screen, info.areaX + 4, line, 60, 13, Ink::kDark).count, 0) << "the announcement not dark";
}

// A long announcement: every line fits the section in the font it is
// drawn in, and the lines hold the whole text.
TEST_F(CrewInfo, TheAnnouncementIsSplitAtTheWidthsOfItsOwnFont) {
    const std::string words = "Tập trung ở làng lúc tám giờ tối, mang theo thuốc hồi máu và bản đồ kho báu";
    Clan_Info& info = tab(3);
    handle(-52, Payload().b(14).utf(words));
    // At least three lines are required, so that the loop below really tests several breaks and a
    // text left in one piece can't pass.
    ASSERT_GE(info.announcementLines.size(), 3u);
    std::string joined;
    for (const std::string& line : info.announcementLines) {
        EXPECT_LE(Clan_Info::valueFont()->getWidthExactOf(line), info.areaWidth - 6) << line;
        // Lines are joined with a single space, so the result equals the source only if each break
        // replaced exactly one space and no word was lost or cut.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, words);
}

TEST_F(Crew, ClosingTheKeyboardOverTheCrewChatSendsTheLine) {
    Clan_Screen& w = window();
    TField& field = *w.tabChat->inputField;
    field.setText("chào cả băng");
    // A result of 1 goes with a line that was sent, and the field is emptied after it. The window
    // is on show at this point.
    EXPECT_EQ(field.closeInput(), 1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "00" + msgtest::hex(Payload().utf("chào cả băng")) + "00"}}));
    EXPECT_TRUE(field.text.empty());
    // Showing the game screen takes the crew window off show while the chat field still exists.
    // Closing the keyboard then returns 0 and the count stays at 1.
    GameCanvas::gameScreen->Show();
    field.setText("không gửi");
    EXPECT_EQ(field.closeInput(), 0) << "the window is not on show";
    EXPECT_EQ(sent().size(), 1u);
}

}  // namespace
