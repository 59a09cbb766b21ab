#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/PaintListScreen.h"
#include "ui/Scroll.h"

class InfoMemList;
class QuaNapThe;
class iCommand;
class mGraphics;

// The top-up milestone list "Thành Tích Nạp Thẻ": one 53-px row per
// milestone with its label, its reward strip and a button to view the
// rewards ("Xem") or claim them ("Nhận", "Đã Nhận", which claims again).
// The spending and stacking lists are built on it with their own texts,
// claims and row layout.
class NapTheScreen : public PaintListScreen {
public:
    static constexpr int32_t kView = 7;
    static constexpr int32_t kClaim = 8;
    static constexpr int32_t kClaimAgain = 9;
    static constexpr int32_t kRowStep = 53;
    static constexpr int32_t kButtonDx = 150;
    static constexpr int32_t kCellWindow = 93;

    // Where a list's rows stand: the list's top below the box, the box
    // height the list does not use, the row button's and the cell's drop
    // inside a row, the selection frame's height, the row band's and its
    // label strip's heights and the label's drop.
    struct Layout {
        int32_t listTop;
        int32_t unused;
        int32_t buttonDy;
        int32_t cellTop;
        int32_t selectionHeight;
        int32_t bandHeight;
        int32_t stripHeight;
        int32_t labelDy;
    };
    static constexpr Layout kTopUpLayout{55, 65, 28, 0, 49, 48, 11, 2};

    static inline std::shared_ptr<NapTheScreen> instance;

    mVector<std::shared_ptr<iCommand>> rowCommands;
    Scroll scrollBar;
    int32_t total = 0;
    int32_t buttonWidth = 0;
    int32_t cellWindow = kCellWindow;
    Layout layout = kTopUpLayout;

    NapTheScreen(Rows rows, int32_t total);

    // That row's button becomes "Đã Nhận"; a row outside the list is ignored.
    void setCmdDaNhanIndex(int32_t row);
    // The cell of a row; none for a row without one.
    static QuaNapThe* cellOf(const std::shared_ptr<InfoMemList>& row);
    int32_t listAreaHeight() const { return height - layout.unused; }
    int32_t listTopY() const { return y + layout.listTop; }
    // The row under a pointer y, or -1.
    int32_t rowUnder(int32_t pointerY) const;
    // A row's cell lies wholly inside the list area.
    bool cellFullyShown(int32_t rowTop) const;

    // --- what the lists built on this one change ---
    virtual std::string unitText() const;
    virtual std::string rowLabel(const QuaNapThe& cell) const;
    virtual std::string infoTitle() const;
    virtual std::string infoLabel(const QuaNapThe& cell) const;
    virtual void sendClaim(const InfoMemList& row, const QuaNapThe& cell) const;
    virtual void openInfo(const std::shared_ptr<InfoMemList>& row);
    // What a row shows besides its label, button and cell.
    virtual void paintRowExtra(mGraphics& /*g*/, const QuaNapThe& /*cell*/, int32_t /*rowY*/) {}

    void setCamera() override;
    void paintBg(mGraphics& g) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatePointer() override;

protected:
    // A list built on this one: its title, layout and the caption colour
    // of its claim buttons.
    NapTheScreen(Rows rows, int32_t total, const std::string& title, const Layout& layout, int32_t claimColour);
    // The button of a row of that state.
    std::shared_ptr<iCommand> rowButton(int8_t state, int32_t row);
    int32_t claimColour = 6;
    void paintTitle(mGraphics& g);
    void paintCell(mGraphics& g, int32_t index, QuaNapThe& cell, int32_t cellX, int32_t rowTop);
    int32_t cellX(int32_t rowX, int32_t rowWidth) const;
};
