// Test-only program: opens a window the way the client does (OpenGL, or the
// window surface with GAME_CLIENT_SOFTWARE_SURFACE=1) and paints a fixed
// scene through mGraphics every frame until the window is closed. The scene
// is described in tests/e2e/test_drawing.py, which checks its pixels.

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/GlPresenter.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/unity/GUI.h"
#include "ui/MotherCanvas.h"

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 220;

void paintScene(mGraphics& g, const std::shared_ptr<mImage>& sprite, const UnityEngine::GUIStyle& style) {
    g.setClip(0, 0, kWidth, kHeight);
    g.setColor(0x203040);
    g.fillRect(0, 0, kWidth, kHeight);
    g.setColor(0xFF0000);
    g.fillRect(10, 10, 40, 20);
    g.setColor(0xFFFFFF, 0.5f);
    g.fillRect(30, 20, 40, 20);  // half over the red
    g.setColor(0x00FF00);
    g.drawRect(100, 10, 30, 20);
    // The 12 × 8 sprite (six 4 × 4 blocks) untransformed, mirrored and
    // turned a quarter, placed by different anchors.
    g.drawRegion(sprite, 0, 0, 12, 8, 0, 20, 60, mGraphics::TOP | mGraphics::LEFT);
    g.drawRegion(sprite, 0, 0, 12, 8, 2, 60, 60, mGraphics::TOP | mGraphics::LEFT);
    g.drawRegion(sprite, 0, 0, 12, 8, 5, 110, 70, mGraphics::VCENTER | mGraphics::HCENTER);
    g.translate(140, 60);
    g.drawImage(sprite, 0, 0, mGraphics::BOTTOM | mGraphics::RIGHT);
    g.translate(-140, -60);
    // Clipped: only the left half of the sprite shows.
    g.setClip(20, 90, 6, 20);
    g.drawRegion(sprite, 0, 0, 12, 8, 0, 20, 90, 20);
    g.setClip(0, 0, kWidth, kHeight);
    g.drawString("HELLO", 20, 120, style);
}

void present(SDL_Window* window, gfx::GlPresenter* presenter, const gfx::Bitmap& frame) {
    if (presenter) {
        presenter->present(frame, kWidth, kHeight);
        SDL_GL_SwapWindow(window);
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target || SDL_LockSurface(target) != 0) return;
    const int rows = std::min(kHeight, target->h);
    const size_t bytes = static_cast<size_t>(std::min(target->pitch, frame.rowBytes()));
    for (int y = 0; y < rows; ++y) {
        std::memcpy(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch, frame.row(y),
                    bytes);
    }
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window);
}
}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    const char* software = std::getenv("GAME_CLIENT_SOFTWARE_SURFACE");
    const bool useSoftware = software && *software && std::strcmp(software, "0") != 0;
    SDL_Window* window = SDL_CreateWindow("GfxScene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, useSoftware ? 0 : SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gfx::GlPresenter> presenter;
    if (!useSoftware) {
        context = SDL_GL_CreateContext(window);
        if (!context) return 1;
        SDL_GL_MakeCurrent(window, context);
        presenter = gfx::GlPresenter::create([](const char* name) { return SDL_GL_GetProcAddress(name); });
        if (!presenter) return 1;
    }

    gfx::Bitmap frame(kWidth, kHeight);
    gfx::Canvas canvas(frame);
    UnityEngine::GUI::canvas = &canvas;
    MotherCanvas::canvasWidth = kWidth;
    MotherCanvas::canvasHeight = kHeight;
    mGraphics g;
    const std::shared_ptr<mImage> sprite = mImage::createImage("/scene/sprite.png");
    UnityEngine::GUIStyle style(&UnityEngine::GUI::skin.label);
    style.fontSize = 20;
    style.normal.textColor = UnityEngine::Color{1, 1, 1, 1};

    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
        canvas.clear(0xFF000000u);
        paintScene(g, sprite, style);
        canvas.flush();
        present(window, presenter.get(), frame);
        SDL_Delay(30);
    }
    presenter.reset();
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
