/*
 * Edits a copy of the automatic attack settings and writes it back when Done is performed.
 * setinfoAuto_Fire has to run first: it collects the buffs, and their number sets the box height
 * through buffLines. rowTop, buffX and buffY turn rows and icons into positions, which painting
 * and tap handling share, so a picture and its tap area stay together. Keys and taps change only
 * the members; store copies them into the static settings and saves them.
 */
#include "automation/MsgAutoFire.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/SaveRms.h"
#include "ui/iCommand.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
// The row numbers follow the order on the screen, since rowTop multiplies them by the row height.
constexpr int32_t kModeRow = 0;
constexpr int32_t kBuffRow = 1;
constexpr int32_t kReviveRow = 2;
constexpr int32_t kDoneRow = 3;
constexpr int32_t kModes = 3;
// autoFireChoice by mode row: all skills, basic skills, off.
constexpr std::array<int8_t, kModes> kChoiceOfMode{1, 2, -1};
constexpr int8_t kBuffSkill = 2;
// Buff icons: 24 px, 8 px apart, the first centred 75 px into the box.
constexpr int32_t kIconSize = 24;
constexpr int32_t kIconStep = kIconSize + 8;
constexpr int32_t kFirstIcon = 75;
// Frames of the check picture: the off frame covers the icon of a disabled buff, the tick frame
// marks the revive check.
constexpr int32_t kOffFrame = 0;
constexpr int32_t kTickFrame = 2;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// A running attack (mode above 0) takes the new choice: the other active
// mode, or -1 (off). Its spot stays where it started.
void switchRunningAutoFire(int8_t choice) {
    // A mode of 0 or below is left alone, so storing a choice does not start an attack.
    if (Player::autoFireMode > 0) Player::autoFireMode = choice;
}

std::string nameOf(const std::shared_ptr<Skill_Info>& skill) { return skill ? skill->displayName : std::string(); }
}  // namespace

void MsgAutoFire::setinfoAuto_Fire() {
    buffs.clear();
    for (const std::shared_ptr<Skill_Info>& skill : Player::vecSkill.list) {
        // A negative level counts as not learned; level 0 is still listed.
        if (!skill || skill->skillType != kBuffSkill || skill->level < 0) continue;
        buffs.push_back({skill, true});
        // Ten buffs at three a line make at most four lines, which bounds the height of the box.
        if (int32_t(buffs.size()) == kMaxBuffs) break;
    }
    const int32_t boxWidth = std::min(GameCanvas::canvasWidth, kMaxWidth);
    // Every further line of buff icons makes the box one row taller.
    setUpBox(boxWidth, kHeight + kRowHeight * (buffLines() - 1), kCmdDone);
    // Only the revive check comes from the stored setting. Done without any change therefore
    // stores choice 1 and each listed buff as enabled.
    mode = 0;
    selectedBuff = 0;
    revive = autoReviveItem;
}

int32_t MsgAutoFire::buffLines() const {
    // Division rounded up: 7 buffs give (7 + 2) / 3 = 3 lines, and 0 buffs give 0, raised to 1 so
    // that the row keeps its place.
    return std::max(1, (int32_t(buffs.size()) + kBuffsPerLine - 1) / kBuffsPerLine);
}

int32_t MsgAutoFire::rowTop(int32_t row) const {
    // Rows under the buffs move down by the extra icon lines. With 5 buffs on two lines the revive
    // row, 2, takes the place of plain row 3.
    const int32_t below = row > kBuffRow ? buffLines() - 1 : 0;
    return MsgAutoSetting::rowTop(row + below);
}

// The centre of an icon. Index 4 is in column 1 of its line, so it lies at x + 75 + 32 = x + 107.
int32_t MsgAutoFire::buffX(int32_t index) const { return x + kFirstIcon + kIconStep * (index % kBuffsPerLine); }

int32_t MsgAutoFire::buffY(int32_t index) const {
    // Index 4 is on the second line, 28 px below the first.
    return rowTextY(kBuffRow) + 5 + kRowHeight * (index / kBuffsPerLine);
}

void MsgAutoFire::setSelect(int32_t direction) {
    switch (selectedRow) {
    case kModeRow:
        setMode(mode + direction);
        break;
    case kBuffRow:
        // With no buffs the upper bound would be -1, below the lower one, which std::clamp does
        // not allow.
        if (!buffs.empty()) selectedBuff = std::clamp(selectedBuff + direction, 0, int32_t(buffs.size()) - 1);
        break;
    case kReviveRow:
        // A check has two states, so left and right both flip it.
        toggleRevive();
        break;
    default:
        break;
    }
}

void MsgAutoFire::fire() {
    // The mode and revive rows have no fire action; they change with left and right.
    if (selectedRow == kBuffRow) toggleBuff(selectedBuff);
    if (selectedRow == kDoneRow) MsgAutoSetting::fire();
}

void MsgAutoFire::setMode(int32_t value) {
    mode = std::clamp(value, 0, kModes - 1);
    // The mode is the index into autoFireTexts, and toggleBuff takes entries 3 and 4 of the same
    // list, so its order matters to both.
    std::string hint = textAt(T::autoFireTexts, mode);
    // The basic attack is the player's first skill.
    if (mode == 1) hint += nameOf(Player::vecSkill.elementAt(0));
    showHint(hint);
}

void MsgAutoFire::toggleBuff(int32_t index) {
    // Also covers the fire key on an empty buff row, where selectedBuff is 0 but there is no entry
    // 0.
    if (index < 0 || index >= int32_t(buffs.size())) return;
    Buff& buff = buffs[size_t(index)];
    buff.enabled = !buff.enabled;
    showHint(textAt(T::autoFireTexts, buff.enabled ? 4 : 3) + nameOf(buff.skill));
}

void MsgAutoFire::toggleRevive() {
    revive = !revive;
    showHint(T::autoReviveHint);
}

void MsgAutoFire::updatePointer() {
    // A tap goes round the modes, from 2 back to 0, while the keys stop at either end.
    if (takeTap(x + 8, rowTop(kModeRow), width - 16, kRowHeight)) setMode((mode + 1) % kModes);
    for (int32_t i = 0; i < int32_t(buffs.size()); ++i) {
        if (takeTap(buffX(i) - kIconSize / 2, buffY(i) - kIconSize / 2, kIconSize, kIconSize)) toggleBuff(i);
    }
    if (takeTap(x + 8, rowTop(kReviveRow), width - 16, kRowHeight)) toggleRevive();
    // Comes last, so a tap taken by a row above is already cleared when the base dialog looks at
    // the pointer.
    MsgDialog::updatePointer();
}

void MsgAutoFire::store() {
    const int8_t choice = kChoiceOfMode[size_t(std::clamp(mode, 0, kModes - 1))];
    autoFireChoice = choice;
    switchRunningAutoFire(choice);
    std::vector<BuffEntry> table;
    // Worked out anew from the buffs. Enabled, disabled, enabled gives the flags 1, 0, 1 and
    // leaves autoBuffOn true; disabled buffs stay in the table with 0.
    autoBuffOn = false;
    for (const Buff& buff : buffs) {
        table.push_back({buff.skill->itemId, int16_t(buff.enabled ? 1 : 0)});
        if (buff.enabled) autoBuffOn = true;
    }
    // With no buffs this stores an empty table, which differs from the absent one that means none
    // was given.
    autoBuffTable = std::move(table);
    autoReviveItem = revive;
    SaveRms::SaveAutoFire();
}

void MsgAutoFire::paint(mGraphics& g) {
    paintBox(g);
    // The highlight grows with the icon lines. Done gets none; its button shows the selection
    // instead.
    if (selectedRow != kDoneRow) paintRowSelect(g, selectedRow == kBuffRow ? kRowHeight * buffLines() : kRowHeight);
    if (mFont* black = mFont::fontBlack.get()) {
        black->setTypePaint(g, T::autoFightLabel + textAt(T::autoFireModes, mode), x + 10, rowTextY(kModeRow), 0, 0);
        black->setTypePaint(g, T::autoSupportLabel, x + 10, rowTextY(kBuffRow), 0, 0);
        black->setTypePaint(g, T::autoReviveLabel, x + 32, rowTextY(kReviveRow), 0, 0);
    }
    paintBuffs(g);
    const int32_t checkY = rowTextY(kReviveRow) + 5;
    if (AvMainImages::bordercombo) g.drawImage(AvMainImages::bordercombo, x + 20, checkY, kCentre);
    if (revive && AvMainImages::check) {
        AvMainImages::check->drawFrame(kTickFrame, float(x + 20), float(checkY), 0, kCentre, g);
    }
    // Has to be set before paintDone draws the command.
    if (const std::shared_ptr<iCommand> done = commands.elementAt(0)) done->pressedLook = selectedRow == kDoneRow;
    paintDone(g);
}

void MsgAutoFire::paintBuffs(mGraphics& g) {
    if (buffs.empty()) {
        // Starts at the left edge of the place the first icon would take, x + 75 - 12.
        if (mFont::smallBlack) {
            mFont::smallBlack->setTypePaint(g, T::noBuffSkillText, buffX(0) - kIconSize / 2, rowTextY(kBuffRow), 0, 0);
        }
        return;
    }
    for (int32_t i = 0; i < int32_t(buffs.size()); ++i) {
        const int32_t cx = buffX(i);
        const int32_t cy = buffY(i);
        if (const std::shared_ptr<MainImage> icon = Skill_Info::getImage(buffs[size_t(i)].skill->iconId)) {
            pieces::image(g, icon->image, cx, cy, kCentre);
        }
        // Drawn after the icon so that it lies on top.
        if (!buffs[size_t(i)].enabled && AvMainImages::check) {
            AvMainImages::check->drawFrame(kOffFrame, float(cx), float(cy), 0, kCentre, g);
        }
        if (selectedRow != kBuffRow || i != selectedBuff) continue;
        const int32_t half = kIconSize / 2;
        // A white frame with a black one just inside it stands out on light and dark icons alike.
        g.setColor(0xFFFFFF);
        g.drawRect(cx - half - 1, cy - half - 1, kIconSize + 2, kIconSize + 2);
        g.setColor(0x000000);
        g.drawRect(cx - half, cy - half, kIconSize, kIconSize);
    }
}
