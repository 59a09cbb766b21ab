// The new-player tutorial: each step's text, box and hand; the advance by
// key or tap; the step shown for a stored index; the welcome box and the
// Guide/Skip choice with the index they send; the game screen's run of the
// step list.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/MainQuest.h"
#include "messages/MessageTestSupport.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

using msgtest::Sent;
using msgtest::sent;

namespace {
using I = Interface_Game;
using Steps = std::vector<std::pair<int, int>>;

// The layout changes what a step says and where it points. Step 3 shows text 7 with a hand by the
// move pad in one layout, and text 8 without a hand in the other.
constexpr int kPad = I::kMovePadLayout;
constexpr int kTap = I::kTapLayout;

// A 240 x 220 screen with the HUD's controls at known places.
void layOut(int layout) {
    // Call this before a MainHelp is built: the constructor already places the box and hand from
    // these values. The expected positions in the step table hold only for the numbers set here,
    // so a change here means changing that table too.
    T::loadT();
    mFont::loadmFont();
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::canvasHalfWidth = 120;
    GameCanvas::canvasHalfHeight = 110;
    GameCanvas::softKeyHeight = 25;
    I::layoutType = static_cast<int8_t>(layout);
    // The table's anchors lie near these points. The chat button's 39, 46 is 35 right of {4, 46},
    // and the page switch's 195, 210 is 15 left of and 20 below {210, 190}.
    I::topButtonPos = {{{3, 3}, {4, 46}, {210, 190}, {210, 75}, {-2, 90}, {66, 45}}};
    I::skillButtonPos[1] = {150, 180};
    I::skillButtonPos[2] = {180, 180};
    I::padX = 55;
    I::padY = 165;
    I::messageIconX = 38;
    I::messageIconY = 50;
    // The hands of the tab steps lie in this column: bag, info and quest tab at y 56, 112 and 168,
    // two tab heights of 28 apart.
    MainTab::tabAreaX = 10;
    MainTab::tabAreaY = 20;
    MainTab::tabButtonSize = 28;
}

// Finished steps are included as long as they are still in the list. Both helpers read each entry
// directly, so the list must hold no null.
std::vector<std::pair<int, int>> listed() {
    Steps steps;
    for (const auto& step : GameScreen::vecHelp.list) steps.emplace_back(step->step, step->sub);
    return steps;
}

// An advanced step is only marked finished and stays listed until updateSteps removes it, so tests
// that call setActionHelp or a command directly compare this list.
Steps unfinished() {
    Steps steps;
    for (const auto& step : GameScreen::vecHelp.list) {
        if (!step->finished) steps.emplace_back(step->step, step->sub);
    }
    return steps;
}

// The value is the new index as four hex digits: "0012" for 18, and "ffff" for -1 in 16-bit two's
// complement.
std::string indexRequest(const char* value) { return std::string("010400") + "02" + value; }

// --- each step's text, box and hand ---

struct Hand {
    int x;
    int y;
    int transform;
};

struct StepCase {
    const char* name;
    int type;
    int sub;
    int layout;
    // The number of the text in T::tutorialTexts. At -1 the step must have no text and be finished
    // at once, and the anchor, mode and width of the row are not checked.
    int entry;  // -1 no text
    int anchorX;
    int anchorY;
    int mode;
    int width;
    std::optional<Hand> hand;  // y -1: just under the box
    int index;                 // -5: unchanged
};

// Makes a failed case print its name; without it the test library would print the raw bytes of the
// struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TutorialStep : public GameTestWithParam<StepCase> {};

// The bottom of a box depends on the height of its wrapped text, so such a hand can't be given as
// a fixed number. The test works it out as the box top plus the text height plus 8.
constexpr int kUnder = -1;
// A marker that no step stores, kept apart from -1, which is a real index and means the tutorial
// was skipped.
constexpr int kSame = -5;

TEST_P(TutorialStep, TextBoxHandAndIndex) {
    const StepCase& c = GetParam();
    layOut(c.layout);
    // Set before the step is built, because the constructor itself stores the new index. A marker
    // that survives shows that the step left the index alone.
    GameScreen::indexHelp = kSame;
    MainHelp step(c.type, c.sub);
    if (c.entry < 0) {
        EXPECT_TRUE(step.text.empty());
        EXPECT_TRUE(step.finished) << "a step without a box is done at once";
    } else {
        EXPECT_EQ(step.text, T::tutorialTexts[size_t(c.entry)]);
        EXPECT_FALSE(step.finished);
        EXPECT_EQ(step.anchorX, c.anchorX);
        EXPECT_EQ(step.anchorY, c.anchorY);
        EXPECT_EQ(step.anchorMode, c.mode);
        EXPECT_EQ(step.boxWidth, c.width);
        EXPECT_EQ(step.typer.x, step.boxX + 3);
        EXPECT_EQ(step.typer.y, step.boxY + 3);
    }
    if (c.hand) {
        ASSERT_TRUE(step.hand);
        EXPECT_EQ(step.hand->x, c.hand->x);
        EXPECT_EQ(step.hand->y, c.hand->y == kUnder ? step.boxY + step.textHeight + 8 : c.hand->y);
        EXPECT_EQ(step.hand->transform, c.hand->transform);
    } else {
        EXPECT_FALSE(step.hand);
    }
    EXPECT_EQ(GameScreen::indexHelp, c.index);
}

// The stored index is not simply the step number: the bag step 9 stores 10, and the quick menu
// step 16 stores 17. Step 8 with nothing on the ground is done at once but still stores 9, so the
// tutorial can go on past it.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialStep,
    ::testing::Values(
        StepCase{"panel", 1, 0, kTap, 2, 100, 5, 0, 100, Hand{100, 25, 0}, 1},
        StepCase{"skillsTap", 2, 0, kTap, 3, 180, 150, 33, 100, Hand{180, kUnder, 7}, 2},
        StepCase{"touchToUsePad", 2, 1, kPad, 5, 150, 150, 1, 100, Hand{150, kUnder, 7}, 2},
        StepCase{"moveTap", 3, 0, kTap, 8, 120, 170, 33, 100, std::nullopt, 3},
        StepCase{"movePad", 3, 0, kPad, 7, 70, 120, 0, 100, Hand{70, kUnder, 6}, 3},
        StepCase{"nextTargetPad", 4, 0, kPad, 10, 195, 75, 1, 100, Hand{195, 95, 2}, 4},
        StepCase{"nextTargetTap", 4, 0, kTap, 8, 120, 170, 33, 100, std::nullopt, 4},
        StepCase{"pageSwitch", 5, 0, kTap, 18, 195, 210, -1, 100, Hand{195, 205, 2}, 5},
        StepCase{"chatButton", 6, 0, kTap, 13, 39, 46, 0, 100, Hand{39, 61, 0}, 6},
        StepCase{"messageIcon", 7, 0, kTap, 15, 73, 50, 0, 100, Hand{73, 65, 0}, 7},
        StepCase{"noItemOnTheGround", 8, 0, kTap, -1, 0, 0, 0, 100, std::nullopt, 9},
        StepCase{"bag", 9, 0, kTap, 22, 100, 5, 0, 100, Hand{100, 25, 0}, 10},
        StepCase{"bagTab", 10, 0, kTap, 23, 120, 170, 33, 140, Hand{52, 56, 0}, 10},
        StepCase{"infoTab", 12, 0, kTap, 36, 120, 170, 33, 140, Hand{52, 112, 0}, kSame},
        StepCase{"levelUp", 13, 0, kTap, 32, 120, 170, 33, 100, std::nullopt, kSame},
        StepCase{"questGivers", 14, 0, kTap, 28, 120, 170, 33, 100, std::nullopt, 14},
        StepCase{"questTab", 14, 2, kTap, 30, 120, 170, 33, 140, Hand{52, 168, 0}, kSame},
        StepCase{"nothingYet", 16, 0, kTap, -1, 0, 0, 0, 100, std::nullopt, 17},
        StepCase{"quickMenu", 16, 1, kTap, 41, 33, 125, 0, 100, Hand{33, 125, 0}, 17},
        StepCase{"lastNothing", 17, 0, kTap, -1, 0, 0, 0, 100, std::nullopt, kSame},
        StepCase{"trade", 19, 0, kTap, 42, 120, 170, 33, 140, std::nullopt, kSame},
        StepCase{"bossMap", 21, 0, kTap, 44, 120, 170, 33, 140, std::nullopt, kSame},
        StepCase{"noSuchStep", 22, 0, kTap, -1, 0, 0, 0, 100, std::nullopt, kSame}),
    [](const auto& info) { return std::string(info.param.name); });

class Tutorial : public GameTest {};

// Step 13 only carries the box here; setText places it anew for each mode. The 100-pixel box
// starts at the anchor, ends at it or is centred on it, which gives a left edge of 100, 0 or 50.
TEST_F(Tutorial, BoxStandsByItsAnchorMode) {
    layOut(kTap);
    const std::vector<std::tuple<int, int, int>> modes = {
        // mode, box left, box top (anchor 100, 100; width 100; text height h)
        {0, 100, 0}, {1, 0, 0}, {2, 100, -1}, {3, 50, -2}, {-1, 0, -1}, {33, 50, -1}};
    for (const auto& [mode, left, top] : modes) {
        MainHelp step(13, 0);
        step.setText(32, 100, 100, mode);
        const int h = step.textHeight;
        ASSERT_GT(h, 0);
        EXPECT_EQ(step.boxX, left) << mode;
        // The top is coded because the text height h is known only after layout: 0 puts the box
        // below the anchor, -1 above it, and -2 centres it on the anchor's height.
        EXPECT_EQ(step.boxY, top == 0 ? 100 : (top == -1 ? 100 - h : 100 - h / 2)) << mode;
    }
}

TEST_F(Tutorial, ItemOnTheGroundIsPointedAtInTheWorld) {
    layOut(kTap);
    auto drop = std::make_shared<MainObject>();
    drop->category = 4;
    drop->x = 300;
    drop->y = 400;
    // The object has to be in the list before the step is built, since the constructor looks for
    // it. The step then keeps map coordinates: its anchor is 40 pixels above the object, 400 - 40
    // = 360.
    GameScreen::vecObject.addElement(drop);
    MainHelp step(8, 0);
    EXPECT_EQ(step.layer, MainHelp::kWorldLayer);
    EXPECT_EQ(step.text, T::tutorialTexts[20]);
    EXPECT_EQ(step.anchorY, 360);
    EXPECT_EQ(step.anchorMode, MainHelp::kBottomCentre);
    ASSERT_TRUE(step.hand);
    EXPECT_EQ(step.hand->x, 300);
    EXPECT_EQ(GameScreen::indexHelp, 9);
}

// --- the hand ---

TEST_F(Tutorial, HandSlowsDownThenStartsOver) {
    MainHelp step(17, 0);
    step.createPoint(50, 60, 0);
    std::vector<int> xs;
    for (int tick = 1; tick <= 16; ++tick) {
        step.hand->update();
        xs.push_back(step.hand->x);
    }
    // The hand moves by 5, 4, 3, 2 and 1 from 50 to 35 and rests there up to the 14th update. The
    // 15th puts it back at 50 and the 16th starts the same motion again.
    EXPECT_EQ(xs, (std::vector<int>{45, 41, 38, 36, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 50, 45}));
    EXPECT_EQ(step.hand->y, 60);
    step.createPoint(0, 0, 4);
    EXPECT_EQ(step.hand->vx, 0) << "an unknown motion stands";
    EXPECT_EQ(step.hand->vy, 0);
}

// --- advance by key or tap ---

struct AdvanceCase {
    const char* name;
    int type;
    int sub;
    // The step that must be waiting afterwards, or none where a part of the tutorial ends.
    std::optional<std::pair<int, int>> next;
    int index;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class TutorialAdvance : public GameTestWithParam<AdvanceCase> {};

TEST_P(TutorialAdvance, SecondActionGoesOn) {
    const AdvanceCase& c = GetParam();
    layOut(kTap);
    Player::vecInventory.addElement(std::make_shared<MainItem>(4, 1, 1));
    auto step = std::make_shared<MainHelp>(c.type, c.sub);
    GameScreen::vecHelp.addElement(step);
    // Set after the step is built, since building it stores an index too. What is found at the end
    // therefore comes from the actions alone.
    GameScreen::indexHelp = kSame;
    step->setActionHelp();
    // A step with text takes two actions, one to reveal the text and one to go on. A step without
    // text goes on at the first.
    if (!step->text.empty()) {
        EXPECT_FALSE(step->finished) << "the first action only shows the whole text";
        EXPECT_TRUE(step->typer.allShown());
        step->setActionHelp();
    }
    EXPECT_TRUE(step->finished);
    Steps expected;
    if (c.next) expected.push_back(*c.next);
    EXPECT_EQ(unfinished(), expected);
    // A following step stores its own index when it is built, so a row with a next step and kSame
    // leaves the index unchecked. Where nothing follows, kSame does demand that the index stayed
    // as it was.
    if (c.index != kSame || !c.next) {
        EXPECT_EQ(GameScreen::indexHelp, c.index);
    }
}

// The rows link up into paths: 1, 3, 2 and its second part, then an end; 4, 5, 6, whose own
// advance is tested below, then 7 and an end that stores 8.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialAdvance,
    ::testing::Values(AdvanceCase{"panelToMove", 1, 0, std::make_pair(3, 0), kSame},
                      AdvanceCase{"skillsToTouch", 2, 0, std::make_pair(2, 1), kSame},
                      AdvanceCase{"touchDone", 2, 1, std::nullopt, kSame},
                      AdvanceCase{"moveToSkills", 3, 0, std::make_pair(2, 0), kSame},
                      AdvanceCase{"targetToPage", 4, 0, std::make_pair(5, 0), kSame},
                      AdvanceCase{"pageToChat", 5, 0, std::make_pair(6, 0), kSame},
                      AdvanceCase{"messageDone", 7, 0, std::nullopt, 8},
                      AdvanceCase{"bagTabToPotion", 10, 0, std::make_pair(10, 1), kSame},
                      AdvanceCase{"potionToEquipment", 10, 1, std::make_pair(11, 0), kSame},
                      AdvanceCase{"equipmentDone", 11, 2, std::nullopt, 14},
                      AdvanceCase{"infoDone", 12, 3, std::nullopt, 16},
                      AdvanceCase{"levelUpDone", 13, 0, std::nullopt, 15},
                      AdvanceCase{"questTabOn", 14, 2, std::make_pair(14, 3), kSame},
                      AdvanceCase{"questDone", 14, 3, std::nullopt, 13},
                      AdvanceCase{"skillsToInfo", 15, 1, std::make_pair(12, 0), kSame},
                      AdvanceCase{"tradeDone", 19, 0, std::nullopt, kSame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, ChatStepGreetsFromThePirateTab) {
    layOut(kTap);
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    auto step = std::make_shared<MainHelp>(6, 0);
    // Reveals the whole text first, so the single action below already counts as the one that goes
    // on.
    step->typer.nextDlgStep();
    // The chat screen starts without tabs, so this action has to create the tab, write the
    // greeting into it and add step 7.
    step->setActionHelp();
    const auto& tabs = GameCanvas::chatTabScreen->vecTabChat;
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs.elementAt(0)->tabName, "Hải tặc");
    ASSERT_EQ(tabs.elementAt(0)->lines.size(), 1);
    EXPECT_EQ(tabs.elementAt(0)->lines.elementAt(0)->text, "Chúc bạn chơi game vui vẻ");
    EXPECT_EQ(unfinished(), (Steps{{7, 0}}));
}

// A held key reaches the step through the game screen's run of the list:
// the first frame completes the text, the next goes on.
TEST_F(Tutorial, FirstKeyCompletesTheTextSecondGoesOn) {
    layOut(kTap);
    GameScreen::vecHelp.addElement(std::make_shared<MainHelp>(1, 0));
    // The run clears the held key, so one press counts as one action. That is why the second run,
    // with no new input, leaves step 1 waiting.
    GameCanvas::holdKeys[5] = true;
    MainHelp::updateSteps();
    EXPECT_TRUE(GameScreen::vecHelp.elementAt(0)->typer.allShown());
    EXPECT_FALSE(GameScreen::vecHelp.elementAt(0)->finished);
    EXPECT_FALSE(GameCanvas::holdKeys[5]) << "the key is used up";
    MainHelp::updateSteps();
    EXPECT_EQ(unfinished(), (Steps{{1, 0}}));
    // The text is fully shown by now, so the tap finishes step 1 and brings step 3, which the
    // second run leaves waiting.
    GameCanvas::pointerTap = true;
    MainHelp::updateSteps();
    MainHelp::updateSteps();
    EXPECT_EQ(unfinished(), (Steps{{3, 0}}));
}

TEST_F(Tutorial, NothingGoesOnWhileADialogIsUp) {
    layOut(kTap);
    auto step = std::make_shared<MainHelp>(1, 0);
    // With the text already revealed, one key would be enough to finish the step; only the open
    // dialog holds it back.
    step->typer.nextDlgStep();
    GameScreen::vecHelp.addElement(step);
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog("x");
    GameCanvas::holdKeys[5] = true;
    MainHelp::updateSteps();
    EXPECT_FALSE(step->finished);
}

TEST_F(Tutorial, StepsWithoutKeyAdvanceIgnoreKeys) {
    for (int type : {8, 17, 18, 0, 22}) {
        MainHelp step(16, 0);
        // The number is swapped in after building a step of another type, so the constructor's
        // work for these types does not run here.
        step.step = type;
        EXPECT_FALSE(step.takesInput()) << type;
    }
}

// --- the step list ---

// Finished steps are neither painted nor hide later ones, and leave the
// list only while no dialog is open.
TEST_F(Tutorial, FinishedStepsLeaveOnlyWithoutADialog) {
    layOut(kTap);
    auto done = std::make_shared<MainHelp>(1, 0);
    done->finished = true;
    auto running = std::make_shared<MainHelp>(13, 0);
    GameScreen::vecHelp.addElement(done);
    GameScreen::vecHelp.addElement(running);
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog("x");
    MainHelp::updateSteps();
    EXPECT_EQ(GameScreen::vecHelp.size(), 2);
    // The finished step in front is passed over, and one run reveals two characters of the next
    // one even though a dialog is up. A dialog stops the input and the clearing of the list, not
    // the typing.
    EXPECT_EQ(running->typer.revealed, 2) << "the first unfinished step runs";
    GameCanvas::currentDialog.reset();
    MainHelp::updateSteps();
    EXPECT_EQ(listed(), (Steps{{13, 0}}));
}

TEST_F(Tutorial, AStepIsListedOnceWhileItWaits) {
    layOut(kTap);
    MainHelp::addStep(13, 0);
    MainHelp::addStep(13, 0);
    EXPECT_EQ(GameScreen::vecHelp.size(), 1);
    // Steps count as the same only if number and sub both match, so these twenty are all different
    // and it is the limit that stops the list from growing.
    for (int i = 0; i < 20; ++i) MainHelp::addStep(19, i);
    EXPECT_EQ(GameScreen::vecHelp.size(), MainHelp::kMaxSteps);
}

TEST_F(Tutorial, RemovesEveryStepOfAType) {
    layOut(kTap);
    MainHelp::addStep(2, 0);
    MainHelp::addStep(13, 0);
    MainHelp::addStep(2, 1);
    // Removal goes by the step number alone: both parts of step 2 go, and the step between them
    // stays.
    MainHelp::checkRemoveIndexHelp(2);
    EXPECT_EQ(listed(), (Steps{{13, 0}}));
}

// --- the step of the stored index ---

struct NextCase {
    const char* name;
    int index;
    // False stands for the call after loading, true for one on an event. Indices 10 and 14 add
    // their step only on an event.
    bool flag;
    bool quests;
    Steps steps;
};

void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class TutorialNext : public GameTestWithParam<NextCase> {};

TEST_P(TutorialNext, AddsTheStepOfTheIndex) {
    const NextCase& c = GetParam();
    layOut(kTap);
    if (c.quests) Player::vecQuest.addElement(std::make_shared<MainQuest>());
    GameScreen::indexHelp = c.index;
    MainHelp::setNextHelp(c.flag);
    EXPECT_EQ(listed(), c.steps);
}

// Index 14 needs both the event and a quest, and then opens at the third part of its step. An
// index of -1, or one with no step such as 22 or 300, adds nothing and does no harm.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialNext,
    ::testing::Values(NextCase{"skipped", -1, true, false, {}}, NextCase{"welcome", 0, false, false, {{0, 0}}},
                      NextCase{"move", 3, false, false, {{3, 0}}}, NextCase{"pickUp", 8, false, false, {{8, 0}}},
                      NextCase{"bag", 9, false, false, {{9, 0}}}, NextCase{"bagTabAfterLoad", 10, false, false, {}},
                      NextCase{"bagTabOnEvent", 10, true, false, {{10, 0}}},
                      NextCase{"equipment", 11, false, false, {{11, 0}}},
                      NextCase{"questTabWithQuests", 14, true, true, {{14, 2}}},
                      NextCase{"questTabWithout", 14, true, false, {}},
                      NextCase{"questTabAfterLoad", 14, false, true, {}}, NextCase{"skills", 15, true, false, {{15, 0}}},
                      NextCase{"quickMenuWaits", 16, true, false, {}}, NextCase{"guideOrSkip", 18, false, false, {{18, 0}}},
                      NextCase{"noStepOfThatType", 22, true, false, {}},
                      NextCase{"farBeyond", 300, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 2 adds no step 2. It clears the part of step 2 that still waits and puts the target step 4
// in its place.
TEST_F(Tutorial, IndexTwoMovesOnToTheTargetStep) {
    layOut(kTap);
    MainHelp::addStep(2, 1);
    GameScreen::indexHelp = 2;
    MainHelp::setNextHelp(false);
    EXPECT_EQ(listed(), (Steps{{4, 0}}));
}

// --- the welcome box and the Guide/Skip choice ---

TEST_F(Tutorial, WelcomeBoxCloseSendsIndexEighteenThenWelcomeClosed) {
    layOut(kTap);
    GameScreen::indexHelp = 0;
    MainHelp::setNextHelp(false);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, T::tutorialTexts[0]);
    // The box has no separate close command, so its one button is the only command it offers and
    // leaving it always runs the step's own action.
    EXPECT_FALSE(GameCanvas::currentDialog->closeCommand);
    ASSERT_EQ(GameCanvas::currentDialog->commands.size(), 1);
    const auto close = GameCanvas::currentDialog->commands.elementAt(0);
    EXPECT_EQ(close->caption, "Đóng");
    MainHelp::updateSteps();
    EXPECT_EQ(GameScreen::vecHelp.size(), 1) << "kept while its box is open";
    close->perform();
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameScreen::indexHelp, 18);
    // The order matters: index 18, hex 12, goes out first, and the empty message that reports the
    // closed welcome box follows.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-33, indexRequest("0012")}, {-65, ""}}));
}

// Opens the choice and returns the command with the given sub id, or null unless the box has
// exactly two commands and no close command. The returned pointer shares ownership, so the command
// outlives the dialog that perform closes.
std::shared_ptr<iCommand> choice(int sub) {
    MainHelp::addStep(18, 0);
    const MsgDialog* box = GameCanvas::currentDialog.get();
    if (!box || box->commands.size() != 2 || box->closeCommand) return nullptr;
    for (const auto& command : box->commands.list) {
        if (command->subId == sub) return command;
    }
    return nullptr;
}

TEST_F(Tutorial, SkipEndsTheTutorialWithOneRequest) {
    layOut(kTap);
    GameScreen::indexHelp = 18;
    const auto skip = choice(0);
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->caption, "Bỏ Qua");
    skip->perform();
    EXPECT_EQ(GameScreen::indexHelp, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-33, indexRequest("ffff")}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_TRUE(unfinished().empty());
    // An index of -1 is final: even an event adds no further step.
    MainHelp::setNextHelp(true);
    EXPECT_TRUE(unfinished().empty());
}

TEST_F(Tutorial, GuideStartsAtThePlayerPanel) {
    layOut(kTap);
    GameScreen::indexHelp = 18;
    const auto guide = choice(1);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->caption, "Hướng Dẫn");
    guide->perform();
    EXPECT_EQ(unfinished(), (Steps{{1, 0}}));
    EXPECT_EQ(GameScreen::indexHelp, 1);
    // The choice first sends 2. Building step 1 then stores and sends 1, so the later request
    // matches the index that stays set.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-33, indexRequest("0002")}, {-33, indexRequest("0001")}}));
}

// Building this step stores 2, which is already the index. A request goes out only when the value
// changes, so rebuilding a step costs no message.
TEST_F(Tutorial, UnchangedIndexIsNotSentAgain) {
    layOut(kTap);
    GameScreen::indexHelp = 2;
    MainHelp step(2, 1);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
