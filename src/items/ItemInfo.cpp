/*
 * Shows one auction lot in a panel centred on the canvas. The constructor wraps the lot's text
 * once and adds Close; each frame then draws and updates the screen behind before the panel, while
 * keys move the selection among the popup's own commands. Close is handled in commandPointer,
 * which shows the back screen again.
 */
#include "items/ItemInfo.h"

#include <string>
#include <utility>

#include "items/AuctionScreen.h"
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
constexpr int32_t kPanelColourSet = 4;
constexpr int32_t kFireKey = 5;
}  // namespace

ItemInfo::ItemInfo(int8_t tab, std::shared_ptr<InfoMemList> shown, std::shared_ptr<AuctionScreen> auction)
    : tabValue(tab), entry(std::move(shown)), auction_(std::move(auction)) {
    width = kWidth;
    height = kHeight;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    commands.addElement(closeCommand);
    setPosCmdNew(0, &commands);
    // The entry or its item may be missing; no text is wrapped then, and paintInfo leaves the
    // panel empty.
    MainItem* item = entry ? entry->auctionItem.get() : nullptr;
    // The lines are stored in the item itself, where its own paintInfo reads them. A quantity of 3
    // puts "3 " before the name, wrapped at 93 pixels.
    if (item && mFont::fontWhite)
        item->descriptionLines =
            mFont::fontWhite->splitFontArray(std::to_string(item->quantity) + " " + item->name, kTextWidth);
}

void ItemInfo::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id != kClose || !backScreen) return;
    backScreen->Show(GameCanvas::gameScreen.get());
}

void ItemInfo::paintInfo(mGraphics& g) {
    AvMain::paintPaper(g, x, y, width, height, width, 0);
    g.setColor(kBand);
    g.fillRect(x + 10, y + 16, width - 20, 16);
    AvMain::FontBorderColor(g, T::infoCaption, x + width / 2, y + 18, 2, 6, 5);
    AvMain::paintRect(g, x + 10, y + 40, width - 20, 32, 0, kPanelColourSet);
    // Other item classes have no paintInfo, so for them the cast gives null and nothing is drawn.
    auto* item = entry ? dynamic_cast<ItemQuaNT*>(entry->auctionItem.get()) : nullptr;
    if (item) item->paintInfo(g, x + 10, y + 40);
}

void ItemInfo::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    paintInfo(g);
    GameCanvas::resetTrans(g);
    for (const auto& each : commands.list)
        if (each) each->paint(g, each->x, each->y);
}

void ItemInfo::update() {
    if (backScreen) backScreen->update();
}

void ItemInfo::updatekey() {
    const int32_t count = commands.size();
    if (count > 0) {
        int32_t index = selectedCommand;
        if (GameCanvas::takeKeyMove(0)) index -= 1;
        if (GameCanvas::takeKeyMove(2)) index += 1;
        // The index can be -1 or equal to count here, so it goes through resetSelect with the last
        // valid index before use.
        index = AvMain::resetSelect(index, count - 1, false);
        if (index != selectedCommand) {
            selectedCommand = index;
            // Rewrites the look of each command, so the one selected before loses its pressed
            // look.
            for (int32_t i = 0; i < count; ++i)
                if (const auto each = commands.elementAt(i)) each->pressedLook = i == selectedCommand;
        }
        if (GameCanvas::holdKeys[kFireKey]) {
            // The key is cleared before the command runs, so one press is not taken again by the
            // screen the command may show.
            GameCanvas::clearKeyHold(kFireKey);
            GameCanvas::clearKeyPressed(kFireKey);
            if (const auto chosen = commands.elementAt(selectedCommand)) chosen->perform();
        }
    }
    AvMain::updatekeyPC();
}

void ItemInfo::updatePointer() {
    AvMain::updatePointer();
    for (const auto& each : commands.list)
        if (each) each->updatePointer();
}
