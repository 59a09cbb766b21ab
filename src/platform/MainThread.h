#pragma once
#include <string>
#include <thread>

// Which thread runs the frame loop. Code that other threads can reach (the
// session's receiver, the record store, the sound objects) asks this before
// touching game state, and hands the work to the frame loop otherwise.
class MainThread {
public:
    // Names the calling thread "Main" and makes it the frame-loop thread.
    static void name();
    // No thread runs the frame loop any more: every thread acts directly
    // again, as before one was named (a program that runs the game's loop
    // more than once, one after another, such as the unit tests).
    static void forget();
    static bool known();
    static bool isCurrent();
    // The frame-loop thread's name, once named.
    static inline std::string threadName;

private:
    static inline std::thread::id id_;
};
