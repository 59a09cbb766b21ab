// The message box driven frame by frame without drawing: opening and
// closing widths, button layout, key selection, the waiting, timed and
// reconnect timers, and the commands the box handles itself.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFakes.h"
#include "effects/MainEffect.h"
#include "items/MainQuest.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
using uitest::layOutCanvas;

// Texts and fonts are loaded before a box is made, because captions come from T and the wrapping
// of text into lines needs font widths. The canvas is laid out first, since boxes are sized and
// placed from it.
class MessageBox : public GameTest {
protected:
    void SetUp() override {
        layOutCanvas();
        T::loadT();
        mFont::loadmFont();
        // This is a static shared by the boxes, so it is set for each test; the heights and button
        // rows expected below were worked out with this value.
        MsgDialog::extraHeight = 15;
    }

    // A box with n commands of ids 30, 31, ... that target nobody.
    static MsgDialog::Commands commandsOf(int n) {
        MsgDialog::Commands list;
        for (int i = 0; i < n; ++i) list.addElement(std::make_shared<iCommand>("c" + std::to_string(i), 30 + i, -1, nullptr));
        return list;
    }

    // Made and put into the message-box slot, as the starters do.
    std::shared_ptr<MsgDialog> open(int commands, bool withClose, int8_t kind = MsgDialog::kNormal) {
        auto box = std::make_shared<MsgDialog>();
        box->setinfo("Some text for the box", commandsOf(commands), withClose, kind);
        // The box is returned even if it did not end up in the slot, which is what happens when it
        // has no commands at all.
        MsgDialog::show(box);
        return box;
    }

    // The box is updated directly and not through the canvas. Its timers and width advance even
    // after it has left the slot, and nothing else in the game moves on.
    static void frames(MsgDialog& box, int n) {
        for (int i = 0; i < n; ++i) box.update();
    }
};

// The step grows by 15 px each frame: 6, 21, 36, 51, 66. The next step would be 81 and lead from
// 185 to 266, so it is cut at the full width of 200. The seventh update shows that the width then
// stays there.
TEST_F(MessageBox, OpensFromFivePixelsInSixFrames) {
    const auto box = open(1, false);
    EXPECT_EQ(box->fullWidth, 200);
    std::vector<int> widths{box->shownWidth};
    for (int i = 0; i < 7; ++i) {
        box->update();
        widths.push_back(box->shownWidth);
    }
    EXPECT_EQ(widths, (std::vector<int>{5, 11, 32, 68, 119, 185, 200, 200}));
}

// The first box is still in the slot when the second one is shown, and that alone makes the second
// skip the opening animation.
TEST_F(MessageBox, ABoxReplacingAnotherIsShownAtFullWidth) {
    open(1, false);
    const auto second = open(1, false);
    EXPECT_EQ(second->shownWidth, second->fullWidth);
}

TEST_F(MessageBox, WidthFollowsTheCanvasAndTheKind) {
    // The width is changed after the common layout, so only boxes made from here on see the narrow
    // canvas; the layout call further down restores it for the item box.
    GameCanvas::canvasWidth = 150;
    const auto narrow = open(1, false);
    EXPECT_EQ(narrow->width, 120);
    layOutCanvas();
    auto items = std::make_shared<MsgDialog>();
    items->setinfoItem("x", {}, commandsOf(1), false);
    EXPECT_EQ(items->width, 180);
    EXPECT_EQ(items->dialogKind, MsgDialog::kItems);
}

// Two commands fit in one row, which takes buttonHeight + 5. The place is counted from the bottom
// of the 250 px canvas, so the lower edge of the box lies at 250 - 50 - 5 = 195 however many lines
// it has.
TEST_F(MessageBox, SitsAboveTheSoftKeysWithRoomForItsLinesAndButtons) {
    const auto box = open(2, false);
    const int lines = int(box->textLines.size());
    EXPECT_EQ(box->height, 15 * lines + 15 + (iCommand::buttonHeight + 5));
    // Half the canvas width less half of the 200 px box.
    EXPECT_EQ(box->x, 150 - 100);
    EXPECT_EQ(box->y, 250 - 50 - box->height - 5);
}

// The columns lie 40 px to each side of the centre at 150. Written out, the upper row is at bottom
// - 56 and the lower at bottom - 21 for both three and four commands, so rows are 35 px apart and
// the third command only differs in its x.
TEST_F(MessageBox, ThreeCommandsAreTwoOnTopAndOneCentredBelowFourAreTwoRows) {
    const auto three = open(3, false);
    const int bottom = three->y + three->height;
    const auto at = [](const std::shared_ptr<MsgDialog>& box, int i) {
        const auto c = box->commands.elementAt(i);
        return std::pair{c->x, c->y};
    };
    EXPECT_EQ(at(three, 0), (std::pair{110, bottom - 15 - 35 - 6}));
    EXPECT_EQ(at(three, 1), (std::pair{190, bottom - 15 - 35 - 6}));
    EXPECT_EQ(at(three, 2), (std::pair{150, bottom + 15 - 30 - 6}));
    const auto four = open(4, false);
    // The bottom is taken again for this box, because button places are relative to the box they
    // belong to.
    const int bottom4 = four->y + four->height;
    EXPECT_EQ(at(four, 0), (std::pair{110, bottom4 - 15 - 35 - 6}));
    EXPECT_EQ(at(four, 1), (std::pair{190, bottom4 - 15 - 35 - 6}));
    EXPECT_EQ(at(four, 2), (std::pair{110, bottom4 - 15 - 6}));
    EXPECT_EQ(at(four, 3), (std::pair{190, bottom4 - 15 - 6}));
    const auto one = open(1, false);
    EXPECT_EQ(at(one, 0).first, 150);
}

// The box itself is the target of the command it appends, which is how closing works without help
// from the code that opened it.
TEST_F(MessageBox, TheCloseCommandIsAppendedAndTakesTheRightKeyboardSlot) {
    const auto box = open(1, true);
    ASSERT_EQ(box->commands.size(), 2);
    const auto close = box->commands.elementAt(1);
    EXPECT_EQ(close->id, MsgDialog::kCmdClose);
    EXPECT_EQ(close->caption, "Đóng");
    EXPECT_EQ(close->target, box.get());
    EXPECT_EQ(box->keyboardRightCommand, close);
    // The starter's record keeps what was asked for.
    EXPECT_EQ(box->kind, MsgDialog::kNormal);
    EXPECT_EQ(box->text, "Some text for the box");
    // The appended close command is not in the recorded ids; the flag checked below records it
    // instead. Opening a box again from this record would otherwise add a second close command.
    EXPECT_EQ(box->commandIds, std::vector<int>{30});
    EXPECT_TRUE(box->closeCommand);
}

TEST_F(MessageBox, NoCommandsAtAllShowsNothingAndEmptiesBothSlots) {
    // The overlay is filled beforehand, so the last check proves that it was emptied and not just
    // unused.
    GameCanvas::overlayDialog = std::make_shared<uitest::FakeOverlay>("overlay");
    open(0, false);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
}

// Four commands form two columns, 0 1 above 2 3, so a step of two stays in the same column. A move
// that would leave the range 0 to 3 is ignored: down from 3 stays at 3 and up from 0 stays at 0.
TEST_F(MessageBox, LeftAndRightMoveByOneUpAndDownByTwoWithoutWrapping) {
    const auto box = open(4, false);
    EXPECT_EQ(box->selectedCommand, 0);
    EXPECT_TRUE(box->commands.elementAt(0)->pressedLook);
    const auto press = [&](int key) {
        // The key goes straight into the held-key table that updatekey reads, with no canvas frame
        // in between.
        GameCanvas::holdKeys[size_t(key)] = true;
        box->updatekey();
        return box->selectedCommand;
    };
    const int left = 4, up = 2, right = 6, down = 8;
    EXPECT_EQ(press(left), 0);
    EXPECT_EQ(press(right), 1);
    EXPECT_EQ(press(down), 3);
    EXPECT_EQ(press(right), 3);
    EXPECT_EQ(press(down), 3);
    EXPECT_EQ(press(up), 1);
    EXPECT_EQ(press(left), 0);
    EXPECT_EQ(press(up), 0);
    EXPECT_EQ(press(down), 2);
    // The pressed look has to move along with the selection, so exactly one command wears it after
    // the whole walk.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->commands.elementAt(i)->pressedLook, i == 2) << i;
}

// The variable box is the target that records the command; the message box is dialog. Key 6 moves
// the selection to the second command first, so id 42 shows that fire follows the selection and
// not the first entry.
TEST_F(MessageBox, FireKeyPerformsTheSelectedCommand) {
    auto box = std::make_shared<uitest::FakeScreen>("target");
    MsgDialog::Commands commands;
    commands.addElement(std::make_shared<iCommand>("a", 41, 0, box.get()));
    commands.addElement(std::make_shared<iCommand>("b", 42, 0, box.get()));
    auto dialog = std::make_shared<MsgDialog>();
    dialog->setinfo("t", commands, false, MsgDialog::kNormal);
    GameCanvas::currentDialog = dialog;
    GameCanvas::holdKeys[6] = true;
    dialog->updatekey();
    GameCanvas::holdKeys[5] = true;
    dialog->updatekey();
    EXPECT_EQ(box->got.pointers, (std::vector<std::pair<int, int>>{{42, 0}}));
    // The fire key is used up by the box. Left set, it would fire again on whatever takes the
    // input next.
    EXPECT_FALSE(GameCanvas::holdKeys[5]);
}

// Eight updates are more than the six that opening takes, so closing starts from the full width of
// 200. The close command only starts the animation, and the box keeps its slot until it has shrunk
// back to 5 px.
TEST_F(MessageBox, CloseCommandPlaysTheClosingAnimationAndIgnoresInputMeanwhile) {
    const auto box = open(1, true);
    frames(*box, 8);
    box->commands.elementAt(1)->perform();
    EXPECT_TRUE(box->closing);
    EXPECT_TRUE(GameCanvas::currentDialog);
    // Right would move the selection to the close command if the box still listened, so an index
    // of 0 proves that the key was ignored.
    GameCanvas::holdKeys[6] = true;
    box->update();
    EXPECT_EQ(box->selectedCommand, 0);
    EXPECT_LT(box->shownWidth, 200);
    int n = 0;
    // The limit of 20 keeps the test from hanging if the box does not leave its slot.
    while (GameCanvas::currentDialog && n < 20) {
        box->update();
        ++n;
    }
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(box->shownWidth, 5);
    EXPECT_LT(n, 10);
}

// Unlike the close command, this one leaves no closing animation behind: both slots are empty as
// soon as the call returns.
TEST_F(MessageBox, CommandMinusOneClosesBothSlotsAtOnce) {
    const auto box = open(1, false);
    GameCanvas::overlayDialog = std::make_shared<uitest::FakeOverlay>("overlay");
    box->commandPointer(MsgDialog::kCmdEnd, -1);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
}

TEST_F(MessageBox, CloseDialogTakesTheOverlayWhenNoMessageBoxIsShown) {
    // The overlay slot is filled while the message-box slot stays empty, which is the case where
    // closeDialog has to fall back to the overlay.
    auto overlay = std::make_shared<MsgDialog>();
    GameCanvas::overlayDialog = overlay;
    MsgDialog::closeDialog();
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
}

class WaitingBox : public MessageBox {
protected:
    // The box is put into the slot directly. The seconds matter for the timed kind; the other
    // kinds here leave them at 0.
    std::shared_ptr<MsgDialog> wait(int8_t kind, int seconds = 0) {
        auto box = std::make_shared<MsgDialog>();
        box->setWaitinginfo("Please wait", {}, false, kind, seconds);
        GameCanvas::currentDialog = box;
        return box;
    }
};

// The spinner takes 28 px where the buttons would be, and the timed kind adds 24 more. With one
// line of text that gives 58 and 82.
TEST_F(WaitingBox, OpensAtFullWidthWithRoomForTheSpinner) {
    const auto box = wait(MsgDialog::kWaiting);
    EXPECT_EQ(box->shownWidth, box->fullWidth);
    EXPECT_EQ(box->height, 15 * int(box->textLines.size()) + 15 + 28);
    const auto timed = wait(MsgDialog::kTimed, 3);
    EXPECT_EQ(timed->height, 15 * int(timed->textLines.size()) + 15 + 28 + 24);
}

// The limit is exact: update 1200 still leaves the same box in place and update 1201 replaces it
// with a new one. The session has to be connected, because without one the box takes the
// disconnect route instead.
TEST_F(WaitingBox, LeftAloneForTwelveHundredFramesItGivesUpWithTheDataFailureMessage) {
    Session_ME::gI().isConnected = true;
    const auto box = wait(MsgDialog::kWaiting);
    frames(*box, 1200);
    EXPECT_EQ(GameCanvas::currentDialog.get(), box.get());
    box->update();
    ASSERT_TRUE(GameCanvas::currentDialog);
    // Comparing the pointers shows that another box was opened, not that the waiting box changed
    // its text.
    EXPECT_NE(GameCanvas::currentDialog.get(), box.get());
    EXPECT_EQ(GameCanvas::currentDialog->text, T::dataLoadFailedText);
    // The session is a single shared object, so the flag is put back for whatever runs next.
    Session_ME::gI().isConnected = false;
}

TEST_F(WaitingBox, OnTheLoginScreenOrWithoutASessionItShowsTheDisconnectReaction) {
    // Each pass meets just one of the two conditions: first no session on another screen, then a
    // session on the login screen. Either one must be enough.
    for (const bool connected : {false, true}) {
        Session_ME::gI().isConnected = connected;
        GameCanvas::currentScreenKind = connected ? GameCanvas::ScreenKind::Login : GameCanvas::ScreenKind::Other;
        // Cleared in each pass, otherwise the second would succeed on the flag left by the first.
        GameCanvas::deferredDisconnect = false;
        const auto box = wait(MsgDialog::kWaitingConnect);
        frames(*box, 1201);
        EXPECT_FALSE(GameCanvas::currentDialog) << connected;
        EXPECT_TRUE(GameCanvas::deferredDisconnect) << connected;
    }
    Session_ME::gI().isConnected = false;
}

// The clock is set by hand, so no real time passes. Each round moves it by 1001 ms, just over a
// second, and takes one off the count; the update that brings it to 0 also closes the box.
TEST_F(WaitingBox, ATimedBoxClosesWhenItsCountdownRunsOut) {
    GameCanvas::clockMs = 1000000;
    const auto box = wait(MsgDialog::kTimed, 3);
    EXPECT_EQ(box->countdown.secondsLeft, 3);
    for (int second = 0; second < 3; ++second) {
        EXPECT_TRUE(GameCanvas::currentDialog) << second;
        GameCanvas::clockMs += 1001;
        box->update();
    }
    EXPECT_EQ(box->countdown.secondsLeft, 0);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// Stands in for the game screen and keeps the commands that the reconnect box sends to it.
class RetryScreen : public GameScreen {
public:
    std::vector<std::pair<int, int>> got;
    void commandPointer(int32_t id, int32_t subId) override { got.emplace_back(id, subId); }
};

TEST_F(MessageBox, AReconnectBoxRetriesEveryFiveHundredFramesUntilTheUserActs) {
    auto screen = std::make_unique<RetryScreen>();
    // Ownership moves to the canvas on the next line. This plain pointer stays usable as long as
    // the canvas keeps the screen.
    RetryScreen* retries = screen.get();
    GameCanvas::gameScreen = std::move(screen);
    // The step is read when the box opens, so it must be set first: 0 allows the automatic retry,
    // and 6 in the test below rules it out.
    Player::autoReconnectStep = 0;
    const auto box = open(1, false, MsgDialog::kReconnect);
    EXPECT_TRUE(MsgDialog::autoRetry);
    // The 499 updates stop one short of the limit, so the next one shows the exact frame. Another
    // 500 bring the second retry, which proves that the counter starts over.
    frames(*box, 499);
    EXPECT_TRUE(retries->got.empty());
    box->update();
    EXPECT_EQ(retries->got, (std::vector<std::pair<int, int>>{{12, 0}}));
    frames(*box, 500);
    EXPECT_EQ(retries->got.size(), 2u);
    // A single key press ends the retries for good: the next 1000 updates would have brought two
    // more.
    GameCanvas::keyPressed('a');
    frames(*box, 1000);
    EXPECT_EQ(retries->got.size(), 2u);
}

TEST_F(MessageBox, NoAutomaticRetryWhenTheServerForbadeIt) {
    Player::autoReconnectStep = 6;
    open(1, false, MsgDialog::kReconnect);
    EXPECT_FALSE(MsgDialog::autoRetry);
}

// The requirement's 5 and 2 appear as 2/5, the amount reached before the amount needed. The quest
// id 0x0102 is chosen so that its two bytes differ and the request shows their order.
TEST_F(MessageBox, QuestBoxOffersCancelForARunningQuestAndSendsIt) {
    auto quest = std::make_shared<MainQuest>(int16_t(0x0102));
    quest->name = "Find the map";
    quest->questState = 1;
    quest->runningState = 1;
    quest->requirements.push_back({"Crab", 0, 5, 2, 1});
    auto box = std::make_shared<MsgDialog>();
    box->setinfoQuest(quest, false);
    GameCanvas::currentDialog = box;
    ASSERT_EQ(box->commands.size(), 2);
    EXPECT_EQ(box->commands.elementAt(0)->id, MsgDialog::kCmdCancelQuest);
    EXPECT_EQ(box->selectedCommand, 1);  // the last one is key-selected
    EXPECT_EQ(box->textLines.front(), "Find the map");
    EXPECT_EQ(box->textLines.back(), "  Crab: 2/5");
    // A quest box is centred on the canvas, with 125 as half of 250, instead of standing above the
    // soft keys.
    EXPECT_EQ(box->y, 125 - box->height / 2);
    box->commands.elementAt(0)->perform();
    const auto& request = GlobalService::gI().currentMessage();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->command, -23);
    // The byte 2 comes first, then the quest id as 1 and 2, high byte first.
    EXPECT_EQ(request->writer->getData(), (std::vector<int8_t>{2, 1, 2}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// The quest states are left at their defaults, which makes it a quest not yet taken: there is
// nothing to cancel, so the box asks the player to visit the giver.
TEST_F(MessageBox, ANewQuestNamesItsGiverAndHasOnlyTheCloseCommand) {
    auto quest = std::make_shared<MainQuest>(int16_t(7));
    quest->npcName = "Tammet";
    auto box = std::make_shared<MsgDialog>();
    box->setinfoQuest(quest, false);
    ASSERT_EQ(box->commands.size(), 1);
    EXPECT_EQ(box->commands.elementAt(0)->id, MsgDialog::kCmdClose);
    EXPECT_EQ(box->title, T::newQuestTitle + " (chính)");  // a main quest
    EXPECT_EQ(box->text, "Hãy đến gặp Tammet để nhận nhiệm vụ mới.");
}

TEST_F(MessageBox, ASkillBoxTallerThanTheScreenScrollsItsText) {
    auto skill = std::make_shared<Skill_Info>();
    skill->itemId = 0x0304;
    // A passive skill's box holds only its description: 30 lines.
    skill->skillType = Skill_Info::kPassive;
    // The first piece has no line break before it, so 30 pieces make 30 lines and not 31.
    for (int i = 0; i < 30; ++i) skill->description += i ? "\nline" : "line";
    auto box = std::make_shared<MsgDialog>();
    box->setinfoSkillInfo(skill);
    GameCanvas::currentDialog = box;
    EXPECT_EQ(box->height, 250 - 50);
    // The scroll range is the height the content needs less the 200 px that are shown: 450 + 15 +
    // 5 + 25 - 200 = 295, plus the button height.
    EXPECT_EQ(box->list.maxOffset, 15 * 30 + 15 + (iCommand::buttonHeight + 5) + 25 - 200);
    EXPECT_EQ(box->keyboardEnterCommand, box->keyboardRightCommand);
    EXPECT_EQ(box->keyboardRightCommand->id, MsgDialog::kCmdEnd);
    GameCanvas::holdKeys[8] = true;  // down scrolls the text instead of moving a row
    box->updatekey();
    // One press moves the target by the height of one text line.
    EXPECT_EQ(box->list.targetOffset, 15);
    EXPECT_EQ(box->selectedCommand, 0);
    box->commands.elementAt(0)->perform();
    const auto& request = GlobalService::gI().currentMessage();
    ASSERT_NE(request, nullptr);
    // The leading 0 is followed by the skill's id 0x0304 as 3 and 4, high byte first.
    EXPECT_EQ(request->writer->getData(), (std::vector<int8_t>{0, 3, 4}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// This box was opened from plain text, so it has neither a quest nor a skill. Both commands must
// notice that and leave the box open instead of reading a record that isn't there.
TEST_F(MessageBox, CommandsThatNeedARecordDoNothingWithoutOne) {
    const auto box = open(1, false);
    for (const int id : {MsgDialog::kCmdCancelQuest, MsgDialog::kCmdLearn}) {
        box->commandPointer(id, 0);
        EXPECT_TRUE(GameCanvas::currentDialog) << id;
    }
}

TEST_F(MessageBox, PartyPointsListOneLinePerOption) {
    auto box = std::make_shared<MsgDialog>();
    // An empty list leaves the box without even a close command. The same box is then filled
    // again, so the second call must not depend on what the first left behind.
    box->setinfoParty({});
    EXPECT_EQ(box->commands.size(), 0);
    box->setinfoParty({infoShow("first"), infoShow("second")});
    EXPECT_EQ(box->textLines, (std::vector<std::string>{"first", "second"}));
    // Two lines of 15 px between fixed parts of 15 and 20 make 65.
    EXPECT_EQ(box->height, 15 + 30 + 20);
    ASSERT_EQ(box->commands.size(), 1);
    EXPECT_EQ(box->commands.elementAt(0)->id, MsgDialog::kCmdClose);
}

// The effects are static and shared by the boxes, so a new set-up has to empty them, or effects of
// an earlier text would play over the next one.
TEST_F(MessageBox, SetUpEmptiesTheDialogEffectsAndPlacesNewOnesAtTheAnchor) {
    auto box = std::make_shared<MsgDialog>();
    box->setinfoNew("text", commandsOf(2), true, "Title");
    EXPECT_TRUE(box->newStyle);
    EXPECT_EQ(MsgDialog::effectAnchorX, box->x + box->width / 2);
    auto effect = std::make_shared<MainEffect>();
    MsgDialog::addEff(effect);
    EXPECT_EQ(effect->x, MsgDialog::effectAnchorX);
    EXPECT_EQ(MsgDialog::dialogEffects.size(), 1);
    // The mark alone removes nothing; the effect leaves the list in the next update of the box.
    effect->wantDestroy = true;
    box->update();
    EXPECT_EQ(MsgDialog::dialogEffects.size(), 0);
    // This effect is not marked for removal, so only the set-up that follows can be what takes it
    // out.
    MsgDialog::addEff(std::make_shared<MainEffect>());
    box->setinfo("again", commandsOf(1), false, MsgDialog::kNormal);
    EXPECT_EQ(MsgDialog::dialogEffects.size(), 0);
}

}  // namespace
