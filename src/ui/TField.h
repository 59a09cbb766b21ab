#pragma once
#include <cstdint>

class mGraphics;

// The single-line text field. So far only what the canvas calls on the chat
// entry panel's field and the class-wide input mode it sets at start.
class TField {
public:
    // Direct character input from a PC keyboard; the stored "Main_isQty"
    // setting may turn it off.
    static inline bool qwertyInput = true;

    virtual ~TField() = default;
    virtual void keyPressed(int32_t /*keyCode*/) {}
    virtual void update() {}
    virtual void setTextBox(int32_t /*mode*/) {}
    virtual void paint(mGraphics& /*g*/) {}
};
