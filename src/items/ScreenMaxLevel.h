#pragma once
#include <cstdint>
#include <memory>

#include "ui/ListNew.h"
#include "ui/MainScreen.h"

class iCommand;

// The mastery screen: the mastery rows (an attribute each, with its value
// and maximum) over the game screen; a row spends one mastery point on its
// attribute (request 49). Rows, points and the opening come with message
// 49. One instance, made on first use.
class ScreenMaxLevel : public MainScreen {
public:
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kMaxWidth = 180;
    static constexpr int32_t kMaxHeight = 240;
    // The list starts this far below the panel's top (two command rows).
    static constexpr int32_t kListTop = 50;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowHeight = 0;
    std::shared_ptr<iCommand> closeCommand;
    ListNew list;
    int32_t selected = 0;

    static ScreenMaxLevel& gI();

    ScreenMaxLevel();
    // Fits the panel to the mastery list and rebuilds the row view.
    void setData();
    // Spends a point on the row's attribute; nothing for a row that is not
    // there.
    void setAction(int32_t row);
    // The row under a screen y, or -1.
    int32_t rowAt(int32_t pointerY) const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    static inline std::unique_ptr<ScreenMaxLevel> instance;
    int32_t rowCount() const;
    void paintHeader(mGraphics& g, int32_t c, int32_t& halfTitle);
    void paintRows(mGraphics& g, int32_t c);
    void paintCornerOrnament(mGraphics& g);
};
