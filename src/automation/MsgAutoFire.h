#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "automation/MsgAutoSetting.h"

class Skill_Info;
class mGraphics;

// The automatic attack dialog and its settings. Rows: the attack mode (all
// skills, basic skills, off), the buff skills the auto-play casts (the
// player's learned buff skills, three icons a line, each switched on or
// off), the revive-item check, and Done (id 9), which stores the choices,
// switches a running auto attack to the new mode and sends the setting
// slot 5.
class MsgAutoFire : public MsgAutoSetting {
public:
    // One support skill the automatic attack may cast, and whether it does.
    struct BuffEntry {
        int16_t skillId = 0;
        int16_t enabled = 0;
        bool operator==(const BuffEntry&) const = default;
    };

    static constexpr int32_t kCmdDone = 9;
    // Rows: mode, buffs, revive, Done.
    static constexpr int32_t kRows = 4;
    static constexpr int32_t kMaxBuffs = 10;
    static constexpr int32_t kBuffsPerLine = 3;
    static constexpr int32_t kMaxWidth = 180;
    static constexpr int32_t kHeight = 160;

    // 1 all skills, 2 basic skills, -1 off; 0 while none was chosen.
    static inline int8_t autoFireChoice = 0;
    // Absent until the dialog or the server gives one.
    static inline std::optional<std::vector<BuffEntry>> autoBuffTable;
    // Some entry of the table is enabled.
    static inline bool autoBuffOn = false;
    static inline bool autoReviveItem = false;

    // A buff skill of the dialog and whether the auto-play casts it.
    struct Buff {
        std::shared_ptr<Skill_Info> skill;
        bool enabled = true;
    };

    // The dialog's copies: the mode row (0 all skills, 1 basic skills,
    // 2 off), the buffs with the selected one, the revive check.
    int32_t mode = 0;
    std::vector<Buff> buffs;
    int32_t selectedBuff = 0;
    bool revive = false;

    // Rebuilds the buffs from the player's learned buff skills, all on.
    void setinfoAuto_Fire();
    void paint(mGraphics& g) override;
    void updatePointer() override;
    void setSelect(int32_t direction) override;

private:
    int32_t rowCount() const override { return kRows; }
    int32_t rowTop(int32_t row) const override;
    void fire() override;
    void store() override;
    // Lines of buff icons; one also when there is none.
    int32_t buffLines() const;
    int32_t buffX(int32_t index) const;
    int32_t buffY(int32_t index) const;
    void setMode(int32_t value);
    void toggleBuff(int32_t index);
    void toggleRevive();
    void paintBuffs(mGraphics& g);
};
