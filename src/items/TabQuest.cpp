/*
 * Shows the player's quests as scrolling rows and opens a dialog for the selected one. The
 * selection is a row index, a shared quest pointer and two marquee texts, and getQuestCur() sets
 * them together so that they stay in step. Keys, taps and beginFocus() select through it, and
 * update() checks the result against Player::vecQuest, which can change in the meantime. Painting
 * and rowAt() both work from questScroll.shownOffset, so drawing and hit testing follow the same
 * scroll. offerShow() runs after a selection change to match the commands to it.
 */
#include "items/TabQuest.h"

#include <algorithm>
#include <utility>

#include "items/MainQuest.h"
#include "items/TabKeys.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {
using namespace tabkeys;
constexpr int32_t kPanelColourSet = 4;
constexpr int32_t kScrollBarColour = 0x866C4E;
constexpr int32_t kSmallRowHeight = 32;
constexpr int32_t kLargeRowHeight = 36;
// The state icon sits this far right of the margin; the first line starts
// at kTitleIndent, the second at kTextIndent.
constexpr int32_t kIconIndent = 22;
constexpr int32_t kTitleIndent = 30;
constexpr int32_t kTextIndent = 36;
constexpr int32_t kArrowIndent = 16;
constexpr int32_t kArrowWidth = 12;
constexpr int32_t kArrowHeight = 16;
constexpr int32_t kArrowTransform = 4;

// An index outside the list, including the -1 that means no selection, gives null, so callers test
// the pointer and not the range.
std::shared_ptr<MainQuest> questAt(int32_t index) {
    if (index < 0 || index >= Player::vecQuest.size()) return nullptr;
    return Player::vecQuest.elementAt(index);
}
}  // namespace

TabQuest::TabQuest(std::string title) : MainTab(std::move(title)) {
    icon = kQuestTabIcon;
    rowHeight = largeLayout ? kLargeRowHeight : kSmallRowHeight;
    // Needs rowHeight from the line above. The extra row covers one cut by the panel edge: a
    // height of 160 with rows of 32 gives 6.
    visibleRows = contentHeight / rowHeight + 1;
    // Indent plus box width comes to contentWidth for both lines, so the clips in
    // paintSelectedLines() end at the content's right edge.
    titleMarquee.boxWidth = contentWidth - margin - kTitleIndent;
    textMarquee.boxWidth = contentWidth - margin - kTextIndent;
    questScroll = ListNew(contentX, contentY, contentWidth, contentHeight, contentWidth, rowHeight, 0);
    initCmd();
}

TabQuest::~TabQuest() {
    // The command is shared by all quest tabs and points back at its tab. A tab built later may
    // have put its own command here, so it is dropped only while it still targets this one.
    if (showCommand && showCommand->target == this) showCommand.reset();
}

std::string TabQuest::firstLine(const MainQuest& quest) {
    if (quest.questState != MainQuest::kAvailable) return quest.name + quest.getMainSub();
    return T::newQuestTitle + (quest.questKind == MainQuest::kMain ? quest.getMainSub() : "");
}

int32_t TabQuest::questCount() const { return Player::vecQuest.size(); }

int32_t TabQuest::rowAt(int32_t pointerY) const {
    // With contentY 50, a scroll of 40 and rows of 32, a pointer at 90 gives offset 80 and row 2.
    // Negative offsets must be refused before the division, which would round -5 / 32 to row 0.
    const int32_t offset = pointerY + questScroll.shownOffset - contentY;
    if (offset < 0) return -1;
    const int32_t row = offset / rowHeight;
    return row < questCount() ? row : -1;
}

void TabQuest::initCmd() { showCommand = std::make_shared<iCommand>(T::showCaption, kShow, -1, this); }

void TabQuest::setClip(mGraphics& g) const {
    // Starting from a reset keeps translations from adding up, so paintSelectedLines() can call
    // this again in the middle of a paint. The clip is set in screen coordinates, before the
    // translation to the list's origin.
    GameCanvas::resetTrans(g);
    g.setClip(contentX - 1, contentY + 1, contentWidth + 2, contentHeight - margin - 2);
    g.translate(contentX, contentY - questScroll.shownOffset);
}

void TabQuest::setScrollRange() {
    // Ten rows of 32 with a margin of 4 in a height of 160 scroll up to 320 + 12 - 160 = 172. A
    // list that fits gets 0, never a negative range, which the clamp in updatekey() relies on.
    questScroll.setMaxOffset(std::max(0, questCount() * rowHeight + 3 * margin - contentHeight));
    scrollBar.setInfo(contentX + contentWidth + margin, contentY + margin / 2, contentHeight - 2 * margin,
                      kScrollBarColour);
}

void TabQuest::offerShow() {
    centerCommand = selectedQuest ? showCommand : nullptr;
    keyboardEnterCommand = centerCommand;
}

bool TabQuest::bodyHasFocus() const { return MainScreen::setCurTypetab(1); }

void TabQuest::getQuestCur(int32_t row) {
    // The index is stored as given, even when no quest is there; callers pass a valid row or -1.
    selectedIndex = row;
    selectedQuest = questAt(row);
    if (!selectedQuest) {
        titleMarquee.setdata("", nullptr);
        textMarquee.setdata("", nullptr);
        return;
    }
    titleMarquee.setdata(firstLine(*selectedQuest), mFont::fontWhite);
    textMarquee.setdata(selectedQuest->goalText, mFont::smallWhite);
}

void TabQuest::showDialogQuest() {
    if (!selectedQuest) return;
    auto box = std::make_shared<MsgDialog>();
    box->setinfoQuest(selectedQuest, false);
    GameCanvas::currentDialog = std::move(box);
}

void TabQuest::beginFocus() {
    MainTab::beginFocus();
    setScrollRange();
    if (GameCanvas::isTouchNoOrPC() && questCount() > 0) {
        getQuestCur(0);
    } else {
        getQuestCur(-1);
    }
    offerShow();
}

void TabQuest::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kShow) showDialogQuest();
}

void TabQuest::update() {
    setScrollRange();
    questScroll.moveCamera();
    scrollBar.setYScrool(questScroll.shownOffset, questScroll.maxOffset);
    // The server may change the list while the tab shows it.
    if (selectedIndex >= questCount()) getQuestCur(questCount() - 1);
    // Comparing pointers catches a row whose index is still valid but which now holds another
    // quest object. With no selection both sides are null and nothing is reloaded.
    if (questAt(selectedIndex) != selectedQuest) getQuestCur(selectedIndex);
    offerShow();
    titleMarquee.update2();
    textMarquee.update();
}

void TabQuest::updatekey() {
    const int32_t count = questCount();
    int32_t next = selectedIndex;
    if (takeKey(kUp)) {
        next -= 1;
    } else if (takeKey(kDown)) {
        next += 1;
    } else if (takeKey(kLeft) || takeKey(kRight)) {
        MainScreen::setTypeTab(0);
    }
    // The count test also protects std::clamp, whose upper bound must not fall below the lower
    // one. From no selection, up gives -2 and down gives 0, and both end on row 0.
    if (next != selectedIndex && count > 0) {
        getQuestCur(std::clamp(next, 0, count - 1));
        offerShow();
        // Aims the row's top at the middle of the panel: row 4 of 32 in a height of 160 gives 128
        // - 80 = 48.
        questScroll.targetOffset =
            std::clamp(selectedIndex * rowHeight - contentHeight / 2, 0, questScroll.maxOffset);
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void TabQuest::updatePointer() {
    questScroll.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(contentX, contentY, contentWidth, contentHeight)) {
        const int32_t row = rowAt(GameCanvas::pointerY);
        if (row >= 0) {
            // The tap is used up here, before the base class handles the pointer; a tap below the
            // last row is left for it.
            GameCanvas::pointerTap = false;
            // Must be read before getQuestCur() overwrites selectedIndex, or the first tap on a
            // row would already open the dialog.
            const bool again = row == selectedIndex;
            getQuestCur(row);
            offerShow();
            if (again) showDialogQuest();
        }
    }
    AvMain::updatePointer();
}

void TabQuest::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintRect(g, contentX, contentY, contentWidth, contentHeight - margin, 0, kPanelColourSet);
    setClip(g);
    const bool focus = bodyHasFocus();
    // A scroll of 70 with rows of 32 starts at row 2. The lower bound of 0 covers a list pulled
    // down past its top.
    const int32_t first = std::max(0, questScroll.shownOffset / rowHeight);
    const int32_t last = std::min(questCount(), first + visibleRows);
    for (int32_t row = first; row < last; ++row) {
        if (const auto quest = questAt(row)) paintRow(g, *quest, row, focus && row == selectedIndex);
    }
    GameCanvas::resetTrans(g);
    if (!focus) return;
    AvMain::paint(g);
    if (questScroll.maxOffset > 0) scrollBar.paint(g);
}

void TabQuest::paintRow(mGraphics& g, const MainQuest& quest, int32_t row, bool selected) {
    const int32_t rowY = 2 * margin + row * rowHeight;
    if (const auto& icons = AvMainImages::quest) {
        icons->drawFrame(quest.questState + 1, float(margin + kIconIndent), float(rowY + rowHeight / 4), 0,
                         mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    const bool resting = !questScroll.dragging && questScroll.shownOffset == questScroll.targetOffset;
    if (selected && resting && (titleMarquee.scrolling || textMarquee.scrolling)) {
        paintSelectedLines(g, quest, rowY);
    } else {
        Font3dWhite(g, firstLine(quest), margin + kTitleIndent, rowY - 2, 0);
        Font3dSmall(g, quest.goalText, margin + kTextIndent, rowY + GameCanvas::textLineHeight - 4, 0, 0);
    }
    if (!selected || !AvMainImages::selected_hand) return;
    // The halved frame runs 0, 0, 1, 1, 2, 2, so the hand slides up to two pixels left and jumps
    // back.
    const int32_t frame = GameCanvas::canvasFrameCounter % 6;
    g.drawRegion(AvMainImages::selected_hand, 0, 0, kArrowWidth, kArrowHeight, kArrowTransform,
                 float(margin + kArrowIndent - frame / 2), float(rowY + 4), mGraphics::TOP | mGraphics::LEFT);
}

void TabQuest::paintSelectedLines(mGraphics& g, const MainQuest& quest, int32_t rowY) {
    const int32_t titleX = margin + kTitleIndent;
    g.setClip(titleX, rowY - 2, titleMarquee.boxWidth, rowHeight);
    Font3dWhite(g, firstLine(quest), titleX - titleMarquee.offset, rowY - 2, 0);
    const int32_t textX = margin + kTextIndent;
    g.setClip(textX, rowY - 2, textMarquee.boxWidth, rowHeight);
    Font3dSmall(g, quest.goalText, textX - textMarquee.offset, rowY + GameCanvas::textLineHeight - 4, 0, 0);
    // The line clips replaced the panel's clip, so it is put back for the rows painted after this
    // one.
    setClip(g);
}
