/*
 * Holds what the item kinds share: info lines and box size, value formats, rescaling between
 * upgrade levels, comparison with the worn piece, default commands and list helpers. Attribute
 * lines take their name and format from ObjectData::attributeNames, so that table has to be loaded
 * before attributes are added. Adding a line also recomputes the box height. Description texts are
 * fetched on first use through caches in which an empty string means "asked, not yet arrived".
 */
#include "items/MainItem.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "items/Item.h"
#include "items/ItemCommands.h"
#include "items/MainInfoItem.h"
#include "items/Potion.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kLineHeight = 15;
constexpr int32_t kSocketRow = 22;
constexpr int32_t kStarRow = 14;
// Room the info box keeps below the tab area's top.
constexpr int32_t kInfoRoomMargin = 37;
constexpr int8_t kHiddenSkillTemplate = 96;
// Colours of the comparison lines.
constexpr int8_t kBetterColour = 1;
constexpr int8_t kWorseColour = 6;
constexpr int32_t kColourCount = 9;
// Crew-icon and pet bag commands: use, take off.
constexpr int32_t kCrewIconUse = 32;
constexpr int32_t kCrewIconTakeOff = 33;
constexpr int32_t kPetUse = 34;
constexpr int32_t kPetTakeOff = 35;
constexpr int32_t kShopBuy = 4;

// The clamp keeps the index inside the table: level 20 reads the entry of level 16, and -1 that of
// level 0.
int32_t bonusAt(int32_t level) { return MainItem::kUpgradeBonus[std::clamp(level, 0, MainItem::kTopBonusLevel)]; }

// The attribute table entry of an option; none outside the table.
const MainInfoItem* attributeOf(int32_t optionId) {
    const auto& table = ObjectData::attributeNames;
    if (optionId < 0 || size_t(optionId) >= table.size()) return nullptr;
    // Points into the table itself, so use it at once and do not keep it across a change of the
    // table.
    return &table[size_t(optionId)];
}

mFont* infoFont() { return AvMain::setTextColor(0); }

std::vector<std::string> splitToWidth(const std::string& text, int32_t width) {
    // Without a font the text stays whole, as a single line.
    if (mFont* font = infoFont()) return font->splitFontArray(text, width);
    return {text};
}

// The own player's worn piece in a slot; none without a player.
std::shared_ptr<MainItem> wornIn(int8_t slot) {
    if (!GameScreen::player) return nullptr;
    return GameScreen::player->wornItems.get(std::to_string(slot));
}
}  // namespace

MainItem::MainItem(int8_t kind, int16_t iconId, int16_t itemId, int32_t rewardValue) : MainItem(kind, iconId, itemId) {
    this->rewardValue = rewardValue;
}

// The icon id comes before the item id here, but after it in the two longer forms below. Both are
// int16_t, so swapped arguments compile without an error.
MainItem::MainItem(int8_t kind, int16_t iconId, int16_t itemId) : MainItem() {
    typeObject = kind;
    this->iconId = iconId;
    this->itemId = itemId;
    // Replaces the default quantity of 1.
    quantity = 0;
}

MainItem::MainItem(int8_t kind, int16_t itemId, int16_t iconId, const std::string& name, int8_t lockState)
    : MainItem() {
    typeObject = kind;
    this->itemId = itemId;
    this->iconId = iconId;
    this->name = name;
    displayName = name;
    this->lockState = lockState;
}

MainItem::MainItem(int8_t kind, int16_t itemId, int16_t iconId, int16_t quantity, int8_t color, int8_t upgradeLevel)
    : MainItem() {
    typeObject = kind;
    this->itemId = itemId;
    this->iconId = iconId;
    this->quantity = quantity;
    this->color = color;
    this->upgradeLevel = upgradeLevel;
    displayName = upgradeLevel > 0 ? name + " +" + std::to_string(upgradeLevel) : name;
}

void MainItem::addInfo(const std::string& text, int8_t colour, int8_t tag) {
    infoShow line(text);
    line.color = colour;
    line.tag = tag;
    infoLines.addElement(std::move(line));
    updateHInfo();
}

void MainItem::addInfo(int8_t optionId, int32_t value, int8_t colourOrTag) {
    const MainInfoItem* attribute = attributeOf(optionId);
    // Thrown before the width or the lines change, so the item stays as it was.
    if (!attribute) throw std::out_of_range("attribute outside the table");
    const std::string text = attribute->name + " " + strGetPercent(value, attribute->format);
    mFont* font = infoFont();
    int32_t width = font ? font->getWidthExactOf(text) : 0;
    // Adds room for the marks beside the text. A text of 130 pixels on a locked, class-bound,
    // upgraded item needs 130 + 16 + 12 + 16 = 174, so a box of 140 widens to 174.
    width += lockMark == 1 ? 16 : 4;
    if (classRequire > 0) width += 12;
    if (upgradeLevel > 0) width += 16;
    infoWidth = std::max(infoWidth, width);
    infoShow line(optionId, value);
    // The unsigned cast turns -1 into 255, so negative tags, like the base tag 100, fall back to
    // the attribute's colour, while 5 is used as colour 5.
    line.color = uint8_t(colourOrTag) < kColourCount ? colourOrTag : attribute->color;
    line.tag = colourOrTag;
    infoLines.addElement(std::move(line));
    updateHInfo();
}

void MainItem::setInfoPotion(const std::string& text) {
    if (text.empty()) return;
    // Splits at the current width, so attribute lines that widen the box should be added first.
    for (const std::string& line : splitToWidth(text, infoWidth)) addInfo(line, 0);
    if (shopItem && quantity <= 1) return;
    addInfo(T::quantityLabel + ": " + std::to_string(quantity), 0);
}

void MainItem::updateHInfo() {
    // Counts one row more than there are lines. Four lines give 75; with sockets and a star, 75 +
    // 22 + 14 = 111. If the tab area is 100 high, the room is 63 and the overflow 48.
    infoHeight = (infoLines.size() + 1) * kLineHeight;
    if (socketCount > 0) infoHeight += kSocketRow;
    if (starMark == 1) infoHeight += kStarRow;
    const int32_t room = MainTab::tabAreaHeight - kInfoRoomMargin;
    infoOverflow = std::max(0, infoHeight - room);
}

std::string MainItem::strGetPercent(int32_t value, int8_t format) {
    if (format == 0) return std::to_string(value);
    // Widened to 64 bits because the lowest int32_t has no positive counterpart. The sign is kept
    // apart, since -5 / 10 is 0 and would lose it: -5 in format 1 gives "-0,5%".
    const int64_t magnitude = std::llabs(int64_t(value));
    const std::string sign = value < 0 ? "-" : "";
    switch (format) {
        case 1: return sign + std::to_string(magnitude / 10) + "," + std::to_string(magnitude % 10) + "%";
        case 2: {
            const int64_t hundredths = magnitude % 100;
            // Pads to two digits: 205 becomes "2,05%", not "2,5%".
            const std::string digits = (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
            return sign + std::to_string(magnitude / 100) + "," + digits + "%";
        }
        case 10: return sign + std::to_string(magnitude / 10) + "," + std::to_string(magnitude % 10) + "s";
        default: return "";
    }
}

std::string MainItem::getInfoAttriSS(int16_t optionId, int32_t value, int32_t toLevel, int32_t fromLevel) {
    const MainInfoItem* attribute = attributeOf(optionId);
    if (!attribute) return "null";
    // This method takes the target level first, valueSameUpgrade the starting level first, hence
    // the swapped order.
    return attribute->name + " " + strGetPercent(valueSameUpgrade(value, fromLevel, toLevel), attribute->format);
}

std::string MainItem::getInfoEveryWhere(const MainInfoItem* item) {
    if (!item) return "null";
    const MainInfoItem* attribute = attributeOf(item->optionId);
    if (!attribute) return "null";
    return attribute->name + " " + strGetPercent(item->value, attribute->format);
}

std::string MainItem::getTimeDelay(int32_t ms) {
    // Cuts off rather than rounds: 1250 ms gives "1,2s".
    return std::to_string(ms / 1000) + "," + std::to_string((ms % 1000) / 100) + "s";
}

int32_t MainItem::valueSameUpgrade(int32_t value, int32_t from, int32_t to) {
    from = std::clamp(from, 0, kTopBonusLevel);
    to = std::clamp(to, 0, kTopBonusLevel);
    // Returns early because whole-number division loses units: 101 at level 1 would come back as
    // 91 + 9 = 100.
    if (from == to) return value;
    // The value already contains its bonus, so that is divided out first. 130 at level 3 (30%) has
    // a base of 100, which at level 5 (60%) gives 160. The products are 64-bit so that large
    // values do not overflow.
    const int64_t base = int64_t(value) * 100 / (bonusAt(from) + 100);
    return CRes::clampToInt32(base + base * bonusAt(to) / 100);
}

std::optional<mVector<infoShow>> MainItem::getInfoSS(const MainItem& item) {
    if (item.typeObject != kEquipment) return std::nullopt;
    // -1 compares the values as they stand, without rescaling.
    return getInfoSS(item, -1);
}

std::optional<mVector<infoShow>> MainItem::getInfoSS(const MainItem& item, int32_t atLevel) {
    const int8_t playerClass = GameScreen::player ? GameScreen::player->classId : 0;
    if (item.classRequire > 0 && item.classRequire != playerClass) return std::nullopt;
    const std::shared_ptr<MainItem> worn = wornIn(item.equipSlot);
    if (!worn) return std::nullopt;
    mVector<infoShow> lines;
    for (const infoShow& line : item.infoLines.list) {
        const infoShow* wornLine = nullptr;
        // Only base attributes are compared; they are matched with the first worn line of the same
        // option id.
        if (line.tag == kBaseAttributeTag && line.optionId >= 0) {
            for (const infoShow& other : worn->infoLines.list) {
                if (other.optionId == line.optionId) {
                    wornLine = &other;
                    break;
                }
            }
        }
        const MainInfoItem* attribute = attributeOf(line.optionId);
        if (!wornLine || !attribute) {
            // The empty line keeps the result in step with the item's info lines, so line i here
            // belongs to line i there.
            lines.addElement(infoShow(""));
            continue;
        }
        // Only this item's value is carried to the asked level; the worn value is used as it is.
        const int32_t value = atLevel < 0 ? line.value : valueSameUpgrade(line.value, item.upgradeLevel, atLevel);
        const int32_t d = CRes::clampToInt32(int64_t(value) - wornLine->value);
        // strGetPercent writes the minus itself, so only the plus is added. In format 0, 12
        // against 15 gives "-3" in the worse colour, and equal values give "+0" in the better one.
        infoShow compare((d >= 0 ? "+" : "") + strGetPercent(d, attribute->format));
        compare.color = d >= 0 ? kBetterColour : kWorseColour;
        compare.value = d;
        compare.tag = kPlainTag;
        lines.addElement(std::move(compare));
    }
    if (lines.size() == 0) return std::nullopt;
    return lines;
}

MainItem::Commands MainItem::getActionInven(int32_t /*bagType*/) {
    if (typeObject != kPetItem) return {};
    const bool worn = color == 1;
    // The crew-icon bag takes precedence when open; otherwise the pet bag is asked, and the list
    // is empty if that is closed too.
    if (auto bag = ItemCommands::bag(ItemCommands::kCrewIconBag)) {
        return ItemCommands::of(bag, {{worn ? kCrewIconTakeOff : kCrewIconUse, ItemCommands::kNoSub}});
    }
    return ItemCommands::of(ItemCommands::bag(ItemCommands::kPetBag),
                            {{worn ? kPetTakeOff : kPetUse, ItemCommands::kNoSub}});
}

MainItem::Commands MainItem::getActionShop(int32_t /*shopKind*/) {
    return ItemCommands::of(ItemCommands::shop.lock(), {{kShopBuy, ItemCommands::kNoSub}});
}

void MainItem::setTimeMarket(int32_t time) {
    timeRemain = time;
    countdown.start(time);
}

std::shared_ptr<MainItem> MainItem::getItemVec(int8_t kind, int16_t id,
                                               const mVector<std::shared_ptr<MainItem>>& list) {
    for (const auto& item : list.list) {
        if (item && item->typeObject == kind && item->itemId == id) return item;
    }
    return nullptr;
}

void MainItem::removeUpdateItemVec(int8_t kind, mVector<std::shared_ptr<MainItem>>& list) {
    std::erase_if(list.list, [kind](const std::shared_ptr<MainItem>& item) {
        if (!item || item->typeObject != kind) return false;
        // Marked before the list lets go of it, since others may still hold the item. Null entries
        // stay in the list.
        item->removed = true;
        return true;
    });
}

MainItem::Commands MainItem::getActionTrade() { return ItemCommands::putOf(ItemCommands::trade.lock()); }

std::string MainItem::getDataKichAn() {
    const std::string key = std::to_string(hiddenSkillId);
    if (!ObjectData::hiddenSkillTexts.containsKey(key)) {
        // The empty entry is stored before the request goes out, so later calls find the key and
        // do not ask again.
        ObjectData::hiddenSkillTexts.put(key, "");
        GlobalService::gI().GetTemplate(kHiddenSkillTemplate, hiddenSkillId);
    }
    std::string text = ObjectData::hiddenSkillTexts.get(key);
    // weak_from_this gives null for an item no shared_ptr owns, where shared_from_this would
    // throw.
    if (text.empty()) Item::waitForHiddenSkillText(weak_from_this().lock());
    return text;
}

std::string MainItem::GetInfoPotion(int16_t infoId) {
    const std::string key = std::to_string(infoId);
    if (!Potion::infoTexts.containsKey(key)) {
        // Marks the text as asked for; until it arrives, later calls return this empty string.
        Potion::infoTexts.put(key, "");
        GlobalService::gI().getDataInfoPotion(infoId);
        return "";
    }
    return Potion::infoTexts.get(key);
}

bool MainItem::getInfoPotion(int16_t id) {
    // Without an id (-1) the text came with the template, or there is none.
    if (infoText.empty() && id >= 0) {
        infoId = id;
        infoText = GetInfoPotion(id);
    }
    // False leaves the info box untouched, so the caller can try again later. After true, another
    // call would add the same lines a second time.
    if (infoText.empty()) return false;
    setInfoPotion(infoText);
    return true;
}

// With the colour taken from the level, 23 shows as 3; otherwise it stays 23.
int32_t MainItem::effectLevel() const { return colorFromUpgrade ? upgradeLevel % 10 : upgradeLevel; }
