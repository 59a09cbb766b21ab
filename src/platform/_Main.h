#pragma once
#include <string>

#include "platform/unity/MonoBehaviour.h"

// The bridge from the frame loop into the game: names the main thread, warms
// up, initialises the game once and updates it every frame.
class _Main : public UnityEngine::MonoBehaviour {
public:
    static constexpr int kWarmupFrames = 10;

    bool initDone = false;
    int warmupCount = 0;
    int pointerState = 0;

    static inline _Main* instance = nullptr;
    static inline std::string mainThreadName;
    static inline bool started = false;

    void Start();
    void FixedUpdate();
    void setsizeChange();
    void OnGUI();
    void checkInput();

    // True once the warm-up frames are over and the game runs.
    bool gameRunning() const { return warmupCount >= kWarmupFrames; }

    // Ends the game from any thread (watchdog, dialog hook, exit command).
    [[noreturn]] static void exit();
    [[noreturn]] static void OnApplicationQuit();

    // Code other threads can reach asks this before touching game state.
    static bool isMainThread();
};
