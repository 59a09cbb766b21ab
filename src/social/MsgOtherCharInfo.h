#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "social/CrewIcon.h"
#include "ui/MsgDialog.h"

class InfoMemList;
class MainItem;
class MainObject;
class iCommand;
class mGraphics;

// Another player's character sheet (the answer to -42): name and crew,
// level and progress, hit-point and mana bars, the ten equipment cells with
// the detail box of the chosen piece, the achievement badges and the full
// figure. The sheet of the challenger whose duel the player is looking at
// in the inbox also accepts that duel.
class MsgOtherCharInfo : public MsgDialog {
public:
    static constexpr int32_t kWidth = 160;
    static constexpr int32_t kCells = 10;
    static constexpr int32_t kUpperCells = 8;
    static constexpr int32_t kLowerLeft = 8;
    static constexpr int32_t kLowerRight = 9;
    static constexpr int32_t kBaseFigureHeight = 52;
    static constexpr int32_t kBadgeHeight = 15;
    static constexpr int32_t kInfoFrames = 10;
    static constexpr int32_t kInfoMargin = 8;
    static constexpr int32_t kClose = 1;
    static constexpr int32_t kAccept = 2;
    static constexpr int32_t kDismiss = 0;
    // Directions of GameCanvas::keyMove.
    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kUp = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kDown = 3;

    // The duel invitation the inbox's "Thông tin" asked this sheet for.
    static inline std::shared_ptr<InfoMemList> pendingDuel;

    std::shared_ptr<MainObject> player;
    std::shared_ptr<iCommand> cmdClose, cmdAccept;
    std::array<std::array<int32_t, 2>, kCells> cells{};
    int32_t cellSize = 27;
    int32_t titleWidth = 120;
    int32_t extraHeight = 0;
    int32_t badgeHeight = 0;
    int32_t selectedCell = -1;
    std::shared_ptr<MainItem> selectedItem;
    bool infoShown = false;
    int32_t infoDelay = 0;
    int32_t infoX = 0;
    int32_t infoY = 0;
    bool badgesLooked = false;
    CrewIcon crewIcon;

    explicit MsgOtherCharInfo(std::shared_ptr<MainObject> player);

    // The piece worn in a cell's slot; none outside cells 0 to 9.
    std::shared_ptr<MainItem> itemAt(int32_t cell) const;
    // Where a key move from a cell goes: a cell, -1 off the cells (the
    // selection is cleared), or nothing (an empty lower pair: it stays).
    std::optional<int32_t> keyTarget(int32_t from, int32_t direction) const;
    // The cell a press at (px, py) picks; -1 for none.
    int32_t cellAt(int32_t px, int32_t py) const;
    // Chooses a cell (its piece, the box hidden); -1 clears the choice.
    void select(int32_t cell);
    // The detail box of an item centred on x under y, kept 8 px inside the
    // screen and above the soft keys.
    void setPosInfo(const MainItem* item, int32_t x, int32_t y);
    // The level and tenths of progress shown: the mastery ones at level 100.
    std::pair<int32_t, int32_t> levelShown() const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void layout();
    void lookUpBadges();
    void paintHeader(mGraphics& g);
    void paintBars(mGraphics& g);
    void paintCells(mGraphics& g);
};
