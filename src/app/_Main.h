#pragma once
#include <memory>

#include "platform/unity/MonoBehaviour.h"

class GameMidlet;
class mGraphics;

// The bridge from the frame loop into the game: names the main thread, warms
// up, initialises the game once and updates it every frame.
class _Main : public UnityEngine::MonoBehaviour {
public:
    static constexpr int kWarmupFrames = 10;

    bool initDone = false;
    int warmupCount = 0;
    int pointerState = 0;

    static inline _Main* instance = nullptr;
    static inline bool started = false;
    static std::unique_ptr<mGraphics> graphics;
    static std::unique_ptr<GameMidlet> midlet;

    void Start();
    void FixedUpdate();
    void setsizeChange();
    void OnGUI();
    void checkInput();

    // True once the warm-up frames are over and the game runs.
    bool gameRunning() const { return warmupCount >= kWarmupFrames; }

    // Ends the game from any thread (watchdog, dialog hook, exit command).
    // Returns only while endHook stands in for the end.
    static void exit();
    static void OnApplicationQuit();
    // When set, the end of the process is only requested of it: fuzz
    // targets and tests record the request and go on, the session kept.
    static inline void (*endHook)() = nullptr;
};
