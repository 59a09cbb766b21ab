// Inventory and chest updates (-12, -32, the group chest of the crew
// messages), potion use (-13) and the floating currency changes. Each
// message is read whole first; only then is anything changed.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "events/QuayOcSenScreen.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/AuctionScreen.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "messages/ItemRecords.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Values without a case here (4, 5 and others) still pass as valid: nothing in the list changes,
// but the closing refresh in finish runs.
enum Action : int8_t {
    kReplaceKind = 0,
    kPutOne = 1,
    kRemoveOne = 2,
    kCurrencies = 3,
    kCapacity = 6,
};

// A list never holds more items than this, whatever the server sends.
constexpr int32_t kListCap = 2000;
// The chest tab's icon.
constexpr int8_t kChestTabIcon = 7;
constexpr int8_t kFloatSize = 10;
// Money-strip frames.
constexpr int32_t kXuFrame = 0;
constexpr int32_t kRubyFrame = 1;
constexpr int32_t kCounterFrame = 2;
// Indexed like Currencies::balances, so frame 7 belongs to the first balance, 8 to the second and
// 9 to the third.
constexpr int32_t kBalanceFrames[] = {7, 8, 9};
constexpr int8_t kMoneyStrip = 0;
constexpr int8_t kCounterStrip = 1;

// The records of the kinds this message carries; none for other kinds.
std::optional<ItemRecord> readRecord(myReader& r, int8_t kind) {
    // The kinds handled here must be the same as those with a size in recordBytes, because
    // readUpdate unwraps the result unchecked after asking only recordBytes.
    switch (kind) {
        case MainItem::kEquipment: return ReadMessenge::readUpdateItem(r);
        case MainItem::kPotionKind:
        case MainItem::kCrewItemKind: return ReadMessenge::readUpdatePotion(r, kind, false);
        case MainItem::kQuestItem: return ReadMessenge::readUpdateQuestPotion(r);
        case MainItem::kMaterialKind: return ReadMessenge::readUpdateMaterial(r, false);
        default: return std::nullopt;
    }
}

// Smallest wire size of one record of a kind; 0 for kinds that carry none.
int32_t recordBytes(int8_t kind) {
    // The size lets a record count be checked against the message before any record is built. It
    // has to stay a lower bound: a larger figure could turn away a valid list of short records.
    switch (kind) {
        case MainItem::kEquipment: return 27;
        case MainItem::kPotionKind:
        case MainItem::kCrewItemKind: return 4;
        case MainItem::kQuestItem: return 6;
        case MainItem::kMaterialKind: return 3;
        default: return 0;
    }
}

bool carriesRecords(int8_t kind) { return recordBytes(kind) > 0; }

struct Currencies {
    int64_t xu = 0;
    int32_t ruby = 0;
    // Bag only.
    std::optional<std::array<Player::Counter, 3>> counters;
    // The order is fixed by applyBalances: thirdCurrency, fourthAmount, fifthAmount.
    std::array<int32_t, 3> balances{};
};

// One decoded message, independent of the reader. Only the fields belonging to the action are
// filled, the rest keep their defaults, so they mean nothing without looking at the action first.
struct Update {
    int8_t action = 0;
    int8_t kind = 0;
    std::vector<ItemRecord> records;
    int16_t id = 0;
    Currencies currencies;
    // Stays empty for the group chest, which makes a capacity message for it change nothing.
    std::optional<int16_t> capacity;
};

// The flag selects the wire layout and not just what is kept: a bag message has 32 bytes (8 + 4,
// then 8 for the counters, then 12), the others 24. A wrong flag would shift the balances at the
// end.
Currencies readCurrencies(myReader& r, bool bag) {
    Currencies c;
    c.xu = r.readLong();
    c.ruby = r.readInt();
    if (bag) {
        std::array<Player::Counter, 3> counters;
        // The first counter travels as two shorts, the other two as pairs of single bytes.
        counters[0].value = r.readShort();
        counters[0].max = r.readShort();
        for (size_t i = 1; i < counters.size(); ++i) {
            counters[i].value = r.readSByte();
            counters[i].max = r.readSByte();
        }
        c.counters = counters;
    }
    for (int32_t& balance : c.balances) balance = r.readInt();
    return c;
}

Update readUpdate(myReader& r, int32_t context) {
    Update u;
    u.action = r.readSByte();
    u.kind = r.readSByte();
    switch (u.action) {
        case kReplaceKind: {
            // Other kinds carry only the count.
            if (!carriesRecords(u.kind)) {
                // The count is dropped and the records stay empty, so applying the update only
                // removes the items of that kind.
                r.readSByte();
                break;
            }
            const int32_t count = MessageLimits::readByteCount(r, recordBytes(u.kind));
            // Unwrapping is valid here because carriesRecords has already ruled out the kinds for
            // which readRecord gives nothing.
            for (int32_t i = 0; i < count; ++i) u.records.push_back(*readRecord(r, u.kind));
            break;
        }
        case kPutOne:
            // A kind without records leaves the list empty, which apply accepts: it then adds no
            // item but still asks for a new sort.
            if (auto record = readRecord(r, u.kind)) u.records.push_back(std::move(*record));
            break;
        case kRemoveOne: u.id = r.readShort(); break;
        case kCurrencies: u.currencies = readCurrencies(r, context == ReadMessenge::kBagContext); break;
        case kCapacity:
            if (context != ReadMessenge::kGroupChestContext) u.capacity = r.readShort();
            break;
        default: break;
    }
    return u;
}

bool characterScreenCurrent() {
    return GameCanvas::tabScreen && GameCanvas::currentScreen == GameCanvas::tabScreen.get();
}

// The shop tab screen counts as the chest only if one of its tabs has the chest icon, so being the
// current screen is not enough.
bool chestScreenCurrent() {
    TabScreen* screen = GameCanvas::shopTabScreen;
    if (!screen || GameCanvas::currentScreen != screen) return false;
    for (const auto& tab : screen->tabs.list) {
        if (tab && tab->icon == kChestTabIcon) return true;
    }
    return false;
}

// Returns the screen only while it is the current one, so the caller can test and use the result
// in one step.
QuayOcSenScreen* shellWheelCurrent() {
    QuayOcSenScreen* shell = QuayOcSenScreen::instance.get();
    return shell && GameCanvas::currentScreen == shell ? shell : nullptr;
}

// The currency box the wheels and tab screens draw at the top right.
int32_t moneyBoxX() { return GameCanvas::canvasWidth - 77; }
constexpr int32_t kMoneyBoxY = 4;

bool gameScreenCurrent() { return GameCanvas::gameScreen && GameCanvas::currentScreen == GameCanvas::gameScreen.get(); }

// Does nothing unless the character screen is current. Callers run it after the item has left the
// list, so that the bag tab works from the new contents.
void refreshBagFocus() {
    if (!characterScreenCurrent()) return;
    for (const auto& tab : GameCanvas::tabScreen->tabs.list) {
        if (auto* bag = dynamic_cast<TabInventory*>(tab.get())) bag->getItemCurNew();
    }
}

// Only an item of kind 4 with that id leaves a hot key; a skill bound under
// the same number stays.
void clearPotionHotKeys(int16_t id) {
    for (auto& row : Player::hotKeys) {
        for (auto& key : row) {
            if (key && key->item && key->item->typeObject == MainItem::kPotionKind && key->item->itemId == id) {
                // The key itself stays in its row; only the item it points to is let go.
                key->item.reset();
            }
        }
    }
}

// The item is shared, so other holders may outlive its place in the list. The zero quantity and
// the removed mark tell them that it is gone.
void takeOut(mVector<std::shared_ptr<MainItem>>& list, const std::shared_ptr<MainItem>& item) {
    item->quantity = 0;
    item->removed = true;
    list.removeElement(item);
}

// Only ever clears the flag. It compares the current size, so it has to run after the removal and
// after a new capacity is stored.
void clearBagFullWhenRoom() {
    if (Player::vecInventory.size() < Player::bagCapacity) Player::bagFull = false;
}

// "+" or "-" and the exact difference, even between the extreme values.
std::string changeText(int64_t before, int64_t after) {
    // Subtracting as unsigned avoids signed overflow. From 100 to 250 gives "+150", from 250 to
    // 100 "-150". Equal values would give "-0", so callers compare before they ask for a text.
    const auto from = static_cast<uint64_t>(before);
    const auto to = static_cast<uint64_t>(after);
    return after > before ? "+" + std::to_string(to - from) : "-" + std::to_string(from - to);
}

void floatOverTabs(const std::string& text, int32_t dy, int32_t frame) {
    TabScreen::addEffectNumImage(text, MainTab::tabAreaX - 20, MainTab::tabAreaY + dy, kFloatSize, AvMainImages::money,
                                 frame);
}

void floatOverHead(const std::string& text, int32_t frame) {
    const auto& player = GameScreen::player;
    if (!player) return;
    GameScreen::addEffectNumImage(text, player->x, player->y - player->hone, kFloatSize, AvMainImages::money, frame);
}

// The pointers lead to the live Player fields, so each difference is worked out before the loop at
// the end overwrites them. Balances are stored on any screen, but a change floats only on the
// market or auction screen.
void applyBalances(const std::array<int32_t, 3>& balances) {
    std::array<int32_t*, 3> stored{&Player::thirdCurrency, &Player::fourthAmount, &Player::fifthAmount};
    const bool marketShown = GameCanvas::marketTabScreen && GameCanvas::currentScreen == GameCanvas::marketTabScreen;
    const bool auctionShown = AuctionScreen::instance && GameCanvas::currentScreen == AuctionScreen::instance.get();
    if (marketShown && balances[0] != *stored[0])
        floatOverTabs(changeText(*stored[0], balances[0]), 36, kBalanceFrames[0]);
    if (auctionShown && balances[1] != *stored[1])
        AuctionScreen::addEffectNumImage(changeText(*stored[1], balances[1]), MainTab::tabAreaX - 10,
                                         MainTab::tabAreaY + 36, kFloatSize, AvMainImages::money, kBalanceFrames[1]);
    if (auctionShown && balances[2] != *stored[2])
        floatOverTabs(changeText(*stored[2], balances[2]), 36, kBalanceFrames[2]);
    for (size_t i = 0; i < stored.size(); ++i) *stored[i] = balances[i];
}

void applyCurrencies(const Currencies& c, int32_t context) {
    // Counters are present only in bag messages, so their presence also marks xu and ruby as the
    // player's own. For the group chest neither branch runs and only the balances are taken.
    if (c.counters) {
        const auto& counters = *c.counters;
        // Must come before the assignments below, since updateMoney finds the changes by comparing
        // with the old Player values.
        ReadMessenge::updateMoney(c.xu, c.ruby, counters[0].value);
        Player::xu = c.xu;
        Player::ruby = c.ruby;
        // Also needs the old values. A new maximum alone does not count as a change, and the first
        // counter is left to updateMoney.
        const bool countersChanged =
            counters[1].value != Player::counterB.value || counters[2].value != Player::counterC.value;
        Player::counterA = counters[0];
        Player::counterB = counters[1];
        Player::counterC = counters[2];
        if (countersChanged) Interface_Game::holdMoneyStrip(kCounterStrip);
    } else if (context == ReadMessenge::kChestContext) {
        Player::chestXu = c.xu;
        Player::chestRuby = c.ruby;
    }
    applyBalances(c.balances);
}

void applyCapacity(int16_t capacity, int32_t context) {
    if (context == ReadMessenge::kBagContext) {
        Player::bagCapacity = capacity;
        if (GameCanvas::tabScreen && GameCanvas::tabScreen->currentTab) GameCanvas::tabScreen->currentTab->resize();
        return;
    }
    // Kept even when the chest is not on screen; the grid's cell count is adjusted only while it
    // is shown.
    Player::chestCapacity = capacity;
    if (!chestScreenCurrent()) return;
    for (const auto& tab : GameCanvas::shopTabScreen->tabs.list) {
        auto* grid = dynamic_cast<MainTabShop*>(tab.get());
        if (grid && grid->icon == kChestTabIcon) grid->cellCount = capacity;
    }
}

// Puts one item in place of the one of the same kind and id, or at the end;
// false when the list is full.
bool putItem(mVector<std::shared_ptr<MainItem>>& list, const std::shared_ptr<MainItem>& item) {
    // The search comes before the size check, so a list of 2000 items still accepts an update of
    // one it holds and refuses only a new one. A replacement keeps the old position.
    for (auto& held : list.list) {
        if (held && held->typeObject == item->typeObject && held->itemId == item->itemId) {
            held = item;
            return true;
        }
    }
    if (list.size() >= kListCap) return false;
    list.addElement(item);
    return true;
}

// The change itself; false when nothing was applied (no item, no room).
bool apply(const Update& u, mVector<std::shared_ptr<MainItem>>& list, int32_t context) {
    const bool bag = context == ReadMessenge::kBagContext;
    switch (u.action) {
        case kReplaceKind:
            // The old items go first, so a count of 0 empties the kind, and the room they free is
            // available to the new ones.
            MainItem::removeUpdateItemVec(u.kind, list);
            for (const ItemRecord& record : u.records) {
                // Records beyond the cap are dropped, yet the update still counts as applied.
                if (list.size() >= kListCap) break;
                if (auto item = record.make()) list.addElement(std::move(item));
            }
            return true;
        case kPutOne: {
            if (!u.records.empty()) {
                auto item = u.records.front().make();
                if (!item || !putItem(list, item)) return false;
            }
            MainTabShop::resortPending = true;
            return true;
        }
        case kRemoveOne:
            if (auto item = MainItem::getItemVec(u.kind, u.id, list)) takeOut(list, item);
            // Runs even if the bag held no such potion, so a hot key cannot keep an item the
            // server has removed.
            if (bag && u.kind == MainItem::kPotionKind) clearPotionHotKeys(u.id);
            refreshBagFocus();
            return true;
        case kCurrencies: applyCurrencies(u.currencies, context); return true;
        case kCapacity:
            if (u.capacity) applyCapacity(*u.capacity, context);
            return true;
        default: return true;
    }
}

void finish(mVector<std::shared_ptr<MainItem>>& list, int32_t context) {
    TabScreen::refreshInfo = true;
    if (context == ReadMessenge::kBagContext) clearBagFullWhenRoom();
    // The sort waits until the character or chest screen is current; until then the flag stays
    // set.
    if (MainTabShop::resortPending && (characterScreenCurrent() || chestScreenCurrent())) {
        MainItem::SortVecItem(list);
        MainTabShop::resortPending = false;
    }
}
}  // namespace

void ReadMessenge::update_InVen_Or_Chest(myReader& r, mVector<std::shared_ptr<MainItem>>& list, int32_t context) {
    // Decoding finishes before the list is touched, so an exception from a short message leaves it
    // as it was. The context must fit the list, as it decides both the layout read and the fields
    // written.
    const Update update = readUpdate(r, context);
    if (!apply(update, list, context)) return;
    finish(list, context);
}

void ReadMessenge::update_InVen_Or_Chest(Message& m) {
    guarded(m, [](myReader& r) { update_InVen_Or_Chest(r, Player::vecInventory, kBagContext); });
}

void ReadMessenge::update_Chest(Message& m) {
    guarded(m, [](myReader& r) { update_InVen_Or_Chest(r, Player::vecChest, kChestContext); });
}

void ReadMessenge::use_Potion(Message& m) {
    guarded(m, [](myReader& r) {
        const int16_t id = r.readShort();
        const auto potion = MainItem::getItemVec(MainItem::kPotionKind, id, Player::vecInventory);
        if (!potion) return;
        // The server sends what is left, not what was used, so the value replaces the quantity.
        potion->quantity = r.readShort();
        if (potion->potionKind == Potion::kHpPotion || potion->potionKind == Potion::kMpPotion) {
            Interface_Game::addEffCurrent(potion);
        }
        if (potion->quantity > 0) return;
        // Both automatic potions are dropped, whichever potion ran out.
        Player::autoHpPotion.reset();
        Player::autoMpPotion.reset();
        takeOut(Player::vecInventory, potion);
        clearBagFullWhenRoom();
        clearPotionHotKeys(id);
        refreshBagFocus();
    });
}

// Only shows the changes and stores nothing; the caller writes the new values afterwards.
void ReadMessenge::updateMoney(int64_t xu, int32_t ruby, int32_t counterA) {
    const bool tabs = characterScreenCurrent() || chestScreenCurrent();
    const bool world = gameScreenCurrent();
    if (xu != Player::xu) {
        const std::string text = changeText(Player::xu, xu);
        if (tabs) floatOverTabs(text, 10, kXuFrame);
        if (world) floatOverHead(text, kXuFrame);
    }
    if (ruby != Player::ruby) {
        const std::string text = changeText(Player::ruby, ruby);
        if (tabs) floatOverTabs(text, 23, kRubyFrame);
        if (world) {
            floatOverHead(text, kRubyFrame);
            Interface_Game::holdMoneyStrip(kMoneyStrip);
        }
        if (QuayOcSenScreen* shell = shellWheelCurrent()) {
            // On a canvas 320 wide the text starts at x 233 (320 - 77 - 10) and y 40 (4 + 36).
            shell->addEffectNumImage(text, moneyBoxX() - 10, kMoneyBoxY + 36, kFloatSize, AvMainImages::money,
                                     kRubyFrame);
        }
    }
    // Only a loss is shown, and only in the game world: from 50 to 45 floats "-5", while a rise
    // passes silently.
    if (counterA < Player::counterA.value && world) {
        floatOverHead(changeText(Player::counterA.value, counterA), kCounterFrame);
        Interface_Game::holdMoneyStrip(kCounterStrip);
    }
}
