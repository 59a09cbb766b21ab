// A bare SDL window that presents one stored picture at 30 frames per
// second through the same OpenGL texture upload as the client, and nothing
// else: the least any client process can cost. Runs until killed.
#include <SDL.h>

#include "platform/WindowSize.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GlPresenter.h"

namespace {
void* resolve(const char* name) { return SDL_GL_GetProcAddress(name); }
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    const int width = WindowSize::kDefaultWidth;
    const int height = WindowSize::kDefaultHeight;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(1);
    auto presenter = gfx::GlPresenter::create(resolve);
    if (!presenter) return 1;

    gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, 0xFF000000u | (x * 0x010101u));
    }
    const Uint32 frameMs = 1000 / 30;
    for (bool running = true; running;) {
        const Uint32 start = SDL_GetTicks();
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
        presenter->present(picture, width, height);
        SDL_GL_SwapWindow(window);
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < frameMs) SDL_Delay(frameMs - spent);
    }
    presenter.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
