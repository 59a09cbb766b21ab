/*
 * Keeps the chat tabs in one list, routes incoming text to a tab by name, and paints and scrolls
 * the tab strip and the current tab's lines. Two fields say which tab is chosen: currentIndex,
 * which addNewChat, removals and clamping can change alone, and currentTab, which getCurTab sets
 * along with the line scroller and commands. A change of currentIndex therefore reaches the view
 * when getCurTab next runs, as Show does. Input moves a scroller's target offset, update glides
 * the shown offset towards it, and painting and tap tests read the shown offset.
 */
#include "social/ChatTabScreen.h"

#include <algorithm>

#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatDetail.h"
#include "social/InfoMemList.h"
#include "social/MainTextChat.h"
#include "social/MsgSpamSetup.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int8_t kPrivateKind = 0;
constexpr int8_t kMessageKind = 2;
constexpr int32_t kWrapWidth = 70;
constexpr int32_t kPanelType = 1;
constexpr int32_t kCurrentColours = 4;
constexpr int32_t kRestingColours = 2;
constexpr int32_t kBlinkColours = 1;
constexpr int32_t kTabHeight = 16;
constexpr int32_t kBadgeShift = 9;
constexpr int32_t kBadgeWorldFrame = 3;

int32_t lineHeight() { return GameCanvas::textLineHeight; }

// Game keys 2, 4, 6 and 8 only (the arrows): the letters and digits that
// also move the player are typed into the input field here.
constexpr int32_t kUpKey = 2, kLeftKey = 4, kRightKey = 6, kDownKey = 8;

// Clears both the held and the pressed flag, so one key press gives one step and code that runs
// later in the same frame does not act on it again.
bool takeKey(int32_t index) {
    if (!GameCanvas::holdKeys[size_t(index)]) return false;
    GameCanvas::holdKeys[size_t(index)] = false;
    GameCanvas::pressedKeys[size_t(index)] = false;
    return true;
}

std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }

// The private tabs whose names are channels of the server.
bool channelName(const std::string& name) { return name == T::crewTabName || name == T::groupCaption; }

// The first line of a message, for its inbox row.
std::string firstPiece(const std::string& text) {
    const std::vector<std::string> pieces = ChatDetail::wrap(text, kWrapWidth);
    return pieces.size() > 1 ? pieces.front() + "..." : pieces.front();
}

// An unread tab shows the blink colours for four frames out of eight, and blinkPhase lets tabs
// blink out of step. With phase 2, frame 1 gives 3 and blinks, while frame 2 gives 4 and rests.
int32_t tabColours(const ChatDetail& tab) {
    if (!tab.unread) return kRestingColours;
    return (tab.blinkPhase + GameCanvas::canvasFrameCounter) % 8 <= 3 ? kBlinkColours : kRestingColours;
}

std::shared_ptr<iCommand> command(const std::string& caption, int32_t id, AvMain* target) {
    return std::make_shared<iCommand>(caption, id, -1, target);
}
}  // namespace

// The margins are taken off a box that may have shrunk to fit the canvas. At full size the line
// area is 225 - 58 = 167 wide, which leaves 24 + 5 = 29 pixels on both sides, and 194 - 39 = 155
// high.
ChatTabScreen::Geometry ChatTabScreen::geometry() {
    Geometry g;
    g.boxWidth = std::min(kBoxWidth, GameCanvas::canvasWidth);
    g.boxHeight = std::min(kBoxHeight, GameCanvas::canvasHeight - GameCanvas::softKeyHeight - 10);
    g.boxX = GameCanvas::canvasHalfWidth - g.boxWidth / 2;
    g.boxY = GameCanvas::canvasHalfHeight - g.boxHeight / 2;
    g.contentX = g.boxX + kTabBarHeight + kMargin;
    g.contentY = g.boxY + kTabBarHeight + kMargin;
    g.contentWidth = g.boxWidth - 58;
    g.contentHeight = g.boxHeight - 39;
    // The two extra lines cover rows partly cut off at the edges: with 12-pixel lines, 155 / 12 +
    // 2 gives 14.
    g.visibleLines = g.contentHeight / lineHeight() + 2;
    return g;
}

// Copies the geometry once, so a later change of canvas size does not move a window that already
// exists. The close button is placed from boxX and boxWidth, so those must be set first.
ChatTabScreen::ChatTabScreen() {
    const Geometry g = geometry();
    boxX = g.boxX;
    boxY = g.boxY;
    boxWidth = g.boxWidth;
    boxHeight = g.boxHeight;
    contentX = g.contentX;
    contentY = g.contentY;
    contentWidth = g.contentWidth;
    contentHeight = g.contentHeight;
    visibleLines = g.visibleLines;
    closeButton = command(T::closeCaption, kCloseButton, this);
    cmdCloseChat = command(T::closeCaption + " " + T::conversationCaption, kCloseChat, this);
    cmdCloseTab = command(T::closeCaption + " " + T::thisTabWord, kCloseTab, this);
    cmdChat = command(T::chatCaption, kChat, this);
    closeButton->setPos(boxX + boxWidth - 12, boxY + 12, MainTabImages::closetab, "");
    leftCommand = closeButton;
    keyboardLeftCommand = closeButton;
}

std::shared_ptr<ChatDetail> ChatTabScreen::findTab(const std::string& name) const {
    for (const auto& tab : vecTabChat.list) {
        if (tab && tab->tabName == name) return tab;
    }
    return nullptr;
}

// New tabs are appended, so the first match is the oldest. The current tab is excluded both by
// index and by pointer, because addNewChat can select an index while currentTab still refers to
// another tab.
int32_t ChatTabScreen::closableTab() const {
    for (int32_t i = 1; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.list[size_t(i)];
        if (!tab || i == currentIndex || tab == currentTab) continue;
        if (tab->kind == kPrivateKind && !channelName(tab->tabName)) return i;
    }
    return -1;
}

void ChatTabScreen::removeTabAt(int32_t index) {
    // Copies the pointer so that the tab outlives its removal and its name can still find the
    // inbox row below. closableTab's -1 arrives here unchecked, so this relies on elementAt giving
    // null for it.
    const std::shared_ptr<ChatDetail> tab = vecTabChat.elementAt(index);
    if (!tab) return;
    vecTabChat.removeElementAt(index);
    // Removing an earlier tab moves the later ones down by one. With tab 5 current, removing tab 2
    // makes the index 4, which is the same tab.
    if (index < currentIndex) currentIndex -= 1;
    currentIndex = std::clamp(currentIndex, 0, std::max(0, vecTabChat.size() - 1));
    if (const auto row = InfoMemList::getEvent(tab->tabName, kMessageKind)) {
        InfoMemList::removeEvent(row);
        GameScreen::setNumMess();
    }
}

// Looks the tab up by its exact name and creates it only when the search fails, so a name gets one
// tab here. An empty text just opens or selects the tab, adding no line and no inbox row. For an
// existing tab, kind is ignored.
void ChatTabScreen::addNewChat(const std::string& tabName, const std::string& prefix, const std::string& text,
                               int8_t kind, bool select, int32_t colour) {
    if (!text.empty()) InfoMemList::setTypeEvent(-1, kMessageKind, tabName, firstPiece(text), 0, 0);
    for (int32_t i = 0; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.list[size_t(i)];
        if (!tab || tab->tabName != tabName) continue;
        if (select) currentIndex = i;
        if (!text.empty()) tab->addString(prefix + text, tabName, colour);
        return;
    }
    // Room is made before the new tab is appended and selected, because the removal can shift
    // currentIndex.
    if (vecTabChat.size() >= kMaxTabs) removeTabAt(closableTab());
    auto tab = std::make_shared<ChatDetail>(tabName, kind);
    if (!text.empty()) tab->addString(prefix + text, tabName, colour);
    vecTabChat.addElement(tab);
    if (select) currentIndex = vecTabChat.size() - 1;
    // The current tab is two steps wide, hence one step more than the number of tabs. Six tabs in
    // a 167-pixel area give 7 * 30 - 167 = 43 pixels to scroll, and four give -17, which leaves
    // the scroller as it was.
    const int32_t limit = (vecTabChat.size() + 1) * kTabStep - contentWidth;
    if (limit > 0) tabScroller.setMaxOffset(limit);
}

// An open tab overrides the filter, so a conversation already under way goes on. The colour passed
// is -1.
void ChatTabScreen::addNewChatCheckSpam(const std::string& sender, const std::string& prefix, const std::string& text,
                                        int8_t kind, bool select) {
    if (!MsgSpamSetup::isCheckSpam(MsgSpamSetup::kStrangers, sender) || findTab(sender)) {
        addNewChat(sender, prefix, text, kind, select, -1);
    }
}

// The index is stored before the range check, so an index outside the list leaves currentTab
// unchanged. currentTab must be set before updateCameraNew and getRightCmd, which read its lines
// and input field.
void ChatTabScreen::getCurTab(int32_t index) {
    currentIndex = index;
    if (index < 0 || index >= vecTabChat.size()) return;
    currentTab = vecTabChat.elementAt(index);
    if (!currentTab) return;
    if (const auto row = InfoMemList::getEvent(currentTab->tabName, kMessageKind)) {
        row->markRead();
        GameScreen::setNumMess();
    }
    currentTab->unread = false;
    updateCameraNew(0, 0);
    getRightCmd();
    if (currentTab->tabName == T::systemSender) Player::reconnectText.clear();
}

void ChatTabScreen::checkRemoveTab(const std::string& name) {
    for (int32_t i = 0; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.list[size_t(i)];
        if (!tab || tab->tabName != name) continue;
        // tab is a reference into the list, so it must not be read after this removal, and the
        // loop ends here.
        vecTabChat.removeElementAt(i);
        currentIndex = std::clamp(currentIndex, 0, std::max(0, vecTabChat.size() - 1));
        return;
    }
}

int32_t ChatTabScreen::lineAreaHeight() const {
    const bool field = currentTab && currentTab->inputField;
    return contentHeight - (field ? currentTab->inputField->height : 0);
}

// Twenty lines of 12 pixels in a 155-pixel area give 240 - 155 = 85. Lines that fit give 0, never
// a negative limit.
int32_t ChatTabScreen::lineLimit() const {
    const int32_t count = currentTab ? currentTab->lines.size() : 0;
    return std::max(0, count * lineHeight() - lineAreaHeight());
}

// The old target and limit are read before setMaxOffset, since the choice depends on where the
// reader stood. With an old limit of 400, a screen of 155 and one new 12-pixel line, a target of
// 400 goes to the new end, 300 becomes 312, and 200 stays because it lies below 245. A target of 0
// also goes to the end, which covers a list that did not scroll until now.
void ChatTabScreen::followLines(ListNew& scroller, int32_t limit, int32_t added, int32_t screen) {
    const int32_t target = scroller.targetOffset;
    const int32_t oldLimit = scroller.maxOffset;
    scroller.setMaxOffset(limit);
    if (target == 0 || target == oldLimit) {
        scroller.targetOffset = scroller.maxOffset;
    } else if (target < oldLimit - screen) {
        scroller.targetOffset = std::clamp(target, 0, scroller.maxOffset);
        // Setting the shown offset as well stops any glide, so the text stands still for someone
        // reading far back.
        scroller.shownOffset = scroller.targetOffset;
    } else {
        scroller.targetOffset = std::clamp(target + added * lineHeight(), 0, scroller.maxOffset);
    }
}

void ChatTabScreen::updateCameraNew(int32_t added, int32_t mode) {
    const int32_t limit = lineLimit();
    if (mode == 0) {
        lineScroller = ListNew(contentX, contentY, contentWidth, lineAreaHeight(), contentWidth, lineHeight(), limit);
        // Both offsets start at the limit, so a newly chosen tab opens at its newest lines without
        // gliding there.
        lineScroller.targetOffset = lineScroller.shownOffset = lineScroller.maxOffset;
        return;
    }
    followLines(lineScroller, limit, added, contentHeight);
}

// Target and shown offset move by the same amount, which keeps a glide in progress intact.
// Dropping 10 lines of 12 pixels turns 300 into 180, and a view inside the dropped lines ends at
// 0. Call it once for each drop, before the limit is worked out afresh, because it subtracts from
// the old one.
void ChatTabScreen::linesDropped(ListNew& scroller, int32_t dropped) {
    const int32_t shift = dropped * lineHeight();
    scroller.targetOffset = std::max(0, scroller.targetOffset - shift);
    scroller.shownOffset = std::max(0, scroller.shownOffset - shift);
    scroller.setMaxOffset(scroller.maxOffset - shift);
}

void ChatTabScreen::updateCamTab() {
    const int32_t limit = (vecTabChat.size() + 1) * kTabStep - contentWidth;
    tabScroller = ListNew(boxX, boxY, contentWidth, tabBarHeight + 2 * margin, kTabStep, tabBarHeight, limit);
}

void ChatTabScreen::getRightCmd() {
    if (!GameCanvas::isTouchNoOrPC() || !currentTab) return;
    if (currentTab->inputField) {
        currentTab->inputField->setFocus(true);
        centerCommand = cmdChat;
        rightCommand = cmdCloseTab;
        return;
    }
    // A tab without an input field must clear these, or the chat and close commands of the
    // previous tab would stay bound.
    rightCommand.reset();
    centerCommand.reset();
}

void ChatTabScreen::Show(MainScreen* previous) {
    getCurTab(currentIndex);
    // The window must not become its own back screen: update and paint call the back screen's and
    // would recurse without end.
    MainScreen::Show(previous == this ? nullptr : previous);
}

void ChatTabScreen::keyPress(int32_t keyCode) {
    if (currentTab && currentTab->inputField) currentTab->inputField->keyPressed(keyCode);
}

void ChatTabScreen::closeWindow() {
    if (backScreen) {
        // Passes the screen its own back screen again, so that it returns to its earlier place in
        // the chain instead of being shown on top of this window.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

// The first tab is not removed here, since closing it closes the window. Otherwise the tab that
// follows takes over the index, or the one before it when the last was closed: closing index 4 of
// five tabs selects 3.
void ChatTabScreen::closeCurrentTab() {
    if (currentIndex == 0) return closeWindow();
    vecTabChat.removeElementAt(currentIndex);
    currentIndex = std::clamp(currentIndex, 0, std::max(0, vecTabChat.size() - 1));
    getCurTab(currentIndex);
}

void ChatTabScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    switch (id) {
        case kCloseButton:
        case kCloseChat:
            return closeWindow();
        case kCloseTab:
            return closeCurrentTab();
        case kChat:
            if (currentTab && currentTab->inputField) currentTab->addStartChat(ownName());
            return;
        default:
            return;
    }
}

// The arrows are taken before AvMain::updatekey runs, so it finds them released. Up and down move
// the target by one line, and moveCamera brings the view after it.
void ChatTabScreen::updatekey() {
    int32_t index = currentIndex;
    if (takeKey(kLeftKey)) index = std::max(0, index - 1);
    if (takeKey(kRightKey)) index = std::min(vecTabChat.size() - 1, index + 1);
    ListNew& view = lineScroller;
    if (takeKey(kUpKey)) view.targetOffset = std::max(0, view.targetOffset - lineHeight());
    if (takeKey(kDownKey)) view.targetOffset = std::min(view.maxOffset, view.targetOffset + lineHeight());
    // With an empty list the right key yields -1, which the second test rejects.
    if (index != currentIndex && index >= 0) {
        getCurTab(index);
        const int32_t wanted = contentX + index * kTabStep + kTabStep - boxWidth / 2;
        tabScroller.targetOffset = std::min(tabScroller.maxOffset, std::max(0, wanted));
    }
    AvMain::updatekey();
    updatekeyPCForTField();
}

void ChatTabScreen::updatePointer() {
    tabScroller.updatePos_LEFT_RIGHT();
    lineScroller.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(boxX + 12, boxY, boxWidth - 24, tabBarHeight + 10)) {
        // The current tab fills two slots, so slots after it are one too high. With tab 2 current,
        // slots 2 and 3 both mean tab 2 and slot 4 means tab 3. Division rounds towards zero, so
        // in an unscrolled strip a tap just left of contentX still counts as slot 0.
        int32_t tab = (tabScroller.shownOffset + GameCanvas::pointerX - contentX) / kTabStep;
        if (tab > currentIndex) tab -= 1;
        if (tab >= 0 && tab < vecTabChat.size() && tab != currentIndex) {
            // The tap is used up only when it changes the tab; otherwise AvMain::updatePointer
            // below still gets it.
            GameCanvas::pointerTap = false;
            getCurTab(tab);
        }
    }
    if (currentTab && currentTab->inputField) currentTab->inputField->setTextBox(0);
    AvMain::updatePointer();
}

void ChatTabScreen::update() {
    if (backScreen) backScreen->update();
    tabScroller.moveCamera();
    lineScroller.moveCamera();
    if (!currentTab) return;
    // Runs after moveCamera, so the scroll bar shows the offset that this frame paints.
    currentTab->scrollBar.setYScrool(lineScroller.shownOffset, lineScroller.maxOffset);
    if (currentTab->inputField) currentTab->inputField->update();
}

void ChatTabScreen::paintCurrentTab(mGraphics& g, int32_t tabX) {
    AvMain::paintRect(g, tabX, boxY + 4, tabWidth, kTabHeight, kPanelType, kCurrentColours);
    int32_t titleX = tabX + tabWidth / 2;
    if (currentIndex == 0 && !GameCanvas::isDeviceStore()) {
        const int32_t server = GameCanvas::serverIndex;
        // Frame 3 belongs to world 1, so server numbers from 3 up skip it: server 2 uses frame 2
        // and server 3 uses frame 4.
        const int32_t frame = GameCanvas::worldIndex == 1 ? kBadgeWorldFrame : server + (server >= 3 ? 1 : 0);
        if (const Sheet& badges = Interface_GameImages::bordernoti4) {
            badges->drawFrame(frame, float(tabX + 9), float(boxY + 11), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
        titleX += kBadgeShift;
    }
    if (mFont::fontWhite) mFont::fontWhite->setTypePaint(g, currentTab->headerTitle, titleX, boxY + 6, 2, 0);
}

void ChatTabScreen::paintTabBar(mGraphics& g) {
    g.setClip(boxX + 12, boxY, boxWidth - 24, 34);
    g.translate(-tabScroller.shownOffset, 0);
    mFont* small = AvMain::setTextColor(0);
    const int32_t count = vecTabChat.size();
    const int32_t current = std::clamp(currentIndex, 0, std::max(0, count - 1));
    auto paintTab = [&](int32_t j, int32_t x, int32_t w, int32_t titleShift) {
        const auto& tab = vecTabChat.list[size_t(j)];
        if (!tab) return;
        AvMain::paintRect(g, x, boxY + 4, w, kTabHeight, kPanelType, tabColours(*tab));
        if (small) small->setTypePaint(g, tab->shortTitle, x + titleShift, boxY + 6, 0, 0);
    };
    for (int32_t j = 0; j < current && j < count; ++j) paintTab(j, contentX + kTabStep * j, kTabStep, 2);
    // Tabs right of the current one start one step later to clear its double width: with tab 2
    // current, tab 3 starts at 30 * 4 = 120. They are one pixel wider than a step and painted from
    // the last backwards, so the nearer tab covers the overlap.
    for (int32_t j = count - 1; j > current; --j) paintTab(j, contentX + kTabStep * (j + 1), kTabStep + 1, 4);
    if (currentTab) paintCurrentTab(g, contentX + kTabStep * current);
}

void ChatTabScreen::paintLines(mGraphics& g) {
    if (!currentTab) return;
    const bool field = currentTab->inputField != nullptr;
    const int32_t clipHeight = field ? contentHeight - currentTab->inputField->height + 2 : contentHeight + 7;
    g.setClip(contentX - 5, contentY - 5, contentWidth + 10, clipHeight);
    const int32_t offset = lineScroller.shownOffset;
    g.translate(0, -offset);
    firstLine = std::max(0, offset / lineHeight() - 2);
    lastLine = firstLine + visibleLines;
    const auto& lines = currentTab->lines.list;
    for (int32_t k = firstLine; k <= lastLine && k < int32_t(lines.size()); ++k) {
        const auto& line = lines[size_t(k)];
        if (!line) continue;
        if (mFont* font = AvMain::setTextColor(line->colour)) {
            font->setTypePaint(g, line->text, contentX, contentY + k * lineHeight(), 0, 0);
        }
    }
}

// The back screen goes first so that this window covers it. The tab bar and the lines each set a
// clip and a translation, so resetTrans must follow both before anything at a fixed place is
// painted.
void ChatTabScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    MainTab::paintPaperTab(g, boxX, boxY, boxWidth, boxHeight);
    AvMain::paintRect(g, contentX - 5, contentY - 5, contentWidth + 10, contentHeight + 10, 0, kCurrentColours);
    paintTabBar(g);
    GameCanvas::resetTrans(g);
    if (currentTab && currentTab->inputField) currentTab->inputField->paint(g);
    paintLines(g);
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
    if (currentTab && lineScroller.maxOffset > 0) currentTab->scrollBar.paint(g);
}
