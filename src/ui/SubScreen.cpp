/*
 * Places a box's command buttons, either inside the box or on the soft-key row. Both placement
 * methods first let layoutColumns set the column fields that columnX reads, then position each
 * command and finish with focusFirst. A null or empty list leaves columns, positions and focus
 * looks as they were.
 */
#include "ui/SubScreen.h"

#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

void SubScreen::paint(mGraphics&) {}

bool SubScreen::layoutColumns(const Commands* commands) {
    if (!commands || commands->size() == 0) return false;
    if (commands->size() == 1) {
        commandColumnGap = 0;
        commandColumnX = x + width / 2;
        return true;
    }
    commandColumnGap = 10;
    // The pair is centred on the box: width 200 at x 0 with 70-px buttons gives centres 60 and
    // 140, with half the gap on either side of 100.
    commandColumnX = x + width / 2 - commandColumnGap / 2 - iCommand::buttonWidth / 2;
    return true;
}

int32_t SubScreen::columnX(int32_t index) const {
    return commandColumnX + (index % 2) * (iCommand::buttonWidth + commandColumnGap);
}

void SubScreen::focusFirst(const Commands& commands) const {
    for (const auto& command : commands.list) {
        if (command) command->pressedLook = false;
    }
    const auto first = commands.elementAt(0);
    if (first && !GameCanvas::touchMode) first->pressedLook = true;
}

void SubScreen::setPosCmdNew(int32_t dy, const Commands* commands) {
    if (!layoutColumns(commands)) return;
    const int32_t n = commands->size();
    const int32_t h = iCommand::buttonHeight;
    for (int32_t i = 0; i < n; ++i) {
        const auto command = commands->elementAt(i);
        // An empty slot keeps its place, so later commands do not shift.
        if (!command) continue;
        if (n == 3 && i == 2) {
            command->setPos(x + width / 2, y + height - h + h / 2 - 3 + dy, nullptr, command->caption);
            continue;
        }
        // Rows are counted back from the bottom: four 20-px buttons in a box ending at 200, dy 0,
        // get row centres 162 and 187.
        const int32_t rowY = y + height - h / 2 - ((n - 1) / 2) * h - 5 + (i / 2) * (h + 5) + dy - 3;
        command->setPos(columnX(i), rowY, nullptr, command->caption);
    }
    focusFirst(*commands);
}

void SubScreen::setPosVecMenu(const Commands* commands) {
    if (!layoutColumns(commands)) return;
    const int32_t n = commands->size();
    const int32_t rowY = AvMain::softKeyRowY();
    for (int32_t i = 0; i < n; ++i) {
        const auto command = commands->elementAt(i);
        if (!command) continue;
        const int32_t commandX = n == 3 && i == 2 ? x + width / 2 : columnX(i);
        command->setPos(commandX, rowY, nullptr, command->caption);
    }
    focusFirst(*commands);
}
