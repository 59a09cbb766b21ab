/*
 * Lays out, animates and runs message boxes of several kinds. The set-up methods go through begin,
 * which resets the box, stores the record, fixes the width and splits the text; they then work out
 * the height, place the box and finally its buttons, since those are placed from x, y and height.
 * update advances timers, the opening width or the skill list, and then input and effects. A
 * chosen command comes back through commandPointer, where kCmdClose sets closing; from then on
 * update merely shrinks the box until closeDialog empties a dialog slot.
 */
#include "ui/MsgDialog.h"

#include <algorithm>
#include <exception>

#include "effects/MainEffect.h"
#include "hud/MainHelp.h"
#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "net/Session_ME.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "social/MsgSpamSetup.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr int32_t kLineHeight = 15;
constexpr int32_t kItemRowHeight = 22;
constexpr int32_t kCrewRowHeight = kLineHeight + 4;
constexpr int8_t kQuestCancelAction = 2;

// The text font of the boxes: the small dark font.
std::shared_ptr<mFont> boxFont() { return mFont::smallBlack; }

// Without a font the text is cut at its line breaks alone and width plays no part.
std::vector<std::string> splitLines(const std::shared_ptr<mFont>& font, const std::string& text, int32_t width) {
    if (font) return font->splitFontArray(text, width);
    return mFont::split(text, "\n");
}
}  // namespace

MsgDialog::MsgDialog() : font(boxFont()) {}

// Takes over the record and its kind; the text is not split or placed until a set-up method runs.
MsgDialog::MsgDialog(DialogRecord record) : DialogRecord(std::move(record)), font(boxFont()) { dialogKind = kind; }

// --- set-up ---

void MsgDialog::beginDia() {
    leftCommand.reset();
    rightCommand.reset();
    centerCommand.reset();
    newStyle = false;
    commands.removeAllElements();
    dialogEffects.removeAllElements();
    if (GameScreen::player) GameScreen::player->resetAction();
}

// Also registers the command as closeButton and as the right-hand keyboard command. The caller
// still has to add it to commands. The id decides how the box goes: kCmdClose shrinks it first,
// kCmdEnd ends it at once.
std::shared_ptr<iCommand> MsgDialog::makeCloseCommand(int32_t id) {
    auto close = std::make_shared<iCommand>(T::closeCaption, id, -1, this);
    closeButton = close;
    keyboardRightCommand = close;
    return close;
}

// Callers that pass withClose as false but still want a close button add their own afterwards,
// with its own position or look. The width is settled before splitText, which wraps to width - 20.
void MsgDialog::begin(const std::string& message, Commands given, bool withClose, int32_t boxKind,
                      int32_t maxWidth) {
    beginDia();
    dropped = false;
    dialogKind = boxKind;
    commands = std::move(given);
    // The starter's record: what was asked for, before the close command.
    kind = boxKind;
    DialogRecord::text = message;
    commandIds.clear();
    // Runs before the close command is added, so the record holds the ids of the starter's
    // commands alone.
    for (const auto& command : commands.list) {
        if (command) commandIds.push_back(command->id);
    }
    closeCommand = withClose;
    if (withClose) commands.addElement(makeCloseCommand(kCmdClose));
    width = std::min(GameCanvas::canvasWidth - 30, maxWidth);
    fullWidth = width;
    // Opens from a width of 5, unless another dialog is already up; then the new box appears at
    // full width without the opening animation.
    shownWidth = GameCanvas::currentDialog ? fullWidth : 5;
    splitText(message);
}

void MsgDialog::splitText(const std::string& message) { textLines = splitLines(font, message, width - 20); }

int32_t MsgDialog::buttonRowsHeight() const {
    // Two buttons share a row: 1 or 2 commands need one row, 3 need two. No commands also count as
    // one row, because -1 / 2 rounds to 0.
    const int32_t rows = (commands.size() - 1) / 2 + 1;
    return rows * (iCommand::buttonHeight + 5);
}

// Needs width and height, and leaves two soft-key heights and 5 pixels free below the box.
void MsgDialog::placeBottom() {
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHeight - 2 * GameCanvas::softKeyHeight - height - 5;
}

void MsgDialog::placeCentred() {
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHeight / 2 - height / 2;
}

void MsgDialog::setinfo(const std::string& message, Commands given, bool withClose, int8_t boxKind) {
    if (boxKind == kReconnect && Player::autoReconnectStep != 6) autoRetry = true;
    begin(message, std::move(given), withClose, boxKind, 200);
    // A box without commands could not be answered. It is marked dropped, which makes show ignore
    // it, and the layout is skipped.
    if (commands.size() == 0) {
        dropped = true;
        GameCanvas::end_Dialog();
        return;
    }
    height = kLineHeight * lineCount() + extraHeight + buttonRowsHeight();
    placeBottom();
    setPosCmdNew(0, false);
}

void MsgDialog::setinfoDownload(const std::string& message, const std::string& target) {
    downloadTarget = target;
    Commands download;
    download.addElement(std::make_shared<iCommand>(T::downloadCaption, kCmdDownload, -1, this));
    setinfo(message, std::move(download), true, kNormal);
}

void MsgDialog::setinfoNew(const std::string& message, Commands given, bool withClose, const std::string& newTitle) {
    // The close command is left out here and added after the button loop, so it is not counted
    // when the buttons are centred in one row.
    begin(message, std::move(given), false, kNormal, 200);
    closeCommand = withClose;
    newStyle = true;
    title = newTitle;
    height = kLineHeight * lineCount() + extraHeight + iCommand::buttonHeight + 5;
    placeBottom();
    const int32_t n = commands.size();
    const int32_t bw = iCommand::buttonWidth;
    for (int32_t i = 0; i < n; ++i) {
        const std::shared_ptr<iCommand> command = commands.elementAt(i);
        if (!command) continue;
        // Centres the row for odd and even counts. With buttons 60 wide, three sit at -60, 0 and
        // 60 from the middle, and two at -30 and 30.
        const int32_t cx = GameCanvas::canvasHalfWidth + bw * (i - n / 2) + (n % 2 != 0 ? 0 : bw / 2);
        command->setPos(cx, y + height - 25, nullptr, command->caption);
        command->pressedLook = i == 0 && GameCanvas::isTouchNoOrPC();
    }
    if (withClose) {
        const std::shared_ptr<iCommand> close = makeCloseCommand(kCmdClose);
        close->setPos(GameCanvas::canvasHalfWidth + (width - 50) / 2, y - 25 / 2 + 7, MainTabImages::closetab, "");
        commands.addElement(close);
    }
    effectAnchorX = x + width / 2;
    effectAnchorY = y + height - 3 * GameCanvas::softKeyHeight;
}

void MsgDialog::setWaitinginfo(const std::string& message, Commands given, bool withClose, int8_t boxKind,
                               int32_t seconds) {
    begin(message, std::move(given), withClose, boxKind, 200);
    // Skips the opening animation that begin may have prepared.
    shownWidth = fullWidth;
    height = kLineHeight * lineCount() + (withClose ? iCommand::buttonHeight : 0) + extraHeight + 28;
    // The countdown adds 24 to the height and starts just for a positive time. updateTimers reads
    // it for the kTimed kind, whose box closes when secondsLeft reaches 0.
    if (seconds > 0) {
        height += 24;
        countdown.start(seconds);
    }
    placeBottom();
    setPosCmdNew(0, false);
}

void MsgDialog::setinfoItem(const std::string& message, mVector<std::shared_ptr<MainItem>> shown, Commands given,
                            bool withClose) {
    begin(message, std::move(given), withClose, kItems, 180);
    newStyle = true;
    items = std::move(shown);
    rowHeight = kItemRowHeight;
    if (commands.size() == 0) {
        dropped = true;
        GameCanvas::end_Dialog();
        return;
    }
    // The first item adds no height of its own: one item adds 0 and three add 44. The maximum
    // keeps an empty list from shrinking the box.
    height = kLineHeight * lineCount() + std::max(items.size() - 1, 0) * kItemRowHeight + buttonRowsHeight() + 5;
    placeBottom();
    setPosCmdNew(0, false);
}

void MsgDialog::setinfoQuest(std::shared_ptr<MainQuest> shown, bool noCancel) {
    if (!shown) return;
    const MainQuest& q = *shown;
    Commands given;
    // Cancelling is offered for a quest with both states non-zero, unless the caller rules it out.
    if (q.questState != 0 && q.runningState != 0 && !noCancel) {
        auto cancel = std::make_shared<iCommand>(T::cancelQuestCaption, kCmdCancelQuest, -1, this);
        cancel->narrowSteps = 1;
        given.addElement(cancel);
    }
    std::string message;
    std::string heading = T::questInfoTitle;
    // A running quest lists its name, its map and one line per requirement, such as "Wolf: 3/10";
    // otherwise the text is a hint naming the character.
    if (q.runningState != 0) {
        message = q.name + "\n(" + LoadMap::getNameMap(q.targetMapId) + ")";
        for (const MainQuest::DataQuest& need : q.requirements) {
            message += "\n  " + need.targetName + ": " + std::to_string(need.have) + "/" + std::to_string(need.needed);
        }
    } else {
        heading = T::newQuestTitle + (q.questState == 0 ? q.getMainSub() : "");
        message = GameMidlet::format(T::newQuestHintFormat, q.npcName);
    }
    font = boxFont();
    begin(message, std::move(given), false, kQuest, 160);
    quest = std::move(shown);
    const std::shared_ptr<iCommand> close = makeCloseCommand(kCmdClose);
    close->narrowSteps = 1;
    commands.addElement(close);
    title = heading;
    height = kLineHeight * lineCount() + extraHeight + buttonRowsHeight() + 25;
    placeCentred();
    // Selects the last button, which is the close command, so that with keys the fire key closes
    // the box instead of cancelling the quest.
    setPosCmdNew(0, true);
}

void MsgDialog::setinfoSkillInfo(std::shared_ptr<Skill_Info> shown) {
    if (!shown) return;
    Commands given;
    auto learn = std::make_shared<iCommand>(T::learnCaption, kCmdLearn, -1, this);
    learn->narrowSteps = 1;
    given.addElement(learn);
    begin(shown->displayName, std::move(given), false, kSkill, 160);
    skill = std::move(shown);
    const std::shared_ptr<iCommand> close = makeCloseCommand(kCmdEnd);
    close->narrowSteps = 1;
    keyboardEnterCommand = close;
    commands.addElement(close);
    // Set to the full width here because update moves the list for this kind and does not call
    // updateOpen.
    shownWidth = fullWidth;
    // Needs the width from begin. The lines it produces replace the name that begin had split, and
    // the height is counted from them.
    skill->setVecInfo(width);
    textLines = skill->vecInfo;
    height = kLineHeight * lineCount() + extraHeight + buttonRowsHeight() + 25;
    const int32_t limit = GameCanvas::canvasHeight - 50;
    // What does not fit is handed to the list for scrolling. On a canvas 240 high the limit is
    // 190, so a box needing 230 is cut to 190 and 40 is left over.
    const int32_t excess = std::max(0, height - limit);
    height = std::min(height, limit);
    placeCentred();
    list = ListNew(x, y, width, height, 0, 0, excess);
    setPosCmdNew(0, false);
}

void MsgDialog::setinfoParty(const std::vector<infoShow>& options) {
    if (options.empty()) return;
    font = mFont::smallWhite;
    std::string message;
    for (const infoShow& option : options) message += (message.empty() ? "" : "\n") + option.getInfoFormID();
    begin(message, {}, false, kPartyPoints, 160);
    closeCommand = true;
    // The joined text went to begin for the record; the lines are rebuilt here so that each option
    // keeps exactly one line, however long it is.
    textLines.clear();
    for (const infoShow& option : options) textLines.push_back(option.getInfoFormID());
    title = T::partyPointsLabel;
    const std::shared_ptr<iCommand> close = makeCloseCommand(kCmdClose);
    commands.addElement(close);
    height = extraHeight + kLineHeight * lineCount() + 20;
    placeCentred();
    close->setPos(GameCanvas::canvasHalfWidth + (width - width / 2) - 25, y + 12, MainTabImages::closetab, "");
}

void MsgDialog::setinfoClan(std::shared_ptr<MainClan> shown) {
    if (!shown) return;
    columnWidths.clear();
    // The label widths are measured once as column widths; without the font they are 0.
    for (const std::string& label : T::crewInfoLabels) {
        columnWidths.push_back(mFont::smallWhite ? mFont::smallWhite->getWidthExactOf(label) : 0);
    }
    rowHeight = kCrewRowHeight;
    begin("", {}, false, kCrew, 180);
    closeCommand = true;
    textLines.clear();
    crew = std::move(shown);
    newStyle = true;
    title = T::crewLabel + " " + crew->name;
    // The height is fixed, so the box is placed by hand with its middle 5 above that of the
    // canvas.
    height = 120;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHeight / 2 - 60 - 5;
    const std::shared_ptr<iCommand> close = makeCloseCommand(kCmdClose);
    close->setPos(GameCanvas::canvasHalfWidth + (width - 50) / 2, y + 11, MainTabImages::closetab, "");
    commands.addElement(close);
    effectAnchorX = x + width / 2;
    effectAnchorY = y + height - 3 * GameCanvas::softKeyHeight;
}

void MsgDialog::setPosCmdNew(int32_t yOffset, bool selectLast) {
    selectedCommand = 0;
    const int32_t n = commands.size();
    if (n == 0) return;
    const int32_t bw = iCommand::buttonWidth;
    const int32_t bh = iCommand::buttonHeight;
    commandGap = n == 1 ? 0 : 10;
    // A single button is centred. Otherwise the columns lie on both sides of the middle with a gap
    // of 10 between them.
    commandColumnX = n == 1 ? x + width / 2 : x + width / 2 - bw / 2 - 5;
    for (int32_t i = 0; i < n; ++i) {
        const std::shared_ptr<iCommand> command = commands.elementAt(i);
        if (!command) continue;
        command->pressedLook = false;
        int32_t cx = commandColumnX + (bw + commandGap) * (i % 2);
        // Counts rows upwards from the bottom edge: with 4 commands, 0 and 1 are one row up and 2
        // and 3 are at the bottom.
        int32_t cy = yOffset + y + height - bh / 2 - (bh + 5) * ((n - 1) / 2 - i / 2) - 6;
        // The third of three commands is alone in its row and moves to the middle.
        if (n == 3 && i == 2) {
            cx = x + width / 2;
            cy = yOffset + y + height + bh / 2 - bh - 6;
        }
        command->setPos(cx, cy, command->buttonImage, command->caption);
    }
    if (!GameCanvas::isTouchNoOrPC()) return;
    selectedCommand = selectLast ? n - 1 : 0;
    if (const auto selected = commands.elementAt(selectedCommand)) selected->pressedLook = true;
}

// --- animation and frames ---

namespace {
// The step grows by 15 a frame up to 100 once the width reached its end.
int32_t grownStep(int32_t step) { return std::min(step + 15, 100); }
}  // namespace

// Widens the box with a growing step: from 5 to 200 starting at step 15 it shows 20, 50, 95, 155
// and then 200. At the end the step drops back, ready for the closing.
void MsgDialog::updateOpen() {
    if (shownWidth >= fullWidth) return;
    shownWidth += animStep;
    if (shownWidth >= fullWidth) {
        shownWidth = fullWidth;
        animStep = 15;
    }
    if (animStep < 100) animStep = grownStep(animStep);
}

// Shrinks to a width of 5 and closes on the following frame, so the narrow box is still there for
// one frame. From 200 with step 30 the widths are 170, 125, 65 and 5.
void MsgDialog::updateClose() {
    if (shownWidth < 1) return;
    if (shownWidth <= 5) {
        closeDialog();
        return;
    }
    shownWidth -= animStep;
    if (shownWidth < 5) {
        shownWidth = 5;
        animStep = 15;
    }
    if (animStep < 100) animStep = grownStep(animStep);
}

// Ignores a box whose set-up marked it dropped, so callers can pass it on without checking.
void MsgDialog::show(std::shared_ptr<MsgDialog> box) {
    if (box && !box->dropped) GameCanvas::currentDialog = std::move(box);
}

// Empties one slot per call, the current dialog first; the overlay goes when there is no current
// dialog.
void MsgDialog::closeDialog() {
    if (GameCanvas::currentDialog) {
        GameCanvas::currentDialog.reset();
        return;
    }
    GameCanvas::overlayDialog.reset();
}

// Puts the effect at the anchor that setinfoNew and setinfoClan compute from the box, replacing
// the effect's own position.
void MsgDialog::addEff(std::shared_ptr<MainEffect> effect) {
    if (!effect) return;
    effect->x = effectAnchorX;
    effect->y = effectAnchorY;
    dialogEffects.add(std::move(effect));
}

void MsgDialog::updateInfoHelp() {
    if (helpText.empty()) return;
    helpTimer -= 1;
    if (helpTimer < 1) helpText.clear();
}

void MsgDialog::update() {
    // Comes before everything else, so a shrinking box runs no timers and takes no input.
    if (closing) {
        updateClose();
        return;
    }
    updateTimers();
    if (dialogKind == kSkill) {
        list.moveCamera();
    } else {
        updateOpen();
    }
    updatekey();
    updatePointer();
    updateEffects();
}

void MsgDialog::updateTimers() {
    if (dialogKind == kWaiting || dialogKind == kWaitingConnect) {
        frameCounter += 1;
        // The equality test makes the fetch happen on one single frame of the wait.
        if (dialogKind == kWaitingConnect && frameCounter == kAnnouncementFrame && GameMidlet::deviceType != 0) {
            // The announcement is only a better failure text: a failed fetch
            // must not stop the frame.
            try {
                GameMidlet::connectHTTP(GameMidlet::getThongBao());
            } catch (const std::exception&) {
            }
        }
        if (frameCounter <= kWaitingTimeout) return;
        // Closes the waiting box before a failure box is started, since closing afterwards would
        // empty the slot the new box had taken.
        closeDialog();
        const GameCanvas::ScreenKind screen = GameCanvas::currentScreenKind;
        const bool loginOrLoading =
            screen == GameCanvas::ScreenKind::Login || screen == GameCanvas::ScreenKind::LoadMap;
        // Connected and past login and map loading, the wait counts as failed data; in the other
        // cases it is reported as a lost connection.
        if (Session_ME::gI().isConnected && !loginOrLoading) {
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::dataLoadFailedText);
        } else {
            GameCanvas::dialogDisconect();
        }
        return;
    }
    if (dialogKind == kTimed) {
        countdown.updateTimeCountDownTicket();
        if (countdown.secondsLeft <= 0) closeDialog();
        return;
    }
    if (dialogKind == kReconnect) {
        frameCounter += 1;
        // Without autoRetry the box merely waits for a command. With it, the counter restarts here
        // and a retry follows after each kRetryFrames frames.
        if (frameCounter < kRetryFrames || !autoRetry) return;
        frameCounter = 0;
        if (GameScreen* screen = GameCanvas::gameScreen.get()) {
            // The game screen's retry command; only performed, never shown.
            iCommand retry("", kRetryCommand, 0, screen);
            retry.perform();
        }
    }
}

void MsgDialog::updateEffects() {
    dialogEffects.update();
}

// --- input ---

void MsgDialog::moveSelection(int32_t step) {
    const int32_t n = commands.size();
    const int32_t before = selectedCommand;
    selectedCommand = resetSelect(selectedCommand + step, n - 1, false);
    if (selectedCommand == before) return;
    const std::shared_ptr<iCommand> selected = commands.elementAt(selectedCommand);
    // A command without a caption is not selectable by keys; the selection goes back to the first
    // one.
    if (selected && selected->caption.empty()) selectedCommand = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (const auto command = commands.elementAt(i)) command->pressedLook = i == selectedCommand;
    }
}

void MsgDialog::updatekey() {
    if (closing) return;
    // A skill text too long for its box takes up and down for scrolling, 15 pixels a press, and
    // leaves left and right for the buttons.
    const bool scrolls = dialogKind == kSkill && list.maxOffset > 0;
    if (scrolls) {
        for (const int32_t direction : {1, 3}) {
            if (!GameCanvas::keyMove(direction)) continue;
            list.targetOffset = std::clamp(list.targetOffset + (direction == 1 ? -15 : 15), 0, list.maxOffset);
            GameCanvas::ClearkeyMove(direction);
        }
    }
    if (commands.size() > 0 && GameCanvas::isTouchNoOrPC()) {
        const struct {
            int32_t direction, step;
            bool needsGrid;
        } moves[] = {{0, -1, false}, {2, 1, false}, {1, -2, true}, {3, 2, true}};
        // Buttons lie two to a row, so left and right step by 1 and up and down by 2, to the same
        // column of the next row.
        for (const auto& move : moves) {
            if (move.needsGrid && scrolls) continue;
            if (!GameCanvas::keyMove(move.direction)) continue;
            GameCanvas::ClearkeyMove(move.direction);
            moveSelection(move.step);
        }
    }
    if (GameCanvas::holdKeys[5]) {
        // Cleared first, so a held key performs the command once.
        GameCanvas::holdKeys[5] = false;
        if (const std::shared_ptr<iCommand> selected = commands.elementAt(selectedCommand)) selected->perform();
    }
    AvMain::updatekey();
    updatekeyPC();
}

void MsgDialog::updatePointer() {
    if (closing) return;
    if (dialogKind == kSkill) list.update_Pos_UP_DOWN();
    // A copy: a command may close the box and drop its list.
    const std::vector<std::shared_ptr<iCommand>> buttons = commands.list;
    for (const auto& command : buttons) {
        if (command) command->updatePointer();
    }
}

void MsgDialog::commandPointer(int32_t id, int32_t subId) {
    // Drops the input that chose the command before it acts, so a box or screen opened below does
    // not react to it.
    GameCanvas::clearAll();
    switch (id) {
    case kCmdEnd:
        GameCanvas::end_Dialog();
        break;
    case kCmdCancelQuest:
        if (!quest) break;
        GlobalService::gI().quest(kQuestCancelAction, quest->questId);
        GameCanvas::end_Dialog();
        break;
    case kCmdClose:
        // Starts the shrinking; updateClose empties the slot some frames later.
        closing = true;
        if (dialogKind == kQuest && GameScreen::indexHelp == 18) MainHelp::setNextHelp(false);
        break;
    case kCmdLearn:
        if (!skill) break;
        GlobalService::gI().Learn_Skill(0, skill->itemId);
        GameCanvas::end_Dialog();
        break;
    case kCmdPendingQuest:
        GameCanvas::end_Cur_Dialog();
        // Begins the quest if the stored one still matches the pending id. The talk menu is hidden
        // first, and the id is set to -1 afterwards so that the same quest is not begun twice.
        if (Player::pendingQuest && Player::pendingQuest->questId == Player::pendingQuestId) {
            if (Menu* menu = GameCanvas::activeMenu) {
                menu->showing = false;
                menu->talkText.reset();
            }
            MainQuest::beginQuest(Player::pendingQuestId);
            Player::pendingQuestId = -1;
        }
        break;
    case kCmdUsePotion:
        if (Potion::itemUseAside) GlobalService::gI().Use_Potion(Potion::itemUseAside->itemId);
        GameCanvas::end_Dialog();
        break;
    case kCmdDailyLogin:
        // Sends the day's subId narrowed to int8_t and leaves the box open, unlike the other cases
        // that send a request.
        GlobalService::gI().Daily_Login(int8_t(subId));
        break;
    case kCmdSpamSetup:
        GameCanvas::end_Dialog();
        MsgSpamSetup::saveClose();
        break;
    default:
        break;
    }
}
