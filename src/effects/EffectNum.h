#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/MainEffect.h"

class FrameImage;
class mImage;

// A floating text or number effect with an optional picture and frame. So
// far what the tab screens and the world keep of it: its text or numbers,
// start position and kind or style. Seam: its motion and painting come with
// the effects.
class EffectNum : public MainEffect {
public:
    std::string text;
    // Picks the colour and the motion.
    int8_t kind = 0;
    std::shared_ptr<mImage> image;
    // Or a frame strip, with `frame` the value shown from it; `holdSlot`
    // keeps it back from painting.
    std::shared_ptr<FrameImage> strip;
    // The number form: the value, a second value shown with it, its style.
    int32_t value = 0;
    int32_t valueExtra = 0;
    int32_t style = 0;

    void createEffNum(const std::string& effectText, int32_t startX, int32_t startY, int8_t effectKind) {
        text = effectText;
        x = startX;
        y = startY;
        kind = effectKind;
    }
    void createEffNum(int32_t number, int32_t second, int32_t startX, int32_t startY, int32_t numberStyle) {
        value = number;
        valueExtra = second;
        x = startX;
        y = startY;
        style = numberStyle;
    }
};
