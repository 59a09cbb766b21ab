#pragma once
// Drives an auto-play settings dialog from the canvas's overlay slot through
// whole canvas frames, with held keys, taps and drags as a player gives
// them, and reads the settings requests it leaves in the send queue.
#include <memory>
#include <string>
#include <vector>

#include "messages/MessageTestSupport.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"

namespace autotest {

// Game keys: 4 left, 2 up, 6 right, 8 down, 5 fire.
constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8, kFire = 5;

struct Input {
    enum Kind { Key, Tap, Drag } kind = Key;
    int a = 0, b = 0, c = 0, d = 0;
};
inline Input key(int k) { return {Input::Key, k}; }
inline Input tap(int x, int y) { return {Input::Tap, x, y}; }
// Pressed at (x0, y0), moved to (x1, y1) in the next frame and released
// there in the one after.
inline Input drag(int x0, int y0, int x1, int y1) { return {Input::Drag, x0, y0, x1, y1}; }

inline std::vector<Input> keys(std::vector<int> pressed) {
    std::vector<Input> out;
    for (int k : pressed) out.push_back(key(k));
    return out;
}

inline std::vector<Input> times(int n, Input input) { return std::vector<Input>(size_t(n), input); }

inline std::vector<Input> operator+(std::vector<Input> first, const std::vector<Input>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

inline void releaseKey(int k) {
    GameCanvas::holdKeys[size_t(k)] = false;
    GameCanvas::pressedKeys[size_t(k)] = false;
}

inline void give(const Input& input) {
    switch (input.kind) {
    case Input::Key:
        GameCanvas::setKey(input.a);
        GameCanvas::update();
        releaseKey(input.a);
        break;
    case Input::Tap:
        GameCanvas::onPointerPressed(input.a, input.b);
        GameCanvas::onPointerReleased(input.a, input.b);
        GameCanvas::update();
        break;
    case Input::Drag:
        GameCanvas::onPointerPressed(input.a, input.b);
        GameCanvas::update();
        GameCanvas::onPointerDragged(input.c, input.d);
        GameCanvas::update();
        GameCanvas::onPointerReleased(input.c, input.d);
        GameCanvas::update();
        break;
    }
}

inline void give(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) give(input);
}

// A canvas of that size, in touch mode, with the Vietnamese texts.
inline void layOut(int width, int height) {
    GameCanvas::canvasWidth = width;
    GameCanvas::canvasHeight = height;
    GameCanvas::canvasHalfWidth = width / 2;
    GameCanvas::canvasHalfHeight = height / 2;
    GameCanvas::softKeyWidth = 40;
    GameCanvas::softKeyHeight = 25;
    GameCanvas::touchMode = true;
    T::loadT();
    mFont::loadmFont();
}

// Makes the dialog, runs its set-up and puts it into the overlay slot.
template <class Dialog>
std::shared_ptr<Dialog> open(void (Dialog::*setUp)()) {
    auto dialog = std::make_shared<Dialog>();
    ((*dialog).*setUp)();
    GameCanvas::overlayDialog = dialog;
    return dialog;
}

// The payloads of the settings requests (-33) sent so far, as hex.
inline std::vector<std::string> settingsSent() {
    std::vector<std::string> out;
    for (const msgtest::Sent& request : msgtest::sent()) {
        if (request.command == -33) out.push_back(request.payload);
    }
    return out;
}

}  // namespace autotest
