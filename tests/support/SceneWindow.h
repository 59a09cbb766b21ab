/*
 * Opens one SDL window and keeps showing in it what a paint callback draws on an in-memory canvas.
 * The constructor picks the way to the screen and leaves no window when SDL, the window or the
 * presenter fails; ok() reports that and run() turns it into exit code 1. Otherwise run() lends
 * the canvas to UnityEngine::GUI and repeats events, clear, paint, flush and present. present()
 * goes through the presenter when there is one, and else copies rows to the window surface.
 */
#pragma once
// A window for the test-only scene programs, opened and presented the way
// the client does: OpenGL texture upload, or the SDL window surface with
// GAME_CLIENT_SOFTWARE_SURFACE=1. Runs `paintFrame` into its bitmap every
// 30 ms until the window is closed.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GlPresenter.h"
#include "platform/unity/GUI.h"

class SceneWindow {
public:
    SceneWindow(const char* title, int width, int height)
        : width_(width), height_(height), frame_(width, height), canvas_(frame_) {
        if (SDL_Init(SDL_INIT_VIDEO) < 0) return;
        const char* software = std::getenv("GAME_CLIENT_SOFTWARE_SURFACE");
        // Unset, empty and exactly "0" choose OpenGL; any other value, such as "1" or "no",
        // chooses the window surface.
        const bool useSoftware = software && *software && std::strcmp(software, "0") != 0;
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   useSoftware ? 0 : SDL_WINDOW_OPENGL);
        if (!window_ || useSoftware) return;
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return;
        SDL_GL_MakeCurrent(window_, context_);
        presenter_ = gfx::GlPresenter::create([](const char* name) { return SDL_GL_GetProcAddress(name); });
        if (!presenter_) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }

    ~SceneWindow() {
        // The shared pointer would outlive canvas_, which is destroyed with this object.
        UnityEngine::GUI::canvas = nullptr;
        // Goes before the OpenGL context it was created on.
        presenter_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool ok() const { return window_ != nullptr; }
    gfx::Canvas& canvas() { return canvas_; }

    // Returns the process exit code.
    int run(const std::function<void()>& paintFrame) {
        if (!ok()) return 1;
        UnityEngine::GUI::canvas = &canvas_;
        for (bool running = true; running;) {
            // The queue is drained in each round; after a quit event running stays false, yet this
            // round's frame is still painted and shown.
            SDL_Event event;
            while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
            canvas_.clear(0xFF000000u);
            paintFrame();
            canvas_.flush();
            present();
            SDL_Delay(30);
        }
        return 0;
    }

private:
    void present() {
        if (presenter_) {
            presenter_->present(frame_, width_, height_);
            SDL_GL_SwapWindow(window_);
            return;
        }
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target || SDL_LockSurface(target) != 0) return;
        const int rows = std::min(height_, target->h);
        // The two pitches may differ, so rows are copied singly at the smaller one: with 4096 and
        // 4000, 4000 bytes.
        const size_t bytes = static_cast<size_t>(std::min(target->pitch, frame_.rowBytes()));
        for (int y = 0; y < rows; ++y) {
            std::memcpy(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch,
                        frame_.row(y), bytes);
        }
        SDL_UnlockSurface(target);
        SDL_UpdateWindowSurface(window_);
    }

    int width_;
    int height_;
    // Declared before canvas_, which is built on it, since members are made in this order.
    gfx::Bitmap frame_;
    gfx::Canvas canvas_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<gfx::GlPresenter> presenter_;
};
