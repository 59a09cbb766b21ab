#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/MarqueeText.h"
#include "ui/Scroll.h"

class Skill_Info;

// The skill tab of the character window: the player's skills in three
// sections under headers (active, passive with their count, job skills),
// each with its icon, name, level and progress, the picked skill's info
// box, and "Phím tắt", which puts an active, buff or sea skill on a hotkey.
// The player's list comes ordered by section from the server. Main thread
// only.
class TabSkill : public MainTab {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;
    static constexpr int32_t kHotKey = 3;
    static constexpr int32_t kHotKeyColumn = 4;
    static constexpr int16_t kTopLevel = 25;
    static constexpr int8_t kSkillTabIcon = 3;
    // The hotkey columns offered; column 2 holds the basic attack.
    static constexpr int32_t kColumns[] = {0, 1, 3, 4, 5};

    // Skills of types 1, 2 and 4; of types 1 to 4; learned passives.
    static inline int32_t activeCount = 0;
    static inline int32_t rankedCount = 0;
    static inline int32_t passiveLearned = 0;
    // "Phím tắt" (id 3): what a learned active skill offers.
    static inline std::shared_ptr<iCommand> hotKeyCommand;

    int32_t selectedIndex = -1;
    std::shared_ptr<Skill_Info> selectedSkill;
    int32_t rowHeight = 32;
    ListNew skillScroll;
    Scroll scrollBar;
    Commands commandRow;
    MarqueeText nameMarquee;

    explicit TabSkill(std::string title);
    ~TabSkill() override;

    // The list row of skill i (headers take rows 0, activeCount + 1 and
    // rankedCount + 2).
    static int32_t rowOfSkill(int32_t index);
    // The skill on a list row, or -1 for a header.
    static int32_t skillOfRow(int32_t row);
    // Counts the sections of the player's list.
    static void countSections();

    void initCmd();
    void getSkillCur();
    void setPosCmd(const Commands* commands);
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;
    void setPosInfo() override;

private:
    void hotKeyMenu();
    void putOnHotKey(int32_t column);
    void setClip(mGraphics& g) const;
    void paintHeaders(mGraphics& g);
    void paintSkill(mGraphics& g, const Skill_Info& skill, int32_t index);
    void paintSecondLine(mGraphics& g, const Skill_Info& skill, int32_t x, int32_t y);
};
