#include "platform/Program.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>

#include "platform/FrameSchedule.h"
#include "platform/Paths.h"
#include "platform/StartRefused.h"
#include "platform/WindowSize.h"
#include "platform/mGraphics.h"
#include "platform/unity/Application.h"
#include "platform/unity/CoroutineManager.h"
#include "platform/unity/GUI.h"
#include "platform/unity/Input.h"
#include "platform/unity/Screen.h"
#include "platform/unity/Time.h"

using UnityEngine::EventType;
using UnityEngine::Input;
using UnityEngine::KeyCode;

namespace {
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Set to present through the window surface instead of OpenGL, as happens
// when the OpenGL functions cannot be had.
bool softwareSurfaceRequested() {
    const char* value = std::getenv("GAME_CLIENT_SOFTWARE_SURFACE");
    return value && *value && std::strcmp(value, "0") != 0;
}

void* resolveGl(const char* name) { return SDL_GL_GetProcAddress(name); }

// Mesa's software rasteriser starts one thread per core and wakes them all
// at every present; a picture of a few hundred pixels a side gains nothing
// from them. Hardware drivers ignore the variable, and an operator's value
// stays. Set before any other thread exists, so no one reads the
// environment while it changes.
void keepRasteriserToOneThread() { setenv("LP_NUM_THREADS", "1", 0); }

// Xlib's own handler for a display that went away calls exit(), which would
// run the static destructors while the game's threads still use what they
// destroy. The process ends as a closed window ends it, at once.
[[noreturn]] int endOnLostDisplay(void*) { Program::endProcess(0); }

void endAtOnceWhenDisplayGoes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // SDL has loaded Xlib already; the handler is set on that copy.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler) setHandler(endOnLostDisplay);
    dlclose(xlib);
}

// No present path can show a window: the operator is told why.
[[noreturn]] void refuseWindow(const char* what) {
    const std::string reason = std::string(what) + " (" + SDL_GetError() + ")";
    SDL_Quit();
    throw StartRefused("no window can be shown: " + reason);
}

// Pixels laid out as the stored picture's (an X server of depth 24 or 32),
// which takes the rows as they are.
bool sameLayout(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u && format.Gmask == 0x0000FF00u &&
           format.Bmask == 0x000000FFu;
}
}  // namespace

const char* Program::missingHook() {
    const HookBase* hooks[] = {&beforeWindow,         &startGame,           &updateFrame, &deliverInput,
                               &paintFrame,           &mGraphics::canvasSize, &mGraphics::mapSize};
    for (const HookBase* hook : hooks) {
        if (!hook->isSet()) return hook->name();
    }
    return nullptr;
}

int Program::Main(int argc, char** argv) {
    commandLine.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A wiring fault, told where the launcher's log sees it.
    if (const char* hook = missingHook()) {
        std::fprintf(stderr, "hook not set: %s\n", hook);
        return 1;
    }
    keepRasteriserToOneThread();
    try {
        if (SDL_Init(SDL_INIT_VIDEO) < 0) refuseWindow("SDL video does not start");
        endAtOnceWhenDisplayGoes();
        SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

        beforeWindow();

        OpenWindow(WindowSize::load(Paths::local("Data\\Size.ini")));

        // Typed characters come as text events, whole as the keyboard layout
        // or input method made them (Vietnamese letters included).
        SDL_StartTextInput();
        startGame();
        RunFrameLoop();
    } catch (const StartRefused& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        Log("Unhandled Exception:\n" + std::string(error.what()));
        return 1;
    }
    Shutdown();
    return 0;
}

void Program::OpenWindow(const WindowSize& size) {
    // A window made for OpenGL is made again by SDL when its surface is
    // asked for, so a software-only start never asks for OpenGL at all.
    useSoftwareSurface = softwareSurfaceRequested();
    if (!useSoftwareSurface && OpenGlWindow(size)) return;
    // No OpenGL window (an X server without a visual for it, at depth 8):
    // the window surface of a plain one shows the picture.
    useSoftwareSurface = true;
    // Nor may SDL put the window surface on a GL texture of its own, which
    // loads the whole driver and its compiler: the surface stays an image
    // the X server is sent.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, 0);
    if (!window) refuseWindow("SDL makes no window");
}

bool Program::OpenGlWindow(const WindowSize& size) {
    window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_OPENGL);
    if (!window) {
        Log(std::string("Error creating window: ") + SDL_GetError());
        return false;
    }
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        Log(std::string("Error creating GL context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    if (SDL_GL_MakeCurrent(window, glContext) != 0) {
        Log(std::string("Error setting current context: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
    presenter = gfx::GlPresenter::create(resolveGl);
    if (!presenter) {
        // The window surface and an OpenGL context cannot share a window.
        useSoftwareSurface = true;
        SDL_GL_DeleteContext(glContext);
        glContext = nullptr;
    }
    return true;
}

void Program::RunFrameLoop() {
    const auto start = std::chrono::steady_clock::now();
    auto elapsedMs = [&start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     start)
            .count();
    };
    while (isRunning) {
        const long long frameStart = elapsedMs();
        UnityEngine::Time::time = static_cast<float>(frameStart) / 1000.0f;
        HandleEvents();
        updateFrame();
        UnityEngine::CoroutineManager::Update();
        Draw();
        const int sleep = FrameSchedule::sleepAfterFrameMs(UnityEngine::Application::targetFrameRate,
                                                           elapsedMs() - frameStart);
        if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep));
    }
}

void Program::Shutdown() {
    presenter.reset();
    surfaceView.reset();
    if (glContext) SDL_GL_DeleteContext(glContext);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

namespace {
void queue(EventType type, KeyCode key) {
    UnityEngine::Event queued;
    queued.type = type;
    queued.keyCode = key;
    if (type == EventType::MouseDown || type == EventType::MouseUp) {
        queued.mousePosition = {Input::mousePosition.x, Input::mousePosition.y};
    }
    Program::eventQueue.push_back(queued);
}

int indexOf(KeyCode key) { return static_cast<int>(key); }

void press(KeyCode key) {
    Input::heldKeys.set(indexOf(key));
    Input::downKeys.set(indexOf(key));
    Input::anyKeyDown = true;
    queue(EventType::KeyDown, key);
}

void release(KeyCode key) {
    Input::heldKeys.reset(indexOf(key));
    Input::upKeys.set(indexOf(key));
    queue(EventType::KeyUp, key);
}

void change(KeyCode key, bool down) { down ? press(key) : release(key); }

bool changedThisPoll(KeyCode key) { return Input::downKeys.test(indexOf(key)) || Input::upKeys.test(indexOf(key)); }

std::vector<Input::PendingKey>::iterator lastPending(KeyCode key) {
    auto& pending = Input::pendingKeys;
    const auto last = std::find_if(pending.rbegin(), pending.rend(), [key](const auto& p) { return p.key == key; });
    return last == pending.rend() ? pending.end() : std::prev(last.base());
}

bool hasPending(KeyCode key) { return lastPending(key) != Input::pendingKeys.end(); }

// Whether the key is down once all its waiting changes are handed on.
bool heldAtLast(KeyCode key) {
    const auto last = lastPending(key);
    return last != Input::pendingKeys.end() ? last->down : Input::heldKeys.test(indexOf(key));
}

void defer(KeyCode key, bool down) {
    // Nothing to release: the press was lost for want of room.
    if (!down && !heldAtLast(key)) return;
    const auto waiting = std::count_if(Input::pendingKeys.begin(), Input::pendingKeys.end(),
                                       [key](const auto& p) { return p.key == key; });
    if (waiting < Input::kPendingPerKey) {
        Input::pendingKeys.push_back({key, down});
        return;
    }
    // No room: a press is lost with its release; a release takes the press
    // it ends with it, so that the key ends up where it is.
    if (!down) Input::pendingKeys.erase(lastPending(key));
}

void keyChanged(KeyCode key, bool down) {
    if (changedThisPoll(key) || hasPending(key)) {
        defer(key, down);
        return;
    }
    change(key, down);
}
}  // namespace

void Program::HandleEvents() {
    StartPoll();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Program::StartPoll() {
    Input::ResetFrame();
    eventQueue.clear();
    // Each key that waits takes its next change; the rest wait on.
    auto& pending = Input::pendingKeys;
    size_t kept = 0;
    for (size_t index = 0; index < pending.size(); ++index) {
        if (changedThisPoll(pending[index].key)) {
            pending[kept++] = pending[index];
        } else {
            change(pending[index].key, pending[index].down);
        }
    }
    pending.resize(kept);
}

void Program::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        isRunning = false;
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // What the window showed may be gone: show the picture again.
            presentPending = true;
            return;
        default:
            return;
        }
    case SDL_KEYDOWN: {
        const KeyCode key = MapKey(event.key.keysym.sym);
        // Held keys repeat; only the first press counts.
        if (heldAtLast(key)) return;
        keyChanged(key, true);
        return;
    }
    case SDL_KEYUP:
        keyChanged(MapKey(event.key.keysym.sym), false);
        return;
    case SDL_TEXTINPUT: {
        // A typed character is a key-down without a key code, queued in
        // order with the keys around it.
        UnityEngine::Event typed;
        typed.type = EventType::KeyDown;
        typed.text = event.text.text;
        eventQueue.push_back(typed);
        return;
    }
    case SDL_MOUSEMOTION:
        Input::mousePosition = {static_cast<float>(event.motion.x),
                                static_cast<float>(UnityEngine::Screen::height - event.motion.y), 0};
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MapMouseButton(event.button.button);
        if (button < 0) return;
        // The press happens where the button event says, even when no motion
        // was reported before it.
        Input::mousePosition = {static_cast<float>(event.button.x),
                                static_cast<float>(UnityEngine::Screen::height - event.button.y), 0};
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        Input::mouseHeld[button] = down;
        (down ? Input::mouseDown : Input::mouseUp)[button] = true;
        queue(down ? EventType::MouseDown : EventType::MouseUp, KeyCode::None);
        return;
    }
    default:
        return;
    }
}

KeyCode Program::MapKey(int sdlKey) {
    struct Range {
        int first;
        int last;
    };
    // Printable keys keep their character code as the engine key number.
    static constexpr int kSame[] = {8, 9, 13, 27, 32, 39, 44, 45, 46, 47, 59, 61, 91, 92, 93, 96};
    static constexpr Range kSameRanges[] = {{'0', '9'}, {'a', 'z'}};
    static constexpr struct {
        int sdl;
        KeyCode key;
    } kSpecial[] = {
        {SDLK_F1, KeyCode::F1},
        {SDLK_F2, KeyCode::F2},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    for (int code : kSame) {
        if (code == sdlKey) return static_cast<KeyCode>(sdlKey);
    }
    for (Range range : kSameRanges) {
        if (sdlKey >= range.first && sdlKey <= range.last) return static_cast<KeyCode>(sdlKey);
    }
    for (const auto& entry : kSpecial) {
        if (entry.sdl == sdlKey) return entry.key;
    }
    return KeyCode::None;
}

int Program::MapMouseButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

bool Program::EnsureSurface(int width, int height) {
    if (surface && surface->width() == width && surface->height() == height) return false;
    UnityEngine::GUI::canvas = nullptr;
    surface.reset();
    surfaceView.reset();
    surfacePixels = gfx::Bitmap(width, height);
    surface = std::make_unique<gfx::Canvas>(surfacePixels);
    UnityEngine::Screen::width = width;
    UnityEngine::Screen::height = height;
    return true;
}

void Program::Draw() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width <= 0 || height <= 0) return;
    if (EnsureSurface(width, height)) presentPending = true;

    UnityEngine::GUI::canvas = surface.get();
    for (const UnityEngine::Event& event : eventQueue) {
        UnityEngine::Event::current() = event;
        deliverInput();
    }
    bool painted = false;
    if (FrameSchedule::isPaintFrame(paintFrameCounter, paintInterval)) {
        surface->clear(kOpaqueBlack);
        UnityEngine::Event::current().type = EventType::Repaint;
        paintFrame();
        surface->flush();
        cachedFrame.copyFrom(surfacePixels);
        hasCachedFrame = true;
        painted = true;
        presentPending = true;
    }
    paintFrameCounter += 1;
    // The other frames would only show the stored picture again, which the
    // window already shows: uploading and swapping it 30 times a second is
    // most of what an idle client would cost.
    if (!presentPending) return;
    if (!painted) {
        surface->clear(kOpaqueBlack);
        if (hasCachedFrame) surface->drawBitmap(cachedFrame, 0, 0);
        surface->flush();
    }
    presentPending = !Present(width, height);
}

bool Program::Present(int width, int height) {
    if (!useSoftwareSurface) {
        presenter->present(surfacePixels, width, height);
        SDL_GL_SwapWindow(window);
        return true;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return false;
    if (!(sameLayout(*target->format) ? CopyInto(target, height) : ConvertInto(target))) return false;
    SDL_UpdateWindowSurface(window);
    return true;
}

bool Program::CopyInto(SDL_Surface* target, int height) {
    if (SDL_LockSurface(target) != 0) return false;
    const int rows = std::min(height, target->h);
    const size_t count = static_cast<size_t>(std::min(target->pitch, surfacePixels.rowBytes()));
    for (int y = 0; y < rows; ++y) {
        CopyMemory(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch,
                   surfacePixels.row(y), count);
    }
    SDL_UnlockSurface(target);
    return true;
}

bool Program::ConvertInto(SDL_Surface* target) {
    if (!surfaceView) {
        gfx::Bitmap& pixels = surfacePixels;
        surfaceView.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels.row(0), pixels.width(), pixels.height(), 32,
                                                             pixels.rowBytes(), SDL_PIXELFORMAT_ARGB8888));
        if (!surfaceView) return false;
        // Copied, not blended onto what the window showed.
        SDL_SetSurfaceBlendMode(surfaceView.get(), SDL_BLENDMODE_NONE);
    }
    return SDL_BlitSurface(surfaceView.get(), nullptr, target, nullptr) == 0;
}

void Program::SurfaceRelease::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void Program::CopyMemory(void* destination, const void* source, size_t count) {
    std::memcpy(destination, source, count);
}

void Program::Log(const std::string&) {}

void Program::endProcess(int code) {
    std::fflush(nullptr);
    std::quick_exit(code);
}
