/*
 * Shows the rewards of one list row in a popup painted over the screen it came from, which keeps
 * updating underneath. The constructor fixes the geometry, the scroll limit and the wrapped item
 * texts once; after that, painting and input only read the row's cell and move the scroller. Title
 * and label come from virtual methods of the list screen, so each kind of list supplies its own
 * wording.
 */
#include "events/NapTheInfo.h"

#include <algorithm>
#include <utility>

#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "items/ItemQuaNT.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kBand = 0xF3B74E;
constexpr int32_t kBarColour = 0x866C4E;
constexpr int32_t kNarrowFrom = 180;

void drawText(mGraphics& g, const std::string& text, int32_t x, int32_t y) {
    if (mFont::smallBlack) mFont::smallBlack->setTypePaint(g, text, x, y, 0, 0);
}
}  // namespace

// The list screen is kept as a plain pointer and must outlive the popup, while the row is shared.
// The row must be set before the body runs, because rewardCount reads it for the scroll limit.
NapTheInfo::NapTheInfo(NapTheScreen& listScreen, std::shared_ptr<InfoMemList> shownRow)
    : row(std::move(shownRow)), list(&listScreen) {
    // A 200-px list gives a 180-px popup; a list of 180 px or less passes on its full width.
    width = listScreen.width > kNarrowFrom ? listScreen.width - 20 : listScreen.width;
    height = listScreen.height;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    rowHeight = kItemRow;
    areaX = x + 10;
    areaY = y + 68;
    areaWidth = width - 25;
    areaHeight = height - iCommand::buttonHeight - 80;
    // With an area 80 px high, four rewards give 4 * 29 + 10 - 80 = 46 px of scrolling, and two
    // give a negative number, held at 0.
    scroller = ListNew(areaX, areaY, areaWidth, areaHeight, areaWidth, kItemRow,
                       std::max(0, rewardCount() * kItemRow + 10 - areaHeight));
    scrollBar.setInfo(x + width - 10, y + 69, areaHeight, kBarColour);
    commands.addElement(std::make_shared<iCommand>(T::closeCaption, static_cast<int8_t>(-1), this));
    setPosCmdNew(0, &commands);
    QuaNapThe* cell = NapTheScreen::cellOf(row);
    if (!cell || !mFont::smallBlack) return;
    for (const auto& item : cell->items.list) {
        if (item) {
            // The wrapped lines are stored in the row's own shared items, not in a copy, so they
            // outlast the popup. A quantity of 3 and the name "Potion" wrap as "3 Potion".
            item->descriptionLines =
                mFont::smallBlack->splitFontArray(std::to_string(item->quantity) + " " + item->name, width - 70);
        }
    }
}

int32_t NapTheInfo::rewardCount() const {
    const QuaNapThe* cell = NapTheScreen::cellOf(row);
    return cell ? cell->items.size() : 0;
}

void NapTheInfo::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    paintPaper(g, x, y, width, height, width, paperStyleNormal);
    g.setColor(kBand);
    g.fillRect(x + 10, y + 16, width - 20, 16);
    FontBorderColor(g, list ? list->infoTitle() : "", x + width / 2, y + 18, 2, 6, 5);
    QuaNapThe* cell = NapTheScreen::cellOf(row);
    if (cell && list) drawText(g, list->infoLabel(*cell), x + 10, y + 38);
    drawText(g, T::receivedLabel, x + 10, y + 52);
    paintRect(g, areaX, areaY, areaWidth, areaHeight, 0, 4);
    g.setClip(areaX, areaY, areaWidth, areaHeight);
    g.translate(0, -scroller.shownOffset);
    // A row without a cell still gets its frame, title and buttons, with an empty reward area.
    for (int32_t i = 0; cell && i < cell->items.size(); ++i) {
        if (const auto item = cell->items.elementAt(i)) item->paintInfo(g, x + 15, y + 73 + i * kItemRow);
    }
    GameCanvas::resetTrans(g);
    if (scroller.maxOffset > 0) scrollBar.paint(g);
    for (const auto& each : commands.list) {
        if (each) each->paint(g, each->x, each->y);
    }
}

void NapTheInfo::update() {
    if (backScreen) backScreen->update();
    scroller.moveCamera();
    // Set after moveCamera, so the bar matches the offset painted in this frame.
    scrollBar.setYScrool(scroller.shownOffset, scroller.maxOffset);
}

void NapTheInfo::commandPointer(int32_t id, int32_t /*subId*/) {
    // -1 is the id the constructor gave the close command; other ids do nothing here.
    if (id != -1) return;
    MainScreen* back = backScreen;
    if (back) back->Show(GameCanvas::gameScreen.get());
}

void NapTheInfo::updatekey() {
    for (const int32_t direction : {1, 3}) {
        if (!GameCanvas::keyMove(direction)) continue;
        GameCanvas::ClearkeyMove(direction);
        // The inner max keeps the upper bound at 0 when there are no rewards, so the clamp stays
        // valid.
        itemCursor = std::clamp(itemCursor + (direction == 1 ? -1 : 1), 0, std::max(0, rewardCount() - 1));
        // Brings the lower edge of the cursor's row to mid-area: with an 80-px area, cursor 2
        // gives 87 - 40 = 47, then cut to the scroll limit.
        const int32_t target = (itemCursor + 1) * kItemRow - areaHeight / 2;
        scroller.targetOffset = std::clamp(target, 0, scroller.maxOffset);
    }
    if (!GameCanvas::holdKeys[5]) return;
    // Cleared before closing, so the held key does not act again on the screen shown next.
    GameCanvas::clearKeyHold(5);
    if (const auto close = commands.elementAt(0)) close->perform();
}

void NapTheInfo::updatePointer() {
    AvMain::updatePointer();
    scroller.update_Pos_UP_DOWN();
    // A press can switch screens or change the commands; the copy keeps the loop valid and the
    // buttons alive meanwhile.
    const std::vector<std::shared_ptr<iCommand>> buttons = commands.list;
    for (const auto& each : buttons) {
        if (each) each->updatePointer();
    }
}
