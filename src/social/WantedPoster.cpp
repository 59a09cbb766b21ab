/*
 * Shows one bounty order as a poster in the middle of the canvas and sends the player's decision
 * on it to the server. The constructor looks up at most one action from the order's kind and its
 * two flags, puts it ahead of the close button and works out where the figure stands. Keys and
 * taps run those buttons, whose ids come back through commandPointer. Accept, cancel and reward
 * send their request and go straight to the game screen without waiting for an answer, while
 * delete leaves the poster up.
 */
#include "social/WantedPoster.h"

#include <algorithm>
#include <array>

#include "effects/NumberDam.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/WantedList.h"
#include "ui/AvMain.h"
#include "ui/CommandFocus.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kNone = -1;
constexpr int8_t kAcceptRequest = 2;
constexpr int8_t kDeleteRequest = 5;
constexpr int8_t kCancelOption = 1;
constexpr int8_t kRewardOption = 2;
constexpr int8_t kDeleteOption = 3;
// Half of the 130 wide poster, counted from its left edge; it has to follow if that width changes.
constexpr int32_t kCentreX = 65;
constexpr int32_t kFacing = 1;
constexpr int32_t kBigHead = 52;

// Which action a poster offers: kind, the flag values that must match (-1
// any, -2 any but 0) and the command.
struct PosterAction {
    int8_t kind;
    int8_t flagA;
    int8_t flagB;
    int32_t command;
};
constexpr int8_t kAny = -1;
constexpr int8_t kNonZero = -2;
// No order fits two rows, so the row order is free as long as that holds; otherwise the upper row
// wins. A posted order with flags 0 and 1 offers cancel, with 1 and 1 delete, and with 1 and 0
// nothing.
constexpr std::array<PosterAction, 5> kActions{{
    {WantedPoster::kOpenOrder, kAny, kAny, WantedPoster::kAccept},
    {WantedPoster::kAcceptedOrder, 0, kAny, WantedPoster::kCancel},
    {WantedPoster::kPostedOrder, 0, kAny, WantedPoster::kCancel},
    {WantedPoster::kAcceptedOrder, 1, kAny, WantedPoster::kReward},
    {WantedPoster::kPostedOrder, kNonZero, 1, WantedPoster::kDelete},
}};

// The two special values count only on the table's side. An order's own flag of -1 is an ordinary
// number here: it fits kNonZero but not 1.
bool flagMatches(int8_t wanted, int8_t value) {
    if (wanted == kAny) return true;
    if (wanted == kNonZero) return value != 0;
    return wanted == value;
}

void showGameScreen() {
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
}
}  // namespace

int32_t WantedPoster::actionOf(int8_t kind, int8_t flagA, int8_t flagB) {
    const auto row = std::find_if(kActions.begin(), kActions.end(), [&](const PosterAction& a) {
        return a.kind == kind && flagMatches(a.flagA, flagA) && flagMatches(a.flagB, flagB);
    });
    return row == kActions.end() ? kNone : row->command;
}

WantedPoster::WantedPoster(int8_t kind, std::shared_ptr<InfoMemList> shown) : entry(std::move(shown)) {
    type = kind;
    width = AvMain::wantedPosterWidth;
    height = AvMain::wantedPosterHeight;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    auto command = [this](const std::string& caption, int32_t id) {
        return std::make_shared<iCommand>(caption, id, 0, this);
    };
    acceptCommand = command(T::receiveCaption, kAccept);
    cancelCommand = command(T::cancelCaption, kCancel);
    rewardCommand = command(T::wantedRewardCaption, kReward);
    deleteCommand = command(T::deleteCaption, kDelete);
    closeCommand = command(T::closeCaption, kClose);
    // kNone and kClose are both -1. commandOf knows just the four actions and gives null for it,
    // so an order without an action does not get the close button twice.
    const int32_t action = entry ? actionOf(kind, entry->wantedFlagA, entry->wantedFlagB) : kNone;
    if (const auto offered = commandOf(action)) commands.addElement(offered);
    commands.addElement(closeCommand);
    setPosVecMenu(&commands);
    setCharHpaint();
}

std::shared_ptr<iCommand> WantedPoster::commandOf(int32_t id) const {
    switch (id) {
    case kAccept:
        return acceptCommand;
    case kCancel:
        return cancelCommand;
    case kReward:
        return rewardCommand;
    case kDelete:
        return deleteCommand;
    default:
        return nullptr;
    }
}

void WantedPoster::setCharHpaint() {
    MainObject* figure = entry ? entry->preview.get() : nullptr;
    if (!figure) return;
    // The height goes into the feet line below, so a figure whose hone is still 0 has to pass
    // through here first.
    if (figure->hone == 0) figure->setHeadBigBody();
    const int32_t h = height;
    const int32_t top = (h * 7) / 31;
    charY = top + ((h * 3) / 5 - top) / 2 + figure->hone / 2 - 7;
    if (figure->hone > kBigHead) charY -= 3;
}

// The requests carry a 16-bit id, and 0 is sent when the poster has no entry.
int16_t WantedPoster::orderId() const { return entry ? int16_t(entry->id) : 0; }

void WantedPoster::commandPointer(int32_t id, int32_t /*subId*/) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
    case kAccept:
        service.Send_Wanted_Poster(kAcceptRequest, orderId());
        return showGameScreen();
    case kCancel:
        // The kind the poster was opened with goes back to the server, so accepted and posted
        // orders share this branch.
        service.Send_Wanted_Poster_Action(type, orderId(), kCancelOption);
        return showGameScreen();
    case kReward:
        service.Send_Wanted_Poster_Action(type, orderId(), kRewardOption);
        return showGameScreen();
    case kDelete:
        return service.Send_Wanted_Poster_Action(kDeleteRequest, orderId(), kDeleteOption);
    case kClose:
        // Without an order list opened before, the poster came straight
        // from the game: back to it.
        if (WantedList::instance) return WantedList::instance->Show(GameCanvas::gameScreen.get());
        return showGameScreen();
    default:
        return;
    }
}

void WantedPoster::update() {
    if (backScreen) backScreen->update();
}

void WantedPoster::updatekey() {
    // The button row gets the keys first; the keyboard slots are tried only when it returns false.
    if (commandfocus::updatekey(commands, focused)) return;
    AvMain::updatekeyPC();
}

void WantedPoster::updatePointer() {
    AvMain::updatePointer();
    // A command may replace this poster: walk a copy.
    const auto shown = commands.list;
    for (const auto& command : shown) {
        if (command) command->updatePointer();
    }
}

void WantedPoster::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    if (GameCanvas::touchMode) {
        pieces::image(g, AvMainImages::demo1, x, y, 0);
    } else {
        AvMain::paintWantedPaper(g, x, y, width, height);
    }
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
    MainObject* figure = entry ? entry->preview.get() : nullptr;
    // Leaving here is fine for the translation, which is not yet moved; a return further down
    // would have to undo it.
    if (!figure) return;
    // From here on coordinates count from the poster's corner, unlike the buttons above, which use
    // canvas positions.
    g.translate(x, y);
    figure->paintCharShow(g, kCentreX, charY, kFacing, false);
    AvMain::FontBorderColor(g, figure->name, kCentreX, 103, 2, 0, 8);
    NumberDam::paintSmallWantedPoster(g, figure->bounty, kCentreX + 4, 128);
    g.translate(-x, -y);
}
