// What the frame loop puts in the window: the picture of a painting frame in
// that same frame, nothing between painting frames (the window already shows
// the stored picture), and the stored picture again after the window was
// exposed. SDL's dummy video driver gives a window surface in memory, so what
// was presented can be read back.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/_Main.h"
#include "platform/Program.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"

namespace {
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Written into the window surface by the test: still there after a frame
// means that frame presented nothing.
constexpr uint32_t kUntouched = 0xFFFF00FFu;

// A fill colour as the game draws it: each channel c * 255 / 256.
uint32_t drawn(uint32_t rgb) {
    uint32_t result = 0;
    for (int shift : {16, 8, 0}) result |= (((rgb >> shift) & 0xFFu) * 255 / 256) << shift;
    return result;
}

// Fills the canvas with its current colour when painted.
class ColourScreen : public MainScreen {
public:
    int32_t colour = 0x000000;
    void paint(mGraphics& g) override {
        g.setColor(colour);
        g.fillRect(0, 0, kWidth, kHeight);
    }
};

class Presenting : public GameTest {
protected:
    ColourScreen screen;
    _Main behaviour;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Program::window = SDL_CreateWindow("present", 0, 0, kWidth, kHeight, 0);
        ASSERT_NE(Program::window, nullptr) << SDL_GetError();
        Program::useSoftwareSurface = true;
        Program::surface.reset();
        Program::paintFrameCounter = 0;
        Program::hasCachedFrame = false;
        Program::presentPending = true;
        behaviour.warmupCount = _Main::kWarmupFrames;
        _Main::instance = &behaviour;
        _Main::graphics = std::make_unique<mGraphics>();
        GameCanvas::canvasWidth = kWidth;
        GameCanvas::canvasHeight = kHeight;
        GameCanvas::currentScreen = &screen;
    }

    void TearDown() override {
        GameCanvas::currentScreen = nullptr;
        SDL_DestroyWindow(Program::window);
        SDL_Quit();
    }

    // The window surface's pixel in the middle, as 0xRRGGBB.
    static uint32_t shown() {
        SDL_Surface* target = SDL_GetWindowSurface(Program::window);
        const auto* row = static_cast<const uint8_t*>(target->pixels) + (kHeight / 2) * target->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + (kWidth / 2) * 4, 4);
        return pixel & 0xFFFFFFu;
    }

    static void markWindow() {
        SDL_Surface* target = SDL_GetWindowSurface(Program::window);
        SDL_FillRect(target, nullptr, kUntouched);
    }

    static void expose() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_EXPOSED;
        Program::HandleEvent(event);
    }
};

TEST_F(Presenting, APaintingFramesPictureIsShownInThatFrame) {
    screen.colour = 0x20C040;
    Program::Draw();  // counter 0: a painting frame
    EXPECT_EQ(shown(), drawn(0x20C040));
    screen.colour = 0x3050F0;
    for (int frame = 1; frame < Program::paintInterval; ++frame) Program::Draw();
    EXPECT_EQ(shown(), drawn(0x20C040)) << "frames between painting frames show the stored picture";
    Program::Draw();  // counter 16
    EXPECT_EQ(shown(), drawn(0x3050F0));
}

TEST_F(Presenting, FramesBetweenPaintingFramesPresentNothing) {
    screen.colour = 0x20C040;
    Program::Draw();
    markWindow();
    for (int frame = 1; frame < Program::paintInterval; ++frame) {
        Program::Draw();
        ASSERT_EQ(shown(), kUntouched & 0xFFFFFFu) << "frame " << frame << " presented again";
    }
}

TEST_F(Presenting, AnExposedWindowGetsTheStoredPictureAgain) {
    screen.colour = 0x20C040;
    Program::Draw();
    screen.colour = 0x3050F0;  // not painted before the next painting frame
    Program::Draw();
    markWindow();
    expose();
    Program::Draw();
    EXPECT_EQ(shown(), drawn(0x20C040));
    markWindow();
    Program::Draw();
    EXPECT_EQ(shown(), kUntouched & 0xFFFFFFu) << "one present per expose";
}

}  // namespace
