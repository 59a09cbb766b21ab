#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GlPresenter.h"
#include "platform/unity/Event.h"
#include "platform/unity/KeyCode.h"

struct SDL_Surface;
struct SDL_Window;
struct WindowSize;
union SDL_Event;

// The process: window, frame loop and shutdown. Everything here runs on the
// main thread.
class Program {
public:
    static inline SDL_Window* window = nullptr;
    static inline void* glContext = nullptr;
    static inline bool isRunning = true;
    static inline bool hasCachedFrame = false;
    // The window does not show the stored picture yet: a painting frame
    // stored a new one, or the window was exposed, restored or resized. Only
    // then is the picture uploaded and presented; the other frames leave the
    // window as it is.
    static inline bool presentPending = true;
    static inline int paintInterval = 16;
    static inline int paintFrameCounter = 0;
    static inline bool useSoftwareSurface = false;
    static inline std::unique_ptr<gfx::GlPresenter> presenter;
    static inline gfx::Bitmap surfacePixels;
    struct SurfaceRelease {
        void operator()(SDL_Surface* surface) const;
    };
    // `surfacePixels` seen by SDL, made when the window surface first wants
    // another pixel format and kept with the pixels, so that converting a
    // frame allocates nothing.
    static inline std::unique_ptr<SDL_Surface, SurfaceRelease> surfaceView;
    static inline std::unique_ptr<gfx::Canvas> surface;
    static inline gfx::Bitmap cachedFrame;
    static inline std::string windowTitle = "Pirate";
    static inline std::vector<UnityEngine::Event> eventQueue;
    // The arguments after the program name, as the launcher passed them.
    static inline std::vector<std::string> commandLine;

    // The game's side of start-up and of every frame, set by the entry.
    // Before the window exists: the command line goes to the game.
    static inline Hook<void()> beforeWindow{"Program::beforeWindow"};
    // The window exists: the game's behaviour starts.
    static inline Hook<void()> startGame{"Program::startGame"};
    static inline Hook<void()> updateFrame{"Program::updateFrame"};
    // For each queued input event, made the current event: the game takes
    // it and then the messages received so far.
    static inline Hook<void()> deliverInput{"Program::deliverInput"};
    // On painting frames, the surface cleared and current.
    static inline Hook<void()> paintFrame{"Program::paintFrame"};

    static int Main(int argc, char** argv);
    // The name of the first hook of the platform left unset, or none.
    static const char* missingHook();
    static void HandleEvents();
    // The start of a frame's poll: last frame's marks cleared, then each
    // key's next waiting press or release handed on first.
    static void StartPoll();
    static void HandleEvent(const SDL_Event& event);
    static void Draw();
    static UnityEngine::KeyCode MapKey(int sdlKey);
    static int MapMouseButton(int sdlButton);
    static void CopyMemory(void* destination, const void* source, size_t count);
    static void Log(const std::string& text);

    // Ends the process at once with `code`. Static destructors do not run,
    // so no other thread can meet a half-destroyed object.
    [[noreturn]] static void endProcess(int code);

private:
    static void OpenWindow(const WindowSize& size);
    static bool OpenGlWindow(const WindowSize& size);
    static void RunFrameLoop();
    // True when the surface was made anew (its picture is then black).
    static bool EnsureSurface(int width, int height);
    // False when nothing could be shown (no window surface).
    static bool Present(int width, int height);
    // The stored picture into a window surface of its own pixel format.
    static bool CopyInto(SDL_Surface* target, int height);
    // Into one of another format (an X server of depth 16), which SDL
    // converts to.
    static bool ConvertInto(SDL_Surface* target);
    static void Shutdown();
};
