/*
 * Starts a notice: resets its counters, picks a font, then sets speed, start position and display
 * time from its type and measured width.
 */
#include "hud/InfoShowNotify.h"

#include "hud/Interface_Game.h"
#include "platform/mFont.h"

void InfoShowNotify::setValue(mFont* newFont) {
    if (text.empty()) {
        hidden = 1;
        return;
    }
    ticks = 0;
    hidden = 0;
    // The font must be settled first, since the width below is measured with it.
    setFont(newFont);
    const int32_t laneWidth = Interface_Game::tickerWidth;
    if (type == kPlayerBox) {
        speed = 0;
        time = kBoxTime;
        scroll = laneWidth / 2;
        // The player box leaves here, so serverTime never changes its time.
        return;
    }
    width = (font ? font->getWidthExactOf(text) : 0) + (hasCrewIcon() ? kCrewIconWidth : 0);
    scroll = 0;
    time = kScrollingTime;
    yOffset = kEnterOffset;
    if (width < laneWidth) {
        speed = 0;
        time = kStandingTime;
        // Centres the text: in a lane of 140, a width of 60 gives scroll 100, so it starts at 40
        // and ends at 100.
        scroll = laneWidth / 2 + width / 2;
    } else {
        speed = kScrollSpeed;
    }
    if (serverTime > 0) time = serverTime;
}

void InfoShowNotify::setFont(mFont* newFont) {
    if (newFont) {
        font = newFont;
        return;
    }
    switch (type) {
        case 0:
        case kPlayerBox: font = Interface_Game::noticeFont(); break;
        case 1:
        case 5: font = Interface_Game::secondNoticeFont(); break;
        case 2: font = Interface_Game::thirdNoticeFont(); break;
        default: break;
    }
}
