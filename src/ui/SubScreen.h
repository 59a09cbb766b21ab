#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/MainScreen.h"

class iCommand;

// A boxed screen drawn over another one, with a two-column command layout.
class SubScreen : public MainScreen {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowHeight = 0;
    int8_t type = 0;
    // Centre x of the first command column and the gap between the columns.
    int32_t commandColumnX = 0;
    int32_t commandColumnGap = 0;

    // Draws nothing, not even the soft keys.
    void paint(mGraphics& g) override;

    // Two columns of commands above the bottom of the box, shifted by dy;
    // with three the third is centred on a row of its own.
    virtual void setPosCmdNew(int32_t dy, const Commands* commands);
    // The same columns on the screen's bottom row; a third command goes
    // between the other two.
    void setPosVecMenu(const Commands* commands);

private:
    // Sets the columns for n commands; false when there are none.
    bool layoutColumns(const Commands* commands);
    int32_t columnX(int32_t index) const;
    // Clears every focus look; key navigation starts on the first command.
    void focusFirst(const Commands& commands) const;
};
