#pragma once
#include <array>
#include <cstdint>

#include "automation/MsgAutoSetting.h"

class mGraphics;

// The automatic pick-up dialog and its settings: one row of option icons
// each for items (all, purple and above, orange and above, none), potions
// (all, HP only, MP only, none) and gold (all, none). Done (id 6) switches
// automatic pick-up on and sends the setting slot 2.
class MsgAutoGetItem : public MsgAutoSetting {
public:
    static constexpr int32_t kCmdDone = 6;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kHeight = 160;

    // Indexes into the pick-up option lists: items 0..3, potions 0..3,
    // money 0..1.
    static inline std::array<int32_t, kRows> pickUpChoice{0, 0, 0};
    static inline bool autoPickUpOn = true;

    // The dialog's copy of pickUpChoice.
    std::array<int32_t, kRows> choice{0, 0, 0};
    // Between the centres of neighbouring option icons.
    int32_t iconGap = 26;

    void setinfoAuto_Get_Item();
    void paint(mGraphics& g) override;
    void updatePointer() override;
    void setSelect(int32_t direction) override;

private:
    int32_t rowCount() const override { return kRows; }
    void store() override;
    void choose(int32_t row, int32_t option);
    int32_t iconX(int32_t option) const;
};
