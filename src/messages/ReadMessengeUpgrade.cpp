// The upgrade messages: enhance (-48, with the heart dialog), super enhance
// (66), insured enhance (-94) and fashion upgrade (81). Each starts with an
// action byte; the actions open a screen, fill or empty its slots, ask to
// confirm a paid upgrade, or deliver the result text. Each action reads its
// fields whole before it changes anything; slot indexes from the server are
// checked against the slots there are.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemFashion.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/MsgUpdateHeart.h"
#include "items/Potion.h"
#include "items/ScreenUpgrade.h"
#include "items/SkinUpgradeScreen.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Actions shared by -48, 66 and -94.
constexpr int8_t kMessage = 0;
constexpr int8_t kConfirm = 1;
constexpr int8_t kSucceeded = 2;
constexpr int8_t kFailed = 3;
constexpr int8_t kMainSlot = 4;
constexpr int8_t kLuckSlot = 5;
constexpr int8_t kStoneSlot = 6;
constexpr int8_t kOpen = 7;
// Addresses slot 3 in 66 and -94. readEnhance has no case for it and ignores it.
constexpr int8_t kSpecialSlot = 14;
// The three heart actions have cases in readEnhance only.
constexpr int8_t kHeartOpen = 15;
constexpr int8_t kHeartSuccess = 16;
constexpr int8_t kHeartFailure = 17;

// Confirmation command ids of the message handler.
constexpr int32_t kConfirmEnhance = 1;
constexpr int32_t kConfirmSuper = 12;
constexpr int32_t kConfirmInsured = 18;
// The same number as kConfirmEnhance. The sub ids differ: 0 for close, 1 for the Xu command and 2
// for the Ruby command.
constexpr int32_t kCloseBox = 1;

// The insured screen takes at most this many requirement pairs: one per
// slot after slot 0.
constexpr int32_t kMaxRequirementPairs = 6;
// Two shorts, the template id and the needed count.
constexpr int32_t kPairBytes = 4;
// Fashion action 1 addresses slots 0 to 5.
constexpr int32_t kFashionSlots = 6;
// Id 2, icon 2 and level 1 make 5 bytes, which leaves 2 for each of the two strings. It is the
// size of a record with empty strings, not of a typical one.
constexpr int32_t kFashionRecordBytes = 9;
// Kind 1, id 2, quantity 2 and icon 2 make 7, which leaves 2 for the name.
constexpr int32_t kStoneRecordBytes = 9;

// Frames of the money image, passed to setFraCaption by currencyCommand.
constexpr int32_t kXuFrame = 0;
constexpr int32_t kRubyFrame = 1;

// A replaced screen lives on until the next replacement: a menu row or a
// command made for it may still point at it.
std::shared_ptr<ScreenUpgrade> retiredScreen;
// Needed in particular for fashion action 4, whose accept command is given a plain pointer to the
// screen.
std::shared_ptr<SkinUpgradeScreen> retiredSkinScreen;

ReadMessenge* handler() { return GameCanvas::readMessenge; }

MainScreen* gameScreen() { return GameCanvas::gameScreen.get(); }

// Every action but a new screen needs a screen to write to, made quietly
// when there is none.
ScreenUpgrade& familyScreen(int8_t mode) {
    // The mode counts only when a screen has to be made; one that exists is returned whatever its
    // mode.
    if (!ScreenUpgrade::upgradeScreen) ScreenUpgrade::setUpgradeScreen(std::make_shared<ScreenUpgrade>(mode, -1));
    return *ScreenUpgrade::upgradeScreen;
}

void openFamilyScreen(int8_t mode) {
    auto screen = std::make_shared<ScreenUpgrade>(mode, -1);
    screen->Show(gameScreen());
    // Keeps one generation: when a third screen opens, the second is held here and the first loses
    // this reference. The old screen must be stored before setUpgradeScreen puts the new one in
    // its place.
    retiredScreen = ScreenUpgrade::upgradeScreen;
    ScreenUpgrade::setUpgradeScreen(std::move(screen));
}

// A slot copy of a bag item: its kind, id, icon, colour and level, quantity 1.
std::shared_ptr<MainItem> slotCopy(const MainItem& item) {
    return std::make_shared<MainItem>(item.typeObject, item.itemId, item.iconId, 1, item.color, item.upgradeLevel);
}

std::shared_ptr<MainItem> findInBag(int8_t kind, int16_t id) {
    return MainItem::getItemVec(kind, id, Player::vecInventory);
}

// A bag item's slot copy into a slot; a missing bag item leaves the slot
// (false).
bool placeFromBag(int32_t slot, int8_t kind, int16_t id, std::optional<int16_t> quantity = std::nullopt) {
    const auto item = findInBag(kind, id);
    if (!item) return false;
    // Working on a copy lets the quantity below change without touching the item in the bag.
    auto copy = slotCopy(*item);
    // Without a quantity from the message the copy keeps the 1 that slotCopy gives it.
    if (quantity) copy->quantity = *quantity;
    ScreenUpgrade::setSlot(slot, std::move(copy));
    return true;
}

// A requirement of a material template with the needed count; none without
// its template.
std::shared_ptr<MainItem> requirement(int16_t id, int16_t count) {
    const auto templ = ObjectData::materialTemplates.get(std::to_string(id));
    if (!templ) return nullptr;
    auto item = std::make_shared<MainItem>(MainItem::kMaterialKind, templ->iconId, id);
    // This is the amount the upgrade asks for, not the amount the player owns; the bag is not
    // looked at here.
    item->quantity = count;
    return item;
}

void refresh(ScreenUpgrade& screen) { screen.getMenuActionItem(); }

void setResult(ScreenUpgrade& screen, const std::string& text, int8_t action) {
    screen.resultText = text;
    // Anything but kSucceeded counts as failed. The callers pass only the two result actions.
    screen.resultStep = action == kSucceeded ? ScreenUpgrade::kSucceeded : ScreenUpgrade::kFailed;
}

// A currency command of a confirmation box, with its icon frame.
std::shared_ptr<iCommand> currencyCommand(int32_t cost, int32_t id, int32_t subId, int32_t frame) {
    auto command = std::make_shared<iCommand>(std::to_string(cost), id, subId, handler());
    // The icon is optional: until the money image is there, the caption is the number alone.
    if (AvMainImages::money) command->setFraCaption(AvMainImages::money, 1, frame, 0);
    return command;
}

// Fields in wire order. Xu has 32 bits while ruby and the item id have 16, so the three reads must
// keep their widths.
struct Confirmation {
    std::string text;
    int32_t xu = 0;
    int16_t ruby = 0;
    int16_t itemId = 0;
};

Confirmation readConfirmation(myReader& r) {
    Confirmation c;
    c.text = r.readStringUTF();
    c.xu = r.readInt();
    c.ruby = r.readShort();
    c.itemId = r.readShort();
    return c;
}

// Xu before Ruby, each only when it costs something, then the close command.
void confirm(const Confirmation& c, int32_t id) {
    // The commands carry only an id and a sub id, so the item they are about is remembered here
    // before the box opens.
    ReadMessenge::pendingUpgradeItemId = c.itemId;
    GameCanvas::Commands commands;
    // With xu 500 and ruby 0 the box gets a "500" button and close; with both at 0 it has only
    // close.
    if (c.xu > 0) commands.addElement(currencyCommand(c.xu, id, 1, kXuFrame));
    if (c.ruby > 0) commands.addElement(currencyCommand(c.ruby, id, 2, kRubyFrame));
    commands.addElement(std::make_shared<iCommand>(T::closeCaption, kCloseBox, 0, handler()));
    GameCanvas::Start_Normal_DiaLog(c.text, std::move(commands), false);
}

// A confirmation without a price. The target receives the accept command: the message handler for
// -94, the fashion screen itself for 81. Close goes to the handler in both cases.
void confirmAccept(const std::string& text, int16_t itemId, int32_t acceptId, AvMain* target) {
    ReadMessenge::pendingUpgradeItemId = itemId;
    GameCanvas::Commands commands;
    commands.addElement(std::make_shared<iCommand>(T::acceptCaption, acceptId, 0, target));
    commands.addElement(std::make_shared<iCommand>(T::closeCaption, kCloseBox, 0, handler()));
    GameCanvas::Start_Normal_DiaLog(text, std::move(commands), false);
}

// Flag 0 asks for the slot to be emptied; any other value asks for the item with this id.
struct Flagged {
    int8_t flag = 0;
    int16_t id = 0;
};

Flagged readFlagged(myReader& r) {
    Flagged f;
    f.flag = r.readSByte();
    // Read even when the flag is 0, because further fields may follow it in the message.
    f.id = r.readShort();
    return f;
}

void applyLuckStone(const Flagged& f) {
    if (f.flag == 0) {
        ScreenUpgrade::setSlot(1, nullptr);
        // An empty luck slot must not keep the divisor of the stone that was in it.
        ScreenUpgrade::luckDivisor = 1;
        return;
    }
    const auto stone = findInBag(MainItem::kMaterialKind, f.id);
    // A stone the bag does not have changes neither the slot nor the divisor.
    if (!stone) return;
    // Only these two kinds set the divisor, to 10 or 20. Another stone keeps the value already
    // there but still goes into slot 1.
    if (stone->materialKind == MainMaterial::kFullRateStone) ScreenUpgrade::luckDivisor = 10;
    if (stone->materialKind == MainMaterial::kHalfRateStone) ScreenUpgrade::luckDivisor = 20;
    ScreenUpgrade::setSlot(1, slotCopy(*stone));
}

// The callers pass a fixed slot of 1, 2 or 3, never a number from the message, so there is no
// range test here.
void applyMaterialSlot(int32_t slot, const Flagged& f, std::optional<int16_t> quantity = std::nullopt) {
    if (f.flag == 0) {
        ScreenUpgrade::setSlot(slot, nullptr);
        return;
    }
    placeFromBag(slot, MainItem::kMaterialKind, f.id, quantity);
}

// --- -48 enhance ---

void readEnhance(myReader& r) {
    const int8_t action = r.readSByte();
    // Tested before familyScreen, which would otherwise make a screen only to have it replaced at
    // once.
    if (action == kOpen) return openFamilyScreen(ScreenUpgrade::kEnhance);
    ScreenUpgrade& screen = familyScreen(ScreenUpgrade::kEnhance);
    // Cases that change slots leave with break and reach the refresh below; those that only show a
    // box, the heart dialog or a result return directly.
    switch (action) {
        case kMessage: GameCanvas::Start_Normal_Only_CmdClose_DiaLog(r.readStringUTF()); return;
        case kConfirm: confirm(readConfirmation(r), kConfirmEnhance); return;
        case kSucceeded:
        case kFailed: setResult(screen, r.readStringUTF(), action); return;
        case kMainSlot:
            // When the bag lacks the item, slot 0 is unchanged and setDataUpgrade is skipped, but
            // the menu is still refreshed.
            if (!placeFromBag(0, MainItem::kEquipment, r.readShort())) break;
            // A level the table does not hold ends the message here.
            if (!screen.setDataUpgrade()) return;
            break;
        case kLuckSlot: applyLuckStone(readFlagged(r)); break;
        case kStoneSlot: applyMaterialSlot(2, readFlagged(r)); break;
        case kHeartOpen: MsgUpdateHeart::gI().Show(gameScreen()); return;
        case kHeartSuccess:
        // The action goes along as it is, 16 or 17, so the dialog can tell success from failure.
        case kHeartFailure: MsgUpdateHeart::gI().updateStepUpgrade(action, r.readStringUTF()); return;
        default: return;
    }
    refresh(screen);
}

// --- 66 super enhance ---

struct SuperSlots {
    int16_t itemId = 0;
    // Always two pairs of template id and count; the message has no count byte for them.
    std::array<std::pair<int16_t, int16_t>, 2> requirements{};
};

void readSuper(myReader& r) {
    const int8_t action = r.readSByte();
    if (action == kOpen) return openFamilyScreen(ScreenUpgrade::kSuper);
    ScreenUpgrade& screen = familyScreen(ScreenUpgrade::kSuper);
    switch (action) {
        case kMessage: GameCanvas::Start_Normal_Only_CmdClose_DiaLog(r.readStringUTF()); return;
        case kConfirm: confirm(readConfirmation(r), kConfirmSuper); return;
        case kSucceeded:
        case kFailed: setResult(screen, r.readStringUTF(), action); return;
        case kMainSlot: {
            SuperSlots s;
            s.itemId = r.readShort();
            // The binding is by reference, so the reads below write straight into the array.
            for (auto& [id, count] : s.requirements) {
                id = r.readShort();
                count = r.readShort();
            }
            placeFromBag(0, MainItem::kEquipment, s.itemId);
            // The two requirements go to slots 4 and 5, clear of slots 0 to 3, which the item,
            // luck, stone and special actions use.
            constexpr int32_t kFirstRequirementSlot = 4;
            for (size_t i = 0; i < s.requirements.size(); ++i) {
                auto item = requirement(s.requirements[i].first, s.requirements[i].second);
                // An unknown template stops here; a requirement already placed stays in its slot.
                if (!item) return;
                ScreenUpgrade::setSlot(kFirstRequirementSlot + int32_t(i), std::move(item));
            }
            return;
        }
        case kLuckSlot: applyLuckStone(readFlagged(r)); break;
        case kStoneSlot: {
            const Flagged f = readFlagged(r);
            // Read before the slot is changed, and it replaces the default quantity of 1.
            const int8_t count = r.readSByte();
            applyMaterialSlot(2, f, count);
            break;
        }
        case kSpecialSlot: applyMaterialSlot(3, readFlagged(r)); break;
        default: return;
    }
    refresh(screen);
}

// --- -94 insured enhance ---

struct InsuredSlots {
    int16_t itemId = 0;
    std::vector<std::pair<int16_t, int16_t>> requirements;
    int32_t xu = 0, ruby = 0, third = 0;
    int8_t levelDrop = 0;
};

std::optional<InsuredSlots> readInsuredSlots(myReader& r) {
    InsuredSlots s;
    s.itemId = r.readShort();
    const int32_t pairs = MessageLimits::readByteCount(r, kPairBytes);
    for (int32_t i = 0; i < pairs; ++i) {
        // A statement of its own keeps the id ahead of the count; as two arguments of one call the
        // reads could happen in either order.
        const int16_t id = r.readShort();
        s.requirements.emplace_back(id, r.readShort());
    }
    s.xu = r.readInt();
    s.ruby = r.readInt();
    s.third = r.readInt();
    s.levelDrop = r.readSByte();
    // More pairs than slots after slot 0 would overwrite the item itself.
    if (pairs > kMaxRequirementPairs) return std::nullopt;
    return s;
}

void applyInsuredSlots(ScreenUpgrade& screen, const InsuredSlots& s) {
    placeFromBag(0, MainItem::kEquipment, s.itemId);
    const int32_t slots = ScreenUpgrade::slotCount();
    for (size_t i = 0; i < s.requirements.size(); ++i) {
        // Filled from the last slot backwards: with 7 slots, pair 0 goes to slot 6 and pair 5 to
        // slot 1.
        const int32_t slot = slots - int32_t(i) - 1;
        // Protects slot 0 when there are fewer slots than the pair limit assumes. With 4 slots,
        // pairs 0 to 2 take slots 3, 2 and 1, and the fourth pair would give 0.
        if (slot < 1) break;
        auto item = requirement(s.requirements[i].first, s.requirements[i].second);
        // Leaves the rates and costs below as they were; readInsured still refreshes the screen
        // afterwards.
        if (!item) return;
        ScreenUpgrade::setSlot(slot, std::move(item));
    }
    screen.baseLevelDrop = s.levelDrop;
    // A new main item starts without insurance or luck; the stone and luck actions set these two
    // again later.
    screen.insuranceValue = 0;
    screen.luckValue = 0;
    // With both extras at 0 the shown rate starts at the base value: a levelDrop of 30 gives 30 in
    // both places.
    ScreenUpgrade::shownRatePercent = s.levelDrop;
    ScreenUpgrade::costXu = s.xu;
    ScreenUpgrade::costRuby = s.ruby;
    ScreenUpgrade::costThird = s.third;
}

void readInsured(myReader& r) {
    const int8_t action = r.readSByte();
    if (action == kOpen) return openFamilyScreen(ScreenUpgrade::kInsured);
    ScreenUpgrade& screen = familyScreen(ScreenUpgrade::kInsured);
    switch (action) {
        case kMessage: GameCanvas::Start_Normal_Only_CmdClose_DiaLog(r.readStringUTF()); return;
        case kConfirm: {
            // Read before the call below, because the item id follows the text and argument order
            // is not fixed.
            const std::string text = r.readStringUTF();
            confirmAccept(text, r.readShort(), kConfirmInsured, handler());
            return;
        }
        case kSucceeded:
        case kFailed: setResult(screen, r.readStringUTF(), action); return;
        case kMainSlot: {
            const auto slots = readInsuredSlots(r);
            if (!slots) return;
            applyInsuredSlots(screen, *slots);
            break;
        }
        case kLuckSlot: {
            const Flagged f = readFlagged(r);
            const int8_t count = r.readSByte();
            const int8_t luck = r.readSByte();
            applyMaterialSlot(1, f, count);
            // Unlike applyLuckStone, filling the slot leaves the divisor alone here; the luck
            // comes ready from the message.
            if (f.flag == 0) ScreenUpgrade::luckDivisor = 1;
            // Stored whatever happened to the slot, so the number follows the message even when
            // the bag lacks the stone.
            screen.luckValue = luck;
            break;
        }
        case kStoneSlot: {
            const Flagged f = readFlagged(r);
            const int8_t count = r.readSByte();
            const int8_t insurance = r.readSByte();
            applyMaterialSlot(2, f, count);
            // Stored regardless of the slot change, as the luck value is above.
            screen.insuranceValue = insurance;
            break;
        }
        case kSpecialSlot: applyMaterialSlot(3, readFlagged(r)); break;
        default: return;
    }
    refresh(screen);
}

// --- 81 fashion upgrade ---

struct FashionRecord {
    int16_t id = 0;
    std::string name;
    std::string description;
    int16_t iconId = 0;
    int8_t level = 0;
};

struct StoneRecord {
    int8_t kind = 0;
    int16_t id = 0;
    int16_t quantity = 0;
    std::string name;
    int16_t iconId = 0;
};

struct FashionLists {
    std::vector<FashionRecord> fashions;
    std::vector<StoneRecord> stones;
};

// Shared by action 0, which opens a screen with the lists, and action 5, which only replaces them.
// It builds no items and changes no state.
FashionLists readFashionLists(myReader& r) {
    FashionLists lists;
    // One byte before the first count is skipped; without this read it would be taken for the
    // count.
    r.readSByte();
    const int32_t fashions = MessageLimits::readByteCount(r, kFashionRecordBytes);
    for (int32_t i = 0; i < fashions; ++i) {
        FashionRecord f;
        f.id = r.readShort();
        f.name = r.readStringUTF();
        f.description = r.readStringUTF();
        f.iconId = r.readShort();
        f.level = r.readSByte();
        lists.fashions.push_back(std::move(f));
    }
    // The second count comes only after all fashion records, so both lists have to be read in this
    // order.
    const int32_t stones = MessageLimits::readByteCount(r, kStoneRecordBytes);
    for (int32_t i = 0; i < stones; ++i) {
        StoneRecord s;
        s.kind = r.readSByte();
        s.id = r.readShort();
        s.quantity = r.readShort();
        s.name = r.readStringUTF();
        s.iconId = r.readShort();
        lists.stones.push_back(std::move(s));
    }
    return lists;
}

std::shared_ptr<MainItem> makeFashion(const FashionRecord& f) {
    auto item = std::make_shared<ItemFashion>(static_cast<int8_t>(f.id), f.name, f.description, f.iconId,
                                              std::vector<int16_t>{});
    // The constructor gets the id cut to 8 bits, where 300 would become 44. This puts the full
    // 16-bit id back, which the later lookups by id need.
    item->itemId = f.id;
    item->upgradeLevel = f.level;
    // One comparison decides the text and both colours, so the mark and the item agree.
    const bool worn = f.id == Player::wornSkinId;
    infoShow mark(worn ? T::equippedText : T::ownedText);
    mark.color = worn ? ItemFashion::kWornColour : 1;
    mark.tag = MainItem::kPlainTag;
    // The mark goes in front of the lines already there, and updateHInfo runs after it so that it
    // sees the added line.
    item->infoLines.list.insert(item->infoLines.list.begin(), std::move(mark));
    item->updateHInfo();
    item->color = worn ? ItemFashion::kWornColour : 1;
    return item;
}

// The stone of a record: a consumable (kind 4) or a material from its
// template (kind 7); nothing for other kinds. A material without its
// template makes the whole list fail.
std::optional<std::shared_ptr<MainItem>> makeStone(const StoneRecord& s) {
    if (s.kind == MainItem::kPotionKind) {
        auto potion = std::make_shared<Potion>();
        potion->itemId = s.id;
        potion->iconId = s.iconId;
        potion->name = s.name;
        potion->displayName = s.name;
        potion->quantity = s.quantity;
        potion->sortGroup = 0;
        return potion;
    }
    // A filled optional holding a null pointer: makeLists skips this one stone and goes on. The
    // empty optional below makes it give up both lists.
    if (s.kind != MainItem::kMaterialKind) return std::shared_ptr<MainItem>{};
    const auto templ = ObjectData::materialTemplates.get(std::to_string(s.id));
    if (!templ) return std::nullopt;
    // Only id and quantity come from the record; name, icon, prices and lock state are the
    // template's. For a potion the name and icon of the record are used.
    return std::make_shared<MainMaterial>(MainItem::kMaterialKind, s.id, templ->name, templ->materialKind,
                                          templ->iconId, s.quantity, templ->priceXu, templ->priceRuby,
                                          templ->lockState);
}

// Both lists made, or none when a material has no template.
std::optional<std::pair<SkinUpgradeScreen::Items, SkinUpgradeScreen::Items>> makeLists(const FashionLists& lists) {
    // Built in locals, so a failure halfway leaves the lists in use untouched.
    SkinUpgradeScreen::Items fashions;
    SkinUpgradeScreen::Items stones;
    for (const auto& f : lists.fashions) fashions.addElement(makeFashion(f));
    for (const auto& s : lists.stones) {
        auto stone = makeStone(s);
        if (!stone) return std::nullopt;
        if (*stone) stones.addElement(std::move(*stone));
    }
    return std::pair{std::move(fashions), std::move(stones)};
}

// Field order and widths follow the message: ruby is a short between two ints.
struct FashionSlot {
    int8_t kind = 0;
    int16_t itemId = 0;
    int8_t ratePoints = 0;
    int8_t slot = 0;
    int8_t present = 0;
    int32_t xu = 0;
    int16_t ruby = 0;
    int32_t third = 0;
};

FashionSlot readFashionSlot(myReader& r) {
    FashionSlot s;
    s.kind = r.readSByte();
    s.itemId = r.readShort();
    s.ratePoints = r.readSByte();
    s.slot = r.readSByte();
    s.present = r.readSByte();
    s.xu = r.readInt();
    s.ruby = r.readShort();
    s.third = r.readInt();
    return s;
}

void applyFashionSlot(SkinUpgradeScreen& screen, const FashionSlot& s) {
    // A bad slot drops the whole action, the costs included.
    if (s.slot < 0 || s.slot >= kFashionSlots) return;
    if (s.present == 0) {
        ScreenUpgrade::setSlot(s.slot, nullptr);
    } else {
        // The item is looked for in the screen's own lists, not in the bag as in the other upgrade
        // messages.
        const auto& list = s.kind == MainItem::kFashion ? SkinUpgradeScreen::skinList : SkinUpgradeScreen::stoneList;
        if (const auto item = MainItem::getItemVec(s.kind, s.itemId, list)) {
            // The rate points go on a copy, so the entry in the list keeps its own.
            auto copy = slotCopy(*item);
            copy->ratePoints = s.ratePoints;
            ScreenUpgrade::setSlot(s.slot, std::move(copy));
        }
    }
    // These three run even when the item was not found and the slot stayed as it was; they come
    // after the slot change so that they work with the new content.
    screen.setInfo_money(s.xu, s.ruby, s.third);
    screen.getMenuActionItem();
    screen.SetValueMayMan();
}

void openFashionScreen(std::pair<SkinUpgradeScreen::Items, SkinUpgradeScreen::Items> lists) {
    auto screen = std::make_shared<SkinUpgradeScreen>(ScreenUpgrade::kFashion, -1, std::move(lists.first),
                                                      std::move(lists.second));
    screen->Show(gameScreen());
    // The old screen is moved out before the new one is stored, so it outlives the switch. Show
    // has already run by then, while the old instance was still registered.
    retiredSkinScreen = std::move(SkinUpgradeScreen::instance);
    SkinUpgradeScreen::instance = std::move(screen);
}

void readFashion(myReader& r) {
    const int8_t action = r.readSByte();
    // May be null. Actions 0 and 5 do without a screen; the others read their fields first and
    // then do nothing if it is missing.
    SkinUpgradeScreen* screen = SkinUpgradeScreen::instance.get();
    switch (action) {
        case 0: {
            auto lists = makeLists(readFashionLists(r));
            if (lists) openFashionScreen(std::move(*lists));
            return;
        }
        case 1: {
            const FashionSlot slot = readFashionSlot(r);
            if (screen) applyFashionSlot(*screen, slot);
            return;
        }
        case 3: {
            const int8_t failed = r.readSByte();
            // This short and the next byte are not used, but they lie between the flag and the
            // text.
            r.readShort();
            r.readSByte();
            const std::string text = r.readStringUTF();
            if (!screen) return;
            screen->resultText = text;
            // Any value but 0 counts as failure, not only 1.
            screen->resultStep = failed != 0 ? ScreenUpgrade::kFailed : ScreenUpgrade::kSucceeded;
            return;
        }
        case 4: {
            const std::string text = r.readStringUTF();
            const int16_t itemId = r.readShort();
            // The accept command goes to this screen, not to the message handler, so the screen
            // has to outlive the open box.
            if (screen) confirmAccept(text, itemId, SkinUpgradeScreen::kAccept, screen);
            return;
        }
        case 5: {
            auto lists = makeLists(readFashionLists(r));
            // Both lists are replaced or neither is; an open screen stays open.
            if (!lists) return;
            SkinUpgradeScreen::skinList = std::move(lists->first);
            SkinUpgradeScreen::stoneList = std::move(lists->second);
            return;
        }
        case 6: {
            const int8_t luck = r.readSByte();
            if (screen) screen->luckValue = luck;
            return;
        }
        default: return;
    }
}
}  // namespace

void ReadMessenge::Upgrade_Item(Message& m) { guarded(m, readEnhance); }

void ReadMessenge::UpgradeSuper_Item(Message& m) { guarded(m, readSuper); }

// Despite the name this serves the -94 insured actions.
void ReadMessenge::Upgrade_Rune(Message& m) { guarded(m, readInsured); }

// Serves the 81 fashion actions, whose action numbers are its own and not the shared ones at the
// top.
void ReadMessenge::Upgrade_Skin(Message& m) { guarded(m, readFashion); }
