/*
 * Drives a column of quick actions that slides in from the left edge and passes most choices on to
 * the game screen. startAt builds the buttons from kActions for the current party and clan state
 * and makes this the active menu. From then on updateMenu moves the column and reads taps,
 * updateMenuKey reads keys, and paintMenu draws at the same slideOffset. A chosen button calls
 * commandPointer, which opens a two-row submenu or runs a command of the game screen.
 */
#include "ui/QuickMenu.h"

#include <algorithm>
#include <utility>

#include "messages/FrameImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kOpenSound = 1;
constexpr float kOpenVolume = 0.7f;
constexpr int32_t kFireKey = 5;
constexpr int32_t kSubMenuLayout = 2;
constexpr int32_t kBackgroundTile = 60;
constexpr int32_t kPullTabWidth = 13;
constexpr int32_t kPullTabHeight = 24;

// The game screen's command ids that the quick actions run.
constexpr int32_t kFriendList = 21;
constexpr int32_t kBlackListCommand = 22;
constexpr int32_t kWearFlag = 7;
constexpr int32_t kPkCommand = 8;

// The quick action that runs a single game screen command, and that id.
struct Shortcut {
    int32_t code;
    int32_t commandId;
};
// commandPointer searches this table by action code. The list and flag actions are missing on
// purpose of the lookup: they open submenus and return before it.
constexpr Shortcut kShortcuts[] = {
    {QuickMenu::kBlackList, kBlackListCommand}, {QuickMenu::kSettings, 16},   {QuickMenu::kKill, kPkCommand},
    {QuickMenu::kTouch, 24},                    {QuickMenu::kParty, 10},      {QuickMenu::kQuickChat, 49},
    {QuickMenu::kQuit, 13},                     {QuickMenu::kChannel, 33},    {QuickMenu::kCrew, 40},
    {QuickMenu::kTopUp, 36},                    {QuickMenu::kChangeGear, 48}, {QuickMenu::kAuction, 59},
    {QuickMenu::kMaster, 63},                   {QuickMenu::kPet, 65},
};

// One of the game screen's commands; the game screen decides what its id
// does.
std::shared_ptr<iCommand> screenCommand(const std::string& caption, int32_t id) {
    return std::make_shared<iCommand>(caption, id, -1, GameCanvas::gameScreen.get());
}

// Builds a command without a caption just to send its id to the game screen; without a game screen
// nothing happens.
void performScreenCommand(int32_t id) {
    if (!GameCanvas::gameScreen) return;
    screenCommand("", id)->perform();
}

}  // namespace

// The order here is the order of the column from top to bottom. The second number is an index into
// icons, not an action code, so the two must not be mixed up when a line is added.
const std::array<QuickMenu::Action, 13> QuickMenu::kActions{{
    {kList, 0},
    {kChangeGear, 12},
    {kQuickChat, 7},
    {kSettings, 2},
    {kMaster, 14},
    {kPet, 15},
    {kAuction, 13},
    {kFlag, 3},
    {kTouch, 5},
    {kParty, 6},
    {kChannel, 8},
    {kTopUp, 11},
    {kQuit, 9},
}};

// The single instance lives until the program ends, so the plain pointer that startAt stores in
// activeMenu does not dangle.
QuickMenu& QuickMenu::gI() {
    static QuickMenu instance;
    return instance;
}

bool QuickMenu::isShown(int32_t code, const GameState& state) {
    // The party and crew tests must come before the range test, which looks at the code alone and
    // knows nothing of the state.
    if (code == kParty) return state.inParty;
    if (code == kCrew) return state.inCrew;
    return code >= kList && code <= kPet;
}

std::vector<int32_t> QuickMenu::visibleActions(const GameState& state) {
    std::vector<int32_t> codes;
    for (const Action& action : kActions) {
        // Uses the same table and test as startAt, so the codes match the rows of the column in
        // number and order.
        if (isShown(action.code, state)) codes.push_back(action.code);
    }
    return codes;
}

QuickMenu::GameState QuickMenu::currentState() {
    return {Player::vecPartyMember.size() > 0, Player::myClan != nullptr};
}

std::string QuickMenu::getTextCmd(int32_t code) {
    // A code without a label gets the general select caption instead of reading past the labels.
    if (code < 0 || size_t(code) >= T::quickMenuLabels.size()) return T::selectCaption;
    return T::quickMenuLabels[size_t(code)];
}

void QuickMenu::startAt() {
    beginMenu();
    closing = false;
    closeCommand = std::make_shared<iCommand>("", kSlideOut, -1, this);
    // With touch alone no row is marked at first; with keys the first row is.
    selected = GameCanvas::isTouchNoOrPC() ? 0 : -1;
    items = std::make_shared<Commands>();
    const GameState state = currentState();
    for (const Action& action : kActions) {
        if (!isShown(action.code, state)) continue;
        auto button = std::make_shared<iCommand>(getTextCmd(action.code), action.code, -1, this);
        // A missing strip is accepted: the button then has only its caption, and paintMenu skips
        // the icon.
        if (const auto& strip = icons[size_t(action.icon)]) button->setFraCaption(strip);
        items->addElement(std::move(button));
    }
    width = kColumnWidth;
    rowHeight = kRowHeight;
    x = GameCanvas::notchLayout ? 30 : 0;
    y = 0;
    slideOffset = kSlideStart;
    list = ListNew(x, 0, kRowHeight, GameCanvas::canvasHeight, kRowHeight, kRowHeight,
                   rowCount() * kRowHeight - GameCanvas::canvasHeight);
    resetBegin();
    showing = true;
    GameCanvas::activeMenu = this;
    mSound::playSound(kOpenSound, kOpenVolume);
    keyboardRightCommand = closeCommand;
}

void QuickMenu::openSubMenu(const std::string& title, const Row& first, const Row& second) {
    // Both are needed: the menu shows the rows, and the game screen is the target of their
    // commands.
    if (!GameCanvas::menu || !GameCanvas::gameScreen) return;
    auto rows = std::make_shared<Commands>();
    rows->addElement(screenCommand(first.caption, first.commandId));
    rows->addElement(screenCommand(second.caption, second.commandId));
    GameCanvas::menu->startAt(rows, kSubMenuLayout, title);
}

void QuickMenu::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kSlideOut) {
        // Only starts the slide; updateMenu moves the column out and clears showing at the end.
        closing = true;
        return;
    }
    if (id == kList) {
        return openSubMenu(T::listCaption, {T::friendListCaption, kFriendList},
                           {T::blackListCaption, kBlackListCommand});
    }
    if (id == kFlag) {
        return openSubMenu(T::selectFlagCaption, {T::wearFlagCaption, kWearFlag}, {T::pkCaption, kPkCommand});
    }
    // Has to stand before the table search, which would otherwise run the top-up command on iOS
    // too.
    if (id == kTopUp && GameCanvas::isIos()) return;
    for (const Shortcut& shortcut : kShortcuts) {
        if (shortcut.code == id) return performScreenCommand(shortcut.commandId);
    }
}

void QuickMenu::performRow(int32_t index) {
    const std::shared_ptr<iCommand> row = rowAt(index);
    if (!row) return;
    // The shared pointer keeps the button alive while it runs. The menu then disappears at once,
    // without the slide that closeCommand starts.
    row->perform();
    showing = false;
}

void QuickMenu::updateMenu() {
    // While sliding out, taps and scrolling are skipped, and the menu counts as shown until the
    // column has moved further than its width.
    if (closing) {
        slideOffset -= slideStep;
        if (slideOffset < -width) showing = false;
        return;
    }
    // paintMenu treats exactly 0 as open, so a changed start or step must still land on 0.
    if (slideOffset < 0) slideOffset += slideStep;
    list.moveCamera();
    updatePointer();
}

void QuickMenu::updatePointer() {
    if (GameCanvas::pointerTap) {
        if (GameCanvas::isPointSelect(x, y, kRowHeight, GameCanvas::canvasHeight)) {
            // The column starts at the top of the canvas, so pointerY plus the scroll is the
            // distance into the rows. The test for negative values matters because the division
            // would round a small one to row 0.
            const int32_t offset = list.shownOffset + GameCanvas::pointerY;
            if (offset >= 0) performRow(offset / kRowHeight);
        } else {
            // A tap beside the column closes it with the slide.
            closing = true;
        }
    }
    list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
}

void QuickMenu::updateMenuKey() {
    const int32_t count = rowCount();
    const int32_t before = selected;
    // Left counts as up, and right below counts as down.
    if (GameCanvas::takeKeyMove(0) || GameCanvas::takeKeyMove(1)) selected -= 1;
    if (GameCanvas::takeKeyMove(2) || GameCanvas::takeKeyMove(3)) selected += 1;
    if (count > 0) selected = AvMain::resetSelect(selected, count - 1, false);
    if (GameCanvas::holdKeys[kFireKey]) {
        // Cleared before the row runs, so that a held key does not perform it again.
        GameCanvas::clearKeyHold(kFireKey);
        performRow(selected);
    }
    // Scrolls only when the selection has changed, so a list moved by dragging is not pulled back.
    // The target puts the lower edge of the selected row at mid-canvas, within the scroll limits.
    if (selected != before && GameCanvas::isTouchNoOrPC()) {
        const int32_t target = (selected + 1) * kRowHeight - GameCanvas::canvasHeight / 2;
        list.targetOffset = std::clamp(target, 0, list.maxOffset);
    }
    AvMain::updatekeyPC();
}

void QuickMenu::paintMenu(mGraphics& g) {
    const int32_t h = GameCanvas::canvasHeight;
    const int32_t columnX = x + slideOffset;
    if (background) {
        // The <= adds a tile for the remainder: a height of 320 gives 320 / 60 = 5 and so 6 tiles,
        // covering 360 pixels.
        for (int32_t i = 0; i <= h / kBackgroundTile; ++i) {
            g.drawImage(background, columnX, i * kBackgroundTile, 0);
            // In the notch layout the column starts 30 pixels in, and a second column of tiles
            // fills the space to its left.
            if (GameCanvas::notchLayout) g.drawImage(background, columnX - kBackgroundTile, i * kBackgroundTile, 0);
        }
    }
    const bool open = slideOffset == 0;
    if (pullTab) {
        // The picture holds two tabs one above the other: the upper is for the open column, the
        // lower for one still sliding.
        g.drawRegion(pullTab, 0, open ? 0 : kPullTabHeight, kPullTabWidth, kPullTabHeight, 0, float(columnX + 60),
                     float(h / 2 - 12), 0);
    }
    // edgeColors holds two pairs, the first for the open column and the second for sliding.
    const size_t k = open ? 0 : 2;
    g.setColor(edgeColors[k]);
    // The edge is drawn in two parts that leave the middle 24 pixels free for the pull tab.
    g.fillRect(columnX + 61, 0, 1, h / 2 - 12);
    g.fillRect(columnX + 61, h / 2 + 12, 1, h / 2 - 12);
    g.setColor(edgeColors[k + 1]);
    g.fillRect(columnX + 60, 0, 1, h / 2 - 11);
    g.fillRect(columnX + 60, h / 2 + 11, 1, h / 2 - 11);
    // From here on drawing scrolls with the rows, so the background, tab and edge have to be drawn
    // before it.
    g.translate(0, -list.shownOffset);
    for (int32_t i = 0; i < rowCount(); ++i) {
        const std::shared_ptr<iCommand> row = rowAt(i);
        if (!row) continue;
        const int32_t centreY = y + 25 + kRowHeight * i;
        if (row->iconFrames && row->iconFrameCount > 0) {
            // The remainder applies only to the 0 or 1 before it: the selected row shows the
            // second frame if its strip has one, and with a single frame it stays on the first.
            const int32_t frame = row->iconFirstFrame + (i == selected ? 1 : 0) % row->iconFrameCount;
            row->iconFrames->drawFrame(frame, float(columnX + 30), float(centreY - 5), 0,
                                       mGraphics::VCENTER | mGraphics::HCENTER, g);
        }
        if (mFont::smallWhite) mFont::smallWhite->setTypePaint(g, row->caption, columnX + 30, centreY + 7, 2, 0);
    }
    GameCanvas::resetTrans(g);
}
