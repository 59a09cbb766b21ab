/*
 * Lays the player's skill list out in rows with three header rows around its sections, and handles
 * picking, hotkey assignment and painting. The row mapping, the tap test and the painting rest on
 * the static section counts, so countSections, which beginFocus calls, has to run again once the
 * list changes. A pick by key or tap moves selectedIndex and goes through getSkillCur, which sets
 * selectedSkill and rebuilds the buttons. The hotkey command comes back through commandPointer,
 * first to open the menu of columns and then to store the picked skill with Player.
 */
#include "items/TabSkill.h"

#include <algorithm>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/TabInventory.h"
#include "items/TabKeys.h"
#include "maps/LoadMap.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
using namespace tabkeys;
constexpr int32_t kPanelColourSet = 4;
constexpr int32_t kScrollBarColour = 0x866C4E;
constexpr int32_t kSelectColour = 0xFAF3D4;
constexpr int32_t kMenuLayout = 2;
constexpr int32_t kMysticSide = 22;
constexpr int32_t kQuestFrame = 3;

int32_t skillCount() { return Player::vecSkill.size(); }

bool showsLevel(const Skill_Info& skill) {
    return skill.skillType == Skill_Info::kAttack || skill.skillType == Skill_Info::kSeaAttack;
}

// Null for an index out of range, which covers -1 (nothing picked), so selectedIndex can be passed
// unchecked.
std::shared_ptr<Skill_Info> skillAt(int32_t index) {
    if (index < 0 || index >= skillCount()) return nullptr;
    return Player::vecSkill.elementAt(index);
}

bool isActive(int8_t type) {
    return type == Skill_Info::kAttack || type == Skill_Info::kSupport || type == Skill_Info::kSeaAttack;
}
}  // namespace

TabSkill::TabSkill(std::string title) : MainTab(std::move(title)) {
    icon = kSkillTabIcon;
    rowHeight = largeLayout ? 36 : 32;
    // The name starts behind the icon square and two margins; what is left of the row, less 3
    // pixels, is the box it may run in.
    nameMarquee.boxWidth = contentWidth - rowHeight - 2 * margin - 3;
    initCmd();
    // The scroll range is 0 here; beginFocus sets the real one from the number of skills.
    skillScroll = ListNew(contentX, contentY, contentWidth, contentHeight, contentWidth, rowHeight, 0);
}

TabSkill::~TabSkill() {
    // The command is shared by all tabs and points at the one built last. If a newer tab has
    // replaced it already, it must stay; if not, it would keep pointing at a destroyed tab.
    if (hotKeyCommand && hotKeyCommand->target == this) hotKeyCommand.reset();
}

void TabSkill::initCmd() { hotKeyCommand = std::make_shared<iCommand>(T::hotKeyCaption, kHotKey, -1, this); }

// --- rows and sections ---

void TabSkill::countSections() {
    activeCount = rankedCount = passiveLearned = 0;
    for (const auto& skill : Player::vecSkill.list) {
        if (!skill) continue;
        if (isActive(skill->skillType)) activeCount += 1;
        // The active types lie inside this range, so activeCount cannot exceed rankedCount; the
        // difference is the passives.
        if (skill->skillType >= Skill_Info::kAttack && skill->skillType <= Skill_Info::kSeaAttack) rankedCount += 1;
        // A passive with a mystic level is left out of the count shown against the player's
        // passive slots.
        if (skill->skillType == Skill_Info::kPassive && skill->level >= 0 && skill->mysticLevel <= 0)
            passiveLearned += 1;
    }
}

// With activeCount 3 and rankedCount 5, skills 0 to 2 take rows 1 to 3, skills 3 and 4 rows 5 and
// 6, and skill 5 row 8; rows 0, 4 and 7 are the headers. Index -1 gives row 0.
int32_t TabSkill::rowOfSkill(int32_t index) {
    if (index < activeCount) return index + 1;
    if (index < rankedCount) return index + 2;
    return index + 3;
}

// The inverse of rowOfSkill; the two must change together. With the counts 3 and 5, row 5 gives
// skill 3 and row 7 gives -1. Rows below the last skill give an index past the list, so the caller
// checks it against skillCount.
int32_t TabSkill::skillOfRow(int32_t row) {
    if (row <= 0 || row == activeCount + 1 || row == rankedCount + 2) return -1;
    if (row <= activeCount) return row - 1;
    if (row <= rankedCount + 1) return row - 2;
    return row - 3;
}

// --- focus and picking ---

void TabSkill::beginFocus() {
    // getSkillCur stops early when the skill is already the picked one, so without this reset the
    // buttons would not be rebuilt.
    selectedSkill.reset();
    // Three header rows come on top of the skills: 20 skills at height 32 with margin 5 are 15 +
    // 23 * 32 = 751 pixels, so a 200 pixel panel scrolls by up to 551.
    skillScroll.setMaxOffset(std::max(0, 3 * margin + rowHeight * (skillCount() + 3) - contentHeight));
    scrollBar.setInfo(contentX + contentWidth + margin, contentY + margin / 2, contentHeight - 2 * margin,
                      kScrollBarColour);
    countSections();
    infoShown = false;
    // Key users need a starting row; on touch nothing is picked until the first tap.
    if (GameCanvas::isTouchNoOrPC()) {
        selectedIndex = 0;
        getSkillCur();
    } else {
        selectedIndex = -1;
        setPosCmd(nullptr);
    }
}

void TabSkill::getSkillCur() {
    const auto skill = skillAt(selectedIndex);
    if (!skill) return;
    // A skill not learned yet can hold the selection frame, but it has no info box and no buttons,
    // so those of the skill picked before must go.
    if (skill->level == -1) {
        selectedSkill.reset();
        setPosCmd(nullptr);
        return;
    }
    // Picking the same skill again leaves its buttons and the running name as they are.
    if (skill == selectedSkill) return;
    selectedSkill = skill;
    const Commands actions = skill->getActionInven();
    setPosCmd(&actions);
    nameMarquee.setdata(skill->name, mFont::fontWhite);
}

// Clears the earlier buttons first, so null leaves none. At most two commands are taken: the first
// answers to the enter key, the second to the right key.
void TabSkill::setPosCmd(const Commands* commands) {
    leftCommand.reset();
    centerCommand.reset();
    keyboardEnterCommand.reset();
    keyboardRightCommand.reset();
    commandRow.removeAllElements();
    if (!commands) return;
    for (int32_t i = 0; i < commands->size() && i < 2; ++i) {
        auto command = commands->elementAt(i);
        AvMain::setPosCMD(command, i);
        commandRow.addElement(command);
        if (i == 0) keyboardEnterCommand = command;
        if (i == 1) keyboardRightCommand = command;
    }
}

void TabSkill::setPosInfo() {
    if (!selectedSkill || selectedSkill->level < 0) return;
    selectedSkill->setVecInfo(selectedSkill->infoWidth);
    // The box follows the row's place on screen: with contentY 40, row 5, height 32, margin 4 and
    // 60 pixels scrolled, y is 40 + 160 + 8 - 60 + 1 = 149.
    MainTab::setPosInfo(selectedSkill.get(), MainTab::tabAreaX + MainTab::tabAreaWidth,
                        contentY + (rowOfSkill(selectedIndex)) * rowHeight + 2 * margin - skillScroll.shownOffset + 1);
}

// --- commands ---

void TabSkill::commandPointer(int32_t id, int32_t subId) {
    // Two steps share this handler: the first id opens the menu, and its rows return with the
    // second id and the column as subId.
    if (id == kHotKey) return hotKeyMenu();
    if (id == kHotKeyColumn) putOnHotKey(subId);
}

void TabSkill::hotKeyMenu() {
    // Level 0 can be picked in the list but gets no hotkey.
    if (!selectedSkill || selectedSkill->level <= 0) return;
    const bool sea = LoadMap::mapType == LoadMap::kSeaMap;
    const int8_t kind = selectedSkill->skillType;
    // Attack skills belong to one kind of map: land ones are refused at sea and sea ones on land.
    // Other kinds pass on both.
    if ((sea && kind == Skill_Info::kAttack) || (!sea && kind == Skill_Info::kSeaAttack)) {
        return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::seaSkillOnlyNotice);
    }
    auto rows = std::make_shared<Menu::Commands>();
    for (const int32_t column : kColumns) {
        // Captions count from 1, so columns 0, 1, 3, 4 and 5 read as 1, 2, 4, 5 and 6.
        rows->addElement(
            std::make_shared<iCommand>(T::keyCaption + " " + std::to_string(column + 1), kHotKeyColumn, column, this));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(std::move(rows), kMenuLayout, T::hotKeyCaption);
}

void TabSkill::putOnHotKey(int32_t column) {
    // Rejecting columns that are not offered also keeps the basic attack's column 2 from being
    // overwritten.
    if (!selectedSkill || std::find(std::begin(kColumns), std::end(kColumns), column) == std::end(kColumns)) return;
    auto record = std::make_shared<MainSkill>(selectedSkill->itemId, int16_t(-1));
    // In this record delayKey carries the skill's index in the player's list.
    record->delayKey = int16_t(selectedIndex);
    record->iconId = selectedSkill->iconId;
    record->isBuff = selectedSkill->skillType == Skill_Info::kSupport ? 1 : 0;
    Player::setHotKey(column, std::move(record), nullptr);
    TabInventory::hotKeyShowCountdown = TabInventory::kHotKeyShowFrames;
}

// --- frame and input ---

void TabSkill::update() {
    const int32_t before = skillScroll.shownOffset;
    skillScroll.moveCamera();
    scrollBar.setYScrool(skillScroll.shownOffset, skillScroll.maxOffset);
    // The info box was placed for the old scroll offset, so it is hidden while the list moves and
    // handled again once the list is still.
    if (before != skillScroll.shownOffset || skillScroll.dragging) {
        infoShown = false;
    } else if (selectedSkill) {
        updateShowInfo();
    }
    nameMarquee.update2();
}

void TabSkill::updatekey() {
    const int32_t before = selectedIndex;
    if (takeKey(kUp)) {
        selectedIndex -= 1;
    } else if (takeKey(kDown)) {
        selectedIndex += 1;
    } else if (takeKey(kLeft) || takeKey(kRight)) {
        MainScreen::setTypeTab(0);
    }
    if (selectedIndex != before) {
        // Up from the first skill gives -1, nothing picked; down from the last one stays there. An
        // empty list also ends at -1.
        selectedIndex = std::clamp(selectedIndex, -1, skillCount() - 1);
        // getSkillCur returns at once for -1 and would leave the old skill picked.
        if (selectedIndex < 0) selectedSkill.reset();
        // Brings the row's lower edge to the middle of the panel where the range allows: row 3 at
        // height 32 in 200 pixels gives 4 * 32 - 100 = 28, while row 1 gives -36 and is held at 0.
        const int32_t target = (rowOfSkill(selectedIndex) + 1) * rowHeight - contentHeight / 2;
        skillScroll.targetOffset = std::clamp(target, 0, skillScroll.maxOffset);
        getSkillCur();
        infoShown = false;
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void TabSkill::updatePointer() {
    skillScroll.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(contentX, contentY, contentWidth, contentHeight) && rowHeight > 0) {
        // Adding the scroll offset turns the screen position into a list position: pointer 150,
        // offset 60 and contentY 40 give 170 / 32, row 5.
        const int32_t index = skillOfRow((GameCanvas::pointerY + skillScroll.shownOffset - contentY) / rowHeight);
        if (index >= 0 && index < skillCount() && index != selectedIndex) {
            // The tap that changes the pick is used up here, before the commands below are
            // updated.
            GameCanvas::pointerTap = false;
            selectedIndex = index;
            infoShown = false;
            getSkillCur();
        }
    }
    // A command's action may rebuild commandRow, so the loop runs over a copy.
    const Commands row = commandRow;
    for (const auto& command : row.list)
        if (command) command->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

void TabSkill::setClip(mGraphics& g) const {
    // The clip is set in screen coordinates before the translation; afterwards y 0 is the top of
    // the list, which is why rows are painted at row * rowHeight.
    GameCanvas::resetTrans(g);
    g.setClip(contentX + 2, contentY + 1, contentWidth - 4, contentHeight - margin - 2);
    g.translate(contentX, contentY - skillScroll.shownOffset);
}

void TabSkill::paintHeaders(mGraphics& g) {
    Font3dWhite(g, T::activeSkillHeader, margin, rowHeight / 2 - 2, 0);
    const std::string passive = T::passiveSkillHeader + ": " + std::to_string(passiveLearned) + "/" +
                                std::to_string(Player::passiveSkillSlots);
    // These two rows must match the gaps that rowOfSkill leaves.
    const int32_t passiveY = (activeCount + 1) * rowHeight + rowHeight / 2 - 6;
    const int32_t jobY = (rankedCount + 2) * rowHeight + rowHeight / 2 - 6;
    if (activeCount > 0) Font3dWhite(g, passive, margin, passiveY, 0);
    if (rankedCount > 0) Font3dWhite(g, T::jobSkillHeader, margin, jobY, 0);
}

void TabSkill::paintSecondLine(mGraphics& g, const Skill_Info& skill, int32_t x, int32_t y) {
    const std::string lv = T::levelAbbreviation + ": " + std::to_string(skill.level);
    if (skill.level < 0) return Font3dSmall(g, T::learnSkillHint, x, y, 0, 0);
    // Tested before the kind and the level, so a mystic skill shows its text in place of a level
    // or progress.
    if (skill.mysticLevel > 0) {
        const std::string& text = skill.skillType == Skill_Info::kAttack    ? T::activeMysticText
                                  : skill.skillType == Skill_Info::kPassive ? T::passiveMysticText
                                                                            : T::buffMysticText;
        return Font3dSmall(g, text, x, y, 0, 0);
    }
    if (skill.skillType == Skill_Info::kSupport || skill.skillType == Skill_Info::kPassive)
        return Font3dSmall(g, lv + " " + skill.getStrType(), x, y, 0, 0);
    if (skill.level >= kTopLevel) return Font3dSmall(g, T::maxSkillLevelText, x, y, 0, 0);
    if (GameCanvas::smallScreen) return Font3dSmall(g, lv + "+" + MainItem::strGetPercent(skill.tabBonus, 1), x, y, 0, 0);
    Font3dSmall(g, lv, x, y, 0, 0);
    // tabBonus is in tenths of a percent: 455 fills 45 of the bar's 100.
    Interface_Game::PaintHPMP(g, 3, skill.tabBonus / 10, 100, margin + 2 * rowHeight, y + 4, 0, 4, contentWidth / 2, 5,
                              false, 0, false, 0);
}

void TabSkill::paintSkill(mGraphics& g, const Skill_Info& skill, int32_t index) {
    const int32_t y = rowOfSkill(index) * rowHeight;
    const int32_t cx = margin + rowHeight / 2;
    const int32_t cy = y + rowHeight / 2;
    if (skill.level >= 0) {
        const_cast<Skill_Info&>(skill).paint(g, cx, cy);
    } else if (AvMainImages::quest) {
        AvMainImages::quest->drawFrame(kQuestFrame, float(cx), float(cy), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    if (skill.mysticLevel > 0 && AvMainImages::lvmysticskill) {
        const int32_t v = skill.mysticLevel;
        // The overlay fills from the bottom, one pixel more for five levels: level 12 shows the
        // lowest 3 of 22 pixels, level 99 shows 20, and from 100 on the whole picture is drawn.
        const int32_t h = v / 5 < 20 ? v / 5 + 1 : kMysticSide;
        g.drawRegion(AvMainImages::lvmysticskill, 0, kMysticSide - h, kMysticSide, h, 0, float(cx), float(cy + 11),
                     mGraphics::HCENTER | mGraphics::BOTTOM);
    }
    const int32_t tx = margin + rowHeight + margin;
    const int32_t ty = y + margin / 2 + 1;
    std::string name = skill.level < 0 ? T::newSkillCaption : skill.name;
    if (skill.level >= kTopLevel) name += " " + T::maxCaption;
    if (&skill == selectedSkill.get() && nameMarquee.scrolling) {
        // The picked skill's long name runs inside its box.
        g.clipInside(tx, y, nameMarquee.boxWidth, rowHeight);
        Font3dWhite(g, nameMarquee.text, tx - nameMarquee.offset, ty, 0);
        // Undoes the narrow clip; otherwise the second line and the rows after it would be cut to
        // the name's box.
        setClip(g);
    } else {
        Font3dWhite(g, name, tx, ty, 0);
    }
    paintSecondLine(g, skill, tx, ty + GameCanvas::textLineHeight);
}

void TabSkill::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    AvMain::paintRect(g, contentX, contentY, contentWidth, contentHeight - margin, 0, kPanelColourSet);
    setClip(g);
    paintHeaders(g);
    const bool focus = MainScreen::setCurTypetab(1);
    if (focus && selectedIndex >= 0 && selectedIndex < skillCount()) {
        const int32_t y = rowOfSkill(selectedIndex) * rowHeight;
        g.setColor(kSelectColour);
        g.drawRect(margin / 2, y, contentWidth - margin - 1, rowHeight - 1);
    }
    // Rows a little outside the view are painted too, so partly visible ones are not missed:
    // offset 320 at height 32 in 200 pixels shows rows 10 to 16 and paints 8 to 18.
    const int32_t first = std::max(0, skillScroll.shownOffset / rowHeight - 2);
    const int32_t last = first + contentHeight / rowHeight + 4;
    for (int32_t i = 0; i < skillCount(); ++i) {
        const int32_t row = rowOfSkill(i);
        if (row < first || row > last) continue;
        if (const auto skill = skillAt(i)) paintSkill(g, *skill, i);
    }
    // The scroll bar, the info box and the buttons use screen coordinates, so the list's
    // translation and clip must end here.
    GameCanvas::resetTrans(g);
    if (!focus) return;
    if (skillScroll.maxOffset > 0) scrollBar.paint(g);
    // "Name Lv.N" only for the attack skills of land and sea.
    if (infoShown && selectedSkill)
        MainTab::paintInfoEveryWhere(g, selectedSkill.get(), nullptr, infoX, infoY, defaultInfoWidth, defaultInfoHeight,
                                     showsLevel(*selectedSkill), GameScreen::player.get(), 0);
    if (GameCanvas::getShowCmd()) {
        for (const auto& command : commandRow.list)
            if (command) command->paint(g, command->x, command->y);
    }
    AvMain::paint(g);
}
