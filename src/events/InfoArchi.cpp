/*
 * Works out how far an achievement's description runs past its column, so that the row knows if it
 * must scroll.
 */
#include "events/InfoArchi.h"

#include <utility>

#include "platform/mFont.h"
#include "ui/GameCanvas.h"

InfoArchi::InfoArchi(std::string entryName, std::string text, int32_t done, int32_t needed, int16_t icon,
                     int8_t entryState)
    : name(std::move(entryName)),
      description(std::move(text)),
      progress(done),
      target(needed),
      iconId(icon),
      state(entryState) {
    // Without a font the width counts as 0 and the text is taken to fit.
    const int32_t width = mFont::smallBlack ? mFont::smallBlack->getWidthExactOf(description) : 0;
    overflow = overflowOf(width);
}

int32_t InfoArchi::descriptionColumn() {
    const int32_t screen = GameCanvas::canvasWidth;
    // A 200 px screen gives 70, and 260 or more gives 130.
    return screen < kNarrowScreen ? screen - kColumnMargin : kColumnMargin;
}

int32_t InfoArchi::overflowOf(int32_t textWidth) {
    const int32_t over = textWidth - descriptionColumn();
    // In a 130 px column, 150 px of text gives 20 + 30 = 50, while 100 px gives -30.
    return over > 0 ? over + kTickerGap : over;
}
