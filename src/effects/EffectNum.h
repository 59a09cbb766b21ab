#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/MainEffect.h"

class FrameImage;
class mFont;

// A number or a short text that rises from a point, slows down, stands and
// (digit numbers) drops before its life ends. The number form draws with
// the digit fonts (NumberDam), the text form with the bitmap fonts; `style`
// picks the drawing of both (for a text it is the kind it was made with).
// Large gains (styles 16 and 25 from 1,000,000) count up from 500,000 and
// then drift upwards. An optional icon is a frame strip in `frameImage`,
// frame `frame`, drawn left of the text.
class EffectNum : public MainEffect {
public:
    // Every number-form set-up moves it on, spreading the numbers sideways.
    static inline int32_t numberCount = 0;

    std::string text;
    // The text form's font, by the kind it was made with.
    mFont* (*font)(int32_t kind) = nullptr;
    int32_t style = 0;
    int32_t value = 0;
    // Drawn small beside the value when above 0 (some styles).
    int32_t auxValue = 0;
    int64_t shownValue = 0;
    int64_t countStep = 0;
    int32_t holdTicks = 0;
    bool countingUp = false;
    int32_t slowStart = 0;
    int32_t age = 0;

    void createEffNum(int32_t number, int32_t second, int32_t startX, int32_t startY, int32_t numberStyle);
    void createEffNum(const std::string& effectText, int32_t startX, int32_t startY, int32_t kind);
    // The text form with an optional icon: frame `frameValue` of `strip`.
    static std::shared_ptr<EffectNum> textWithIcon(const std::string& effectText, int32_t startX, int32_t startY,
                                                   int32_t kind, std::shared_ptr<FrameImage> strip,
                                                   int32_t frameValue);

    void update() override;
    using MainEffect::paint;
    void paint(mGraphics& g) override;

    // A count-up has reached its value: it is drawn in the big font.
    bool countedUp() const { return countingUp && shownValue >= value; }

private:
    void countUp();
    void slowDown();
};
