#pragma once
#include <optional>
#include <string>

// The on-screen system keyboard of phone builds. Nothing on the desktop
// opens one, so the per-frame poll finds no work.
class ipKeyboard {
public:
    struct Keyboard {
        std::string text;
        bool done = false;
    };

    static inline std::optional<Keyboard> keyboard;

    // A finished keyboard is emptied and dropped.
    static void update() {
        if (!keyboard || !keyboard->done) return;
        keyboard->text.clear();
        keyboard.reset();
    }
};
