#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"

class PendingItems;

// An equipment item (kind 3): its record's values, its info box and its
// commands. Items whose hidden-skill text has not arrived wait in a list.
class Item : public MainItem {
public:
    static constexpr int8_t kNoLevelLineSlot = 10;
    // Icon whose colour comes from the upgrade level.
    static constexpr int16_t kUpgradeColourIcon = 242;
    static constexpr int32_t kFirstFullSetLevel = 11;
    static constexpr int32_t kLastFullSetLevel = 15;

    Item() { typeObject = kEquipment; }

    void setDataItem(int16_t levelRequire, int8_t classRequire, int8_t color, int32_t timeRemain, int8_t equipSlot,
                     int8_t upgradeLevel, int8_t socketCount, std::vector<int16_t> inlaidGems, int16_t craftPoints,
                     int8_t starMark, int8_t hiddenSkillId);
    // Rebuilds the info box: the hidden-skill text, the information,
    // full-set and attribute sections; the first baseCount attributes are
    // the base ones, the rest come from inlaid stones.
    void setInfoItem(const std::vector<MainInfoItem>& attributes, int32_t baseCount);

    Commands getActionInven(int32_t bagType) override;
    Commands getActionShop(int32_t shopKind) override;
    Commands getActionChest() override;
    Commands getActionUpgrade() override;
    Commands getActionSplit() override;

    // A cell of the bounty chest room: the icon and its time.
    void paintRuong(mGraphics& g, int32_t x, int32_t y, int32_t size);
    // A stored duration as shown there: "2h", "1h30'".
    static std::string durationText(int32_t minutes);

    // Hidden-skill texts arrived: the items whose text is now there stop
    // waiting. Info boxes already built stay as they are.
    static void CheckAddDataKichAn();
    static void waitForHiddenSkillText(const std::shared_ptr<MainItem>& item);
    static PendingItems& waitingForHiddenSkill();
};
