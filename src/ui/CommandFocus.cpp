/*
 * Turns held keys into focus moves and one performed command for a row of buttons; the focus stops
 * at either end instead of wrapping.
 */
#include "ui/CommandFocus.h"

#include <algorithm>

#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kFireKey = 5;
}  // namespace

namespace commandfocus {

bool updatekey(const mVector<std::shared_ptr<iCommand>>& commands, int32_t& focused) {
    const int32_t count = commands.size();
    if (!GameCanvas::touchMode && count > 0) {
        if (GameCanvas::takeKeyMove(0)) focused = std::max(0, focused - 1);
        if (GameCanvas::takeKeyMove(2)) focused = std::min(count - 1, focused + 1);
        for (int32_t i = 0; i < count; ++i) commands.elementAt(i)->pressedLook = i == focused;
    }
    if (!GameCanvas::holdKeys[kFireKey]) return false;
    // Cleared before perform, so code run by the command does not meet the same fire key again.
    GameCanvas::clearKeyHold(kFireKey);
    GameCanvas::clearKeyPressed(kFireKey);
    const auto chosen = commands.elementAt(focused);
    if (!chosen) return false;
    chosen->perform();
    return true;
}

}  // namespace commandfocus
