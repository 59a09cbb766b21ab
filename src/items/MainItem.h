#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/mVector.h"
#include "ui/CountDownTicket.h"
#include "ui/infoShow.h"

class FrameImage;
class MainImage;
class MainInfoItem;
class iCommand;
class mGraphics;

// The one item type of the client: bag, chest and group-chest contents, shop
// and market wares, trade offers, rewards, hot-key entries and the skill
// definitions are MainItems or objects of its subclasses (Item, Potion,
// MainMaterial ...). It carries the fields of every kind, the info box built
// once from its record, and the command lists the item grids offer for it.
// Items are replaced, not edited, when a new record for the same kind and id
// arrives; an item taken out of its list is marked removed so that screens
// still holding it drop it. Main thread only.
class MainItem : public std::enable_shared_from_this<MainItem> {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;

    // Kind codes (typeObject).
    static constexpr int8_t kEquipment = 3;
    static constexpr int8_t kPotionKind = 4;
    static constexpr int8_t kQuestItem = 5;
    static constexpr int8_t kMaterialKind = 7;
    static constexpr int8_t kCrewItemKind = 8;
    static constexpr int8_t kDialogImage = 100;
    static constexpr int8_t kBoatPart = 102;
    static constexpr int8_t kHair = 103;
    static constexpr int8_t kSkillImage = 104;
    static constexpr int8_t kFashion = 105;
    static constexpr int8_t kBadge = 107;
    static constexpr int8_t kHairBack = 108;
    static constexpr int8_t kPetItem = 110;

    // Info-line tags.
    static constexpr int8_t kPlainTag = -1;
    static constexpr int8_t kBaseAttributeTag = 100;
    static constexpr int8_t kSectionTag = int8_t(157);
    static constexpr int8_t kStatsHeaderTag = int8_t(158);
    static constexpr int8_t kLevelLineTag = -100;

    // The upgrade bonus in percent by upgrade level 0 to 16.
    static constexpr int32_t kTopBonusLevel = 16;
    static constexpr int32_t kUpgradeBonus[kTopBonusLevel + 1] = {0,   10,  20,  30,  45,  60,  75,  90, 110,
                                                                  130, 150, 150, 150, 150, 150, 150, 150};

    // --- identity ---
    int16_t itemId = 0;
    // The id as an equipment or market record carried it.
    int16_t sourceId = 0;
    int8_t typeObject = 0;
    // Within the kind's image category; -1 no icon.
    int16_t iconId = -1;
    std::string name;
    // The name with " +" and the upgrade level when upgraded.
    std::string displayName;
    // A template's description (potions, materials, fashion, crew items).
    std::string infoText;
    // The caption of the bag's use command (potions).
    std::string commandCaption;
    int16_t quantity = 1;
    // Quest displays: how many the quest needs (0 none).
    int16_t quantityNeeded = 0;
    // Skills: the skill's level (-1 not learned), shown after the name in
    // the info box's level mode.
    int16_t level = 0;

    // --- equipment ---
    int16_t levelRequire = 0;
    // 1 to 5: the class that may use it; 0 any.
    int8_t classRequire = 0;
    // Slot in the worn table; slot 10 has no level line.
    int8_t equipSlot = 0;
    // Quality colour 0 to 8, 9 rainbow; kinds 107 and 110: 1 worn.
    int8_t color = 0;
    int8_t upgradeLevel = 0;
    // The colour came from the upgrade level: the upgrade effect uses the
    // level modulo 10 and the info box has no level or full-set lines.
    bool colorFromUpgrade = false;
    int16_t craftPoints = 0;
    // 1 quest items and marked equipment, 2 locked ("Đã khóa").
    int8_t lockState = 0;
    // 1: the lock icon on the cell and beside the name.
    int8_t lockMark = 0;
    // 1: the star under the name; with a hidden skill a rainbow name.
    int8_t starMark = 0;
    // The item's hidden-skill text id, -1 none; from 1 the info box shows
    // picture 400 + id before its first line.
    int8_t hiddenSkillId = -1;
    int8_t socketCount = 0;
    // How many sockets, counted from the last, are special.
    int8_t specialSockets = 0;
    // Potion template ids of the gems in the sockets, in socket order.
    std::vector<int16_t> inlaidGems;
    // Fashion: the character part ids it shows.
    std::vector<int16_t> fashionParts;
    int32_t timeRemain = 0;
    CountDownTicket countdown;

    // --- market listings and auction lots ---
    // The asking price in Xu.
    int32_t marketPrice = 0;
    // 0 waiting for trade, 1 selling, 2 sold, 3 expired, 4 bought.
    int8_t marketState = 0;
    // The highest bid; the seconds until the lot closes (-1 not open yet,
    // 0 or less closed); the buy-out price (0 or less none).
    int32_t bidPrice = 0;
    int32_t secondsLeft = 0;
    int32_t buyoutPrice = 0;

    // --- prices and consumables ---
    int32_t priceXu = 0;
    int16_t priceRuby = 0;
    int8_t potionKind = 0;
    // The cooldown record of a consumable: potionKind + 500.
    int16_t cooldownId = 0;
    int16_t cooldownMs = 0;
    int16_t potionValue = 0;
    int16_t templateExtra = 0;
    // A consumable's description text id; -1 the text came with the template.
    int16_t infoId = -1;
    // Templates: 1 filled from the server. Hair: the part kind drawn.
    int8_t templateLoaded = 0;
    int8_t materialKind = 0;
    int8_t boatPartSlot = 0;
    int16_t boatPartValue = 0;
    int16_t durationMinutes = 0;
    // 0 potions and crew items, 1 materials, 2 quest items, 3 equipment.
    int8_t sortGroup = 0;
    // Shown in a shop: no quantity line for a quantity of 1.
    bool shopItem = false;
    // An entry of the crew-icon shop.
    bool crewIcon = false;
    bool removed = false;
    bool shownInSlot = true;
    // 0 to 2: that frame of the item-mark strip; 255 none.
    uint8_t markFrame = 255;
    int32_t rewardValue = 1;
    // A fashion upgrade slot's share of the success rate.
    int8_t ratePoints = 0;

    // --- info box ---
    mVector<infoShow> infoLines;
    // Only grows.
    int32_t infoWidth = 140;
    int32_t infoHeight = 40;
    // How much taller the box is than the room for it (0 when it fits).
    int32_t infoOverflow = 0;
    // Reward entries: the description split into lines.
    std::vector<std::string> descriptionLines;

    // --- animated icon ---
    std::shared_ptr<FrameImage> iconFrames;
    bool iconFramesChecked = false;
    int32_t iconFrame = 0;
    int32_t iconFrameTick = 0;

    MainItem() = default;
    MainItem(int8_t kind, int16_t iconId, int16_t itemId, int32_t rewardValue);
    MainItem(int8_t kind, int16_t iconId, int16_t itemId);
    MainItem(int8_t kind, int16_t itemId, int16_t iconId, const std::string& name, int8_t lockState);
    MainItem(int8_t kind, int16_t itemId, int16_t iconId, int16_t quantity, int8_t color, int8_t upgradeLevel);
    virtual ~MainItem() = default;

    // --- virtual slots ---
    // A plain line; recomputes the box height.
    virtual void addInfo(const std::string& text, int8_t colour, int8_t tag);
    // The icon (or the loading animation) with its marks.
    virtual void paint(mGraphics& g, int32_t x, int32_t y, int32_t size);
    // The wheel display; nothing in the base.
    virtual void paintQuay(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*size*/) {}
    virtual void paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t offset);
    virtual std::shared_ptr<MainImage> getImage() const { return getImageAll(); }
    virtual void Use_Item() {}
    // What the item grids offer for this item: in a bag of that type (0 the
    // character bag, 1 beside a shop, 2 beside the chest, 4 group chest, 5
    // market, 6 crew-icon store, 7 pets), in a shop of that kind, in the
    // chest, on the upgrade and split screens. Each command is the owning
    // tab's or screen's (ItemCommands); empty while the owner is not open.
    virtual Commands getActionInven(int32_t bagType);
    virtual Commands getActionShop(int32_t shopKind);
    virtual Commands getActionChest() { return {}; }
    virtual Commands getActionUpgrade() { return {}; }
    virtual Commands getActionSplit() { return {}; }
    virtual bool getStar() const { return false; }
    virtual void setTimeMarket(int32_t time);

    // --- info box ---
    void addInfo(const std::string& text, int8_t colour) { addInfo(text, colour, kPlainTag); }
    // An attribute line: its colour is colourOrTag when that is a colour
    // (below 9 unsigned), else the attribute's; its tag is colourOrTag. The
    // box widens to fit. An option outside the attribute table raises.
    void addInfo(int8_t optionId, int32_t value, int8_t colourOrTag);
    // A description split to the box width, then the quantity line unless a
    // shop shows a single one; nothing for an empty text.
    void setInfoPotion(const std::string& text);
    void updateHInfo();

    // --- formats ---
    // 0 the integer, 1 tenths "%", 2 hundredths "%", 10 tenths "s"; any
    // other format "".
    static std::string strGetPercent(int32_t value, int8_t format);
    // The attribute's name and the value carried from one upgrade level to
    // another.
    static std::string getInfoAttriSS(int16_t optionId, int32_t value, int32_t toLevel, int32_t fromLevel);
    // The attribute's name and formatted value; "null" without one.
    static std::string getInfoEveryWhere(const MainInfoItem* attribute);
    static std::string getTimeDelay(int32_t ms);
    // A value at upgrade level `from` as it is at level `to`; levels are
    // taken within 0..16.
    static int32_t valueSameUpgrade(int32_t value, int32_t from, int32_t to);

    // --- comparison with the worn item ---
    // One line per info line of `item`: the difference of each base
    // attribute to the same attribute of the piece the own player wears in
    // that slot, an empty line otherwise. None for another class, for a
    // free slot, and (first form) for anything but equipment.
    static std::optional<mVector<infoShow>> getInfoSS(const MainItem& item);
    static std::optional<mVector<infoShow>> getInfoSS(const MainItem& item, int32_t atLevel);

    // --- painting ---
    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg);
    void paintImgItem(mGraphics& g, const std::shared_ptr<MainImage>& image, int32_t x, int32_t y);
    void paintEff_LvUp(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg);
    void paintEffSub(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg);
    void paintColor(mGraphics& g, int32_t x, int32_t y, int32_t size) const;
    void paintNumPotion(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t amount) const;
    void paintNumPotionQuay(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t amount) const;
    // The icon, then "Lv." and the upgrade level (equipment) or the amount.
    virtual void paintAllItem(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg, int32_t colour,
                              int32_t amount, bool showAmount);
    // The icon by kind from the picture cache; none for kinds without one.
    std::shared_ptr<MainImage> getImageAll() const;
    // The picture category of a kind's icons; 0 for kinds without one.
    static int32_t imageCategory(int8_t kind);
    static void paintLoading(mGraphics& g, int32_t x, int32_t y);

    // --- lists ---
    static std::shared_ptr<MainItem> getItemVec(int8_t kind, int16_t id,
                                                const mVector<std::shared_ptr<MainItem>>& list);
    // Takes out every item of the kind, marking each removed.
    static void removeUpdateItemVec(int8_t kind, mVector<std::shared_ptr<MainItem>>& list);
    // Sorts a list in place: by sort group (potions and crew items first,
    // then materials, quest items and equipment), then the potions among
    // themselves by id.
    template <class Item>
    static void SortVecItem(mVector<std::shared_ptr<Item>>& items);
    // The open trade screen's put command.
    static Commands getActionTrade();

    // --- texts that arrive later ---
    // The hidden-skill text; asked for once and the item waits for it
    // while it is empty.
    std::string getDataKichAn();
    // A consumable's description; asked for once (request -105), empty
    // until it arrives.
    static std::string GetInfoPotion(int16_t infoId);
    // Takes the description of infoId when the item has none yet: true once
    // it was there and went into the info box.
    bool getInfoPotion(int16_t infoId);

    // The upgrade level the upgrade glow shows: modulo 10 when the colour
    // came from the level.
    int32_t effectLevel() const;

    // Ids that the market may sell (message 72).
    static inline std::vector<int16_t> sellablePotionIds;
    static inline std::vector<int16_t> sellableMaterialIds;
};

template <class Item>
void MainItem::SortVecItem(mVector<std::shared_ptr<Item>>& items) {
    auto& list = items.list;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        size_t least = i;
        for (size_t j = i + 1; j < n; ++j) {
            if (list[j] && list[least] && list[j]->sortGroup < list[least]->sortGroup) least = j;
        }
        std::swap(list[i], list[least]);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t least = i;
        for (size_t j = i + 1; j < n; ++j) {
            const bool potion = list[j] && list[j]->typeObject == kPotionKind;
            if (potion && list[least] && list[j]->itemId < list[least]->itemId) least = j;
        }
        std::swap(list[i], list[least]);
    }
}
