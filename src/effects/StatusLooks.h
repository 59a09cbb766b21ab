#pragma once
#include <cstdint>

class Effect_Spec;
class MainObject;
class mGraphics;

// The looks of the status kinds, one row a kind: its strip, where it sits on
// the owner, which pass draws it, and the routines of the kinds that do
// more than show a strip. A kind without a row shows nothing.
struct StatusLook {
    enum class Lift : uint8_t { None, Above, HalfBody };
    // The set-up may mark the owner (a stun holds its facing).
    using SetUp = void (*)(Effect_Spec&, MainObject&);
    using Step = void (*)(Effect_Spec&, const MainObject&);
    using Draw = void (*)(Effect_Spec&, mGraphics&, const MainObject&);

    int16_t kind;
    int32_t stripId;
    // Frame size; a width of 0 takes it from the picture and `frames`.
    int32_t frameWidth;
    int32_t frameHeight;
    int32_t frames;
    // The offset from the feet: `lift` − body height (Above), half the body
    // up (HalfBody), or none.
    Lift rule;
    int32_t lift;
    bool behind;
    // Its name rises above the owner every 20 frames.
    bool raisesName;
    // Plain strips: counter frames per picture, the bob height per step of
    // three, the owner's facing as transform, the anchor.
    int32_t frameDiv;
    int32_t bob;
    bool byFacing;
    int32_t anchor;
    SetUp setUp;
    Step step;
    Draw front;
    Draw back;
};

namespace statuslooks {
// The row of a kind; null for kinds without a look.
const StatusLook* find(int32_t kind);
}  // namespace statuslooks
