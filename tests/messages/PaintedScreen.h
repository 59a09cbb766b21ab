#pragma once
// A screen of its own that the HUD paints on, black to start with, for the
// message tests that check what their messages make the HUD show.
#include <cstdint>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/unity/GUI.h"

namespace msgtest {

class PaintedScreen {
public:
    static constexpr uint32_t kBlack = 0xFF000000u;

    PaintedScreen(int width, int height) : pixels_(width, height), canvas_(pixels_) {
        canvas_.clear(kBlack);
        UnityEngine::GUI::canvas = &canvas_;
    }
    ~PaintedScreen() { UnityEngine::GUI::canvas = nullptr; }
    PaintedScreen(const PaintedScreen&) = delete;
    PaintedScreen& operator=(const PaintedScreen&) = delete;

    uint32_t at(int x, int y) {
        canvas_.flush();
        return gfx::unpremultiply(pixels_.pixel(x, y));
    }
    // Pixels of the box that are not black, or only those of one colour.
    int ink(int x, int y, int w, int h, uint32_t only = 0) {
        int n = 0;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                const uint32_t c = at(px, py);
                n += only != 0 ? c == only : c != kBlack;
            }
        }
        return n;
    }
    void clear() { canvas_.clear(kBlack); }

private:
    gfx::Bitmap pixels_;
    gfx::Canvas canvas_;
};

}  // namespace msgtest
