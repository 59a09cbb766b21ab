#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/AvMain.h"

// Base of the message boxes and the input dialog: the text lines, the box
// and the kind code, and raw key input.
class MainDialog : public AvMain {
public:
    std::vector<std::string> textLines;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t dialogKind = 0;

    // The raw key code of a key press while this dialog takes input.
    virtual void keypress(int32_t /*keyCode*/) {}
};
