/*
 * Fills an equipment item from its record, writes its info box and offers the commands that fit
 * the place it is seen in. setDataItem() has to run before setInfoItem(), which reads the level,
 * slot, upgrade and hidden-skill values stored there. The list of items waiting for a hidden-skill
 * text is shared by all items and is worked off by CheckAddDataKichAn(). paintRuong() draws from
 * the item's icon and times and doesn't need the info box.
 */
#include "items/Item.h"

#include <algorithm>

#include "items/ItemCommands.h"
#include "items/PendingItems.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kNoSub = ItemCommands::kNoSub;
constexpr int8_t kSectionColour = 5;
constexpr int8_t kFullSetColour = 7;
constexpr int8_t kHiddenSkillColour = 2;
constexpr int8_t kTooLowColour = 3;
constexpr int8_t kLevelColour = 4;
constexpr int8_t kLockedColour = 3;
constexpr int8_t kLastFullSetTag = 105;
constexpr int32_t kFullSetTagBase = 90;
constexpr int8_t kLocked = 2;
constexpr int32_t kChestRoomImages = 23000;
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;

// The bounty room's pictures behind a chest's time: the timer plate and
// the hourglass strip (four 11 x 11 frames).
constexpr size_t kTimerBackground = 2;
constexpr size_t kHourglass = 3;
constexpr int32_t kHourglassSize = 11;
constexpr int32_t kHourglassFrames = 4;

void paintHourglass(mGraphics& g, int32_t x, int32_t y) {
    // Each frame lasts 12 counts, so the strip starts again after 48.
    const int32_t frame = (GameCanvas::canvasFrameCounter / 12) % kHourglassFrames;
    // The frames lie below one another: frame 2 is cut out from y = 22.
    pieces::region(g, pieces::at(AvMainImages::roomw, kHourglass), 0, frame * kHourglassSize, kHourglassSize,
                   kHourglassSize, 0, x, y, kCentred);
}

// Without a player the level is 0, so any requirement above 0 is coloured as too low.
int32_t playerLevel() { return GameScreen::player ? GameScreen::player->level : 0; }
}  // namespace

void Item::setDataItem(int16_t levelRequire, int8_t classRequire, int8_t color, int32_t timeRemain, int8_t equipSlot,
                       int8_t upgradeLevel, int8_t socketCount, std::vector<int16_t> inlaidGems, int16_t craftPoints,
                       int8_t starMark, int8_t hiddenSkillId) {
    this->levelRequire = levelRequire;
    this->classRequire = classRequire;
    this->color = color;
    this->timeRemain = timeRemain;
    this->equipSlot = equipSlot;
    this->upgradeLevel = upgradeLevel;
    this->socketCount = socketCount;
    this->inlaidGems = std::move(inlaidGems);
    this->craftPoints = craftPoints;
    this->starMark = starMark;
    this->hiddenSkillId = hiddenSkillId;
    // Built from name each time, so a repeated call doesn't pile up suffixes. Upgrade 3 appends "
    // +3".
    displayName = upgradeLevel > 0 ? name + " +" + std::to_string(upgradeLevel) : name;
    // For this icon a colour of 0 is replaced by the tens of the upgrade level: 25 gives colour 2.
    // The flag then makes setInfoItem() leave out the level line and the full-set section.
    if (iconId == kUpgradeColourIcon && color == 0) {
        this->color = int8_t(upgradeLevel / 10);
        colorFromUpgrade = true;
    }
}

void Item::setInfoItem(const std::vector<MainInfoItem>& attributes, int32_t baseCount) {
    // The box is written from scratch, so a second call doesn't double its lines.
    infoLines.removeAllElements();
    if (hiddenSkillId >= 0) {
        // A text that has not arrived is empty and gets no line, so the box has to be rebuilt once
        // it is there.
        const std::string text = getDataKichAn();
        if (!text.empty()) {
            mFont* font = AvMain::setTextColor(0);
            // Without a font the text can't be measured and stays one unsplit line.
            const std::vector<std::string> lines = font ? font->splitFontArray(text, infoWidth) : std::vector{text};
            for (const std::string& line : lines) MainItem::addInfo(line, kHiddenSkillColour);
        }
    }
    addInfo(T::infoSectionHeader, kSectionColour, kSectionTag);
    if (equipSlot != kNoLevelLineSlot && !colorFromUpgrade) {
        const int8_t colour = playerLevel() < levelRequire ? kTooLowColour : kLevelColour;
        addInfo(T::levelAbbreviation + ": " + std::to_string(levelRequire), colour, kLevelLineTag);
    }
    MainItem::addInfo(T::craftPointsLabel + std::to_string(craftPoints), 0);
    if (lockState == kLocked) MainItem::addInfo(T::lockedLabel, kLockedColour);
    if (upgradeLevel >= kFirstFullSetLevel && upgradeLevel <= kLastFullSetLevel && !colorFromUpgrade) {
        addInfo(T::fullSetHeader, kSectionColour, kSectionTag);
        // The tag is the level plus 90, so levels 11 to 15 give 101 to 105, the same range the
        // effect lines below use.
        addInfo(T::enhanceLevelPrefix + std::to_string(upgradeLevel), kFullSetColour,
                int8_t(upgradeLevel + kFullSetTagBase));
        const auto& lines = T::itemSetEffectLines;
        for (int32_t i = 0; i <= upgradeLevel - kFirstFullSetLevel && size_t(i) < lines.size(); ++i) {
            addInfo(lines[size_t(i)], kFullSetColour, int8_t(std::min(101 + i, int32_t(kLastFullSetTag))));
            if (i == 4 && lines.size() > 5) addInfo(lines[5], kFullSetColour, kLastFullSetTag);
        }
    }
    addInfo(T::statsHeader, kSectionColour, kStatsHeaderTag);
    const int32_t count = int32_t(attributes.size());
    for (int32_t i = 0; i < count; ++i) {
        const MainInfoItem& attribute = attributes[size_t(i)];
        MainItem::addInfo(attribute.optionId, attribute.value, attribute.tag);
        // With 3 base attributes out of 5 the heading follows the third. If all of them are base
        // ones there is no heading.
        if (i == baseCount - 1 && count > baseCount) addInfo(T::stonesHeader, kSectionColour, kSectionTag);
    }
    descriptionLines.clear();
}

Item::Commands Item::getActionInven(int32_t bagType) {
    switch (bagType) {
        case ItemCommands::kCharacterBag: return ItemCommands::of(ItemCommands::bag(bagType), {{7, kNoSub}, {26, 1}});
        case ItemCommands::kSellBag: return ItemCommands::of(ItemCommands::bag(bagType), {{26, 0}, {17, kNoSub}});
        case ItemCommands::kDepositBag: return ItemCommands::of(ItemCommands::bag(bagType), {{11, 0}});
        case ItemCommands::kMarketBag: return ItemCommands::of(ItemCommands::bag(bagType), {{27, kNoSub}});
        // Any other bag kind offers no commands.
        default: return {};
    }
}

Item::Commands Item::getActionShop(int32_t /*shopKind*/) {
    return ItemCommands::of(ItemCommands::shop.lock(), {{3, 0}});
}

Item::Commands Item::getActionChest() {
    return ItemCommands::of(ItemCommands::chest.lock(), {{4, kNoSub}, {8, kNoSub}});
}

Item::Commands Item::getActionUpgrade() { return ItemCommands::putOf(ItemCommands::upgrade.lock()); }

Item::Commands Item::getActionSplit() { return ItemCommands::putOf(ItemCommands::split.lock()); }

// The minutes are not padded: 65 gives "1h5'", and 45 gives "0h45'".
std::string Item::durationText(int32_t minutes) {
    std::string text = std::to_string(minutes / 60) + "h";
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "'";
    return text;
}

void Item::paintRuong(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    const auto icon = ObjectData::getImageAll(iconId, ObjectData::tableOf(kChestRoomImages), kChestRoomImages);
    // The entry can exist before its picture does, so each level is checked before the next is
    // read.
    if (icon && icon->image && icon->image->image) {
        g.drawImage(icon->image, x, y, kCentred);
    } else {
        paintLoading(g, x, y);
    }
    const int32_t top = y - size / 2;
    // Low graphics drops the plate and the hourglass but keeps the text.
    const bool pictures = !GameCanvas::lowGraphics;
    if (pictures) pieces::image(g, pieces::at(AvMainImages::roomw, kTimerBackground), x, top, kCentred);
    mFont* font = AvMain::setTextColor(0);
    if (!font) return;
    // Zero means the chest can be opened, a negative value shows the stored duration, and a
    // positive one shows the running countdown.
    if (timeRemain == 0) {
        font->setTypePaint(g, T::openCaption, x, top - 5, 2, 0);
    } else if (timeRemain < 0) {
        font->setTypePaint(g, durationText(durationMinutes), x, top - 5, 2, 0);
    } else {
        if (pictures) paintHourglass(g, x - 22, top);
        countdown.paintCountDownTicketHour(g, *font, x - 6, top - 5, 0);
    }
}

PendingItems& Item::waitingForHiddenSkill() {
    // Created on first use, so it is ready even if called while other static objects are still
    // being set up.
    static PendingItems waiting;
    return waiting;
}

void Item::waitForHiddenSkillText(const std::shared_ptr<MainItem>& item) { waitingForHiddenSkill().add(item); }

void Item::CheckAddDataKichAn() {
    waitingForHiddenSkill().serve([](const std::shared_ptr<MainItem>& item) {
        // The texts are keyed by the skill id written as a decimal string; an item is done once
        // its entry is not empty.
        return !ObjectData::hiddenSkillTexts.get(std::to_string(item->hiddenSkillId)).empty();
    });
}
