// The NPC shop (-19), the badge shop, store and wheel (-95), the pets and
// the pet collection (-80), the purchase notices (-60, -64) and the id lists
// of the fashion-info message (72). The shop's entries are read whole and made
// into items before any screen is touched, so a message cut short, or one
// naming an unknown attribute or template, opens nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/EffectNum.h"
#include "events/HuyHieuClanScreen.h"
#include "hud/Interface_Game.h"
#include "items/ItemHuyHieu.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "items/TabChest.h"
#include "items/TabInventory.h"
#include "items/TabShop.h"
#include "messages/GlobalService.h"
#include "messages/ItemRecords.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "social/Clan_Screen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Pet.h"
#include "world/Player.h"

namespace {
constexpr int8_t kChestShop = 99;
constexpr int8_t kCrewStoreShop = 110;
constexpr int8_t kPlainItem = 11;
constexpr int8_t kXuCurrency = 0;
constexpr int8_t kPriceColour = 5;
constexpr int8_t kOwnedColour = 1;
constexpr int8_t kWornColour = 4;
constexpr int8_t kNotForSaleColour = 6;
// Neither this nor the next value is above 0, so standardPrice lets both through and applyLooks
// can tell them apart.
constexpr int32_t kGiftPrice = -2;
constexpr int32_t kNotForSalePrice = -1;
constexpr int16_t kSuperHair = 772;
constexpr int8_t kOrnateFrame = 1;
constexpr int8_t kBagTabIcon = 0;
constexpr int8_t kAskBoatParts = -62;
constexpr int32_t kNoticeStyle = 7;
// The smallest entry of any item kind, for the count check.
constexpr int32_t kEntryBytes = 3;

// One entry as read; the item is made only once the whole message is read.
struct ShopEntry {
    // Stays empty for the plain and badge layouts, whose fields are kept directly in the entry.
    std::optional<ItemRecord> record;
    int16_t id = 0;
    // The message's item kind says how the entry was laid out; a plain
    // entry (11) carries a kind of its own, which may name any kind.
    int8_t layout = 0;
    int8_t kind = 0;
    std::string name;
    std::string description;
    int16_t icon = 0;
    // Sent for equipment alone. The other layouts keep xu here and use separate price fields.
    int8_t currency = kXuCurrency;
    int32_t priceXu = 0;
    int16_t priceRuby = 0;
    int8_t upgradeLevel = 0;
    bool hasPrices = false;
};

struct ShopMessage {
    int8_t shopKind = 0;
    std::string title;
    int8_t itemKind = 0;
    std::vector<ShopEntry> entries;
};

// Reads one entry in the layout of the message's item kind and makes no item yet. The order of the
// reads is the wire format: a field skipped or moved shifts every entry after it.
ShopEntry readEntry(myReader& r, int8_t itemKind) {
    ShopEntry e;
    e.layout = itemKind;
    e.kind = itemKind;
    switch (itemKind) {
        case MainItem::kEquipment:
            e.record = ReadMessenge::readUpdateItem(r);
            // Equipment has a single price, and the currency byte before it says what it is
            // counted in.
            e.currency = r.readSByte();
            e.priceXu = r.readInt();
            return e;
        case MainItem::kPotionKind:
        // Potions and crew items get no price reads here; makeEntry takes their prices from the
        // item that the record makes.
        case MainItem::kCrewItemKind: e.record = ReadMessenge::readUpdatePotion(r, itemKind, true); return e;
        case MainItem::kMaterialKind: e.record = ReadMessenge::readUpdateMaterial(r, true); return e;
        case kPlainItem:
            e.id = r.readShort();
            // Replaces the kind set from the message, while layout keeps 11.
            e.kind = r.readSByte();
            e.name = r.readStringUTF();
            e.icon = r.readShort();
            e.description = r.readStringUTF();
            return e;
        case MainItem::kBoatPart:
        case MainItem::kHair:
        case MainItem::kHairBack:
        case MainItem::kFashion:
            e.record = itemKind == MainItem::kBoatPart  ? ReadMessenge::readUpdateItemBoat(r)
                       : itemKind == MainItem::kFashion ? ReadMessenge::readUpdateItemFashion(r)
                                                        : ReadMessenge::readUpdateItemHair(r, itemKind);
            e.priceXu = r.readInt();
            e.priceRuby = r.readShort();
            e.hasPrices = true;
            // Fashion has one byte more than the other kinds in this group, after the prices.
            if (itemKind == MainItem::kFashion) e.upgradeLevel = r.readSByte();
            return e;
        case MainItem::kBadge:
            e.id = r.readShort();
            // A badge sends its icon before the name, whereas a plain entry sends it after.
            e.icon = r.readShort();
            e.name = r.readStringUTF();
            e.description = r.readStringUTF();
            e.priceRuby = r.readShort();
            return e;
        default: return e;
    }
}

// Must list the same kinds as the cases of readEntry. A kind listed here alone would have its
// count read but none of its entries' bytes.
bool kindHasEntries(int8_t itemKind) {
    switch (itemKind) {
        case MainItem::kEquipment:
        case MainItem::kPotionKind:
        case MainItem::kCrewItemKind:
        case MainItem::kMaterialKind:
        case kPlainItem:
        case MainItem::kBoatPart:
        case MainItem::kHair:
        case MainItem::kHairBack:
        case MainItem::kFashion:
        case MainItem::kBadge: return true;
        default: return false;
    }
}

ShopMessage readShop(myReader& r) {
    ShopMessage m;
    m.shopKind = r.readSByte();
    m.title = r.readStringUTF();
    m.itemKind = r.readSByte();
    // For an unknown kind not even the count is read, as nothing says how its entries are laid
    // out.
    if (!kindHasEntries(m.itemKind)) return m;
    const int32_t count = MessageLimits::readShortCount(r, kEntryBytes);
    m.entries.reserve(count);
    for (int32_t i = 0; i < count; ++i) m.entries.push_back(readEntry(r, m.itemKind));
    return m;
}

// --- lines ---

void statusLine(MainItem& item, const std::string& text, int8_t colour) {
    infoShow line(text);
    line.color = colour;
    line.tag = MainItem::kPlainTag;
    // Put at the front, so of two status lines the one added later stands on top.
    item.infoLines.list.insert(item.infoLines.list.begin(), line);
    item.updateHInfo();
}

// The text is the label, the amount and the currency with spaces between, in colour 5.
void priceLine(MainItem& item, int32_t amount, const std::string& currency) {
    statusLine(item, T::priceLabel + " " + std::to_string(amount) + " " + currency, kPriceColour);
}

// True when a price line was added.
bool standardPrice(MainItem& item) {
    // Xu comes first: an item with 500 xu and 20 ruby shows just the xu price, and one with 0 xu
    // and 20 ruby shows the ruby price. With neither above 0, no line is added and the caller
    // decides what to show.
    if (item.priceXu > 0) {
        priceLine(item, item.priceXu, T::xuLabel);
        return true;
    }
    if (item.priceRuby > 0) {
        priceLine(item, item.priceRuby, T::rubyLabel);
        return true;
    }
    return false;
}

// The line's colour follows worn or owned, 4 or 1. The cell's colour is passed separately because
// a boat part keeps 1 even while it is worn.
void ownedLine(MainItem& item, bool worn, int8_t cellColour) {
    statusLine(item, worn ? T::equippedText : T::ownedText, worn ? kWornColour : kOwnedColour);
    item.color = cellColour;
}

bool boatPartWorn(const MainItem& item) {
    const auto& player = GameScreen::player;
    // The slot comes from the item, so it is checked against the player's own list before it is
    // used as an index.
    if (!player || item.boatPartSlot < 0 || item.boatPartSlot >= int32_t(player->boatParts.size())) return false;
    return player->boatParts[item.boatPartSlot] == item.itemId;
}

int16_t wornHair(int8_t kind) {
    const auto& player = GameScreen::player;
    if (!player) return -1;
    // The two hair kinds are worn in separate fields, so each is compared with its own.
    return kind == MainItem::kHair ? player->hair : player->hairAlt;
}

void applyLooks(MainItem& item, const ShopEntry& e, int8_t shopKind) {
    // The prices go onto the item first, because standardPrice reads them from there.
    item.priceXu = e.priceXu;
    item.priceRuby = e.priceRuby;
    if (e.kind == MainItem::kFashion) item.upgradeLevel = e.upgradeLevel;
    // Something that can still be bought shows its price and nothing else. The cases below are for
    // entries without a positive price.
    if (standardPrice(item)) return;
    switch (e.kind) {
        case MainItem::kBoatPart: return ownedLine(item, boatPartWorn(item), kOwnedColour);
        case MainItem::kHair:
        case MainItem::kHairBack: {
            // Hair is matched by its icon; boat parts and fashion are matched by item id.
            const bool worn = item.iconId == wornHair(e.kind);
            return ownedLine(item, worn, worn ? kWornColour : kOwnedColour);
        }
        case MainItem::kFashion: {
            // With -2 xu and 0 ruby the entry is labelled a gift, and with -1 xu it is not for
            // sale. A positive ruby price would have returned above, before either test.
            if (e.priceXu == kGiftPrice) return statusLine(item, T::giftLabel, kPriceColour);
            if (e.priceXu == kNotForSalePrice) {
                statusLine(item, T::notForSaleText, kNotForSaleColour);
                item.color = kNotForSaleColour;
                return;
            }
            // In shop kind kFashionShopC the worn skin is listed as merely owned.
            const bool worn = item.itemId == Player::wornSkinId && shopKind != TabShop::kFashionShopC;
            return ownedLine(item, worn, worn ? kWornColour : kOwnedColour);
        }
        default: return;
    }
}

// Makes the item for one entry and gives it the line that belongs on top. May return null, which
// the caller has to skip.
std::shared_ptr<MainItem> makeEntry(const ShopEntry& e, int8_t shopKind) {
    // Tests layout and not kind: a plain entry may name the badge kind too, but it has no badge
    // price.
    if (e.layout == MainItem::kBadge) {
        auto item = std::make_shared<Potion>(e.id, e.icon, e.name, e.description, e.priceRuby);
        standardPrice(*item);
        return item;
    }
    // No record and no badge layout leaves the plain entry, which shows its description and no
    // price line.
    if (!e.record) {
        auto item = std::make_shared<MainItem>(e.kind, e.id, e.icon, e.name, int8_t(0));
        item->shopItem = true;
        item->setInfoPotion(e.description);
        return item;
    }
    auto item = e.record->make();
    // A record that yields no item drops this entry alone; the others are still shown.
    if (!item) return nullptr;
    switch (item->typeObject) {
        case MainItem::kEquipment:
            item->priceXu = e.priceXu;
            // The amount sits in priceXu even when it is counted in ruby; the label alone tells
            // them apart.
            priceLine(*item, e.priceXu, e.currency == kXuCurrency ? T::xuLabel : T::rubyLabel);
            return item;
        case MainItem::kMaterialKind:
            // A material gets a price line in either case, unlike standardPrice, which adds none
            // when both prices are 0.
            if (item->priceXu > 0) {
                priceLine(*item, item->priceXu, T::xuLabel);
            } else {
                priceLine(*item, item->priceRuby, T::rubyLabel);
            }
            return item;
        case MainItem::kPotionKind:
        case MainItem::kCrewItemKind: standardPrice(*item); return item;
        default: break;
    }
    // Done before applyLooks, so that the price or owned line it inserts at the front lands above
    // the bonus text.
    if (item->iconId == kSuperHair && (e.kind == MainItem::kHair || e.kind == MainItem::kHairBack)) {
        item->shopItem = true;
        item->setInfoPotion(T::superHairBonusText);
    }
    applyLooks(*item, e, shopKind);
    return item;
}

std::shared_ptr<TabInventory> shopBag() {
    // The tab screen is set up before the bag is asked for. The result may still be null, and
    // Shop_NPC tests it at each use.
    if (!GameCanvas::tabScreen) GameCanvas::addTabStart();
    return TabInventory::characterBag();
}

// --- badges (-95) and pets (-80) ---

constexpr int8_t kBadgeShop = 0;
constexpr int8_t kBadgeStore = 1;
constexpr int8_t kBadgeUse = 2;
constexpr int8_t kBadgeWheel = 3;
constexpr int8_t kWheelOpen = 0;
constexpr int8_t kWheelSpin = 1;
constexpr int16_t kNoPrize = -1;
constexpr int8_t kPlainFrame = 0;
// The smallest badge entry: id, two empty texts, icon, a flag or an empty
// note, no attributes.
constexpr int32_t kBadgeBytes = 9;

// The three entry layouts: the badge shop has a note, the badge store an
// in-use flag, the pet collection a kind and an in-use flag.
enum class Layout { BadgeShop, BadgeStore, Pets };

// One entry of any of the three layouts. A field that the layout lacks keeps its default: the kind
// stays kBadge, the note empty and the flag false.
struct BadgeEntry {
    int16_t id = 0;
    std::string name;
    std::string description;
    int16_t icon = 0;
    int8_t kind = MainItem::kBadge;
    std::string note;
    bool inUse = false;
    std::vector<std::pair<int8_t, int16_t>> attributes;
};

// An option id outside the attribute table refuses the whole message.
std::vector<std::pair<int8_t, int16_t>> readBadgeAttributes(myReader& r) {
    // One attribute takes 3 bytes: the option and a short value.
    const int32_t n = MessageLimits::readByteCount(r, 3);
    std::vector<std::pair<int8_t, int16_t>> out;
    for (int32_t i = 0; i < n; ++i) {
        const int8_t option = r.readSByte();
        const int16_t value = r.readShort();
        // The option is an index into the attribute names, so with 40 names 39 is the highest
        // accepted.
        if (option < 0 || option >= int32_t(ObjectData::attributeNames.size())) throw MessageLimits::Refused();
        out.emplace_back(option, value);
    }
    return out;
}

std::vector<BadgeEntry> readBadges(myReader& r, Layout layout) {
    const int32_t count = MessageLimits::readShortCount(r, kBadgeBytes);
    std::vector<BadgeEntry> out;
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        BadgeEntry e;
        e.id = r.readShort();
        e.name = r.readStringUTF();
        e.description = r.readStringUTF();
        e.icon = r.readShort();
        if (layout == Layout::Pets) e.kind = r.readSByte();
        // The note and the flag stand at the same place on the wire, so exactly one of them is
        // read.
        if (layout == Layout::BadgeShop) {
            e.note = r.readStringUTF();
        } else {
            // Only 1 means in use; any other value does not.
            e.inUse = r.readSByte() == 1;
        }
        e.attributes = readBadgeAttributes(r);
        out.push_back(std::move(e));
    }
    return out;
}

void addBadgeLines(MainItem& item, const BadgeEntry& e) {
    for (const auto& [option, value] : e.attributes) item.addInfo(option, value, MainItem::kBaseAttributeTag);
    if (!e.note.empty()) {
        // The note is shown in the price colour. Entries of the two store layouts have no note and
        // skip this.
        item.addInfo(e.note, kPriceColour, MainItem::kPlainTag);
        item.updateHInfo();
    }
}

void openBadgeShop(const std::string& title, const std::vector<BadgeEntry>& badges) {
    MainTabShop::Items items;
    for (const BadgeEntry& e : badges) {
        // The price is passed as 0 because this message has no price field.
        auto item = std::make_shared<Potion>(e.id, e.icon, e.name, e.description, int16_t(0));
        addBadgeLines(*item, e);
        items.addElement(std::move(item));
    }
    auto screen = std::make_unique<TabScreen>(MainTab::tabAreaX, kOrnateFrame);
    // The character bag is no tab of this window, yet its type is still set to selling.
    if (auto bag = TabInventory::characterBag()) bag->setTabType(ItemCommands::kSellBag);
    auto tab = std::make_shared<TabShop>(title, std::move(items), TabShop::kCrewIconShop, MainTab::tabAreaX);
    tab->actionsEnabled = 0;
    tab->initCmd();
    mVector<std::shared_ptr<MainTab>> tabs;
    tabs.addElement(tab);
    TabShop::showWindow(std::move(screen), tabs, 0, 1);
}

// A store entry: the in-use one is marked as worn.
void fillStoreItem(MainItem& item, const BadgeEntry& e) {
    // The item starts out default-made, so the fields its class would get from a constructor are
    // set one by one. The kind from the entry replaces the type the class started with.
    item.typeObject = e.kind;
    item.itemId = e.id;
    item.iconId = e.icon;
    item.name = e.name;
    item.displayName = e.name;
    item.infoText = e.description;
    if (e.inUse) {
        // The text says worn, but the line and the cell use the owned colour 1, unlike ownedLine.
        statusLine(item, T::equippedText, kOwnedColour);
        item.color = kOwnedColour;
    }
    addBadgeLines(item, e);
}

// The badge store and the pet collection: one bag-type tab over the
// entries, the window's only tab.
void openStore(const std::string& title, MainTabShop::Items items, int32_t tabType, int8_t frame,
               MainScreen* previous = nullptr) {
    // Built with no list of the player's behind it; the entries are moved in through items() on
    // the next line.
    auto store = std::make_shared<TabInventory>(title, nullptr, Player::bagCapacity, int8_t(tabType));
    store->items() = std::move(items);
    store->icon = kBagTabIcon;
    store->initCmd();
    store->registerBag();
    // Kept here so that a later use message can find the tab again through useInStore.
    TabShop::secondBag = store;
    mVector<std::shared_ptr<MainTab>> tabs;
    tabs.addElement(store);
    // The last argument is the crew window for the badge store. Pets leave it null.
    TabShop::showWindow(std::make_unique<TabScreen>(MainTab::tabAreaX, frame), tabs, 0, 1, previous);
}

// The entries as items of the store's class.
template <class Entry>
MainTabShop::Items storeItems(const std::vector<BadgeEntry>& entries) {
    // Entry sets the class of each item: ItemHuyHieu for badges, MainItem for pets. The filling is
    // the same for both.
    MainTabShop::Items items;
    for (const BadgeEntry& e : entries) {
        auto item = std::make_shared<Entry>();
        fillStoreItem(*item, e);
        items.addElement(std::move(item));
    }
    return items;
}

void openBadgeStore(const std::vector<BadgeEntry>& badges) {
    // The store is opened from the crew window and goes back to it.
    openStore(T::badgeStoreTitle, storeItems<ItemHuyHieu>(badges), ItemCommands::kCrewIconBag, kOrnateFrame,
              Clan_Screen::instance.get());
}

void openPetCollection(const std::vector<BadgeEntry>& pets) {
    openStore(T::petCollectionTitle, storeItems<MainItem>(pets), ItemCommands::kPetBag, kPlainFrame);
}

void useInStore(int16_t id) {
    // Works on the store last put into secondBag. With none there, or a tab of another class, the
    // cast gives null and the id is dropped.
    if (auto* store = dynamic_cast<TabInventory*>(TabShop::secondBag.get())) store->Use(id);
}

// The badge wheel: step 0 opens it with its badge potion, step 1 is a
// spin's result (no kind byte when nothing was won).
void openBadgeWheel(myReader& r) {
    const int16_t id = r.readShort();
    const int16_t quantity = r.readShort();
    const int8_t kind = r.readSByte();
    auto badge = std::make_shared<Potion>(kind, id, quantity, false);
    // The icon is the last field and is set apart from the constructor, which does not take it.
    // The wheel is made after it, so a cut message leaves the old wheel in place.
    badge->iconId = r.readShort();
    auto wheel = std::make_shared<HuyHieuClanScreen>(std::move(badge));
    // Shown before it takes the slot: the wheel it replaces may be the
    // current screen until then.
    wheel->Show(GameCanvas::gameScreen.get());
    HuyHieuClanScreen::instance = std::move(wheel);
}

void spinBadgeWheel(myReader& r) {
    const int16_t coinsLeft = r.readShort();
    const int16_t icon = r.readShort();
    // An icon of -1 means no prize, and then the message ends here; reading a kind byte anyway
    // would run past its end.
    const int8_t prizeKind = icon == kNoPrize ? 0 : r.readSByte();
    HuyHieuClanScreen* wheel = HuyHieuClanScreen::instance.get();
    // Without an open wheel the result is dropped before the notice lane is touched.
    if (!wheel || !wheel->badgeItem) return;
    // The player notice waits until the wheel shows its result.
    Interface_Game::thirdLaneOn = false;
    // The message gives what is left and not what was spent, so it is stored as it comes and not
    // subtracted.
    wheel->badgeItem->quantity = coinsLeft;
    std::shared_ptr<MainItem> won;
    // The prize is known by kind and icon alone, hence the id of -1. With no prize, won stays null
    // and the spin starts all the same.
    if (icon != kNoPrize) won = std::make_shared<MainItem>(prizeKind, int16_t(-1), icon, std::string(), int8_t(0));
    wheel->startBadgeSpin(std::move(won));
}

void readBadgeWheel(myReader& r) {
    const int8_t step = r.readSByte();
    if (step == kWheelOpen) return openBadgeWheel(r);
    // Steps other than 0 and 1 are ignored.
    if (step == kWheelSpin) spinBadgeWheel(r);
}

void readBadgeMessage(myReader& r) {
    switch (r.readSByte()) {
        case kBadgeShop: {
            // Read in a statement of its own: C++ does not fix the order in which call arguments
            // are evaluated, and the entries might otherwise be read before the title.
            const std::string title = r.readStringUTF();
            return openBadgeShop(title, readBadges(r, Layout::BadgeShop));
        }
        case kBadgeStore: return openBadgeStore(readBadges(r, Layout::BadgeStore));
        case kBadgeUse: return useInStore(r.readShort());
        case kBadgeWheel: return readBadgeWheel(r);
        default: return;
    }
}

// --- pets (-80) ---

constexpr int8_t kPetShows = 0;
constexpr int8_t kPetLeaves = 1;
constexpr int8_t kPetCollection = 3;
constexpr int8_t kPetInUse = 4;

void showPet(myReader& r) {
    const int16_t petId = r.readShort();
    const int16_t ownerId = r.readShort();
    const int16_t templateId = r.readShort();
    const int8_t kind = r.readSByte();
    // An owner who already has a pet on the map gets its data changed in place, so a second
    // message does not add a second pet.
    if (const auto pet = MainObject::getPet(ownerId)) {
        pet->setDataPet(petId, templateId, kind);
        return;
    }
    auto pet = std::make_shared<Pet>();
    pet->ownerId = ownerId;
    pet->setDataPet(petId, templateId, kind);
    // Added once the owner and data are set, so the map does not hold a half-filled pet.
    GameScreen::addObject(std::move(pet));
}

void readPetMessage(myReader& r) {
    switch (r.readSByte()) {
        case kPetShows: return showPet(r);
        case kPetLeaves: {
            // This short is skipped: the pet is found by its owner's id, which follows.
            r.readShort();
            // The pet is just marked here and not taken out of the object list.
            if (const auto pet = MainObject::getPet(r.readShort())) pet->removed = true;
            return;
        }
        case kPetCollection: return openPetCollection(readBadges(r, Layout::Pets));
        case kPetInUse: return useInStore(r.readShort());
        default: return;
    }
}

// --- id lists (72) ---

using IdList = std::vector<int16_t>;

// Says where one id list of the message goes and what an empty one does there.
struct ListTarget {
    IdList* list;
    // A count of 0 or less leaves the list as it was.
    bool keepWhenEmpty;
};

const std::vector<ListTarget>* listTargets(int8_t action) {
    // The action is the index into this table, and the inner order is the order of the lists on
    // the wire. Action 1 thus reads two lists, first potion ids, then material ids. Adding or
    // moving a row changes what the actions mean.
    static const std::vector<std::vector<ListTarget>> table{
        {{&MainObject::bigBodies, true}},
        {{&MainItem::sellablePotionIds, false}, {&MainItem::sellableMaterialIds, false}},
        {{&MainObject::overlayBodies, false}, {&MainObject::animHeads, false}, {&MainObject::fashionWeapons, false}},
        {{&MainObject::noLiftHeads, true}},
    };
    // Actions 0 to 3 have a row; 4 or a negative one gives null and the message is ignored.
    if (action < 0 || action >= int8_t(table.size())) return nullptr;
    return &table[size_t(action)];
}

IdList readIds(myReader& r) {
    // The count is a short, and one id takes 2 bytes.
    const int32_t count = MessageLimits::readShortCount(r, sizeof(int16_t));
    IdList ids;
    ids.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) ids.push_back(r.readShort());
    return ids;
}
}  // namespace

void ReadMessenge::Shop_NPC(Message& m) {
    const ShopMessage shop = readShop(*m.reader);
    // Sent after the read has finished, so a boat part shop that arrives cut sends no request.
    if (shop.itemKind == MainItem::kBoatPart) GlobalService::gI().sendEmpty(kAskBoatParts);
    // An entry for which makeEntry gives null is left out, so the shop can show fewer items than
    // the message listed.
    MainTabShop::Items items;
    for (const ShopEntry& e : shop.entries)
        if (auto item = makeEntry(e, shop.shopKind)) items.addElement(std::move(item));
    // An unknown kind reads no entries: the shop opens empty.

    auto screen = std::make_unique<TabScreen>(MainTab::tabAreaX, 0);
    mVector<std::shared_ptr<MainTab>> tabs;
    const auto bag = shopBag();
    // Chooses the first tab: the crew store for shop 110, none for badges, and the character bag,
    // when there is one, for the rest. The shop or chest tab is added after it.
    if (shop.shopKind == kCrewStoreShop) {
        screen->backgroundStyle = kOrnateFrame;
        auto store = TabInventory::crewStore(T::inventoryTabTitle);
        // Registered as the second bag, like the stores that openStore makes.
        TabShop::secondBag = store;
        tabs.addElement(store);
    } else if (shop.itemKind == MainItem::kBadge) {
        screen->backgroundStyle = kOrnateFrame;
    } else if (bag) {
        tabs.addElement(bag);
    }
    if (shop.shopKind == kChestShop) {
        // The same bag serves both cases, so its type is set at every opening: depositing beside
        // the chest, selling beside a shop. Otherwise it would keep the type from the window
        // before.
        if (bag) bag->setTabType(ItemCommands::kDepositBag);
        // The chest tab works on the player's own chest list and not on items made from the
        // message.
        auto chest = std::make_shared<TabChest>(shop.title, &Player::vecChest, Player::chestCapacity,
                                                MainTab::tabAreaX);
        // The command is given a plain pointer to the chest, which owns the command in turn; a
        // shared pointer would make the two keep each other alive.
        chest->extendCommand = std::make_shared<iCommand>(T::extendCaption, TabChest::kExtendId, TabChest::kNoSub,
                                                          chest.get());
        chest->initCmd();
        tabs.addElement(chest);
    } else {
        if (bag) bag->setTabType(ItemCommands::kSellBag);
        auto tab = std::make_shared<TabShop>(shop.title, std::move(items), shop.shopKind, MainTab::tabAreaX);
        tab->initCmd();
        tabs.addElement(tab);
    }
    // Badges come without a bag tab, so their shop is tab 0. Otherwise the bag or crew store takes
    // 0 and the shop is 1.
    const int32_t selected = shop.itemKind == MainItem::kBadge ? 0 : 1;
    TabShop::showWindow(std::move(screen), tabs, selected, shop.shopKind == kChestShop ? 0 : 1);
    if (shop.shopKind == TabShop::kShipShop) {
        // The shop tab was added last, so back() finds it whatever came before it. Focus starts
        // after showWindow has put the window up.
        if (auto* tab = dynamic_cast<MainTabShop*>(tabs.list.back().get())) tab->beginFocus();
    }
}

void ReadMessenge::Shop_IconClanVip(Message& m) { guarded(m, readBadgeMessage); }

void ReadMessenge::Pet(Message& m) { guarded(m, readPetMessage); }

void ReadMessenge::Buy_Item_Shop(Message& m) {
    myReader& r = *m.reader;
    const int16_t id = r.readShort();
    const int8_t kind = r.readSByte();
    TabScreen* window = GameCanvas::shopTabScreen;
    // The purchase is passed on only while the shop window is the current screen; once the player
    // has left it, the notice is dropped.
    if (!window || GameCanvas::currentScreen != window) return;
    // Told to all tabs, as the message does not say which of them is affected.
    for (const auto& tab : window->tabs.list)
        if (tab) tab->updateBuyItem(id, kind);
}

void ReadMessenge::Buy_Potion_Ok(Message& m) {
    const std::string text = m.reader->readStringUTF();
    auto effect = std::make_shared<EffectNum>();
    // The text is the server's own and is shown as an effect over the dialogs, so no item or
    // amount is changed here.
    effect->createEffNum(text, 0, 0, kNoticeStyle);
    MsgDialog::addEff(std::move(effect));
}

void ReadMessenge::infoFashion(Message& m) {
    myReader& r = *m.reader;
    const auto* targets = listTargets(r.readSByte());
    if (!targets) return;
    std::vector<IdList> lists;
    // All the lists of the action are read before the first is stored. If the third list of action
    // 2 is cut, the first two targets keep their old ids as well.
    for (size_t i = 0; i < targets->size(); ++i) lists.push_back(readIds(r));
    for (size_t i = 0; i < targets->size(); ++i) {
        const ListTarget& target = (*targets)[i];
        // An empty list for action 0 leaves bigBodies as it was, while an empty one for action 2
        // clears its target.
        if (target.keepWhenEmpty && lists[i].empty()) continue;
        *target.list = std::move(lists[i]);
    }
}
