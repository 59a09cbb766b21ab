#pragma once
#include <cstdint>

class mGraphics;

// What the three offline maps share while the server's prompts are open:
// the row of prompt pictures with its timer bar, the arrow keys that answer
// them and the touch pad that stands in for the keys. The server judges the
// answers; the client only reports them.
class OfflinePrompt {
public:
    // Side of a prompt cell of "/combo.png" (left cap, middle, right cap).
    static constexpr int32_t promptCell = 17;
    // The voyages' answers; the climb answers with action 0.
    static constexpr int8_t kClimbAnswer = 0;
    static constexpr int8_t kVoyageAnswer = 3;

    // The pad arrow pressed by a tap, as its game key, and the frames its
    // highlight still shows.
    static inline int32_t padPressedKey = -1;
    static inline int32_t padPressTicks = 0;

    // y of the prompt row's centre: screen height - 20.
    static int32_t rowY();
    // The timer bar, then the row, while a prompt set is open.
    static void paint(mGraphics& g, int32_t promptY);
    static void paintTimerBar(mGraphics& g, int32_t promptY);
    static void paintRow(mGraphics& g, int32_t promptY);
    // The first held arrow of up, right, down, left is reported with the
    // action and must be pressed again to answer again. True when one was.
    static bool answerKey(int8_t action);
    // A tap on the move pad's square becomes a held arrow.
    static void tapPad();
    static void countDownPad();
    // The move pad with the arrow a tap pressed, in touch mode.
    static void paintPad(mGraphics& g);
    // Milliseconds left of the prompt set (negative once run out).
    static int64_t timeLeft();
};
