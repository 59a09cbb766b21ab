#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/MarqueeText.h"
#include "ui/Scroll.h"

class MainQuest;

// The quest tab of the character window: the player's quests, one row
// each with its state icon, its title and kind label and a second line;
// the selected row's lines scroll sideways when they do not fit. A tap
// selects a row and a second tap on it (or "Hiển thị") opens the quest's
// dialog. Main thread only.
class TabQuest : public MainTab {
public:
    static constexpr int32_t kShow = 0;
    static constexpr int8_t kQuestTabIcon = 4;

    // "Hiển thị": opens the selected quest's dialog in the tab built last.
    static inline std::shared_ptr<iCommand> showCommand;

    // Index in the player's quest list; -1 none.
    int32_t selectedIndex = -1;
    std::shared_ptr<MainQuest> selectedQuest;
    int32_t rowHeight = 32;
    int32_t visibleRows = 0;
    // The list's drag and fling; its shown offset is the scroll.
    ListNew questScroll;
    Scroll scrollBar;
    MarqueeText titleMarquee;
    MarqueeText textMarquee;

    explicit TabQuest(std::string title);
    ~TabQuest() override;

    // A row's first line: "Nhiệm vụ mới" for a new quest (with the kind
    // label only for a main quest), else the title and its kind label.
    static std::string firstLine(const MainQuest& quest);
    // The row under a screen y, or -1 when no quest is there.
    int32_t rowAt(int32_t pointerY) const;

    void initCmd();
    void setClip(mGraphics& g) const;
    // The quest at `row` becomes the selected one and fills the marquees.
    void getQuestCur(int32_t row);
    // The selected quest's dialog in the canvas's dialog slot.
    void showDialogQuest();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;

private:
    int32_t questCount() const;
    // The scroll range and the bar for the current list.
    void setScrollRange();
    void offerShow();
    bool bodyHasFocus() const;
    void paintRow(mGraphics& g, const MainQuest& quest, int32_t row, bool selected);
    void paintSelectedLines(mGraphics& g, const MainQuest& quest, int32_t rowY);
};
