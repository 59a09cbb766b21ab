#pragma once
#include <cstdint>
#include <memory>

#include "items/ScreenUpgrade.h"
#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MarqueeText.h"

class Skill_Info;

// The mystic-skill upgrade screen (mode 9): a scrolled list of the player's
// attack skills instead of the bag, and two slots. Put asks the server to
// place the selected skill in slot 0, Upgrade to upgrade it; the server
// fills the slots and sends the result, which plays the inlay sequence.
class ScreenUpgradeSkillMystic : public ScreenUpgrade {
public:
    static constexpr int32_t kPut = 0;
    static constexpr int32_t kUpgrade = 1;
    static constexpr int32_t kRowHeight = 34;
    static constexpr int32_t kListInset = 5;
    static constexpr int32_t kListWidth = 145;
    static constexpr int32_t kListHeight = 150;
    static constexpr int32_t kSlots = 2;

    // The open screen, kept by the opening message.
    static inline std::shared_ptr<ScreenUpgradeSkillMystic> instance;

    mVector<std::shared_ptr<Skill_Info>> skillList;
    MarqueeText skillNameScroll;
    ListNew skillScroll;
    std::shared_ptr<iCommand> upgradeCommand;

    ScreenUpgradeSkillMystic();
    // A new, empty set of the screen's two slots.
    void begin();
    // The row under a screen y inside the list box, or -1.
    int32_t rowAt(int32_t pointerY) const;

    void paint(mGraphics& g) override;
    void paintTiLe(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void getItemCurNew() override;
    void setStep() override { updateKHAM(); }
    void updateNewUpgrade() override;
    // The selected row's bar and its right edge line.
    void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) override;

private:
    void setClip(mGraphics& g);
    void paintSkill(mGraphics& g);
    void paintRow(mGraphics& g, const Skill_Info& skill, int32_t row, bool selected);
};
