/*
 * Drives a panel with a scrolled skill list on the left and two slots on the right. The
 * constructor copies the matching skills out of Player::vecSkill, and begin() then gives the slots
 * a fresh, empty set. Keys and taps change selectedCell, which picks the skill a put request
 * names, the highlighted row and the name that scrolls in it. Commands only send requests: an
 * upgrade request is built from slot 0, not from the selected row. updateNewUpgrade later copies
 * the new mystic values into the list so that the rows show them.
 */
#include "items/ScreenUpgradeSkillMystic.h"

#include <algorithm>
#include <string>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr int32_t kWidth = 290;
constexpr int32_t kHeight = 180;
constexpr int32_t kSelectBar = 0xE0C088;
constexpr int32_t kSeparator = 0xDDC39D;
constexpr int32_t kRateColour = 7;
constexpr int32_t kLevelColour = 7;
constexpr int32_t kMarqueeGap = 10;
// Action codes sent to the server through Mystic_Upgrade; they are separate from the local command
// ids kPut and kUpgrade.
constexpr int8_t kPutSkill = 9;
constexpr int8_t kUpgradeSkill = 12;
// The rate line always reads the same.
constexpr const char* kFixedRate = "50%";
}  // namespace

// The order matters: the size comes before the position, and cellSize before the slot and button
// positions that use it.
ScreenUpgradeSkillMystic::ScreenUpgradeSkillMystic() {
    mode = kSkill;
    title = T::skillUpgradeTitle;
    width = std::min(kWidth, GameCanvas::canvasWidth);
    height = std::min(kHeight, GameCanvas::canvasHeight - 2 * GameCanvas::softKeyHeight);
    cellSize = GameCanvas::touchMode ? 28 : 24;
    // Centres the panel, 5 pixels low. On a 320 by 240 canvas with the full 290 by 180 size, x is
    // 160 - 145 = 15 and y is 120 - 90 + 5 = 35.
    x = GameCanvas::canvasWidth / 2 - width / 2;
    y = GameCanvas::canvasHeight / 2 - height / 2 + 5;
    gridX = x + kListInset;
    gridY = y + 20;
    gridWidth = kListWidth;
    gridHeight = kListHeight;
    rateX = x + 154;
    // The list shares the Skill_Info objects but fixes its membership here: skills added to
    // Player::vecSkill later do not appear. A negative level keeps a skill out; level 0 is let in.
    for (const auto& skill : Player::vecSkill.list)
        if (skill && skill->skillType == Skill_Info::kAttack && skill->level >= 0) skillList.addElement(skill);
    // The scroll range is the overflow plus 10 pixels: ten skills give 340 - 150 + 10 = 200, while
    // four give -4, raised to 0, so the list stays still.
    skillScroll = ListNew(x, y + 30, width, kListHeight, width, kRowHeight,
                          std::max(0, kRowHeight * skillList.size() - kListHeight + 10));

    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    putCmd = std::make_shared<iCommand>(T::putCaption, kPut, -1, this);
    upgradeCommand = std::make_shared<iCommand>(T::upgradeCaption, kUpgrade, -1, this);
    const int32_t right = rightWidth();
    upgradeCommand->setPos(x + kListWidth + right / 2 + cellSize / 2, y + height - iCommand::buttonHeight / 2 - 5,
                           nullptr, upgradeCommand->caption);
    closeCommand->setPos(x + width - 15, y + 3, MainTabImages::closetab, "");
    setPosCMD(putCmd, 1);
    commandList.addElement(closeCommand);
    commandList.addElement(upgradeCommand);
    commandList.addElement(putCmd);
    keyboardRightCommand = closeCommand;
    keyboardLeftCommand = putCmd;
    keyboardEnterCommand = upgradeCommand;

    // The slots are centred by height and start one sixth and five sixths of the way across the
    // right part: with right at 120 they are 20 and 100 pixels past the list.
    const int32_t gap = right / 6;
    const int32_t slotY = y + height / 2 - cellSize / 2;
    slotPositions = {{x + kListWidth + gap, slotY}, {x + kListWidth + 5 * gap, slotY}};
}

// Replaces whatever the slots held, so calling it again on an open screen empties them.
void ScreenUpgradeSkillMystic::begin() { upgradeSlots.assign(kSlots, nullptr); }

void ScreenUpgradeSkillMystic::commandPointer(int32_t id, int32_t /*subId*/) {
    switch (id) {
        case kClose: closeScreen(); break;
        case kPut:
            // selectedCell may be -1 here, after a tap below the last row; the null test then
            // drops the request.
            if (const auto skill = skillList.elementAt(selectedCell))
                GlobalService::gI().Mystic_Upgrade(kPutSkill, skill->itemId, MainItem::kSkillImage, 0);
            break;
        case kUpgrade:
            // Reads the slot, so moving the selection after a put does not change which skill is
            // upgraded.
            if (const auto item = slotItem(0))
                GlobalService::gI().Mystic_Upgrade(kUpgradeSkill, item->itemId, item->typeObject, 0);
            break;
        default: break;
    }
}

// Looks the skill up again by the slot item's id and copies its mystic level and bonus to the list
// entries with that id. An empty slot or an unknown id leaves the list as it was.
void ScreenUpgradeSkillMystic::updateNewUpgrade() {
    const auto item = slotItem(0);
    if (!item) return;
    const auto own = Skill_Info::getSkillFromID(item->itemId);
    if (!own) return;
    for (const auto& entry : skillList.list) {
        if (!entry || entry->itemId != item->itemId) continue;
        entry->mysticLevel = own->mysticLevel;
        entry->mysticBonus = own->mysticBonus;
    }
}

void ScreenUpgradeSkillMystic::getItemCurNew() {
    const int32_t count = skillList.size();
    // The empty case is split off because std::clamp needs its upper bound not below its lower
    // one. Stepping up from row 0 gives -1, which is brought back to 0, so the selection stops at
    // the ends instead of wrapping.
    selectedCell = count == 0 ? -1 : std::clamp(selectedCell, 0, count - 1);
    const auto skill = skillList.elementAt(selectedCell);
    if (!skill) return;
    // The room left for the name beside the icon: 145 - 34 - 10 = 101 pixels.
    skillNameScroll.boxWidth = gridWidth - kRowHeight - kMarqueeGap;
    // Measured in the rate line's font, of the face and size the names
    // are drawn in.
    skillNameScroll.setdata(skill->name, mFont::fontBlack);
}

int32_t ScreenUpgradeSkillMystic::rowAt(int32_t pointerY) const {
    const int32_t offset = pointerY - gridY + skillScroll.shownOffset;
    // Tested before the division, because -10 / 34 truncates to 0 and would pick the first row.
    // With the list scrolled by 40, a point 70 below gridY gives 110 / 34, row 3.
    if (offset < 0) return -1;
    const int32_t row = offset / kRowHeight;
    return row < skillList.size() ? row : -1;
}

void ScreenUpgradeSkillMystic::update() {
    if (backScreen) backScreen->update();
    skillScroll.moveCamera();
    updateEffects();
    setStep();
    skillNameScroll.update2();
}

void ScreenUpgradeSkillMystic::updatekey() {
    // Keys are ignored while a result sequence runs, so the selection and slots are not changed
    // under it.
    if (resultStep != kIdle) return;
    constexpr int32_t kUp = 1, kDown = 3;
    const bool up = GameCanvas::keyMove(kUp);
    const bool down = !up && GameCanvas::keyMove(kDown);
    if (up || down) {
        GameCanvas::ClearkeyMove(up ? kUp : kDown);
        selectedCell += up ? -1 : 1;
        // Aims to keep the row near the middle of the 150-pixel list: row 5 gives 170 - 75 + 17 =
        // 112. selectedCell may be one past either end here; the clamp below keeps the offset
        // valid and getItemCurNew then corrects the row.
        const int32_t target = selectedCell * kRowHeight - 75 + (selectedCell > 0 ? 17 : 0);
        skillScroll.targetOffset = std::clamp(target, 0, skillScroll.maxOffset);
        getItemCurNew();
    }
    AvMain::updatekey();
    updatekeyPC();
}

void ScreenUpgradeSkillMystic::updatePointer() {
    if (resultStep != kIdle) return;
    if (skillScroll.maxOffset > 0) skillScroll.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(x, y, kListWidth, kListHeight)) {
        const int32_t row = rowAt(GameCanvas::pointerY);
        // Uses up the tap before updateButtons runs, so one tap does not act twice.
        GameCanvas::pointerTap = false;
        if (row < 0) {
            infoShown = false;
            selectedCell = -1;
        } else if (row == selectedCell) {
            // A second tap on the selected row acts as the put command.
            putCmd->perform();
        } else {
            selectedCell = row;
            getItemCurNew();
        }
    }
    updateButtons();
}

// Painted back to front: the screen behind, the panel, the list, then slots and buttons. Effects
// come in two passes, layer -1 under the slot items and layer 0 over everything.
void ScreenUpgradeSkillMystic::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    paintBackGr(g);
    paintSkill(g);
    Interface_Game::paintNumMess(g, 8 - Interface_Game::messageIconX, 3 - Interface_Game::messageIconY);
    paintEff(g, -1);
    paintPosItem(g);
    paintTiLe(g);
    if (GameCanvas::getShowCmd()) paintButtons(g);
    AvMain::paint(g);
    Interface_Game::paintEffShowMoney(g, GameCanvas::canvasHalfWidth - 145 / 2, GameScreen::hudTopOffset, true, 0);
    paintEff(g, 0);
}

// The clip is set in screen coordinates before the origin moves. Afterwards row n starts at n *
// kRowHeight whatever the scroll, and the caller has to undo the shift with resetTrans.
void ScreenUpgradeSkillMystic::setClip(mGraphics& g) {
    g.setClip(x + 2, y + 22, gridWidth + 4, gridHeight - 2);
    g.translate(x, y + 25 - skillScroll.shownOffset);
}

void ScreenUpgradeSkillMystic::paintSkill(mGraphics& g) {
    setClip(g);
    const int32_t first = skillScroll.shownOffset / kRowHeight;
    const int32_t visible = kListHeight / kRowHeight;
    g.setColor(kSeparator);
    g.fillRect(6, -1, gridWidth - 1, 2);
    // Draws one spare row above and below the visible four, so partly scrolled rows are not
    // missing: at offset 100, first is 2 and rows 1 to 7 are drawn, as far as the list goes.
    for (int32_t row = std::max(0, first - 1); row <= first + visible + 1 && row < skillList.size(); ++row) {
        const auto skill = skillList.elementAt(row);
        if (skill) paintRow(g, *skill, row, row == selectedCell);
    }
    GameCanvas::resetTrans(g);
}

void ScreenUpgradeSkillMystic::paintRow(mGraphics& g, const Skill_Info& skill, int32_t row, bool selected) {
    const int32_t top = row * kRowHeight;
    if (selected) paintSelect(g, 7, top + 2, gridWidth - 3, 30);
    Skill_Info::paintIcon(g, kListInset + kRowHeight / 2, top + kRowHeight / 2, skill.iconId, skill.mysticLevel);
    g.setColor(kSeparator);
    g.fillRect(6, top + 33, gridWidth - 1, 2);
    g.fillRect(kListInset + gridWidth, top + 34, 1, 2);
    const int32_t nameX = kListInset + kRowHeight + 5;
    mFont* nameFont = AvMain::setTextColorName(0);
    if (nameFont && selected) {
        // The selected name runs inside its box, within the list.
        g.clipInside(nameX, top, skillNameScroll.boxWidth, kRowHeight);
        nameFont->setTypePaint(g, skill.name, nameX - skillNameScroll.offset, top + 3, 0, 0);
        // The narrow name clip has to go before the level text is drawn. resetTrans comes first
        // because setClip translates again and the shift would otherwise be applied twice.
        GameCanvas::resetTrans(g);
        setClip(g);
    } else if (nameFont) {
        nameFont->setTypePaint(g, skill.name, nameX, top + 3, 0, 0);
    }
    if (mFont* font = AvMain::setTextColor(kLevelColour)) {
        const std::string level = T::mysticLevelLabel + std::to_string(skill.mysticLevel) + " + " +
                                  std::to_string(skill.mysticBonus) + "%";
        font->setTypePaint(g, level, nameX, top + 3 + GameCanvas::textLineHeight, 0, 0);
    }
}

void ScreenUpgradeSkillMystic::paintTiLe(mGraphics& g) {
    if (mFont* font = AvMain::setTextColorName(kRateColour))
        font->setTypePaint(g, T::rateLabel + kFixedRate, rateX, gridY, 0, 0);
}

void ScreenUpgradeSkillMystic::paintSelect(mGraphics& g, int32_t px, int32_t py, int32_t w, int32_t h) {
    g.setColor(kSelectBar);
    g.fillRect(px, py, w, h);
    // For the bar paintRow asks for, x 7 with width 142, this fills the next column, 149, starting
    // one pixel lower.
    g.fillRect(kListInset + gridWidth - 1, py + 1, 1, h - 1);
}
