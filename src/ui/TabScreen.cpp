/*
 * Runs a panel of tabs laid over another screen and decides whether the icon column or the current
 * tab gets the keys. The screen behind, when there is one, is updated and painted first, then the
 * current tab, then the floating texts. tabIndex holds the choice and setTabSelect turns it into
 * currentTab, so it has to follow a change of tabIndex before soft keys or focus are renewed,
 * since both work on currentTab. The effects list and refreshInfo are static and therefore shared
 * by all tab screens.
 */
#include "ui/TabScreen.h"

#include <utility>

#include "effects/EffectNum.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kCharacterInfoIcon = 2;
// Closing a tab screen at this tutorial step queues the next tutorial pop-up.
constexpr int32_t kTabTutorialStep = 16;

// The direction is cleared as soon as it is seen, so that code reading the keys later in the frame
// does not act on the same press.
bool moveKey(int32_t direction) {
    if (!GameCanvas::keyMove(direction)) return false;
    GameCanvas::ClearkeyMove(direction);
    return true;
}
}  // namespace

TabScreen::TabScreen(int32_t x, int8_t backgroundStyle) : x(x), backgroundStyle(backgroundStyle) {
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    if (GameCanvas::touchMode) {
        // Puts the button at the right end of a strip three quarters of the area wide, centred in
        // the space right of the first 22 pixels. With a width of 200, q is 150 and closeX is x +
        // 22 + 89 - 75 + 150 = x + 186.
        const int32_t q = 3 * (MainTab::tabAreaWidth / 4);
        const int32_t closeX = x + 22 + (MainTab::tabAreaWidth - 22) / 2 - q / 2 + q;
        closeCommand->setPos(closeX, MainTab::tabAreaY + 15, MainTabImages::closetab, "");
    }
    rightCommand = closeCommand;
    keyboardRightCommand = closeCommand;
}

void TabScreen::addVecTab(const mVector<std::shared_ptr<MainTab>>& list) {
    tabs = list;
    if (currentTab || tabs.size() == 0) return;
    tabIndex = 0;
    currentTab = tabs.elementAt(0);
}

void TabScreen::setTabSelect() { currentTab = tabs.elementAt(tabIndex); }

void TabScreen::updateVecDataMarket(uint8_t type, const std::any& data) {
    if (type >= tabs.size()) return;
    for (const auto& tab : tabs.list) {
        if (!tab || tab->type != type) continue;
        tab->setData(data);
        return;
    }
}

std::shared_ptr<EffectNum> TabScreen::numberEffect(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                                   std::shared_ptr<FrameImage> icon, int32_t frame) {
    auto effect = std::make_shared<EffectNum>();
    if (icon) {
        effect->frameImage = std::move(icon);
        effect->frame = frame;
    }
    effect->createEffNum(text, x, y, kind);
    return effect;
}

void TabScreen::addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                  std::shared_ptr<FrameImage> icon, int32_t frame) {
    effects.place(numberEffect(text, x, y, kind, std::move(icon), frame));
}

void TabScreen::resetSoftKeys() {
    leftCommand.reset();
    centerCommand.reset();
    rightCommand = closeCommand;
    leftCommand = currentTab ? currentTab->setCmdEndInfo() : nullptr;
}

void TabScreen::Show(MainScreen* previous) {
    if (GameCanvas::touchMode) {
        tabFocus = 1;
        setTabSelect();
        if (currentTab) currentTab->beginFocus();
    } else {
        tabFocus = 0;
        setTabSelect();
        resetSoftKeys();
    }
    MainScreen::Show(previous);
}

void TabScreen::goBack() {
    if (backScreen) {
        // The screen is shown again with its own predecessor, not with this one, so the chain of
        // back screens stays as it was and the two never point at each other.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

void TabScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id != kClose) return;
    // With keys, closing from inside a tab just hands the keys back to the column; a second close,
    // from the column, leaves the screen. Touch leaves at once.
    if (!GameCanvas::touchMode && !tabColumnHasKeys()) {
        tabFocus = 0;
        return;
    }
    goBack();
    if (GameCanvas::touchMode && GameScreen::indexHelp == kTabTutorialStep) {
        GameScreen::vecHelp.addElement(std::make_shared<MainHelp>(kTabTutorialStep, 1));
    }
}

void TabScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    MainTab::paintBgTab(g, x, otherCharacter, backgroundStyle);
    MainTab::paintListTab(g, x, tabs, tabIndex);
    Interface_Game::paintNumMess(g, 8 - Interface_Game::messageIconOffset, 0);
    AvMain::paint(g);
    if (currentTab) {
        currentTab->paint(g);
        if (GameCanvas::touchMode && currentTab->icon == kCharacterInfoIcon) {
            closeCommand->paint(g, closeCommand->x, closeCommand->y);
        }
    }
    effects.paint(g);
}

void TabScreen::update() {
    MainTab::frameCounter += 1;
    if (backScreen) backScreen->update();
    if (!GameCanvas::touchMode) closeCommand->caption = tabColumnHasKeys() ? T::closeCaption : T::backCaption;
    if (currentTab) currentTab->update();
    if (refreshInfo) {
        // Cleared before the call, so a request raised while updateInfo runs is kept for the next
        // update.
        refreshInfo = false;
        if (currentTab) currentTab->updateInfo();
    }
    effects.update();
}

void TabScreen::updateTabColumnKeys() {
    const int32_t count = tabs.size();
    if (count == 0) return;
    const int32_t before = tabIndex;
    if (moveKey(1)) {
        tabIndex -= 1;
    } else if (moveKey(3)) {
        tabIndex += 1;
    } else if (moveKey(0) || moveKey(2)) {
        tabFocus = 1;
        if (currentTab) currentTab->beginFocus();
    }
    // Keys that leave the selection alone end here, including the two that hand the keys to the
    // tab. Past this point tabIndex may be -1 or count until resetSelect has dealt with it.
    if (tabIndex == before) return;
    MainTab::frameCounter = 0;
    tabIndex = AvMain::resetSelect(tabIndex, count - 1, true);
    setTabSelect();
    resetSoftKeys();
    if (currentTab) currentTab->beginFocus();
}

void TabScreen::updatekey() {
    if (!tabColumnHasKeys()) {
        if (currentTab) currentTab->updatekey();
        // The tab may have given the keys back during its own updatekey, so the test is made again
        // and the soft keys are set for the column.
        if (tabColumnHasKeys()) resetSoftKeys();
    } else {
        updateTabColumnKeys();
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void TabScreen::updatePointer() {
    const int32_t count = tabs.size();
    const int32_t size = MainTab::tabButtonSize;
    const int32_t top = MainTab::tabColumnTop(count);
    if (size > 0 && GameCanvas::isPointSelect(x + 22 - size / 2, top, size, count * size)) {
        // One square of side size per tab: with a size of 30, a tap 65 pixels below top gives
        // index 2. The size test above also keeps this division from dividing by zero.
        const int32_t index = (GameCanvas::pointerY - top) / size;
        if (index >= 0 && index < count) {
            // Taken here because the current tab gets its updatePointer in this same frame and
            // would otherwise see the tap on the icon too.
            GameCanvas::pointerTap = false;
            if (index != tabIndex) {
                tabIndex = index;
                setTabSelect();
                if (currentTab) currentTab->beginFocus();
            }
            if (!MainScreen::setCurTypetab(1)) MainScreen::setTypeTab(1);
        }
    }
    if (currentTab) currentTab->updatePointer();
    AvMain::updatePointer();
}
