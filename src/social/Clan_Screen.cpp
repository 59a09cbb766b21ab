/*
 * Builds the crew window, hands input and painting to its current tab, and answers member lookups
 * on the own crew. Construction runs the tabless constructor first, because the tabs are placed by
 * the geometry it stores; the four tabs then share one crew record. getCurTab makes a tab current
 * by key or tap, and from then on update, updatekey, updatePointer and paint pass through to it.
 * The member lookups read Player::myClan instead of the window's own `clan`, so they work while no
 * window exists.
 */
#include "social/Clan_Screen.h"

#include <algorithm>

#include "items/TabShop.h"
#include "messages/FrameImage.h"
#include "messages/MainClan.h"
#include "platform/T.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/CrewTabs.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/PaintPieces.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {

using crewtabs::kLeftKey;
using crewtabs::kRightKey;
using crewtabs::takeKey;

constexpr int32_t kSoftKeyBar = 25;
constexpr int32_t kScreenRoom = 10;
constexpr int32_t kCloseOffset = 13;
constexpr int32_t kCurrentColours = 4;
constexpr int32_t kMirrored = 2;
// The resting piece of a tab's background above the chosen one.
constexpr struct {
    int32_t w, h;
} kTabPiece{25, 19};

// Points at the live list, not a copy, so an erase through it reaches every reader of the crew
// record. Null without a crew, which each caller tests first.
MainClan::Members* ownMembers() { return Player::myClan ? &Player::myClan->members : nullptr; }

}  // namespace

Clan_Screen::Layout Clan_Screen::layout(int32_t screenWidth, int32_t screenHeight) {
    Layout l;
    l.w = std::min(kWidth, screenWidth);
    // The height gives up 35 px of the screen. On a 320 x 240 screen the window is 240 wide and
    // min(220, 205) = 205 high, at x = 160 - 120 = 40 and y = 120 - 102 = 18.
    l.h = std::min(kHeight, screenHeight - kSoftKeyBar - kScreenRoom);
    l.x = screenWidth / 2 - l.w / 2;
    l.y = screenHeight / 2 - l.h / 2;
    l.contentX = l.x + kTabBar + kMargin;
    l.contentY = l.y + kTabBar + kMargin;
    l.contentHeight = l.h - kTabBar - 3 * kMargin;
    // A window 240 wide gives (240 - 48) / 4 = 48 px a tab. The content width comes from the tab
    // widths, not the window's, so that strip and content end together even when the division
    // leaves a remainder.
    l.tabWidth = std::max(1, (l.w - 2 * kTabBar) / kTabCount);
    l.contentWidth = kTabCount * l.tabWidth - 2 * kMargin;
    // Two lines more than fit whole; the inner max keeps a line height of 0 from dividing by zero.
    l.visibleLines = l.contentHeight / std::max(1, GameCanvas::textLineHeight) + 2;
    return l;
}

Clan_Screen::Clan_Screen(NoTabs) {
    box = layout(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    boxX = box.x;
    boxY = box.y;
    boxWidth = box.w;
    boxHeight = box.h;
    tabBarHeight = kTabBar;
    tabWidth = box.tabWidth;
    contentX = box.contentX;
    contentY = box.contentY;
    contentWidth = box.contentWidth;
    contentHeight = box.contentHeight;
    visibleLines = box.visibleLines;
    currentIndex = 0;
    vecTabChat.list.clear();
    // The command holds a bare pointer to this window and must not be used once the window is
    // gone.
    cmdClose = std::make_shared<iCommand>(T::closeCaption, int8_t(kCloseId), this);
    cmdClose->setPos(boxX + boxWidth - kCloseOffset, boxY + kCloseOffset, MainTabImages::closetab, "");
    vecCmd.addElement(cmdClose);
    keyboardRightCommand = cmdClose;
}

Clan_Screen::Clan_Screen(std::shared_ptr<MainClan> crew) : Clan_Screen(NoTabs{}) {
    // The parameter is empty after this move, so the tabs below must be given `clan`, not `crew`.
    clan = std::move(crew);
    tabChat = std::make_shared<Clan_Chat>(T::chatCaption, clan);
    tabMem = std::make_shared<Clan_Mem>(T::crewMembersTab, clan);
    tabInfo = std::make_shared<Clan_Info>(T::infoCaption, clan);
    tabCup = std::make_shared<Clan_Cup>(T::infoCaption, clan);
    tabChat->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    tabMem->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    tabInfo->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    tabCup->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    // The order must match the Tab enum: the position in the strip is also the index that
    // getCurTab and iconFrame work with.
    listTabs({tabChat, tabMem, tabInfo, tabCup});
    setData();
}

void Clan_Screen::listTabs(std::initializer_list<std::shared_ptr<ChatDetail>> tabs) {
    for (const std::shared_ptr<ChatDetail>& tab : tabs) vecTabChat.addElement(tab);
}

// Player::myClan is read only when the window is made; a window already in the slot is returned as
// it is.
Clan_Screen* Clan_Screen::ensure() {
    if (!instance && Player::myClan) instance = std::make_shared<Clan_Screen>(Player::myClan);
    return instance.get();
}

void Clan_Screen::showOverGame() {
    if (Clan_Screen* window = ensure()) window->Show(GameCanvas::gameScreen.get());
}

void Clan_Screen::dropWhenShown() {
    // Looked up before anything is dropped, since the store is recognised by its link to
    // `instance`.
    TabScreen* store = storeOverWindow();
    const MainScreen* shown = GameCanvas::currentScreen;
    if (!instance || (shown != instance.get() && (!store || shown != store))) return;
    // Its dialogs answer to its tabs, which go with it.
    GameCanvas::end_Dialog();
    // The game screen takes over while the window and the store still exist, because currentScreen
    // is a bare pointer and would otherwise be left on a destroyed screen.
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
    if (store) dropStore();
    instance.reset();
    MainClan::dataLoaded = MainClan::kNotLoaded;
}

// A store counts only when its back screen is this window, so one opened from elsewhere is left
// alone. The test of `instance` keeps a store with no back screen from matching an empty slot.
TabScreen* Clan_Screen::storeOverWindow() {
    TabScreen* window = TabShop::shopWindow.get();
    return instance && window && window->backScreen == instance.get() ? window : nullptr;
}

void Clan_Screen::dropStore() {
    TabShop::shopWindow.reset();
    TabShop::secondBag.reset();
    GameCanvas::shopTabScreen = nullptr;
}

void Clan_Screen::setData() {
    // The tabs read the crew record's own lists through `clan`: nothing is
    // copied, so a message that changes a list shows at once.
    tabChat->clan = tabMem->clan = tabInfo->clan = tabCup->clan = clan;
}

void Clan_Screen::getCurTab(int32_t n) {
    currentIndex = n;
    if (n < 0 || n >= vecTabChat.size()) return;
    currentTab = vecTabChat.elementAt(n);
    // Back to the close button alone, so that nothing else in the list carries over to the new
    // tab.
    vecCmd.list.clear();
    vecCmd.addElement(cmdClose);
    currentTab->beginFocus();
}

// Closing only changes the screen: the window stays in `instance`, and its tabs keep their state
// for the next time.
void Clan_Screen::commandPointer(int32_t id, int32_t) {
    if (id == kCloseId && GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
}

void Clan_Screen::update() {
    if (backScreen) backScreen->update();
    if (currentTab) {
        currentTab->update();
        // Cleared on every update, after the tab's own, so the tab being shown does not keep a
        // "new" mark even if one was set meanwhile.
        currentTab->unread = false;
    }
    MainTab::countDownTickets[kGiftTicket].updateTimeCountDownTicket();
}

void Clan_Screen::updatekey() {
    // Remembered so that a tab gets the focus only when the index really moves: left on the first
    // tab or right on the last uses up the key and changes nothing.
    const int32_t before = currentIndex;
    if (takeKey(kLeftKey)) {
        if (currentIndex > 0) --currentIndex;
    } else if (takeKey(kRightKey)) {
        if (currentIndex < vecTabChat.size() - 1) ++currentIndex;
    }
    if (currentIndex != before) getCurTab(currentIndex);
    // Runs after the switch, so a newly chosen tab already handles the remaining keys in this same
    // call.
    if (currentTab) currentTab->updatekey();
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

int32_t Clan_Screen::tabAt(int32_t pointerX) const {
    // With tabs 48 px wide from x = 64, a tap at 120 gives 56 / 48 = 1. A tap at 63 gives -1 / 48,
    // which C++ rounds to 0, so the left edge needs its own test below.
    const int32_t index = (pointerX - (contentX - kMargin)) / std::max(1, tabWidth);
    return pointerX >= contentX - kMargin && index < vecTabChat.size() ? index : -1;
}

void Clan_Screen::updatePointer() {
    for (const auto& command : vecCmd.list) command->updatePointer();
    if (currentTab) currentTab->updatePointer();
    // The close button and the current tab come first; the strip acts only on a tap still pending
    // after them.
    if (!GameCanvas::pointerTap) return;
    if (!GameCanvas::isPointer(contentX - kMargin, boxY, contentWidth + 2 * kMargin, kStripHeight)) return;
    // Used up even when it hits no tab, which can happen when fewer than kTabCount tabs are
    // listed.
    GameCanvas::pointerTap = false;
    const int32_t index = tabAt(GameCanvas::pointerX);
    // Unlike the arrow keys, a tap on the tab already chosen gives it the focus again.
    if (index >= 0) getCurTab(index);
}

std::shared_ptr<ChatDetail> Clan_Screen::setIsNewTab(const std::shared_ptr<ChatDetail>& tab) {
    // Before a first tab has been chosen nothing is marked, but the crew news flag below is raised
    // in every case.
    if (currentTab && tab && tab != currentTab) tab->unread = true;
    GameScreen::crewNews = true;
    return currentTab;
}

bool Clan_Screen::hasNews() {
    if (!instance) return false;
    const auto& tabs = instance->vecTabChat.list;
    return std::any_of(tabs.begin(), tabs.end(), [](const auto& tab) { return tab->unread; });
}

std::shared_ptr<InfoMemList> Clan_Screen::getMemInCLan(int16_t id) {
    const MainClan::Members* members = ownMembers();
    // An id of -1 stands for no member and is never searched for.
    if (!members || id == -1) return nullptr;
    for (const auto& member : members->list)
        if (member->id == id) return member;
    return nullptr;
}

std::shared_ptr<InfoMemList> Clan_Screen::getMemInCLan(const std::string& name) {
    const MainClan::Members* members = ownMembers();
    if (!members) return nullptr;
    for (const auto& member : members->list)
        if (member->name == name) return member;
    return nullptr;
}

// Removes the first entry of that name, if there is one. Holders of the member's shared pointer
// keep a valid object.
void Clan_Screen::getRemoveMemInCLan(const std::string& name) {
    MainClan::Members* members = ownMembers();
    if (!members) return;
    auto& list = members->list;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m->name == name; });
    if (found != list.end()) list.erase(found);
}

// Icons lie in pairs: tab 2 rests on frame 4 and shows frame 5 when chosen.
int32_t Clan_Screen::iconFrame(int32_t tab) const { return 2 * tab; }

void Clan_Screen::paintStrip(mGraphics& g) {
    g.setClip(boxX + 12, boxY, boxWidth - 24, 34);
    for (int32_t i = 0; i < vecTabChat.size(); ++i) {
        const int32_t chosen = i == currentIndex ? 1 : 0;
        const int32_t left = contentX + i * tabWidth - kMargin;
        const int32_t pieceY = kTabPiece.h * chosen;
        // The background is one 25 px piece drawn at the left edge and again mirrored at the
        // right. On a 48 px tab the second starts at 23, so the two overlap by 2 px and leave no
        // gap.
        pieces::region(g, AvMainImages::tabclan, 0, pieceY, kTabPiece.w, kTabPiece.h, 0, left, boxY + 6, 0);
        pieces::region(g, AvMainImages::tabclan, 0, pieceY, kTabPiece.w, kTabPiece.h, kMirrored,
                       left + tabWidth - kTabPiece.w, boxY + 6, 0);
        if (const auto& icons = AvMainImages::iconclan) {
            const int32_t centreX = contentX + i * tabWidth + tabWidth / 2 - kMargin;
            icons->drawFrame(iconFrame(i) + chosen, float(centreX), float(boxY + 15), 0,
                             mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
        if (vecTabChat.elementAt(i)->unread && MainEventImages::newMark) {
            g.drawImage(MainEventImages::newMark, contentX + i * tabWidth, boxY + 7, mGraphics::LEFT | mGraphics::TOP);
        }
    }
}

void Clan_Screen::paint(mGraphics& g) {
    // Painted from back to front: the screen behind, the paper, the content frame, the strip, the
    // tab. The transform is reset between steps so that no shift left by one reaches the next.
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    MainTab::paintPaperTab(g, boxX, boxY, boxWidth, boxHeight);
    AvMain::paintRect(g, contentX - 5, contentY - 5, contentWidth + 9, contentHeight + 10, 0, kCurrentColours);
    paintStrip(g);
    GameCanvas::resetTrans(g);
    if (currentTab) currentTab->paint(g);
    GameCanvas::resetTrans(g);
    // The close button is left out while a dialog or menu is up.
    if (GameCanvas::isDialogOrMenuShow()) return;
    for (const auto& command : vecCmd.list) command->paint(g, command->x, command->y);
}
