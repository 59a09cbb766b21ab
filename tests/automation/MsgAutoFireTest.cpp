// The automatic attack dialog driven by keys and taps from the overlay slot:
// the buff table built from the player's skills, the mode, buff and revive
// rows; each case ends with Done and the setting slot 5 it sends.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AutoDialogDriver.h"
#include "automation/MsgAutoFire.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

using namespace autotest;

namespace {
struct SkillRow {
    int16_t id;
    int8_t type;  // 1 attack, 2 buff, 3 passive
    int16_t level;  // -1 not learned
};

void learn(const std::vector<SkillRow>& skills) {
    Player::vecSkill.removeAllElements();
    for (const SkillRow& row : skills) {
        auto skill = std::make_shared<Skill_Info>();
        skill->itemId = row.id;
        skill->skillType = row.type;
        skill->level = row.level;
        skill->displayName = "S" + std::to_string(row.id);
        Player::vecSkill.addElement(skill);
    }
}

// The first skill (the basic attack), buffs 20 (0x14) and 23 (0x17), a buff
// not learned yet and a passive skill.
const std::vector<SkillRow> kSkills = {{1, 1, 1}, {20, 2, 3}, {21, 2, -1}, {22, 3, 1}, {23, 2, 0}};

// On the 300 x 250 canvas, with at most three buffs, the box is 180 x 160
// at (60, 40): the mode row spans y 75..102, the buff icons are centred at
// x 135, 167, 199 and y 116, the revive row spans y 131..158 and Done is
// centred at (150, 177). Four to six buffs add a line 28 px lower and
// raise the box by 14 px.
constexpr int kModeY = 85, kBuffY = 116, kReviveY = 141;
constexpr int kBuffX[] = {135, 167, 199};
const std::vector<Input> kToDone = keys({kDown, kDown, kDown});

struct Case {
    const char* name;
    std::vector<SkillRow> skills;
    bool reviveStored;
    std::vector<Input> inputs;
    std::string hint;
    // Slot 5 after Done: mode, count, (skill id, enabled) each, revive.
    std::string record;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AttackDialog : public GameTestWithParam<Case> {};

TEST_P(AttackDialog, DoneSendsWhatTheRowsShow) {
    const Case& c = GetParam();
    layOut(300, 250);
    learn(c.skills);
    MsgAutoFire::autoReviveItem = c.reviveStored;
    // What an earlier session chose does not show: the mode starts at
    // "all skills" and every buff starts on.
    MsgAutoFire::autoFireChoice = 2;
    MsgAutoFire::autoBuffTable = std::vector<MsgAutoFire::BuffEntry>{{20, 0}};
    const auto dialog = open(&MsgAutoFire::setinfoAuto_Fire);
    give(c.inputs);
    EXPECT_EQ(dialog->helpText, c.hint);
    EXPECT_TRUE(settingsSent().empty()) << "nothing is sent before Done";
    give(kToDone + keys({kFire}));
    const std::string length = msgtest::hex({0, int8_t(c.record.size() / 2)});
    EXPECT_EQ(settingsSent(), std::vector<std::string>{"0105" + length + c.record});
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackDialog,
    ::testing::Values(
        Case{"learnedBuffsAllOn", kSkills, false, {}, "", "01" "02" "001401" "001701" "00"},
        Case{"rightChoosesBasicSkills", kSkills, false, {key(kRight)}, "Chỉ đánh chiêu S1",
             "02" "02" "001401" "001701" "00"},
        Case{"twoRightsSwitchOff", kSkills, false, times(2, key(kRight)), "Không tự động đánh",
             "ff" "02" "001401" "001701" "00"},
        Case{"modeStopsAtOff", kSkills, false, times(4, key(kRight)), "Không tự động đánh",
             "ff" "02" "001401" "001701" "00"},
        Case{"leftFromAllSkillsStays", kSkills, false, {key(kLeft)}, "Đánh tất cả chiêu thức",
             "01" "02" "001401" "001701" "00"},
        Case{"tapOnTheModeRowCycles", kSkills, false, {tap(100, kModeY)}, "Chỉ đánh chiêu S1",
             "02" "02" "001401" "001701" "00"},
        Case{"threeTapsWrapToAllSkills", kSkills, false, times(3, tap(200, kModeY)), "Đánh tất cả chiêu thức",
             "01" "02" "001401" "001701" "00"},
        Case{"fireSwitchesTheSelectedBuffOff", kSkills, false, keys({kDown, kFire}), "Không dùng chiêu S20",
             "01" "02" "001400" "001701" "00"},
        Case{"fireTwiceSwitchesItBackOn", kSkills, false, keys({kDown, kFire, kFire}), "Tự động dùng chiêu S20",
             "01" "02" "001401" "001701" "00"},
        Case{"buffSelectionStopsAtTheLast", kSkills, false, keys({kDown, kRight, kRight, kRight, kFire}),
             "Không dùng chiêu S23", "01" "02" "001401" "001700" "00"},
        Case{"tapOnABuffIcon", kSkills, false, {tap(kBuffX[1] + 11, kBuffY + 11)}, "Không dùng chiêu S23",
             "01" "02" "001401" "001700" "00"},
        Case{"tapWhereNoBuffIs", kSkills, false, {tap(kBuffX[2], kBuffY)}, "", "01" "02" "001401" "001701" "00"},
        Case{"tapBetweenBuffIcons", kSkills, false, {tap(kBuffX[0] + 15, kBuffY)}, "",
             "01" "02" "001401" "001701" "00"},
        Case{"reviveCheckByKey", kSkills, false, keys({kDown, kDown, kRight}), "Sử dụng vật phẩm hồi sinh khi chết.",
             "01" "02" "001401" "001701" "01"},
        Case{"reviveCheckByTap", kSkills, true, {tap(150, kReviveY)}, "Sử dụng vật phẩm hồi sinh khi chết.",
             "01" "02" "001401" "001701" "00"},
        Case{"reviveStoredShowsTicked", kSkills, true, {}, "", "01" "02" "001401" "001701" "01"},
        // Nothing to toggle: the not-learned text shows and an empty table
        // is saved.
        Case{"noBuffSkills", {{1, 1, 1}, {21, 2, -1}}, false, keys({kDown, kFire, kRight, kFire}), "",
             "01" "00" "00"},
        Case{"noSkillsAtAll", {}, false, {key(kRight)}, "Chỉ đánh chiêu ", "02" "00" "00"},
        Case{"fireOnTheModeRowDoesNothing", kSkills, false, keys({kFire}), "", "01" "02" "001401" "001701" "00"}));

class AttackDialogBuffs : public GameTest {};

TEST_F(AttackDialogBuffs, AtMostTenAreOffered) {
    layOut(300, 250);
    std::vector<SkillRow> skills;
    for (int16_t id = 30; id < 42; ++id) skills.push_back({id, 2, 1});
    learn(skills);
    const auto dialog = open(&MsgAutoFire::setinfoAuto_Fire);
    ASSERT_EQ(dialog->buffs.size(), 10u);
    EXPECT_EQ(dialog->buffs.back().skill->itemId, 39);
    give(kToDone + keys({kFire}));
    ASSERT_TRUE(MsgAutoFire::autoBuffTable);
    EXPECT_EQ(MsgAutoFire::autoBuffTable->size(), 10u);
    EXPECT_EQ(settingsSent().size(), 1u);
    EXPECT_EQ(settingsSent()[0].substr(0, 12), "0105" "0021" "01" "0a");
}

// Four buffs: the second line of icons makes the box 28 px taller, so the
// revive row and Done move down and the box moves up by 14 px.
TEST_F(AttackDialogBuffs, ASecondLineOfIconsTakesItsOwnRow) {
    layOut(300, 250);
    learn({{1, 1, 1}, {20, 2, 1}, {23, 2, 1}, {24, 2, 1}, {25, 2, 1}});
    const auto dialog = open(&MsgAutoFire::setinfoAuto_Fire);
    EXPECT_EQ(dialog->height, 188);
    give({tap(kBuffX[0], kBuffY - 14 + 28), tap(150, kReviveY - 14 + 28), tap(150, 191)});
    EXPECT_EQ(settingsSent(),
              std::vector<std::string>{"0105" "000f" "01" "04" "001401" "001701" "001801" "001900" "01"});
    EXPECT_TRUE(MsgAutoFire::autoBuffOn);
    EXPECT_TRUE(MsgAutoFire::autoReviveItem);
}

TEST_F(AttackDialogBuffs, AllSwitchedOffLeavesBuffsOff) {
    layOut(300, 250);
    learn({{20, 2, 1}});
    open(&MsgAutoFire::setinfoAuto_Fire);
    give({tap(kBuffX[0], kBuffY)});
    give(kToDone + keys({kFire}));
    EXPECT_FALSE(MsgAutoFire::autoBuffOn);
    EXPECT_EQ(MsgAutoFire::autoBuffTable, (std::vector<MsgAutoFire::BuffEntry>{{20, 0}}));
    EXPECT_EQ(MsgAutoFire::autoFireChoice, 1);
}
class AttackDialogSwitch : public GameTest {};

// Done switches a running attack to the new mode, or off (-1); an attack
// that is not running stays off.
TEST_F(AttackDialogSwitch, DoneSwitchesARunningAttack) {
    struct Row {
        int8_t running;
        int modePresses;
        int8_t after;
    } rows[] = {{1, 1, 2}, {2, 0, 1}, {1, 2, -1}, {0, 1, 0}, {-1, 0, -1}};
    for (const Row& row : rows) {
        layOut(300, 250);
        learn(kSkills);
        Player::autoFireMode = row.running;
        open(&MsgAutoFire::setinfoAuto_Fire);
        give(times(row.modePresses, key(kRight)) + kToDone + keys({kFire}));
        EXPECT_EQ(Player::autoFireMode, row.after) << int(row.running) << " with " << row.modePresses;
    }
}
}  // namespace
