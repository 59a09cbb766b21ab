// The quick menu: which actions each game state shows, the slide in and out,
// and choosing by tap and by keys through the canvas.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ListsSupport.h"
#include "UiFakes.h"
#include "messages/MainClan.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/QuickMenu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

using namespace liststest;
using namespace uitest;

namespace {
// The expected actions are compared as a whole vector, so a missing, extra or misplaced action
// fails the case. The name becomes the test's suffix and is what a failure prints.
struct FilterCase {
    std::string name;
    bool inParty;
    bool inCrew;
    std::vector<int> actions;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class QuickFilter : public GameTestWithParam<FilterCase> {};

TEST_P(QuickFilter, ShowsOnlyWhatTheStateAllowsInTableOrder) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(QuickMenu::visibleActions({c.inParty, c.inCrew}), c.actions);
}

// Action 10 (crew) has no button of its own, so a crew changes nothing.
INSTANTIATE_TEST_SUITE_P(
    States, QuickFilter,
    ::testing::Values(FilterCase{"Alone", false, false, {0, 12, 7, 2, 14, 15, 13, 3, 5, 9, 11, 8}},
                      FilterCase{"InAParty", true, false, {0, 12, 7, 2, 14, 15, 13, 3, 5, 6, 9, 11, 8}},
                      FilterCase{"InACrewOnly", false, true, {0, 12, 7, 2, 14, 15, 13, 3, 5, 9, 11, 8}},
                      FilterCase{"InBoth", true, true, {0, 12, 7, 2, 14, 15, 13, 3, 5, 6, 9, 11, 8}}),
    [](const auto& info) { return info.param.name; });

// TEST_F runs this once without a parameter although the fixture is parameterised, so the body
// must not call GetParam().
TEST_F(QuickFilter, CodesOutsideTheTableNeverShow) {
    const QuickMenu::GameState everything{true, true};
    // The table's codes end at 15, so -1 and 16 are the nearest codes on either side of it.
    for (int code : {-1, 16, 100}) EXPECT_FALSE(QuickMenu::isShown(code, everything)) << code;
    // isShown answers for the crew code although visibleActions never lists it: the state rule and
    // the order table are separate checks.
    EXPECT_TRUE(QuickMenu::isShown(QuickMenu::kCrew, everything));
    EXPECT_FALSE(QuickMenu::isShown(QuickMenu::kCrew, {true, false}));
}

// Puts a fake screen in front while the real menu and game screen stand behind it. The quick menu
// is a singleton, so each test calls startAt() first to build its rows anew.
class QuickMenuShown : public GameTest {
protected:
    FakeScreen screen{"screen"};
    QuickMenu& quick = QuickMenu::gI();

    void SetUp() override {
        layOutCanvas();
        // World 0 has the Vietnamese texts, which the captions expected below rely on.
        T::loadByWorld(0);
        GameCanvas::menu = std::make_unique<Menu>();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = &screen;
    }

    // Reads the ids from the rows really built, top to bottom, so they can be compared with what
    // the filter alone returns.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (const auto& row : quick.items->list) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(QuickMenuShown, ThePartyButtonFollowsThePlayersParty) {
    quick.startAt();
    EXPECT_EQ(rowIds(), QuickMenu::visibleActions({false, false}));
    EXPECT_EQ(quick.items->elementAt(0)->caption, "Danh sách");
    // One member is enough for the party button to appear. The rows change only because startAt()
    // is called again; the clan set on the next line adds no row.
    Player::vecPartyMember.addElement(std::make_shared<InfoMemList>(5));
    Player::myClan = std::make_shared<MainClan>();
    quick.startAt();
    EXPECT_EQ(rowIds(), QuickMenu::visibleActions({true, true}));
}

TEST_F(QuickMenuShown, SlidesInOverFourFramesAndOutPastSixty) {
    quick.startAt();
    EXPECT_EQ(GameCanvas::activeMenu, &quick);
    // The column starts 40 to the left and moves 10 a frame: -30, -20, -10, 0. The fifth frame
    // shows that it stops at 0.
    EXPECT_EQ(quick.slideOffset, -40);
    std::vector<int> in;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        in.push_back(quick.slideOffset);
    }
    EXPECT_EQ(in, (std::vector<int>{-30, -20, -10, 0, 0}));
    quick.commandPointer(QuickMenu::kSlideOut, -1);
    for (int i = 0; i < 6; ++i) frames(1);
    EXPECT_EQ(quick.slideOffset, -60);
    // Six frames bring the offset to -60 with the menu still showing; it is the seventh that hides
    // it.
    EXPECT_TRUE(quick.showing);
    frames(1);
    EXPECT_FALSE(quick.showing);
}

TEST_F(QuickMenuShown, ATapOnARowRunsItAndHidesTheMenuAtOnce) {
    quick.startAt();
    // Four frames finish the slide, so the column stands at offset 0 when the tap lands. Rows are
    // 50 high, which puts (25, 25) in the middle of row 0.
    frames(4);
    // Row 0 (List) opens the two-row list menu of the game screen's commands.
    tap(25, 25);
    EXPECT_FALSE(quick.showing);
    ASSERT_EQ(GameCanvas::activeMenu, GameCanvas::menu.get());
    EXPECT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, T::listCaption);
    ASSERT_EQ(GameCanvas::menu->rowCount(), 2);
    EXPECT_EQ(GameCanvas::menu->rowAt(0)->id, 21);
    EXPECT_EQ(GameCanvas::menu->rowAt(1)->id, 22);
    // The commands go to the real game screen although the fake one is current.
    EXPECT_EQ(GameCanvas::menu->rowAt(0)->target, GameCanvas::gameScreen.get());
}

TEST_F(QuickMenuShown, ATapBelowTheLastRowDoesNothing) {
    // Twelve rows of 50 end at y = 600 and the tap is at y = 625. The canvas is made taller so
    // that this point lies inside it: within the column, but on no row.
    GameCanvas::canvasHeight = 1000;
    quick.startAt();
    frames(4);
    tap(25, 12 * 50 + 25);
    EXPECT_TRUE(quick.showing);
    EXPECT_FALSE(quick.closing);
    EXPECT_EQ(GameCanvas::activeMenu, &quick);
}

TEST_F(QuickMenuShown, ATapOutsideTheColumnSlidesItOut) {
    quick.startAt();
    frames(4);
    tap(200, 100);
    // Unlike a tap on a row, this starts the slide out and leaves the menu showing until the slide
    // ends. Ten frames are more than the seven it takes.
    EXPECT_TRUE(quick.closing);
    frames(10);
    EXPECT_FALSE(quick.showing);
}

TEST_F(QuickMenuShown, KeysStopAtTheEndsAndFireRunsTheSelectedRow) {
    quick.startAt();
    key(kUp);
    EXPECT_EQ(quick.selected, 0);
    // Twenty presses are more than the 12 rows, so the selection has to stop at 11 and not wrap to
    // the top.
    for (int i = 0; i < 20; ++i) key(kDown);
    EXPECT_EQ(quick.selected, quick.rowCount() - 1);
    // Up four times from the last of 12 rows: row 7, the flag choice.
    for (int i = 0; i < 4; ++i) key(kUp);
    ASSERT_EQ(quick.items->elementAt(quick.selected)->id, QuickMenu::kFlag);
    key(kFire);
    EXPECT_FALSE(quick.showing);
    ASSERT_EQ(GameCanvas::activeMenu, GameCanvas::menu.get());
    // These are ids of the sub-menu's rows. The column uses 7 and 8 as action codes too, but for
    // other actions.
    EXPECT_EQ(GameCanvas::menu->rowAt(0)->id, 7);
    EXPECT_EQ(GameCanvas::menu->rowAt(1)->id, 8);
}

// Both sub-menus take their rows from the world's text set, like the
// column's own captions.
struct SubMenuCase {
    std::string name;
    int world;
    int action;
    std::string title;
    std::vector<std::pair<std::string, int>> rows;
};
void PrintTo(const SubMenuCase& c, std::ostream* os) { *os << c.name; }

// QuickMenuShown is a plain fixture, so the parameter comes in through WithParamInterface and the
// inherited SetUp still runs.
class QuickSubMenu : public QuickMenuShown, public ::testing::WithParamInterface<SubMenuCase> {};

TEST_P(QuickSubMenu, RowsInTheWorldsLanguage) {
    const SubMenuCase& c = GetParam();
    // Replaces the world 0 texts loaded in SetUp. It has to come before the sub-menu opens,
    // because the rows take their captions from the loaded set.
    T::loadByWorld(c.world);
    quick.startAt();
    quick.commandPointer(c.action, -1);
    ASSERT_EQ(GameCanvas::activeMenu, GameCanvas::menu.get());
    EXPECT_EQ(GameCanvas::menu->title, c.title);
    std::vector<std::pair<std::string, int>> rows;
    for (int i = 0; i < GameCanvas::menu->rowCount(); ++i) {
        rows.emplace_back(GameCanvas::menu->rowAt(i)->caption, GameCanvas::menu->rowAt(i)->id);
    }
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuickSubMenu,
    ::testing::Values(
        SubMenuCase{"ListVietnamese", 0, QuickMenu::kList, "Danh Sách", {{"Danh sách bạn bè", 21}, {"Danh sách đen", 22}}},
        SubMenuCase{"ListEnglish", 1, QuickMenu::kList, "List", {{"Friends list", 21}, {"Black List", 22}}},
        SubMenuCase{"FlagVietnamese", 0, QuickMenu::kFlag, "Chọn cờ", {{"Đeo cờ chiến", 7}, {"Đồ sát", 8}}},
        SubMenuCase{"FlagEnglish", 1, QuickMenu::kFlag, "Select flag", {{"Wear flag", 7}, {"PK", 8}}}),
    [](const auto& info) { return info.param.name; });

// The shortcuts hand the game screen its own command ids: the settings
// shortcut opens the game screen's settings menu.
TEST_F(QuickMenuShown, ShortcutsGoToTheGameScreensCommands) {
    quick.startAt();
    quick.commandPointer(QuickMenu::kSettings, -1);
    ASSERT_EQ(GameCanvas::activeMenu, GameCanvas::menu.get());
    EXPECT_EQ(GameCanvas::menu->title, T::settingCaption);
    // The shortcut acts on the game screen without making it the current one.
    EXPECT_EQ(GameCanvas::currentScreen, &screen);
}

class QuickMenuText : public GameTest {};

TEST_F(QuickMenuText, CaptionsByCodeAndSelectOutsideTheList) {
    T::loadByWorld(1);
    EXPECT_EQ(QuickMenu::getTextCmd(QuickMenu::kParty), "Party");
    // 16 and -1 have no entry in the table, so both fall back to the general caption of the loaded
    // language.
    EXPECT_EQ(QuickMenu::getTextCmd(16), "Select");
    EXPECT_EQ(QuickMenu::getTextCmd(-1), "Select");
}
}  // namespace
