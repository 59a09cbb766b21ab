#pragma once
#include <cstdint>

#include "automation/MsgAutoSetting.h"

class mGraphics;

// The automatic potion dialog and its settings: an HP bar and an MP bar
// (the percentages below which the auto-play drinks, moved by 10 with the
// keys or set by dragging along the bar) and the choice between smaller and
// bigger potions first. Done (id 4) switches automatic potions on and sends
// the setting slot 1.
class MsgAutoMPHP : public MsgAutoSetting {
public:
    static constexpr int32_t kCmdDone = 4;
    static constexpr int32_t kBoxSize = 160;
    static constexpr int32_t kBarWidth = 90;
    static constexpr int32_t kMaxPercent = 90;

    // Drink below these percentages (0 to 90 in steps of 10).
    static inline int32_t autoHpPercent = 30;
    static inline int32_t autoMpPercent = 30;
    // 0 smaller potions first, 1 bigger potions first.
    static inline int32_t autoPotionPriority = 0;
    static inline bool autoPotionOn = true;

    // The dialog's copies: row 0, row 1, row 2.
    int32_t hpPercent = 30;
    int32_t mpPercent = 30;
    int32_t priority = 0;

    void setinfoAuto_MP_HP();
    void paint(mGraphics& g) override;
    void updatePointer() override;
    void setSelect(int32_t direction) override;

private:
    int32_t rowCount() const override { return 3; }
    void store() override;
    int32_t& percentOfRow(int32_t row) { return row == 0 ? hpPercent : mpPercent; }
    void setPercent(int32_t row, int32_t percent);
    void setPriority(int32_t value);
    void paintBarRow(mGraphics& g, int32_t row);
};
