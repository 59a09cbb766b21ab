#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/MainEffect.h"

class mImage;

// A floating text effect with an optional picture and frame. So far what the
// tab screens keep of it: its text, start position and kind. Seam: its
// motion and painting come with the effects.
class EffectNum : public MainEffect {
public:
    std::string text;
    // Picks the colour and the motion.
    int8_t kind = 0;
    std::shared_ptr<mImage> image;
    int32_t frame = 0;
    // Kept back from painting while set.
    bool held = false;

    void createEffNum(const std::string& effectText, int32_t startX, int32_t startY, int8_t effectKind) {
        text = effectText;
        x = startX;
        y = startY;
        kind = effectKind;
    }
};
