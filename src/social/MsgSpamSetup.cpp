/*
 * Keeps the player's chat filter switches, draws them as a list of check boxes and answers whether
 * an incoming message or invitation should be refused. The switches are static, so isCheckSpam
 * works without an open dialog, but until setinfo has run once there are none and nothing is
 * refused. Keys and taps both change a switch through flip, which takes effect at once; saveClose
 * writes only the "show again" choice to storage.
 */
#include "social/MsgSpamSetup.h"

#include <algorithm>
#include <memory>

#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {
constexpr int32_t kDoneId = MsgDialog::kCmdSpamSetup;
constexpr int32_t kSelectColour = 0xFFF666;
constexpr int32_t kCheckedFrame = 2;
constexpr int32_t kUncheckedFrame = 1;
constexpr int32_t kBoxSide = 20;
constexpr int32_t kRowTapWidth = 155;
constexpr int32_t kFireKey = 5;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
const char* const kRecord = "SUB_SPAM";

// The defaults, with "show again" as stored when the record is there.
std::array<int32_t, MsgSpamSetup::kSwitchCount> firstSwitches() {
    auto values = MsgSpamSetup::kDefaults;
    // A missing or empty record keeps the default of 1. In a stored one just the first byte
    // counts, and any value but 1 means off.
    if (const auto stored = Rms::loadRMS(kRecord); stored && !stored->empty()) {
        values[MsgSpamSetup::kShowAgain] = (*stored)[0] == 1 ? 1 : 0;
    }
    return values;
}

bool isFriend(const std::string& name) {
    const auto& friends = Player::vecFriend.list;
    return std::any_of(friends.begin(), friends.end(), [&](const auto& row) { return row && row->name == name; });
}

}  // namespace

void MsgSpamSetup::setinfo() {
    // Made only when absent, so reopening the dialog does not undo earlier choices.
    if (!switches) switches = firstSwitches();
    font = mFont::smallBlack;
    beginDia();
    dialogKind = kNormal;
    width = kBoxWidth;
    fullWidth = kBoxWidth;
    height = kBoxHeight;
    shownWidth = 5;
    rowHeight = kRowHeight;
    x = GameCanvas::canvasHalfWidth - kBoxWidth / 2;
    y = GameCanvas::canvasHalfHeight - kBoxHeight / 2 + 10;
    selectedCommand = 0;
    auto done = std::make_shared<iCommand>(T::doneCaption, kDoneId, -1, this);
    done->setPos(x + kBoxWidth + 3, y - 5, MainTabImages::closetab, "");
    commands.addElement(done);
    keyboardRightCommand = done;
}

bool MsgSpamSetup::isCheckSpam(int32_t index, const std::string& name) {
    if (!switches || index < 0 || index >= kSwitchCount) return false;
    const auto& s = *switches;
    // The order matters: block-all overrides the switches that let a kind through. With block-all
    // and strangers at 0 and the rest at 1, a friend's private message passes, a stranger's is
    // refused and a party invitation passes.
    if (s[kBlockAll] == 1) return true;
    if (s[size_t(index)] == 1) return false;
    if (index != kStrangers) return s[size_t(index)] == 0;
    if (!Player::friendListReceived) {
        if (!Player::friendListAsked) {
            GlobalService::gI().Friend(2, 0);
            // The flag limits this to one request, however many messages arrive before the answer.
            // Until then friends are refused too, since they cannot be told from strangers.
            Player::friendListAsked = true;
        }
        return true;
    }
    return !isFriend(name);
}

void MsgSpamSetup::saveClose() {
    if (!switches) return;
    // One byte is written, the same one firstSwitches reads. If the dialog was never opened, the
    // guard above leaves the stored record untouched.
    Rms::saveRMS(kRecord, {int8_t((*switches)[kShowAgain])});
}

void MsgSpamSetup::flip(int32_t row) {
    if (!switches || row < 0 || row >= kSwitchCount) return;
    int32_t& value = (*switches)[size_t(row)];
    value = value == 1 ? 0 : 1;
}

void MsgSpamSetup::update() {
    updateInfoHelp();
    MsgDialog::update();
}

void MsgSpamSetup::updatekey() {
    // The selection stops at the first and last row instead of wrapping, which keeps it a valid
    // index for flip.
    if (GameCanvas::takeKeyMove(1)) selectedCommand = std::max(selectedCommand - 1, 0);
    if (GameCanvas::takeKeyMove(3)) selectedCommand = std::min(selectedCommand + 1, kSwitchCount - 1);
    if (GameCanvas::holdKeys[kFireKey]) {
        // Both key states are cleared so that one press does not flip the switch again on the next
        // frame.
        GameCanvas::holdKeys[kFireKey] = false;
        GameCanvas::pressedKeys[kFireKey] = false;
        flip(selectedCommand);
    }
    AvMain::updatekeyPC();
}

void MsgSpamSetup::updatePointer() {
    for (int32_t row = 0; row < kSwitchCount; ++row) {
        // The rows touch each other, 24 px each from y + 5, so a tap at y + 60 falls in row 2.
        if (!GameCanvas::isPointSelect(x + 5, y + 5 + kRowHeight * row, kRowTapWidth, kRowHeight)) continue;
        GameCanvas::pointerTap = false;
        flip(row);
        const T::List& hints = T::blockOptionHints;
        helpText = size_t(row) < hints.size() ? hints[size_t(row)] : std::string();
        const mFont* measure = mFont::smallWhite.get();
        // MsgDialog keeps the help box's width in helpColour.
        helpColour = (measure ? measure->getWidthExactOf(helpText) : 0) + 6;
        helpTimer = kHintFrames;
        selectedCommand = row;
        // A tap on a row ends here, after being consumed, and is not offered to the dialog's
        // commands.
        return;
    }
    MsgDialog::updatePointer();
}

void MsgSpamSetup::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int32_t left = GameCanvas::canvasHalfWidth - shownWidth / 2;
    paintPaper(g, left, y - 7, shownWidth, kBoxHeight, fullWidth, paperStyle);
    // The clip matches the paper's current width, so the rows show no further than the paper does.
    // It also trims the highlight, which at 200 px is wider than the 180 px box.
    g.setClip(left, 0, shownWidth, GameCanvas::canvasHeight);
    if (GameCanvas::isTouchNoOrPC()) {
        g.setColor(kSelectColour);
        g.fillRect(x - 10, y + 5 + selectedCommand * kRowHeight, 200, kRowHeight);
    }
    const T::List& captions = T::blockOptionNames;
    for (int32_t row = 0; row < kSwitchCount; ++row) {
        const int32_t middle = rowMiddle(row);
        pieces::region(g, AvMainImages::bordercombo, 0, 0, kBoxSide, kBoxSide, 0, x + 20, middle + 6, kCentre);
        const bool on = switches && (*switches)[size_t(row)] == 1;
        if (const auto& check = AvMainImages::check) {
            check->drawFrame(on ? kCheckedFrame : kUncheckedFrame, float(x + 20), float(middle + 5), 0, kCentre, g);
        }
        if (mFont::fontBlack && size_t(row) < captions.size()) {
            mFont::fontBlack->setTypePaint(g, captions[size_t(row)], x + 34, middle, 0, 0);
        }
    }
    // The close button sits at x + 183, right of the paper, so it is painted after the clipped
    // part, as is the help box.
    GameCanvas::resetTrans(g);
    paintInfoHelp(g);
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
}
