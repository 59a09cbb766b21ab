/*
 * Runs a scrolling list of milestone rows, each with a reward cell and one button whose id says
 * whether it views or claims. The constructor builds the buttons in row order, so the same index
 * finds a row and its button everywhere. A press reaches commandPointer, which opens the reward
 * popup or sends the claim; the button changes to its claimed look only through setCmdDaNhanIndex.
 * Row positions are stored unscrolled: painting shifts them as a whole, while pointer tests apply
 * the scroll offset themselves. Lists built on this one replace the virtual texts and claims and
 * pass their own Layout.
 */
#include "events/NapTheScreen.h"

#include <algorithm>
#include <utility>

#include "events/NapTheInfo.h"
#include "events/QuaNapThe.h"
#include "hud/Interface_Game.h"
#include "messages/GlobalService.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kWidth = 200;
constexpr int32_t kHeight = 180;
constexpr int32_t kBand = 0xF3B74E;
constexpr int32_t kRowBand = 0xD8BA89;
constexpr int32_t kRowStrip = 0xAF9169;
constexpr int32_t kSelection = 0xB62222;
constexpr int32_t kBarColour = 0x866C4E;
constexpr int32_t kClaimedColour = 1;
constexpr int8_t kClaimAction = 1;
constexpr int32_t kMenuLayout = 2;

struct ButtonLook {
    int8_t state;
    int32_t id;
    // Points at the text instead of copying it, so a button takes the caption as it stands when
    // the button is made, not when the table was first built.
    std::string* caption;
};

const ButtonLook& lookOf(int8_t state) {
    static const ButtonLook looks[] = {{QuaNapThe::kViewOnly, NapTheScreen::kView, &T::viewCaption},
                                       {QuaNapThe::kClaimable, NapTheScreen::kClaim, &T::receiveCaption},
                                       {QuaNapThe::kClaimed, NapTheScreen::kClaimAgain, &T::claimedCaption}};
    for (const auto& look : looks) {
        if (look.state == state) return look;
    }
    // An unknown state falls back to the view look, which sends no claim.
    return looks[0];
}
}  // namespace

NapTheScreen::NapTheScreen(Rows rows, int32_t listTotal)
    : NapTheScreen(std::move(rows), listTotal, T::topUpTitle, kTopUpLayout, 6) {}

NapTheScreen::NapTheScreen(Rows rows, int32_t listTotal, const std::string& listTitle, const Layout& rowLayout,
                           int32_t claimCaptionColour)
    : PaintListScreen(0, std::move(rows), listTitle, kWidth, kHeight),
      total(listTotal),
      layout(rowLayout),
      claimColour(claimCaptionColour) {
    // Set here and not through the base constructor, because listAreaHeight needs layout, which is
    // initialised only after the base.
    listTop = layout.listTop;
    listHeight = listAreaHeight();
    commands.removeAllElements();
    closeCommand->setPos(x + width - 16, y + 24, MainTabImages::closetab, "");
    rightCommand = closeCommand;
    // The sub-id -1 stands for no fixed row; commandPointer then uses the selected one.
    infoCommand = std::make_shared<iCommand>(T::infoCaption, kView, -1, this);
    // The parameter was moved into the base, so the loop must read the member through this->.
    for (int32_t i = 0; i < this->rows.size(); ++i) {
        QuaNapThe* cell = cellOf(this->rows.elementAt(i));
        if (cell) cell->initAnim();
        // A row without a cell gets a view button too; skipping it would shift the later buttons
        // against their rows.
        rowCommands.addElement(rowButton(cell ? cell->state : QuaNapThe::kViewOnly, i));
    }
    if (const auto first = rowCommands.elementAt(0)) buttonWidth = first->width;
    scrollBar.setInfo(x + width - 15, y + layout.listTop - 1, height - layout.unused - 5, kBarColour);
}

std::shared_ptr<iCommand> NapTheScreen::rowButton(int8_t state, int32_t row) {
    const ButtonLook& look = lookOf(state);
    auto button = std::make_shared<iCommand>(*look.caption, look.id, row, this);
    if (look.id == kClaim) button->captionFont = setTextColorName(claimColour);
    if (look.id == kClaimAgain) button->captionFont = setTextColorName(kClaimedColour);
    // The y is the unscrolled one. In the top-up layout row 2 stands at 55 + 2 * 53 + 28 = 189
    // below the top of the box.
    button->setPos(x + kButtonDx, listTopY() + row * kRowStep + layout.buttonDy, nullptr, button->caption);
    return button;
}

QuaNapThe* NapTheScreen::cellOf(const std::shared_ptr<InfoMemList>& row) {
    return row ? row->rewardCell.get() : nullptr;
}

// Changes the existing button in place, so its position and row number stay. The new id still
// leads to sendClaim when pressed; the state in the row's cell is left alone.
void NapTheScreen::setCmdDaNhanIndex(int32_t row) {
    const auto button = rowCommands.elementAt(row);
    if (row < 0 || !button) return;
    button->caption = T::claimedCaption;
    button->id = kClaimAgain;
    button->captionFont = setTextColorName(kClaimedColour);
}

// --- texts and claims of the top-up list ---

std::string NapTheScreen::unitText() const { return T::zovedLabel; }

std::string NapTheScreen::rowLabel(const QuaNapThe& cell) const {
    return T::topUpLabel + " " + Interface_Game::ConvertNumToStr(cell.milestone) + " " + T::zovedLabel;
}

std::string NapTheScreen::infoTitle() const { return T::topUpPopupTitle; }

std::string NapTheScreen::infoLabel(const QuaNapThe& cell) const { return rowLabel(cell); }

void NapTheScreen::sendClaim(const InfoMemList& row, const QuaNapThe& /*cell*/) const {
    // The row id is narrowed to a signed byte, so it must lie within -128 to 127 to arrive
    // unchanged.
    GlobalService::gI().Send_Nhan_NapTheScr(kClaimAction, int8_t(row.id));
}

void NapTheScreen::openInfo(const std::shared_ptr<InfoMemList>& row) {
    // Replaces the popup held from an earlier opening. This screen is handed over both as the
    // source of the texts and as the argument of Show.
    NapTheInfo::instance = std::make_shared<NapTheInfo>(*this, row);
    NapTheInfo::instance->Show(this);
}

// --- commands and menus ---

void NapTheScreen::commandPointer(int32_t id, int32_t subId) {
    if (id == kView || id == kClaim || id == kClaimAgain) {
        // Row buttons carry their own row as sub-id, so pressing one works without selecting the
        // row first, and it becomes the selected row if it exists.
        const int32_t index = subId >= 0 ? subId : selectedRow;
        const auto row = rows.elementAt(index);
        if (row && subId >= 0) selectedRow = index;
        if (row && id == kView) openInfo(row);
        if (row && id != kView) {
            // Both claim ids end up here; a row without a cell sends nothing.
            if (const QuaNapThe* cell = cellOf(row)) sendClaim(*row, *cell);
        }
    }
    // The base receives the command as well, even when it was handled above.
    PaintListScreen::commandPointer(id, subId);
}

void NapTheScreen::doMenuTouchPlayer() {
    const auto row = rows.elementAt(selectedRow);
    if (!row) return;
    // Set before the menu check, so the row is recorded even when there is no menu to open.
    rowObject = row;
    if (!GameCanvas::menu) return;
    auto entries = std::make_shared<Menu::Commands>();
    entries->addElement(infoCommand);
    GameCanvas::menu->startAt(entries, kMenuLayout, T::infoCaption);
}

void NapTheScreen::doMenu() {
    const auto button = rowCommands.elementAt(selectedRow);
    if (!button || !GameCanvas::menu) return;
    auto entries = std::make_shared<Menu::Commands>();
    // The entry is the row's button object itself, so the menu offers the same view or claim
    // action, with its current caption.
    entries->addElement(button);
    GameCanvas::menu->startAt(entries, kMenuLayout, T::menuCaption);
}

// --- geometry ---

void NapTheScreen::setCamera() {
    // Builds a fresh scroller, dropping the earlier scroll position. With five rows in a 115-px
    // area the limit is 265 - 115 + 2 = 152; two rows give -7, held at 0.
    scroller.emplace(x + 20, listTopY(), width - 40, listAreaHeight(), width - 40, kRowStep,
                     std::max(0, rows.size() * kRowStep - listAreaHeight() + 2));
    if (selectedRow < 0) return;
    // Aims the selected row's lower edge at mid-area: row 2 gives 159 - 57 = 102, and row 3 gives
    // 212 - 57 = 155, cut to the limit of 152 when there are five rows.
    const int32_t target = (selectedRow + 1) * kRowStep - listAreaHeight() / 2;
    scroller->targetOffset = std::clamp(target, 0, scroller->maxOffset);
}

int32_t NapTheScreen::rowUnder(int32_t pointerY) const {
    const int32_t offset = pointerY + shownOffset() - listTopY();
    // Tested before the division, which rounds toward zero: -10 / 53 is 0 and would pass for the
    // first row. A pointer 60 px below the list top with 50 px scrolled gives 110 / 53, row 2.
    if (offset < 0) return -1;
    const int32_t row = offset / kRowStep;
    return row < rows.size() ? row : -1;
}

bool NapTheScreen::cellFullyShown(int32_t rowTop) const {
    const int32_t top = rowTop + layout.cellTop - shownOffset();
    // Only the band from 16 to 45 px below the cell's top has to fit, so a row whose upper edge is
    // slightly cut off can still pass.
    return top + 16 > listTopY() && top + 45 < listTopY() + listAreaHeight() - margin;
}

int32_t NapTheScreen::cellX(int32_t rowX, int32_t rowWidth) const {
    // On touch screens room is kept for the button at the right. With a 160-px row, a 93-px window
    // and a 40-px button the cell starts 11 px in; without touch it starts 33 px in.
    const int32_t inner = GameCanvas::touchMode ? rowWidth - cellWindow - buttonWidth - 5 : rowWidth - cellWindow;
    return rowX + std::max(0, inner / 2);
}

// --- painting ---

void NapTheScreen::paintTitle(mGraphics& g) {
    paintPaper(g, x, y, width, height, width, paperStyleNormal);
    g.setColor(kBand);
    g.fillRect(x + 20, y + 16, width - 40, 16);
    FontBorderColor(g, title, x + width / 2, y + 18, 2, 6, 5);
}

void NapTheScreen::paintBg(mGraphics& g) {
    paintTitle(g);
    FontBorderColor(g, unitText() + " :", x + width / 2 - 2, y + 37, 1, 1, 7);
    if (mFont::fontBlack) {
        mFont::fontBlack->setTypePaint(g, Interface_Game::ConvertNumToStr(total), x + width / 2 + 2, y + 38, 0, 0);
    }
}

void NapTheScreen::paintCell(mGraphics& g, int32_t index, QuaNapThe& cell, int32_t left, int32_t rowTop) {
    const int32_t top = rowTop + layout.cellTop;
    // A cell scrolls only while it is selected, has more than it can show and lies inside the
    // list. The last condition matters because scrolling sets a clip of its own, which would not
    // hold a half-hidden cell within the list area.
    cell.scrolling = index == selectedRow && cell.canScroll() && cellFullyShown(rowTop);
    if (!cell.scrolling) return cell.paint(g, left, top + 16);
    g.setClip(left, top, cellWindow + 1, kRowStep);
    cell.paint(g, left, top + 16);
    // Puts the list's clip back for the rows painted after this one.
    setClip(g);
}

void NapTheScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t rowX, int32_t rowY,
                             int32_t index, int32_t rowWidth) {
    QuaNapThe* cell = cellOf(row);
    // A row without a cell paints nothing, not even its button, yet it still takes up its 53-px
    // step.
    if (!cell) return;
    g.setColor(kRowBand);
    g.fillRect(rowX, rowY, rowWidth, layout.bandHeight);
    g.setColor(kRowStrip);
    g.fillRect(rowX + 2, rowY + 2, rowWidth - 4, layout.stripHeight);
    paintRowExtra(g, *cell, rowY);
    Font3dColor(g, rowLabel(*cell), rowX + rowWidth / 2, rowY + layout.labelDy, 2, 5);
    if (const auto button = rowCommands.elementAt(index)) button->paintCmd1Frame(g, button->x, button->y);
    paintCell(g, index, *cell, cellX(rowX, rowWidth), rowY);
}

void NapTheScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    // While the chat tab is the current screen, only the screen behind is painted.
    if (GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::chatTabScreen.get()) return;
    GameCanvas::resetTrans(g);
    paintBg(g);
    // Painted before the list's clip is set, because the button lies above the list area.
    if (closeCommand) closeCommand->paint(g, closeCommand->x, closeCommand->y);
    setClip(g);
    if (selectedRow >= 0 && selectedRow < rows.size()) {
        g.setColor(kSelection);
        // Starts one pixel left of and above the row band, so the band painted afterwards does not
        // cover the frame's left and top edges.
        g.drawRect(x + 19, listTopY() + selectedRow * kRowStep - 1, width - 39, layout.selectionHeight);
    }
    for (int32_t i = 0; i < rows.size(); ++i) {
        const int32_t rowTop = listTopY() + i * kRowStep;
        const int32_t moved = rowTop - shownOffset();
        // Rows up to one step outside the area are still painted and left to the clip. Scrolled by
        // 120 px, rows 0 and 1 stand at -120 and -67 from the list top and are skipped, while row
        // 2 at -14 is painted.
        if (moved < listTopY() - kRowStep || moved > listTopY() + listAreaHeight() + kRowStep) continue;
        paintInfo(g, rows.elementAt(i), x + 20, rowTop, i, width - 40);
    }
    GameCanvas::resetTrans(g);
    if (scroller && scroller->maxOffset > 0) scrollBar.paint(g);
    for (const auto& each : commands.list) {
        if (each) each->paint(g, each->x, each->y);
    }
}

// --- frames and input ---

void NapTheScreen::update() {
    PaintListScreen::update();
    for (const auto& row : rows.list) {
        if (QuaNapThe* cell = cellOf(row)) cell->update();
    }
    if (scroller) scrollBar.setYScrool(scroller->shownOffset, scroller->maxOffset);
}

void NapTheScreen::updatePointer() {
    if (scroller) scroller->update_Pos_UP_DOWN();
    if (closeCommand) closeCommand->updatePointer();
    for (const auto& each : commands.list) {
        if (each) each->updatePointer();
    }
    // Pressing a button can open the popup or change the list, so the loop works on a copy that
    // also keeps the buttons alive.
    const std::vector<std::shared_ptr<iCommand>> buttons = rowCommands.list;
    for (int32_t i = 0; i < int32_t(buttons.size()); ++i) {
        if (buttons[size_t(i)]) {
            // The stored button position ignores scrolling, so the place where the button is
            // really seen is worked out here; it must match the formula in rowButton.
            buttons[size_t(i)]->updatePointerNapThe(x + kButtonDx,
                                                     listTopY() + i * kRowStep - shownOffset() + layout.buttonDy);
        }
    }
    if (rows.size() == 0 || !GameCanvas::isPointSelect(x, listTopY(), width, listAreaHeight())) return;
    // Consumed even when no row lies under the pointer, so a tap on the empty part of the list
    // goes no further.
    GameCanvas::pointerTap = false;
    const int32_t row = rowUnder(GameCanvas::pointerY);
    if (row < 0) return;
    // The first tap on a row selects it, and a tap on the row already selected opens its menu.
    if (row == selectedRow) return doMenuTouchPlayer();
    selectedRow = row;
}
