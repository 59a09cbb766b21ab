#pragma once
// Input steps and request capture shared by the list, tab, quick-menu,
// input-dialog and chat-entry tests.
#include <cstdint>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/Session_ME.h"
#include "net/myWriter.h"
#include "ui/GameCanvas.h"

namespace liststest {

// Canvas key codes.
constexpr int kUp = -1, kDown = -2, kLeft = -3, kRight = -4, kFire = -5;

inline void frames(int count) {
    for (int i = 0; i < count; ++i) GameCanvas::update();
}

// One key pressed for one frame, then released.
inline void key(int code) {
    GameCanvas::keyPressed(code);
    frames(1);
    GameCanvas::mapKeyRelease(code);
}

// A tap: press and release at one point, then the frame that sees it.
inline void tap(int x, int y) {
    GameCanvas::onPointerPressed(x, y);
    GameCanvas::onPointerReleased(x, y);
    frames(1);
}

// A drag from (x, y0) to (x, y1) in steps of `step` px, one frame per step,
// then the release and frames for the list to settle.
inline void drag(int x, int y0, int y1, int step = 10) {
    GameCanvas::onPointerPressed(x, y0);
    frames(1);
    const int direction = y1 > y0 ? step : -step;
    for (int y = y0 + direction; direction > 0 ? y <= y1 : y >= y1; y += direction) {
        GameCanvas::onPointerDragged(x, y);
        frames(1);
    }
    GameCanvas::onPointerReleased(x, y1);
    frames(60);
}

// The queued requests as "command:hex payload", oldest first.
inline std::vector<std::string> requests() {
    std::vector<std::string> out;
    static const char* digits = "0123456789abcdef";
    for (const auto& message : Session_ME::gI().pendingRequests()) {
        std::string text = std::to_string(message->command) + ":";
        if (auto data = message->writer->getData()) {
            for (int8_t b : *data) {
                text += digits[uint8_t(b) >> 4];
                text += digits[uint8_t(b) & 15];
            }
        }
        out.push_back(text);
    }
    return out;
}

}  // namespace liststest
