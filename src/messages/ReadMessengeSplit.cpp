// The split screen's messages: split and material combining (-50), the
// rebuild modes (-67) and the upgrade-level transfer (-77). Each action is
// read whole before anything changes; a slot the screen does not have drops
// the message.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/ScreenJoinItem.h"
#include "items/SplitScreen.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Chosen by the first byte of a -50 message in readSplitJoin; a value other than these two does
// nothing.
constexpr int8_t kSplitScreen = 0;
constexpr int8_t kJoinScreen = 1;
constexpr int8_t kOperationColour = 5;
// One entry as readIdKindQuantity reads it: id 2 bytes, kind 1, quantity 2, so 5. It must change
// together with that function.
constexpr int32_t kJoinEntryBytes = 5;
constexpr int16_t kSpecialTemplate = 8;
constexpr int32_t kTransferFee = 4;
constexpr int32_t kCloseBox = 1;
constexpr int32_t kRubyFrame = 1;

// A null result means the bag has no such item; the callers then leave the slot as it is.
std::shared_ptr<MainItem> findInBag(int8_t kind, int16_t id) { return MainItem::getItemVec(kind, id, Player::vecInventory); }

// An operation item: the bag item's look with the message's quantity; the
// bag item's colour for equipment, colour 5 for the rest.
std::shared_ptr<MainItem> operationItem(const MainItem& owned, int16_t quantity) {
    const int8_t colour = owned.typeObject == MainItem::kEquipment ? owned.color : kOperationColour;
    return std::make_shared<MainItem>(owned.typeObject, owned.itemId, owned.iconId, quantity, colour,
                                      owned.upgradeLevel);
}

// Valid indexes run from 0 to slotCount() - 1: with 3 slots, 0 to 2 pass and -1 or 3 do not. The
// setSlot calls below that use a fixed slot or one from the server sit behind this test.
bool hasSlot(int32_t slot) { return slot >= 0 && slot < ScreenUpgrade::slotCount(); }

void showOver(MainScreen& screen) { screen.Show(GameCanvas::gameScreen.get()); }

void box(const std::string& text) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text); }

// A result answer: the text, then the state that starts the sequence.
void startResult(SplitScreen& screen, const std::string& text, int32_t state) {
    screen.infoShown = false;
    // The qualified name calls ScreenUpgrade's own version even if SplitScreen has a method of the
    // same name.
    screen.ScreenUpgrade::getItemCurNew();
    screen.resultText = text;
    screen.resultStep = state;
}

struct SlotItem {
    int16_t id = 0;
    int8_t kind = 0;
    int16_t quantity = 0;
};

// Each field is read in its own statement, which fixes the order on the wire: id, kind, quantity.
// The -67 action 5 sends the same fields in another order and cannot use this.
SlotItem readIdKindQuantity(myReader& r) {
    SlotItem s;
    s.id = r.readShort();
    s.kind = r.readSByte();
    s.quantity = r.readShort();
    return s;
}

// --- -50 split ---

void readSplit(myReader& r) {
    const int8_t action = r.readSByte();
    switch (action) {
        case 0: {
            const SlotItem s = readIdKindQuantity(r);
            SplitScreen::gI(SplitScreen::kSplit);
            // Testing slot 1 covers slot 0 as well, so both setSlot calls below are in range.
            if (!hasSlot(1)) return;
            const auto owned = findInBag(s.kind, s.id);
            if (!owned) return;
            ScreenUpgrade::setSlot(0, operationItem(*owned, s.quantity));
            // A new source item empties the result slot, so the result of an earlier split does
            // not stay beside it.
            ScreenUpgrade::setSlot(1, nullptr);
            return;
        }
        case 1: {
            const std::string text = r.readStringUTF();
            const SlotItem s = readIdKindQuantity(r);
            SplitScreen& screen = SplitScreen::gI(SplitScreen::kSplit);
            if (!hasSlot(1)) return;
            screen.resultText = text;
            const auto owned = findInBag(s.kind, s.id);
            // The text is already stored at this point; without the bag item the slot and
            // resultStep keep their old values and no sequence starts.
            if (!owned) return;
            auto result = operationItem(*owned, s.quantity);
            result->removed = true;
            ScreenUpgrade::setSlot(1, std::move(result));
            // Set last, once the text and the result in slot 1 are both in place.
            screen.resultStep = SplitScreen::kRunning;
            return;
        }
        case 2: {
            const std::string text = r.readStringUTF();
            SplitScreen::gI(SplitScreen::kSplit);
            box(text);
            return;
        }
        // Makes a new split screen and puts it over the game screen, where the other actions work
        // on the one gI returns.
        case 3: showOver(SplitScreen::replace(SplitScreen::kSplit)); return;
        default: SplitScreen::gI(SplitScreen::kSplit); return;
    }
}

// --- -50 join ---

// A join entry: a material of a known template, else an empty item.
std::shared_ptr<MainItem> joinEntry(const SlotItem& s) {
    // Null stands for both a wrong kind and an unknown template. The list action turns it into a
    // placeholder, the single-item action skips it.
    if (s.kind != MainItem::kMaterialKind) return nullptr;
    // Templates are keyed by the decimal text of the id, so id 8 is looked up as "8".
    const auto templ = ObjectData::materialTemplates.get(std::to_string(s.id));
    if (!templ) return nullptr;
    return std::make_shared<MainItem>(MainItem::kMaterialKind, templ->itemId, templ->iconId, s.quantity,
                                      kOperationColour, templ->upgradeLevel);
}

void readJoin(myReader& r) {
    const int8_t action = r.readSByte();
    switch (action) {
        case 0: {
            const std::string text = r.readStringUTF();
            const int32_t n = MessageLimits::readByteCount(r, kJoinEntryBytes);
            std::vector<SlotItem> entries;
            // All entries are read before the first item is built, so building never mixes with
            // reading.
            for (int32_t i = 0; i < n; ++i) entries.push_back(readIdKindQuantity(r));
            ScreenJoinItem::Items items;
            for (const SlotItem& s : entries) {
                auto item = joinEntry(s);
                // The empty item keeps positions aligned: if entry 1 of 3 is unknown, entry 2
                // still lands at index 2.
                items.push_back(item ? item : std::make_shared<MainItem>());
            }
            ScreenJoinItem& screen = ScreenJoinItem::gI();
            screen.setInfoJoin(text, std::move(items));
            showOver(screen);
            return;
        }
        case 1: {
            // The text is not used, but it must be read to bring the reader to the id behind it.
            r.readStringUTF();
            const SlotItem s = readIdKindQuantity(r);
            GameCanvas::end_Dialog();
            auto item = joinEntry(s);
            ScreenJoinItem& screen = ScreenJoinItem::gI();
            // The dialog above is closed even when there is no item to set. The second argument is
            // true just for template id 8.
            if (item) screen.setItemJoin(std::move(item), s.id == kSpecialTemplate);
            return;
        }
        case 2: box(r.readStringUTF()); return;
        default: return;
    }
}

void readSplitJoin(myReader& r) {
    const int8_t screen = r.readSByte();
    if (screen == kSplitScreen) return readSplit(r);
    if (screen == kJoinScreen) readJoin(r);
}

// --- -67 rebuild ---

bool rebuildSucceeds(int8_t action) {
    // These actions carry a text and nothing else, and end in kRunning. Action 31 ends there too
    // but has an extra id, so it has its own case in readRebuild.
    constexpr int8_t kSuccesses[] = {4, 6, 7, 20, 22, 25, 27};
    return std::find(std::begin(kSuccesses), std::end(kSuccesses), action) != std::end(kSuccesses);
}

bool rebuildFails(int8_t action) {
    // No number here may also stand in the success list or be a case in readRebuild: the failure
    // test decides the state, and both lists are checked before the switch.
    constexpr int8_t kFailures[] = {21, 23, 30, 32};
    return std::find(std::begin(kFailures), std::end(kFailures), action) != std::end(kFailures);
}

void placeRebuilt(SplitScreen& screen, const SlotItem& s) {
    // Slot 1 takes what is not equipment, and only in these three modes. In kInlay a material goes
    // to slot 1 and equipment to slot 0; in a mode not named here both go to slot 0.
    const bool stoneSlot = (screen.mode == SplitScreen::kInlay || screen.mode == SplitScreen::kPerfect ||
                            screen.mode == SplitScreen::kHiddenLine) &&
                           s.kind != MainItem::kEquipment;
    const int32_t slot = stoneSlot ? 1 : 0;
    if (!hasSlot(slot)) return;
    if (const auto owned = findInBag(s.kind, s.id)) {
        auto item = operationItem(*owned, s.quantity);
        // operationItem passes no socket count to the new item, so it is carried over from the bag
        // item here.
        item->socketCount = owned->socketCount;
        ScreenUpgrade::setSlot(slot, std::move(item));
    }
    // Runs even when the bag has no such item and the slot was left alone.
    screen.setSetItem();
}

// Id and kind must both match. The loop goes on after a match, so an item lying in two slots is
// cleared from both.
void takeOut(int16_t id, int8_t kind) {
    for (int32_t i = 0; i < ScreenUpgrade::slotCount(); ++i) {
        const auto item = ScreenUpgrade::slotItem(i);
        if (item && item->itemId == id && item->typeObject == kind) ScreenUpgrade::setSlot(i, nullptr);
    }
}

void combinedStones(SplitScreen& screen, myReader& r) {
    const std::string text = r.readStringUTF();
    // Skipped to reach the id. From here the order is id, quantity, kind, not the id, kind,
    // quantity of readIdKindQuantity.
    r.readShort();
    const int16_t id = r.readShort();
    const int16_t quantity = r.readShort();
    const int8_t kind = r.readSByte();
    const auto owned = findInBag(kind, id);
    const bool fills = owned && quantity > 0;
    // The slot is checked before the first change. With quantity 0 or no bag item nothing goes
    // into slot 1, so this test does not apply and the result still plays with its text.
    if (fills && !hasSlot(1)) return;
    // The same steps as startResult, with slot 1 filled between getItemCurNew and the result
    // fields.
    screen.infoShown = false;
    screen.ScreenUpgrade::getItemCurNew();
    if (fills) {
        // The bag colour is kept for every kind here, while operationItem would give a material
        // colour 5.
        auto item = std::make_shared<MainItem>(kind, id, owned->iconId, quantity, owned->color, owned->upgradeLevel);
        item->removed = true;
        ScreenUpgrade::setSlot(1, std::move(item));
    }
    screen.resultText = text;
    screen.resultStep = SplitScreen::kRunning;
}

// Serves action 28 for slot 0 and 29 for slot 1. The rate is stored even when the bag lacks the
// item, but not when the slot does not exist.
void rateSlot(SplitScreen& screen, myReader& r, int32_t slot) {
    const SlotItem s = readIdKindQuantity(r);
    const int8_t rate = r.readSByte();
    if (!hasSlot(slot)) return;
    if (const auto owned = findInBag(s.kind, s.id)) ScreenUpgrade::setSlot(slot, operationItem(*owned, s.quantity));
    screen.rateValue = rate;
}

void readRebuild(myReader& r) {
    const int8_t action = r.readSByte();
    // Handled before the instance test because this action makes the screen that the others need.
    if (action == 0) {
        const int8_t mode = r.readSByte();
        showOver(SplitScreen::replace(mode));
        return;
    }
    // Unlike the split and transfer messages, which go through gI, these actions are dropped while
    // there is no screen.
    if (!SplitScreen::instance) return;
    SplitScreen& screen = *SplitScreen::instance;
    if (rebuildSucceeds(action) || rebuildFails(action)) {
        const std::string text = r.readStringUTF();
        startResult(screen, text, rebuildFails(action) ? SplitScreen::kRunningFailed : SplitScreen::kRunning);
        return;
    }
    switch (action) {
        case 1: placeRebuilt(screen, readIdKindQuantity(r)); return;
        case 2: {
            // The id gets its own statement because C++ does not fix the order in which call
            // arguments are evaluated; two reads in one call could swap id and kind.
            const int16_t id = r.readShort();
            takeOut(id, r.readSByte());
            return;
        }
        case 3: box(r.readStringUTF()); return;
        case 5: combinedStones(screen, r); return;
        case 28: rateSlot(screen, r, 0); return;
        case 29: rateSlot(screen, r, 1); return;
        case 31: {
            const std::string text = r.readStringUTF();
            screen.combinedItemId = r.readShort();
            startResult(screen, text, SplitScreen::kRunning);
            return;
        }
        default: return;
    }
}

// --- -77 transfer ---

void askTransferFee(SplitScreen& screen, int16_t fee) {
    // The fee is kept on the screen as well as shown, since the pay command carries it only as
    // caption text.
    screen.transferFee = fee;
    ReadMessenge* handler = GameCanvas::readMessenge;
    auto pay = std::make_shared<iCommand>(std::to_string(fee), kTransferFee, -1, handler);
    // Without the money image the button still works and shows the bare number.
    if (AvMainImages::money) pay->setFraCaption(AvMainImages::money, 1, kRubyFrame, 0);
    GameCanvas::Commands commands;
    commands.addElement(pay);
    commands.addElement(std::make_shared<iCommand>(T::closeCaption, kCloseBox, 0, handler));
    GameCanvas::Start_Normal_DiaLog(T::transferFeeText + std::to_string(fee) + " " + T::rubyLabel + "?",
                                    std::move(commands), false);
}

void readTransfer(myReader& r) {
    const int8_t action = r.readSByte();
    if (action == 0) {
        showOver(SplitScreen::replace(SplitScreen::kTransfer));
        return;
    }
    // Reached by every action but 0, so even an unknown action goes through gI before the switch
    // ignores it.
    SplitScreen& screen = SplitScreen::gI(SplitScreen::kTransfer);
    switch (action) {
        case 1: {
            const int8_t slot = r.readSByte();
            const int16_t id = r.readShort();
            // Slot must be 0 or 1 because it also picks which of the two remembered transfer ids
            // is written below.
            if ((slot != 0 && slot != 1) || !hasSlot(slot)) return;
            const auto owned = findInBag(MainItem::kEquipment, id);
            // Leaving here keeps the remembered id and the slot in step: either both change or
            // neither does.
            if (!owned) return;
            (slot == 0 ? ReadMessenge::transferFirstItemId : ReadMessenge::transferSecondItemId) = id;
            // The message has no quantity field, so the copy is always a single piece.
            ScreenUpgrade::setSlot(slot, std::make_shared<MainItem>(owned->typeObject, owned->itemId, owned->iconId,
                                                                    int16_t(1), owned->color, owned->upgradeLevel));
            return;
        }
        case 2: askTransferFee(screen, r.readShort()); return;
        case 3: {
            const std::string text = r.readStringUTF();
            screen.transferResultLevel = r.readSByte();
            // Assigned after the level has been read. Unlike startResult, this path leaves
            // infoShown alone and does not call getItemCurNew.
            screen.resultText = text;
            screen.resultStep = SplitScreen::kRunning;
            return;
        }
        default: return;
    }
}
}  // namespace

void ReadMessenge::Split_Join_Item(Message& m) { guarded(m, readSplitJoin); }

void ReadMessenge::RebuildItem(Message& m) { guarded(m, readRebuild); }

void ReadMessenge::ChuyenHoa(Message& m) { guarded(m, readTransfer); }
