#pragma once
#include <string>

#include "platform/unity/KeyCode.h"

namespace UnityEngine {

enum class EventType : int {
    MouseDown = 0,
    MouseUp = 1,
    KeyDown = 4,
    KeyUp = 5,
    Repaint = 7,
};

struct Vector2f {
    float x = 0;
    float y = 0;
};

// One polled input event; `current()` is the long-lived event the frame loop
// copies each queued event into before handing input to the game.
class Event {
public:
    EventType type = EventType::Repaint;
    KeyCode keyCode = KeyCode::None;
    Vector2f mousePosition;
    // A KeyDown made from typed text: the characters (UTF-8) as the keyboard
    // layout or input method composed them; empty for a key.
    std::string text;

    static Event& current();
};

}  // namespace UnityEngine
