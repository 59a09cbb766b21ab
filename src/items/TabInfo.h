#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/Main_Attribute.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/Scroll.h"

class iCommand;

// The character info tab: two pages side by side that slide into view. The
// information page lists the player's stats with what item sets and buffs
// add; the potential page lists the five base attributes with their points
// and lines, the free potential points, and spends points on one attribute
// ("Cộng điểm", request -16). Main thread only.
class TabInfo : public MainTab {
public:
    static constexpr int32_t kAddPoint = 0;
    static constexpr int32_t kAddChosen = 2;
    static constexpr int32_t kMaxValue = 80;
    static constexpr int8_t kInfoTabIcon = 2;
    static constexpr int32_t kSlideStart = 20;
    static constexpr int32_t kSlideGrowth = 10;

    // The attribute groups of the last character sheet.
    static inline std::vector<Main_Attribute> attributeGroups;
    static inline bool attributesLoaded = false;
    // What item sets add to the stats, one list of lines per set record.
    // No server message carries set records, so nothing fills the list and
    // the information page shows no stat bonus: it shows one only while the
    // player has a set record.
    static inline std::vector<std::vector<MainInfoItem>> setBonuses;

    // 0 the information page, 1 the potential page.
    int32_t page = 0;
    std::vector<int32_t> pointChoices{1, 2, 10};
    int32_t selectedIndex = 0;
    int32_t slidePos = 0;
    int32_t slideTarget = 0;
    int32_t slideStep = kSlideStart;
    int32_t rowHeight = 0;
    int32_t tapHighlight = 0;
    ListNew infoScroll;
    ListNew potentialScroll;
    Scroll infoBar;
    Scroll potentialBar;
    int32_t savedInfoScroll = 0;
    std::shared_ptr<iCommand> cmdAddPoint;

    explicit TabInfo(std::string title);

    static void updateTabAttri(std::vector<Main_Attribute> groups) {
        attributeGroups = std::move(groups);
        attributesLoaded = true;
    }
    // The amounts offered for a row at `value` with `points` left.
    static std::vector<int32_t> addChoices(const std::vector<int32_t>& choices, int32_t points, int32_t value);
    // The attribute's name in the add-point question: the text table's
    // name of the row, or the server's for a row beyond it.
    static std::string attributeName(int32_t row);
    // The attribute lines of the own player's running buffs, as the buff
    // message gave them, in the order the buffs arrived.
    static std::vector<MainInfoItem> buffBonuses();
    // The bonus of the stat with that id from item sets and buffs.
    static int32_t bonusOf(int8_t optionId);
    // The "+N" of a potential row: the character sheet's own bonus, plus,
    // for the first five rows, what the crew or master-disciple group adds.
    static int32_t rowBonus(int32_t row);
    // The potential page row under a screen y, or -1.
    int32_t rowAt(int32_t pointerY) const;

    void initCmd();
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;
    void updateChangeTabInfo() override;

private:
    ListNew& pageScroll() { return page == 0 ? infoScroll : potentialScroll; }
    void switchPage();
    void addPoint();
    void paintHeader(mGraphics& g);
    void paintThongTin(mGraphics& g);
    void paintTiemNang(mGraphics& g);
    void paintAttPlusBuff(mGraphics& g, const MainInfoItem& stat, int32_t x, int32_t y);
    void paintSelectRow(mGraphics& g);
};
