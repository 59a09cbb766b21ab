/*
 * Runs the wanted room: the own poster, a status bar and the slots of reward chests, drawn over
 * the screen behind. setAction picks the message and buttons for a state, while commandPointer
 * only sends requests and leaves the state as it is. Chests are read from Player::wantedChests
 * through chestAt, which checks the slot, so a slot may be empty or out of range. selectSlot ties
 * the selection to the open command and is used by both keys and taps. Touch and key modes differ
 * in how commands are placed, reached and painted.
 */
#include "social/RoomWantedScreen.h"

#include "items/Item.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/WantedScreen.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int8_t kSearchRequest = 1;
constexpr int8_t kStopRequest = 3;
constexpr int8_t kLeaveRequest = -1;
constexpr int8_t kOpenRequest = 0;
constexpr int32_t kPosterX = 22;
constexpr int32_t kPosterY = 30;
constexpr int32_t kLowGraphicsPosterWidth = 136;
constexpr int32_t kBarType = 1;
constexpr int32_t kBarColours = 1;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kSlotOutline = 0x7F3434;
constexpr int32_t kSelectedOutline = 0xFFE572;
// Room pictures: the slot plate, the empty slot, the selection blink.
constexpr size_t kSlotPlate = 0;
constexpr size_t kEmptySlot = 1;
constexpr size_t kSelectionBlink = 4;
constexpr int32_t kBlinkWidth = 72;
constexpr int32_t kBlinkHeight = 70;
constexpr int32_t kUpKey = 1;
constexpr int32_t kDownKey = 3;

// The sign is tested before the conversion, as a negative slot would turn into a huge unsigned
// number.
bool validSlot(int32_t slot) { return slot >= 0 && size_t(slot) < Player::kWantedChestSlots; }
}  // namespace

RoomWantedScreen& RoomWantedScreen::gI() {
    if (!instance) instance = std::make_shared<RoomWantedScreen>();
    return *instance;
}

RoomWantedScreen::RoomWantedScreen() {
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    // With keys the panel sits 18 higher than with touch.
    y = GameCanvas::canvasHalfHeight - (GameCanvas::touchMode ? 107 : 125);
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, 0, this);
    searchCommand = std::make_shared<iCommand>(T::pvpSearchCaption, kSearch, 0, this);
    stopCommand = std::make_shared<iCommand>(T::pvpStopSearchCaption, kStop, 0, this);
    openCommand = std::make_shared<iCommand>(T::openCaption, kOpen, 0, this);
    if (GameCanvas::touchMode) {
        // Search and stop share one place, since setAction never lists both at once.
        searchCommand->setPos(x + 190, y + 169, nullptr, searchCommand->caption);
        stopCommand->setPos(x + 190, y + 169, nullptr, stopCommand->caption);
        closeCommand->setPos(x + kWidth - 13, y + 13, MainTabImages::closetab, "");
        // Touch mode ends here: the open command gets no place because a tap on a chest performs
        // it, and no slot is selected in advance.
        return;
    }
    AvMain::setPosCMD(searchCommand, 0);
    AvMain::setPosCMD(stopCommand, 0);
    AvMain::setPosCMD(closeCommand, 2);
    AvMain::setPosCMD(openCommand, 1);
    selectedSlot = 0;
}

std::shared_ptr<Item> RoomWantedScreen::chestAt(int32_t slot) {
    // Callers get null both for an empty slot and for one out of range, so a single test covers
    // the two.
    return validSlot(slot) ? Player::wantedChests[size_t(slot)] : nullptr;
}

void RoomWantedScreen::useCommands(const std::shared_ptr<iCommand>& first, const std::shared_ptr<iCommand>& second) {
    // The list serves touch input and painting, while the fields set below serve the keys, so both
    // must name the same pair.
    commands.addElement(first);
    commands.addElement(second);
    centerCommand = keyboardEnterCommand = first;
    rightCommand = keyboardRightCommand = second;
}

void RoomWantedScreen::setAction(int8_t state) {
    commands.removeAllElements();
    // Stored before the switch because shownMessage depends on it to decide whether to add dots.
    roomState = state;
    switch (state) {
    case 0:
        // State 0 is state 3 plus opening the room, hence the fall through to the shared setup.
        Show(GameCanvas::gameScreen.get());
        [[fallthrough]];
    case 3:
        message = T::wantedRoomReadyText;
        useCommands(searchCommand, closeCommand);
        // Search is offered afresh, so the pressed look and countdown left by its last use are
        // cleared.
        searchCommand->pressCountdown = 0;
        searchCommand->pressedLook = false;
        return;
    case 1:
        message = T::wantedRoomSearchingText;
        useCommands(stopCommand, closeCommand);
        return;
    case 2:
        message = T::wantedRoomInMatchText;
        // The list is already empty at this point; the key commands must go too, or keys could
        // still start or leave while the match runs.
        centerCommand.reset();
        rightCommand.reset();
        keyboardEnterCommand.reset();
        keyboardRightCommand.reset();
        return;
    default:
        return;
    }
}

std::string RoomWantedScreen::shownMessage(int32_t frame) const {
    if (roomState != 1) return message;
    // The dots change every 6 frames and repeat after 18: frame 13 gives 13 / 6 = 2, so two dots,
    // and frame 18 gives none.
    return message + std::string(size_t((frame / 6) % 3), '.');
}

void RoomWantedScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
    case kSearch:
        return service.Room_Wanted(kSearchRequest);
    case kStop:
        return service.Room_Wanted(kStopRequest);
    case kOpen:
        // The chest is looked up again at the moment of the press, so an emptied slot sends
        // nothing.
        if (const auto chest = chestAt(selectedSlot)) service.Chest_Wanted(kOpenRequest, chest->itemId);
        return;
    case kClose:
        service.Room_Wanted(kLeaveRequest);
        // Closing puts up a waiting dialog after the request; the room itself is not left here.
        GameCanvas::Start_Waiting_Connect_DiaLog(T::pleaseWaitText, true);
        return;
    default:
        return;
    }
}

void RoomWantedScreen::update() {
    if (searchCommand->pressCountdown == 0) searchCommand->pressedLook = false;
    if (backScreen) backScreen->update();
    for (const auto& chest : Player::wantedChests) {
        // The countdown is asked only while time remains. When it reports 0, timeRemain is set to
        // 0, and later updates skip the chest.
        if (chest && chest->timeRemain > 0 && chest->countdown.CheckUpdate() == 0) chest->timeRemain = 0;
    }
}

void RoomWantedScreen::selectSlot(int32_t slot) {
    selectedSlot = slot;
    // The open command is on the left key only while the chosen slot holds a chest; otherwise both
    // references are cleared.
    if (chestAt(selectedSlot)) {
        leftCommand = keyboardLeftCommand = openCommand;
    } else {
        leftCommand.reset();
        keyboardLeftCommand.reset();
    }
}

void RoomWantedScreen::updatekey() {
    if (GameCanvas::takeKeyMove(kUpKey)) {
        // At the first slot the same slot is selected again, which still brings the open command
        // in line with what the slot holds now.
        selectSlot(selectedSlot > 0 ? selectedSlot - 1 : selectedSlot);
    } else if (GameCanvas::takeKeyMove(kDownKey)) {
        // Down moves on only from slot 0 or from no selection, so it never takes the selection
        // beyond slot 1.
        selectSlot(selectedSlot <= 0 ? selectedSlot + 1 : selectedSlot);
    }
    AvMain::updatekey();
}

void RoomWantedScreen::updatePointer() {
    for (size_t i = 0; i < kSlotPositions.size(); ++i) {
        const int32_t cx = x + kSlotPositions[i][0];
        const int32_t cy = y + kSlotPositions[i][1];
        // The stored positions are slot centres, so half the size is subtracted to get the corner
        // of the tap area.
        if (!GameCanvas::isPointSelect(cx - kSlotSize / 2, cy - kSlotSize / 2, kSlotSize, kSlotSize)) continue;
        // The tap is used up here and the method returns, so the buttons below do not react to it
        // as well.
        GameCanvas::pointerTap = false;
        selectSlot(int32_t(i));
        // A tap on a filled slot selects and opens in one go; on an empty slot it only moves the
        // selection.
        if (chestAt(selectedSlot)) openCommand->perform();
        return;
    }
    for (const auto& command : commands.list) {
        if (command) command->updatePointer();
    }
    AvMain::updatePointer();
}

void RoomWantedScreen::paintPoster(mGraphics& g) {
    const int32_t px = x + kPosterX;
    const int32_t py = y + kPosterY;
    // Low graphics uses a fixed background width of 136 in place of the width held by AvMain.
    const int32_t w = GameCanvas::lowGraphics ? kLowGraphicsPosterWidth : AvMain::wantedPosterWidth;
    AvMain::paintBG_Wanted(g, px, py, w, AvMain::wantedPosterHeight, WantedScreen::kSideNone);
    MainObject* me = GameScreen::player.get();
    // Without a player the empty poster background still appears.
    if (!me) return;
    WantedScreen::paintPoster(g, me->name, me, me->bounty, px, py, AvMain::wantedPosterWidth);
}

void RoomWantedScreen::paintStatus(mGraphics& g) {
    AvMain::paintRect(g, x + 22, y + kHeight - 27, kWidth - 44, 20, kBarType, kBarColours);
    // The small font: the longest state text fits the bar.
    if (mFont::smallWhite) {
        mFont::smallWhite->setTypePaint(g, shownMessage(GameCanvas::canvasFrameCounter), x + kWidth / 2,
                                        y + kHeight - 23, 2, 0);
    }
}

void RoomWantedScreen::paintSlot(mGraphics& g, int32_t slot) {
    const int32_t cx = x + kSlotPositions[size_t(slot)][0];
    const int32_t cy = y + kSlotPositions[size_t(slot)][1];
    const auto chest = chestAt(slot);
    const Pictures& room = AvMainImages::roomw;
    // Low graphics draws plain outlines in place of the room pictures, and marks the selected slot
    // in touch mode too.
    if (GameCanvas::lowGraphics) {
        g.setColor(kSlotOutline);
        g.drawRect(cx - 27, cy - 27, 54, 54);
        if (slot == selectedSlot) {
            g.setColor(kSelectedOutline);
            g.drawRect(cx - kSlotSize / 2, cy - kSlotSize / 2, kSlotSize, kSlotSize);
        }
    } else {
        pieces::image(g, pieces::at(room, kSlotPlate), cx, cy, kCentre);
        if (!chest) pieces::image(g, pieces::at(room, kEmptySlot), cx, cy, kCentre);
        if (!GameCanvas::touchMode && slot == selectedSlot) {
            // The blink picture holds two frames, one above the other. Every 4 frames the source
            // switches between top 0 and 70: frame 5 gives 5 / 4 = 1, so 70.
            const int32_t top = ((GameCanvas::canvasFrameCounter / 4) % 2) * kBlinkHeight;
            pieces::region(g, pieces::at(room, kSelectionBlink), 0, top, kBlinkWidth, kBlinkHeight, 0, cx, cy,
                           kCentre);
        }
    }
    // The chest comes last in either mode, so it lies over the plate and selection.
    if (chest) chest->paintRuong(g, cx + 1, cy, kSlotSize);
}

void RoomWantedScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    if (!GameCanvas::smallScreen) AvMain::paintBG_Wanted_Room(g, x, y, kWidth, kHeight);
    paintPoster(g);
    paintStatus(g);
    for (int32_t slot = 0; slot < int32_t(kSlotPositions.size()); ++slot) paintSlot(g, slot);
    // With keys the base class paints the commands; in touch mode they are drawn below at the
    // places set in the constructor.
    if (!GameCanvas::touchMode) return AvMain::paint(g);
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
}
