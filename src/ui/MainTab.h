#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/mVector.h"
#include "ui/AvMain.h"
#include "ui/CountDownTicket.h"

class MainItem;
class MainObject;
class iCommand;
class infoShow;
class mGraphics;

// The base of every tab of a tab screen (bag, equipment, character info,
// skills, quests, shops, chest, market): the tab's identity, its content box,
// the item-info box of the item under its cursor, and the geometry and the
// painting that all tabs share (paper, tab column, currency box, item detail
// box). The geometry is class-wide: the canvas computes it once with
// createValue when it builds the tab screens. Main thread only.
class MainTab : public AvMain {
public:
    // --- class-wide geometry shared by every tab ---
    static inline int32_t cellSize = 0;
    static inline int32_t tabAreaX = 0;
    static inline int32_t tabAreaY = 0;
    static inline int32_t tabAreaWidth = 225;
    static inline int32_t tabAreaHeight = 194;
    static inline int32_t tabButtonSize = 0;
    static inline int32_t infoWaitFrames = 15;
    static inline int32_t gridColumns = 0;
    static inline int32_t gridRows = 0;
    // Frames of the tab screen; a tab change starts it again.
    static inline int32_t frameCounter = 0;
    // Canvas frame counter mod 120.
    static inline int32_t tick = 0;
    static constexpr int32_t paperBodyColor = 0xF9E5AE;
    static constexpr int32_t paperEdgeColor = 0x6A5131;
    // The one item detail box that shows scrolls by these: -1 when it fits.
    static inline int32_t infoScrollStep = -1;
    static inline int32_t infoScrollTimer = 0;
    // Timers the tabs share; the first four run with updateTimeCountDownTicket.
    static inline std::array<CountDownTicket, 5> countDownTickets{};

    static constexpr uint8_t kNoType = 255;
    static constexpr int32_t kMaxGrid = 6;

    // --- one tab ---
    std::string title;
    // 0 after beginFocus on this platform (-1 when key navigation is off).
    int32_t cursor = 0;
    int32_t defaultInfoWidth = 100;
    int32_t defaultInfoHeight = 40;
    int32_t infoX = 0;
    int32_t infoY = 0;
    int32_t contentX = 0;
    int32_t contentY = 0;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    int32_t margin = 5;
    // 0 bag, 1 equipment and shops, 2 character info, 3 skills, 4 quests,
    // 6 menu grid, 8 some shops; the market uses 0, 7, 10 to 13.
    int8_t icon = 0;
    // What TabScreen::updateVecDataMarket looks tabs up by.
    uint8_t type = kNoType;
    bool infoShown = true;
    bool largeLayout = false;
    int8_t infoDelay = 0;

    MainTab();
    explicit MainTab(std::string title);

    // --- operations the tabs override ---
    virtual void resize() {}
    // The info box hides until the cursor rests again.
    virtual void beginFocus();
    // Counts the rest frames and shows the box once infoWaitFrames passed.
    virtual void updateShowInfo();
    // Places the box of the selected item (subclasses call the three-argument
    // form).
    virtual void setPosInfo() {}
    virtual void updateInfo() {}
    virtual void updateBuyItem(int16_t /*itemId*/, int8_t /*value*/) {}
    virtual void updateTrangBi() {}
    virtual void updateChangeTabInfo() {}
    // The left soft key while the tab column has the keys; none by default.
    virtual std::shared_ptr<iCommand> setCmdEndInfo() { return nullptr; }
    virtual void setData(const std::any& /*data*/) {}

    // The class-wide geometry from the canvas size and this tab's layout.
    void createValue();
    // The info box of `item` (the default size without one) under (x, y),
    // kept on the screen.
    void setPosInfo(const MainItem* item, int32_t x, int32_t y);
    static void updateTimeCountDownTicket();

    // --- shared painting ---
    // Player strip, currency box and the background of a tab screen.
    static void paintBgTab(mGraphics& g, int32_t x, bool other, int8_t style);
    static void paintInfo_Money_Player(mGraphics& g, bool other);
    // The paper panel: body, tiled side strips, edges and corners.
    static void paintPaperTab(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    // The tab column and the title bar.
    static void paintListTab(mGraphics& g, int32_t x, const mVector<std::shared_ptr<MainTab>>& tabs, int32_t index);
    // The currency box of a tab screen (another character's two amounts
    // when `other`).
    static void paintMoney(mGraphics& g, int32_t x, int32_t y, bool other);
    // The four-row currency box.
    static void paintMoney(mGraphics& g, int32_t x, int32_t y);
    // The item detail box; w and h are its size when there is no item.
    static void paintInfoEveryWhere(mGraphics& g, const MainItem* item, const mVector<infoShow>* compareLines,
                                    int32_t x, int32_t y, int32_t w, int32_t h, bool levelMode,
                                    const MainObject* character, int32_t upgradeOverride);

    // --- pieces of the above, exposed for their callers and tests ---
    // Centre y of the first tab of a column of `count` tabs.
    static int32_t firstTabCentre(int32_t count);
    // Top y of the tab column's hit area for `count` tabs.
    static int32_t tabColumnTop(int32_t count);
    // One frame of the shared detail-box scroll for a box `overflow` px too
    // tall; an item without a hidden skill (id below 0) starts scrolling
    // sooner.
    static void stepInfoScroll(int32_t overflow, int32_t hiddenSkillId);
    // The vertical offset the detail box is drawn with.
    static int32_t infoScrollOffset() { return (2 * infoScrollStep) / 3; }
    // The colour code of a set-bonus line of tier tag - 100.
    static int32_t setBonusColor(int32_t tag, int32_t lineColor, const MainObject* character);
};
