/*
 * Shows the player's statistics on one page and the attributes that take potential points on
 * another. Both pages are drawn side by side, the second one content width to the right, and
 * slidePos decides which part shows through the clip. Each page has its own scroll, which
 * beginFocus rebuilds and update moves for the current page. A key or tap on an attribute row
 * leads to addPoint, which sends one point at once or offers amounts that return through
 * commandPointer. The page switches call initCmd again because the centre command depends on the
 * page.
 */
#include "items/TabInfo.h"

#include <algorithm>
#include <utility>

#include "effects/MainBuff.h"
#include "items/MainItem.h"
#include "items/TabKeys.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using namespace tabkeys;
constexpr int32_t kPanelColourSet = 4;
constexpr int32_t kScrollBarColour = 0x866C4E;
constexpr int32_t kHeaderColour = 0xD8BA89;
constexpr int32_t kSelectColour = 0xFAF3D4;
constexpr int32_t kTapFrames = 5;
constexpr int32_t kSmallButtonKind = 3;

int32_t lineHeight() { return GameCanvas::textLineHeight; }

// Doubles as the validity test for a row number. The result points into attributeGroups itself, so
// it should not be kept across a change of that list.
const Main_Attribute* rowOf(int32_t row) {
    if (row < 0 || size_t(row) >= TabInfo::attributeGroups.size()) return nullptr;
    return &TabInfo::attributeGroups[size_t(row)];
}

const MainInfoItem* attributeOf(int8_t optionId) {
    // The id is signed, so the negative test has to come before the cast, which would turn -1 into
    // a huge index.
    if (optionId < 0 || size_t(optionId) >= ObjectData::attributeNames.size()) return nullptr;
    return &ObjectData::attributeNames[size_t(optionId)];
}

// The header's centre and its half bar width.
int32_t headerCentre() { return MainTab::tabAreaX + (MainTab::tabAreaWidth - 22) / 2; }
// Half of three quarters of the tab width: a width of 200 gives 75.
int32_t headerBar() { return (MainTab::tabAreaWidth / 4 * 3) / 2; }
}  // namespace

TabInfo::TabInfo(std::string title) : MainTab(std::move(title)) {
    icon = kInfoTabIcon;
    // beginFocus uses the row height for the scroll range, so it has to be set first.
    rowHeight = 4 * lineHeight();
    initCmd();
    beginFocus();
}

// --- rules ---

std::vector<int32_t> TabInfo::addChoices(const std::vector<int32_t>& choices, int32_t points, int32_t value) {
    std::vector<int32_t> offered;
    for (const int32_t c : choices) {
        const int32_t n = std::min({c, points, kMaxValue - value});
        // Cut amounts can repeat, as 5 and 10 both become 3 when only 3 fit. Comparing with the
        // last entry is enough because the choices ascend.
        if (n > 0 && (offered.empty() || offered.back() != n)) offered.push_back(n);
        // A choice that covers all the points ends the list, since larger ones would be cut to the
        // same amount.
        if (c >= points) break;
    }
    return offered;
}

std::string TabInfo::attributeName(int32_t row) {
    // The text table comes first; the group's own name serves rows beyond it, and an unknown row
    // gives an empty string.
    if (row >= 0 && size_t(row) < T::attributeNames.size()) return T::attributeNames[size_t(row)];
    const Main_Attribute* group = rowOf(row);
    return group ? group->name : "";
}

std::vector<MainInfoItem> TabInfo::buffBonuses() {
    std::vector<MainInfoItem> lines;
    if (!GameScreen::player) return lines;
    for (const auto& buff : GameScreen::player->buffs.list) {
        // Buffs marked for removal may still be in the list, so they are skipped.
        if (buff && !buff->isRemove) lines.insert(lines.end(), buff->attributes.begin(), buff->attributes.end());
    }
    return lines;
}

int32_t TabInfo::rowBonus(int32_t row) {
    const Main_Attribute* group = rowOf(row);
    if (!group) return 0;
    const auto& groupBonuses = MainClan::attributeBonuses;
    // The clan's list may be shorter than the rows; a row beyond its end gets nothing from it.
    const int32_t fromGroup = size_t(row) < groupBonuses.size() ? groupBonuses[size_t(row)] : 0;
    return group->bonusPoints + fromGroup;
}

// Sums the bonus for one option: each set gives its first matching line, and the joined buff lines
// give one more. Without set bonuses the answer is 0 before the buffs are looked at.
int32_t TabInfo::bonusOf(int8_t optionId) {
    if (setBonuses.empty()) return 0;
    int64_t sum = 0;
    const auto firstOf = [optionId](const std::vector<MainInfoItem>& lines) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [optionId](const MainInfoItem& l) { return l.optionId == optionId; });
        return found == lines.end() ? 0 : found->value;
    };
    for (const auto& set : setBonuses) sum += firstOf(set);
    sum += firstOf(buffBonuses());
    // The sum is kept in 64 bits and clamped, so large values stop at the limit instead of
    // overflowing.
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t TabInfo::rowAt(int32_t pointerY) const {
    if (rowHeight <= 0) return -1;
    // Undoes the row placement of paintTiemNang, so the two must change together. With a line
    // height of 12, a margin of 4, rows of 48, content at 40 and no scrolling, a tap at 120 gives
    // 120 - 40 - 4 - 18 = 58, which is row 1.
    const int32_t offset = pointerY + potentialScroll.shownOffset - contentY - margin - 3 * lineHeight() / 2;
    // Tested before the division, because a small negative offset would round to 0 and pick the
    // first row.
    if (offset < 0) return -1;
    const int32_t row = offset / rowHeight;
    return rowOf(row) ? row : -1;
}

// --- commands ---

void TabInfo::initCmd() {
    // The command is made once and kept, as this method runs again on each page switch and focus.
    if (!cmdAddPoint) cmdAddPoint = std::make_shared<iCommand>(T::addPointCaption, kAddPoint, -1, this);
    AvMain::setPosCMD(cmdAddPoint, 0);
    const bool keys = page == 1 && GameCanvas::isTouchNoOrPC();
    // The centre and enter keys add points only on the attribute page; elsewhere they are cleared
    // so that a leftover command cannot fire.
    centerCommand = keys ? cmdAddPoint : nullptr;
    keyboardEnterCommand = centerCommand;
}

void TabInfo::commandPointer(int32_t id, int32_t subId) {
    if (id == kAddPoint) return addPoint();
    if (id != kAddChosen) return;
    // The sub id is the number of points from the chosen button. The row is checked again because
    // the dialog's answer comes later than the question.
    if (!rowOf(selectedIndex) || subId <= 0) return;
    GlobalService::gI().Add_Point_Attribute(int8_t(selectedIndex), int16_t(subId));
    GameCanvas::end_Dialog();
}

void TabInfo::addPoint() {
    const Main_Attribute* row = rowOf(selectedIndex);
    // A full attribute is dropped silently, while having no points brings up a notice.
    if (!row || row->basePoints >= kMaxValue) return;
    const int32_t points = Player::potentialPoints;
    if (points <= 0) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noPotentialText);
    // With one point there is nothing to choose, so it is sent without a dialog.
    if (points == 1) return GlobalService::gI().Add_Point_Attribute(int8_t(selectedIndex), 1);
    mVector<std::shared_ptr<iCommand>> buttons;
    for (const int32_t n : addChoices(pointChoices, points, row->basePoints)) {
        // The amount travels as the sub id, which commandPointer sends on.
        auto button = std::make_shared<iCommand>("+" + std::to_string(n), kAddChosen, n, this);
        if (GameCanvas::touchMode) button->kind = kSmallButtonKind;
        buttons.addElement(std::move(button));
    }
    GameCanvas::Start_Normal_DiaLog_New(T::addPointsQuestion + attributeName(selectedIndex) + "?", std::move(buttons),
                                        true, T::potentialTitle);
}

// --- focus, pages, scrolls ---

void TabInfo::beginFocus() {
    // The range is how far the content is taller than its area: 20 lines of 12 with margins of 4
    // in a height of 200 give 48. Shorter content gives a negative number, which becomes 0 below.
    const int32_t infoRange = Player::vecStats.size() * lineHeight() + 2 * margin - contentHeight;
    const int32_t potentialRange =
        2 * margin + int32_t(attributeGroups.size()) * rowHeight + 3 * lineHeight() / 2 - contentHeight;
    infoScroll = ListNew(contentX, contentY, contentWidth, contentHeight, contentWidth, lineHeight(),
                         std::max(0, infoRange));
    potentialScroll = ListNew(contentX, contentY, contentWidth, contentHeight, contentWidth, rowHeight,
                              std::max(0, potentialRange));
    // The saved position is capped because the list may have become shorter. Setting both offsets
    // puts the page there directly instead of gliding to it.
    infoScroll.shownOffset = infoScroll.targetOffset = std::min(savedInfoScroll, infoScroll.maxOffset);
    for (Scroll* bar : {&infoBar, &potentialBar})
        bar->setInfo(contentX + contentWidth + margin, contentY + margin / 2, contentHeight - 2 * margin,
                     kScrollBarColour);
    initCmd();
}

void TabInfo::switchPage() {
    page = page == 0 ? 1 : 0;
    // Page 1 slides in from 0 up to the content width and page 0 back down to 0, matching where
    // paint places the two pages.
    slideTarget = page == 1 ? contentWidth : 0;
    slidePos = page == 1 ? 0 : contentWidth;
    slideStep = kSlideStart;
    initCmd();
}

void TabInfo::updateChangeTabInfo() {
    page = page == 0 ? 1 : 0;
    // Start and target are the same for both pages here. Page 1 slides in, but page 0 appears at
    // once, because update moves it only while slidePos is above the target.
    slidePos = 0;
    slideTarget = contentWidth;
    slideStep = kSlideStart;
    initCmd();
}

void TabInfo::update() {
    pageScroll().moveCamera();
    // Stored on each update of the first page so that beginFocus can restore it after rebuilding
    // the scroll.
    if (page == 0) savedInfoScroll = infoScroll.shownOffset;
    infoBar.setYScrool(infoScroll.shownOffset, infoScroll.maxOffset);
    potentialBar.setYScrool(potentialScroll.shownOffset, potentialScroll.maxOffset);
    if (tapHighlight > 0) tapHighlight -= 1;
    if (page == 1 && slidePos < slideTarget) {
        // The step grows with each update, so the slide speeds up; min and max stop it exactly on
        // the target.
        slidePos = std::min(slideTarget, slidePos + slideStep);
        slideStep += kSlideGrowth;
    } else if (page == 0 && slidePos > slideTarget) {
        slidePos = std::max(slideTarget, slidePos - slideStep);
        slideStep += kSlideGrowth;
    }
}

void TabInfo::updatekey() {
    const int32_t rows = int32_t(attributeGroups.size());
    if (page == 0) {
        const int32_t step = MainTab::cellSize;
        if (takeKey(kUp)) {
            infoScroll.targetOffset = std::max(0, infoScroll.targetOffset - step);
        } else if (takeKey(kDown)) {
            infoScroll.targetOffset = std::min(infoScroll.maxOffset, infoScroll.targetOffset + step);
        } else if (takeKey(kLeft)) {
            MainScreen::setTypeTab(0);
        } else if (takeKey(kRight)) {
            switchPage();
        }
    } else {
        const int32_t before = selectedIndex;
        if (takeKey(kUp)) {
            selectedIndex -= 1;
        } else if (takeKey(kDown)) {
            selectedIndex += 1;
        } else if (takeKey(kLeft)) {
            switchPage();
        }
        // Without rows there is no last index to pass on, so the selection is not corrected and no
        // scrolling is done.
        if (selectedIndex != before && rows > 0) {
            selectedIndex = AvMain::resetSelect(selectedIndex, rows - 1, true);
            potentialScroll.targetOffset =
                std::clamp(selectedIndex * rowHeight - contentHeight / 2, 0, potentialScroll.maxOffset);
        }
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void TabInfo::updatePointer() {
    const int32_t c = headerCentre();
    const int32_t e = headerBar();
    if (GameCanvas::isPointSelect(c + 16 - e, MainTab::tabAreaY + 7, 2 * e - 20, 28)) {
        // Clearing the tap keeps the new page from treating the same touch as a row pick.
        GameCanvas::pointerTap = false;
        switchPage();
    }
    pageScroll().update_Pos_UP_DOWN();
    if (page == 1 && GameCanvas::isPointSelect(contentX, contentY, contentWidth, contentHeight)) {
        const int32_t row = rowAt(GameCanvas::pointerY);
        if (row >= 0) {
            GameCanvas::pointerTap = false;
            selectedIndex = row;
            tapHighlight = kTapFrames;
            // The row is picked and lit even with no points left, but the add command runs only
            // when there are some.
            if (Player::potentialPoints > 0) cmdAddPoint->perform();
        }
    }
    if (page == 1) cmdAddPoint->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

void TabInfo::paintHeader(mGraphics& g) {
    const int32_t c = headerCentre();
    const int32_t e = headerBar();
    const int32_t top = MainTab::tabAreaY;
    // One number drives the whole header: 0 without focus, 1 for statistics and 2 for attributes.
    // It selects both the title style and the image frame.
    int32_t toggle = 0;
    if (MainScreen::setCurTypetab(1)) {
        g.setColor(kHeaderColour);
        // Fills the left half while page 1 is open and the right half while page 0 is open.
        g.fillRect(page == 1 ? c + 22 - e : c + 22, top + 7, e, 16);
        toggle = page == 1 ? 2 : 1;
    }
    const bool potential = toggle == 2;
    const bool info = toggle == 1;
    if (potential) {
        FontBorderSmall(g, T::potentialTitle, c + 37, top + 9, 0, 0);
    } else {
        Font3dSmall(g, T::potentialTitle, c + 37, top + 9, 0, 0);
    }
    if (info) {
        FontBorderSmall(g, T::infoTabTitle, c + 7, top + 9, 1, 0);
    } else {
        Font3dSmall(g, T::infoTabTitle, c + 7, top + 9, 1, 0);
    }
    if (AvMainImages::two_tab)
        AvMainImages::two_tab->drawFrame(toggle, float(c + 22), float(top + 15), 0,
                                         mGraphics::HCENTER | mGraphics::VCENTER, g);
    // Unspent points make a marker blink, shown for 8 of every 10 frames.
    if (Player::potentialPoints > 0 && GameCanvas::canvasFrameCounter % 10 < 8 && AvMainImages::franew)
        AvMainImages::franew->drawFrame(0, float(c + 31), float(top + 9), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
}

void TabInfo::paintAttPlusBuff(mGraphics& g, const MainInfoItem& stat, int32_t x, int32_t y) {
    const int32_t bonus = bonusOf(stat.optionId);
    const MainInfoItem* attribute = attributeOf(stat.optionId);
    // An option without a known attribute has no format to print with, so its bonus is left out.
    if (bonus == 0 || !attribute) return;
    const std::string value = MainItem::strGetPercent(bonus, attribute->format);
    Font3dSmall(g, bonus > 0 ? "+" + value : value, x, y, 0, bonus > 0 ? 4 : 1);
}

void TabInfo::paintThongTin(mGraphics& g) {
    const int32_t lh = lineHeight();
    for (int32_t i = 0; i < Player::vecStats.size(); ++i) {
        const auto& stat = Player::vecStats.elementAt(i);
        // A null entry leaves its line blank, since the position comes from the index.
        if (!stat) continue;
        const std::string text = MainItem::getInfoEveryWhere(stat.get());
        const int32_t y = margin + i * lh;
        Font3dSmall(g, text, margin, y, 0, 0);
        // The bonus follows the text, so its place needs the measured width and therefore a loaded
        // font.
        if (!setBonuses.empty() && mFont::smallWhite)
            paintAttPlusBuff(g, *stat, mFont::smallWhite->getWidthExactOf(text) + 2 * margin, y);
    }
}

void TabInfo::paintTiemNang(mGraphics& g) {
    const int32_t w = contentWidth;
    const int32_t lh = lineHeight();
    Font3dSmall(g, T::potentialPointsLabel + ": " + std::to_string(Player::potentialPoints), w + margin, margin, 0, 0);
    // Until the attributes have arrived, only the points total above is shown.
    if (!attributesLoaded) return;
    const bool buttons = !GameCanvas::smallScreen && !GameCanvas::lowGraphics && AvMainImages::button_tiemnang;
    for (size_t row = 0; row < attributeGroups.size(); ++row) {
        const Main_Attribute& group = attributeGroups[row];
        // rowAt and paintSelectRow use this same placement, so a change here has to be made there
        // too.
        const int32_t y = margin + 3 * lh / 2 + int32_t(row) * rowHeight;
        const std::string head = group.name + ": " + std::to_string(group.basePoints);
        Font3dSmall(g, head, w + margin, y, 0, 0);
        const int32_t bonus = rowBonus(int32_t(row));
        if (bonus > 0 && mFont::smallWhite)
            Font3dSmall(g, "+" + std::to_string(bonus), w + margin + mFont::smallWhite->getWidthExactOf(head + " "), y,
                        0, 4);
        for (size_t j = 0; j < group.effects.size(); ++j) {
            // Effect lines sit 2 pixels closer than normal lines: at a line height of 12 they
            // start at 10, 20 and 30, within the row of 48.
            Font3dSmall(g, MainItem::getInfoEveryWhere(&group.effects[j]), w + 2 * margin,
                        y + (lh - 2) * (int32_t(j) + 1), 0, 0);
        }
        if (!buttons) continue;
        int32_t frame = 0;
        // Frame 2 marks a row that can take no points and wins over the tap highlight; frame 1
        // shows for a few updates after a tap.
        if (Player::potentialPoints <= 0 || group.basePoints >= kMaxValue) {
            frame = 2;
        } else if (int32_t(row) == selectedIndex && tapHighlight > 0) {
            frame = 1;
        }
        AvMainImages::button_tiemnang->drawFrame(frame, float(2 * w - 14 - (3 * lh - 15) / 2),
                                                 float(y + 3 * lh / 2 - margin / 2), 0,
                                                 mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

void TabInfo::paintSelectRow(mGraphics& g) {
    if (page != 1 || !rowOf(selectedIndex)) return;
    const int32_t y = margin + 3 * lineHeight() / 2 + selectedIndex * rowHeight - 2;
    g.setColor(kSelectColour);
    g.drawRect(contentWidth + margin / 2, y, contentWidth - margin, rowHeight - 2);
}

void TabInfo::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintHeader(g);
    AvMain::paintRect(g, contentX, contentY, contentWidth, contentHeight - margin, 0, kPanelColourSet);
    // The clip is set before the translation, in screen coordinates, and hides the page beside the
    // current one.
    g.setClip(contentX - 1, contentY + 1, contentWidth + 2, contentHeight - margin - 2);
    g.translate(contentX - slidePos, contentY - infoScroll.shownOffset);
    paintThongTin(g);
    // The first page's shift has to be undone before the second is drawn, because each page has
    // its own scroll offset.
    GameCanvas::resetTrans(g);
    g.setClip(contentX - 1, contentY + 1, contentWidth + 2, contentHeight - margin - 2);
    g.translate(contentX - slidePos, contentY - potentialScroll.shownOffset);
    paintTiemNang(g);
    if (GameCanvas::isTouchNoOrPC()) paintSelectRow(g);
    GameCanvas::resetTrans(g);
    // An unfocused tab still shows its pages but no commands, add button or scroll bar.
    if (!MainScreen::setCurTypetab(1)) return;
    AvMain::paint(g);
    if (page == 1 && GameCanvas::touchMode) cmdAddPoint->paint(g, cmdAddPoint->x, cmdAddPoint->y);
    const ListNew& scroll = page == 0 ? infoScroll : potentialScroll;
    if (scroll.maxOffset > 0) (page == 0 ? infoBar : potentialBar).paint(g);
}
