#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "effects/EffectList.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"

class EffectNum;
class FrameImage;
class iCommand;

// A screen made of tabs: a column of tab icons on the left of a paper panel,
// the current tab's content beside it, the screen below still drawn and
// updated, and floating text effects over it. The tab column and the tab
// take the keys in turn (tabFocus); the pointer picks a tab by its icon and
// then hands the frame to the tab. The canvas keeps three of these, built
// once and shown again and again. Main thread only.
class TabScreen : public MainScreen {
public:
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kMaxEffects = 64;

    // Floating texts over every tab screen.
    static inline EffectList<EffectNum> effects{kMaxEffects};
    // The next update runs the current tab's updateInfo.
    static inline bool refreshInfo = false;

    mVector<std::shared_ptr<MainTab>> tabs;
    std::shared_ptr<MainTab> currentTab;
    std::shared_ptr<iCommand> closeCommand;
    int32_t tabIndex = 0;
    // Left edge of the tab column.
    int32_t x = 0;
    // 1 while the current tab has the keys, 0 while the tab column has them
    // (MainScreen::setTypeTab writes it, setCurTypetab tests it).
    int8_t tabFocus = 0;
    // 0 paper background; other values the achievement-style background.
    int8_t backgroundStyle = 0;
    // The currency box shows the viewed character's amounts.
    bool otherCharacter = false;

    explicit TabScreen(int32_t x = MainTab::tabAreaX, int8_t backgroundStyle = 0);

    // The tabs; the first becomes current when none is.
    void addVecTab(const mVector<std::shared_ptr<MainTab>>& list);
    void setTabSelect();
    // Hands `data` to the first tab of that type, for a type below the
    // number of tabs.
    void updateVecDataMarket(uint8_t type, const std::any& data);
    // A floating text over the tabs, with an optional icon (frame `frame`
    // of the strip `icon`).
    static void addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                  std::shared_ptr<FrameImage> icon, int32_t frame);
    // The floating text itself, for screens that keep their own list.
    static std::shared_ptr<EffectNum> numberEffect(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                                   std::shared_ptr<FrameImage> icon, int32_t frame);

    void Show(MainScreen* previous) override;
    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

private:
    bool tabColumnHasKeys() const { return tabFocus == 0; }
    // Left soft key from the tab, the close command on the right.
    void resetSoftKeys();
    void goBack();
    // Moves the tab column's selection by the direction keys.
    void updateTabColumnKeys();
};
