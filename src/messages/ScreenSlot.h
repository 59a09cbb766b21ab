#pragma once
#include <memory>
#include <utility>

#include "ui/GameCanvas.h"
#include "ui/Menu.h"

// A screen kept in a static slot and replaced by the next server message.
// A menu on show may carry commands aimed at the old screen, so it closes,
// and the old screen lives on until the next replacement for commands
// still held elsewhere.
template <class Screen>
Screen& replaceScreen(std::shared_ptr<Screen>& slot, std::shared_ptr<Screen> next) {
    static std::shared_ptr<Screen> retired;
    if (slot && GameCanvas::menu) GameCanvas::menu->showing = false;
    retired = std::exchange(slot, std::move(next));
    return *slot;
}
