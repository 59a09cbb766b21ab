#pragma once
#include <cstdint>
#include <memory>
#include <string>

class mFont;

// A single line that scrolls sideways when it is wider than its box: after
// a wait of 10 frames it moves by `step` px a frame, either wrapping round
// (update) or going back and forth (update2).
class MarqueeText {
public:
    std::string text;
    std::shared_ptr<mFont> font;
    // Pixels the line is wider than the box, plus 20.
    int32_t overflow = 0;
    int32_t boxWidth = 0;
    int32_t step = 2;
    int32_t offset = 0;
    // Frames of the current wait.
    int32_t count = 0;
    bool scrolling = false;
    // false forward, true back (update2).
    bool direction = false;

    // The overflow when the text needs scrolling, else the text's width.
    int32_t setdata(const std::string& text, std::shared_ptr<mFont> font);
    int32_t update();
    int32_t update2();
};
