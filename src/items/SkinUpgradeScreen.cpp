/*
 * Runs two item grids that share one selection, either selectedCell in skinList or stoneIndex in
 * stoneList, with -1 marking the grid that is not in use. getMenuActionItem turns that selection
 * into focusItem and sets putCmd to put or take out; commandPointer then passes it to putOrGet,
 * which only sends a request and leaves the slots alone. The slots in turn feed the rate, the luck
 * request and the upgrade request. When a result sequence closes, setStep asks for the fashion
 * item to be put in again and clears the slots.
 */
#include "items/SkinUpgradeScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "items/MainItem.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"

namespace {
// The last argument of a put request: 1 puts the item in, 0 takes it out, matching the subId that
// putCmd carries.
constexpr int8_t kPutSlot = 1;
constexpr int8_t kRequestPut = 1;
constexpr int8_t kRequestAccept = 2;
constexpr int8_t kRequestUpgrade = 4;
constexpr int8_t kRequestLuck = 6;
// Rate points taken off for each upgrade level the fashion item already has.
constexpr int32_t kLevelCost = 4;
constexpr int32_t kRateColour = 7;

// Ids are compared together with the kind, so two items of different kinds with the same id stay
// distinct.
bool sameItem(const MainItem& a, const MainItem& b) { return a.itemId == b.itemId && a.typeObject == b.typeObject; }

// The first of slots 1 to 5 holding that item; -1 none.
int32_t slotHolding(const MainItem& item) {
    // Slot 0 is left out, so a fashion item already placed there is still offered as a put and not
    // as a take-out.
    for (int32_t i = SkinUpgradeScreen::kMaterialSlot; i <= SkinUpgradeScreen::kLastLuckSlot; ++i) {
        const auto slot = ScreenUpgrade::slotItem(i);
        if (slot && sameItem(*slot, item)) return i;
    }
    return -1;
}

bool inside(int32_t index, const SkinUpgradeScreen::Items& items) { return index >= 0 && index < items.size(); }
}  // namespace

SkinUpgradeScreen::SkinUpgradeScreen(int8_t screenMode, int8_t subMode, Items skins, Items stones)
    : ScreenUpgrade(screenMode, subMode) {
    // Both lists are static, so building a new screen replaces them for every user of the class.
    skinList = std::move(skins);
    stoneList = std::move(stones);
    selectedCell = 0;
    stoneIndex = -1;
    // The two grids share the height below a 35-pixel allowance, with 8 pixels between them. At
    // height 180 each is 72 - 4 = 68 high: the upper runs from y + 18 to y + 86 and the lower
    // starts at y + 94.
    const int32_t gridH = (height - 35) / 2 - 4;
    gridHeight = gridH;
    gridY = y + height / 2 - (height - 35) / 2;
    stoneGridY = y + height / 2 + 4;
    // Rounds the item count up to whole rows: 20 items in 6 columns need 4 rows, so 24-pixel cells
    // in a 68-pixel grid give 96 - 68 = 28. A list that fits, or an empty one, gives 0.
    const auto maxOffset = [&](const Items& items) {
        return std::max(0, cellSize * ((items.size() - 1) / columns + 1) - gridH);
    };
    bagScroll = ListNew(gridX, gridY, gridWidth, gridH, cellSize, cellSize, maxOffset(skinList));
    stoneScroll = ListNew(gridX, stoneGridY, gridWidth, gridH, cellSize, cellSize, maxOffset(stoneList));
    infoShown = false;
    shownRatePercent = 0;
}

// --- rate, prices and luck ---

int32_t SkinUpgradeScreen::rateFromSlots() {
    const auto skin = slotItem(0);
    if (!skin) return 0;
    int32_t rate = 0;
    bool doubled = false;
    for (int32_t i = kMaterialSlot; i <= kLastLuckSlot; ++i) {
        const auto item = slotItem(i);
        if (!item) continue;
        if (item->typeObject == MainItem::kMaterialKind && item->itemId == kDoublingMaterial) {
            // A flag and not a factor, so the rate doubles once however many slots hold the
            // material, whose own points are not added.
            doubled = true;
        } else {
            rate += item->ratePoints;
        }
    }
    rate -= kLevelCost * skin->upgradeLevel;
    if (doubled) rate *= 2;
    return std::max(rate, 0);
}

void SkinUpgradeScreen::setInfo_money(int32_t xu, int32_t ruby, int32_t third) {
    // Worked out before the early return, so a call with three zeros still refreshes the rate
    // while the earlier prices stay.
    shownRatePercent = rateFromSlots();
    if (xu == 0 && ruby == 0 && third == 0) return;
    costXu = xu;
    costRuby = static_cast<int16_t>(ruby);
    costThird = third;
}

void SkinUpgradeScreen::SetValueMayMan() {
    Items luck;
    for (int32_t i = kFirstLuckSlot; i <= kLastLuckSlot; ++i)
        if (auto item = slotItem(i)) luck.addElement(std::move(item));
    const auto skin = slotItem(0);
    if (luck.size() == kLuckSlots && skin) {
        GlobalService::gI().Upgrade_Skin(kRequestLuck, skin->itemId, luck);
        return;
    }
    // Reached when a luck slot or the fashion item is missing, so an old bonus does not linger. On
    // the request path above, luckValue keeps its old value for now.
    luckValue = 0;
}

// --- commands ---

void SkinUpgradeScreen::commandPointer(int32_t id, int32_t subId) {
    // The base class sees the id first; the switch then adds the commands special to this screen.
    ScreenUpgrade::commandPointer(id, subId);
    switch (id) {
        case kPutFashion: putOrGet(subId); break;
        case kUpgradeFashion: {
            const auto skin = slotItem(0);
            if (!skin) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noUpgradeItemText);
                break;
            }
            GlobalService::gI().Upgrade_Skin(kRequestUpgrade, skin->itemId);
            break;
        }
        case kAccept: accept(); break;
        default: break;
    }
}

void SkinUpgradeScreen::putOrGet(int32_t subId) {
    if (!focusItem) return;
    const MainItem& item = *focusItem;
    GlobalService& service = GlobalService::gI();
    int32_t slot = -1;
    if (subId == 0) {
        // Taking out needs the slot the item lies in; -1 means it is in none, and nothing is sent.
        slot = slotHolding(item);
    } else if (item.typeObject == MainItem::kFashion) {
        // A fashion item goes straight to slot 0, without the check below that slot 0 is filled.
        service.Upgrade_Skin(kRequestPut, item.typeObject, item.itemId, 0, kPutSlot);
        return;
    } else if (item.typeObject == MainItem::kMaterialKind) {
        slot = kMaterialSlot;
    } else if (item.typeObject == MainItem::kPotionKind) {
        // Picks the first empty luck slot: with 2 and 3 filled it gives 4. With all four filled,
        // slot stays -1 and the request is dropped.
        for (int32_t i = kFirstLuckSlot; i <= kLastLuckSlot && slot < 0; ++i)
            if (!slotItem(i)) slot = i;
    } else {
        slot = 0;
    }
    if (slot < 0) return;
    // Slots 1 to 5 depend on the fashion item, so a put or take-out there is refused while slot 0
    // is empty.
    if (slot > 0 && !slotItem(0)) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noUpgradeItemText);
        return;
    }
    service.Upgrade_Skin(kRequestPut, item.typeObject, item.itemId, static_cast<int8_t>(slot),
                         static_cast<int8_t>(subId));
}

void SkinUpgradeScreen::accept() {
    Items filled;
    // Empty slots are skipped, so a place in the sent list is not a slot number: with slots 0 and
    // 2 filled, the list has two entries.
    for (const auto& item : upgradeSlots)
        if (item) filled.addElement(item);
    GlobalService::gI().Upgrade_Skin(kRequestAccept, filled);
    GameCanvas::end_Dialog();
}

// --- selection ---

SkinUpgradeScreen::Commands SkinUpgradeScreen::getMenuActionItem() {
    if (inside(selectedCell, skinList)) {
        focusItem = skinList.elementAt(selectedCell);
    } else if (inside(stoneIndex, stoneList)) {
        focusItem = stoneList.elementAt(stoneIndex);
    } else {
        // With nothing selected the old focus is dropped, so a later put cannot act on an item
        // that is no longer highlighted.
        focusItem.reset();
    }
    if (!focusItem || !putCmd) return {};
    // putCmd is one shared object, relabelled for each selection. Its subId has to change along
    // with the caption, because putOrGet goes by the subId.
    const bool takeOut = slotHolding(*focusItem) >= 0;
    putCmd->caption = takeOut ? T::getCaption : T::putCaption;
    putCmd->subId = takeOut ? 0 : 1;
    Commands commands;
    commands.addElement(putCmd);
    return commands;
}

void SkinUpgradeScreen::scrollTo(const Items& items, int32_t index, ListNew& scroll) {
    if (items.size() == 0) return;
    const int32_t row = std::clamp(index, 0, items.size() - 1) / columns;
    // Brings the bottom of the row to the bottom of the grid: cell 20 in 6 columns is row 3, so
    // with 24-pixel cells and a height of 68 the offset is 96 - 68 = 28. Upper rows clamp to 0.
    scroll.targetOffset = std::clamp((row + 1) * cellSize - gridHeight, 0, scroll.maxOffset);
}

void SkinUpgradeScreen::getItemCurNew() {
    infoShown = false;
    if (selectedCell >= 0) {
        // Catches an index left over from a longer list. An empty list gives 0, which inside()
        // then rejects.
        selectedCell = std::clamp(selectedCell, 0, std::max(0, skinList.size() - 1));
        scrollTo(skinList, selectedCell, bagScroll);
    } else if (stoneIndex >= 0) {
        stoneIndex = std::clamp(stoneIndex, 0, std::max(0, stoneList.size() - 1));
        scrollTo(stoneList, stoneIndex, stoneScroll);
    } else {
        return;
    }
    setPosCmd(getMenuActionItem());
}

void SkinUpgradeScreen::updatekey() {
    if (resultStep != kIdle) return;
    constexpr int32_t kLeft = 0, kUp = 1, kRight = 2, kDown = 3;
    const int32_t skins = skinList.size();
    const int32_t stones = stoneList.size();
    int32_t handled = -1;
    if (GameCanvas::keyMove(kLeft)) {
        handled = kLeft;
        if (selectedCell > 0) selectedCell -= 1;
        if (stoneIndex > 0) stoneIndex -= 1;
    } else if (GameCanvas::keyMove(kRight)) {
        handled = kRight;
        // The test for -1 is needed: without it the unused grid would step from -1 to 0 and become
        // selected too.
        if (selectedCell != -1 && selectedCell < skins - 1) selectedCell += 1;
        if (stoneIndex != -1 && stoneIndex < stones - 1) stoneIndex += 1;
    } else if (GameCanvas::keyMove(kUp)) {
        handled = kUp;
        if (selectedCell >= columns) {
            selectedCell -= columns;
        } else if (stoneIndex >= columns) {
            stoneIndex -= columns;
        } else if (stoneIndex >= 0 && skins > 0) {
            // Going up from the top row of the lower grid lands on the last item of the upper one,
            // if it has any.
            selectedCell = skins - 1;
            stoneIndex = -1;
        }
    } else if (GameCanvas::keyMove(kDown)) {
        handled = kDown;
        if (selectedCell >= 0 && selectedCell + columns < skins) {
            selectedCell += columns;
        } else if (stoneIndex >= 0 && stoneIndex + columns < stones) {
            stoneIndex += columns;
        } else if (selectedCell >= 0 && selectedCell >= skins - columns && stones > 0) {
            selectedCell = -1;
            stoneIndex = 0;
        }
    }
    if (handled >= 0) {
        GameCanvas::ClearkeyMove(handled);
        // Restores the rule that one grid at most holds the selection; the upper grid wins if both
        // indexes are valid.
        if (inside(selectedCell, skinList)) stoneIndex = -1;
        if (inside(stoneIndex, stoneList)) selectedCell = -1;
        getItemCurNew();
    }
    updatekeyPC();
}

int32_t SkinUpgradeScreen::cellIn(const Items& items, int32_t top, const ListNew& scroll, int32_t px,
                                  int32_t py) const {
    // Checked before dividing, since a point just left of the grid would truncate to column 0.
    if (px < gridX || cellSize <= 0) return -1;
    const int32_t column = (px - gridX) / cellSize;
    // Keeps a point in the spare width at the right from counting as a cell of the next row.
    if (column >= columns) return -1;
    const int32_t cell = column + ((py + scroll.shownOffset - top) / cellSize) * columns;
    return inside(cell, items) ? cell : -1;
}

// index is the selection of the tapped grid and other that of its neighbour; updatePointer swaps
// the two for the second grid. Both are written before getMenuActionItem runs, because it reads
// them to find the focused item.
bool SkinUpgradeScreen::tapGrid(const Items& items, int32_t top, ListNew& scroll, int32_t& index, int32_t& other) {
    if (scroll.maxOffset > 0) scroll.update_Pos_UP_DOWN();
    if (!GameCanvas::isPointSelect(gridX, top, gridWidth, gridHeight)) return false;
    const int32_t cell = cellIn(items, top, scroll, GameCanvas::pointerX, GameCanvas::pointerY);
    GameCanvas::pointerTap = false;
    if (cell < 0) {
        index = -1;
        other = -1;
        setPosCmd({});
    } else if (cell == index) {
        if (putCmd) putCmd->perform();
    } else {
        index = cell;
        other = -1;
        setPosCmd(getMenuActionItem());
    }
    return true;
}

void SkinUpgradeScreen::updatePointer() {
    if (resultStep != kIdle) return;
    // The lower grid is tried only when the tap missed the upper one.
    if (!tapGrid(skinList, gridY, bagScroll, selectedCell, stoneIndex))
        tapGrid(stoneList, stoneGridY, stoneScroll, stoneIndex, selectedCell);
    updateButtons();
}

void SkinUpgradeScreen::update() {
    ScreenUpgrade::update();
    // stoneScroll belongs to this class alone, so the base update does not move it.
    stoneScroll.moveCamera();
    // This screen shows no item info box.
    infoShown = false;
}

// --- result ---

void SkinUpgradeScreen::setStep() {
    if (resultStep != kClosing) {
        ScreenUpgrade::setStep();
        return;
    }
    // Counts frames up to kClosingFrames, then runs the lines below. Slot 0 has to be read for the
    // new put request before clearSlots empties it.
    if (++resultFrame < kClosingFrames) return;
    finishResult();
    if (const auto skin = slotItem(0))
        GlobalService::gI().Upgrade_Skin(kRequestPut, skin->typeObject, skin->itemId, 0, kPutSlot);
    clearSlots();
}

// --- painting ---

void SkinUpgradeScreen::paintBackGr(mGraphics& g) {
    ScreenUpgrade::paintBackGr(g);
    if (resultStep == kIdle) return;
    // Covers both grids and the 8-pixel gap between them while a result is shown.
    AvMain::paintRect(g, gridX, gridY, gridWidth, 2 * gridHeight + 8, 0, 3);
    paintPending(g, gridX + gridWidth / 2 + 10, gridY + gridHeight);
}

void SkinUpgradeScreen::paintInven(mGraphics& g) {
    paintItemGrid(g, {.items = skinList,
                      .top = gridY,
                      .height = gridHeight,
                      .offset = bagScroll.shownOffset,
                      .selected = selectedCell,
                      .locks = false});
    AvMain::paintRect(g, gridX, stoneGridY, gridWidth, gridHeight, 0, 3);
    paintItemGrid(g, {.items = stoneList,
                      .top = stoneGridY,
                      .height = gridHeight,
                      .offset = stoneScroll.shownOffset,
                      .selected = stoneIndex,
                      .colours = false,
                      .locks = false});
}

void SkinUpgradeScreen::paintIconUpgrade(mGraphics& g, int32_t px, int32_t py, const MainItem& item) {
    for (const auto& slot : upgradeSlots) {
        if (!slot || !sameItem(*slot, item)) continue;
        if (AvMainImages::iconcheck) g.drawImage(AvMainImages::iconcheck, px, py, mGraphics::LEFT | mGraphics::BOTTOM);
        // Stops at the first match, so an item lying in several luck slots gets one check mark.
        // Unlike slotHolding, this looks at slot 0 too.
        return;
    }
}

void SkinUpgradeScreen::paintTiLe(mGraphics& g) {
    std::string text = T::rateLabel + std::to_string(shownRatePercent) + "%";
    // The bonus shows only while the last luck slot is filled: a rate of 18 with luck 5 reads "18%
    // + 5%".
    if (luckValue > 0 && slotItem(kLastLuckSlot)) text += " + " + std::to_string(luckValue) + "%";
    if (mFont* font = AvMain::setTextColorName(kRateColour)) font->setTypePaint(g, text, rateX, gridY, 0, 0);
    paintPriceBox(g, gridX + gridWidth + 20, gridY + 2 * gridHeight - 12, costXu, costRuby, costThird);
}
