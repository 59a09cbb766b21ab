// The player notice box, the server notice lanes, the event notice and the
// tutorial layer.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "platform/mFont.h"
#include "social/MainEvent.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"

namespace {
// Size of the piece cut from the backinfo picture; wider strips are put together from two pieces.
constexpr int32_t kBackWidth = 140;
constexpr int32_t kBackHeight = 20;
constexpr int32_t kArenaMap = 10;
constexpr int8_t kScoreCountdown = 4;
// Lane backgrounds: the named lane, the event lane, the rest.
constexpr int32_t kLaneBackgrounds[NoticeLanes::kLaneCount] = {3, 5, 0};
constexpr int32_t kDarkText = 7;

// One animation for the crew icons of the lanes.
IconAnimation laneIconAnimation;

using hudpaint::hw;
using hudpaint::w;

// The icon strip frame the device kind shows on the named lane.
int32_t deviceIconFrame() {
    if (GameCanvas::worldIndex == 1 || GameCanvas::isDeviceStore()) return 0;
    const int32_t device = GameMidlet::deviceType;
    // Device 3 jumps to frame 6 because 3 + 1 would give frame 4, which paintBackInfoServerNew()
    // uses for type 4. Device 0 gives frame 1.
    return device == 3 ? 6 : device + 1;
}

// The background picture from x, cut to `width` (a wider one as the whole
// picture and the remainder after it).
void paintBackStrip(mGraphics& g, int32_t x, int32_t y, int32_t width) {
    const Picture& back = Interface_GameImages::backinfo;
    // A width of 200 draws 140 pixels at x and the picture's first 60 again at x + 140. Two pieces
    // reach 280 at most.
    const int32_t first = std::min(width, kBackWidth);
    pieces::region(g, back, 0, 0, first, kBackHeight, 0, x, y, 0);
    if (width > kBackWidth) pieces::region(g, back, 0, 0, width - kBackWidth, kBackHeight, 0, x + kBackWidth, y, 0);
}
}  // namespace

void Interface_Game::addInfoPlayerNormal(const std::string& text, mFont* font) {
    noticeBox.text = text;
    // The font must be set before the width is measured, as the measurement uses noticeBox.font.
    // The extra 4 pixels are padding, and remain as the whole width without a font.
    noticeBox.setValue(font);
    noticeBoxDrop = kNoticeDrop;
    noticeBoxWidth = (noticeBox.font ? noticeBox.font->getWidthExactOf(text) : 0) + 4;
}

void Interface_Game::addInfoServer(std::shared_ptr<InfoShowNotify> notice) { notices.add(std::move(notice)); }

void Interface_Game::updateInfoServer() {
    notices.update(thirdLaneOn, tickerWidth);
    if (noticeBox.hidden != 0) return;
    noticeBox.ticks += 1;
    // The text starts kNoticeDrop pixels low and rises a little on each update until it rests at
    // 0. The box hides itself once ticks reaches its time.
    noticeBoxDrop = std::max(0, noticeBoxDrop - kNoticeRise);
    if (noticeBox.ticks >= noticeBox.time) noticeBox.hidden = 1;
}

void Interface_Game::paintInfoServer(mGraphics& g) {
    const int32_t top = HudWorld::topOffset();
    int32_t y = tickerY;
    // The first matching case wins, so the notices start below whichever overlay holds the top of
    // the screen.
    if (HudWorld::mapType() == kArenaMap) {
        y += top + 66;
    } else if (checkPaintWatch() && watchCountdown.kind == kScoreCountdown) {
        y += top + 50;
    } else if (eventNotice && HudWorld::eventNoticeOn()) {
        y += eventNoticeY + top;
    } else {
        y += top;
    }
    // With no event notice, room is left for the money strip: 25 pixels while it is fully shown,
    // less as its slide goes negative and it moves away.
    if (!eventNotice) y += moneyStripSlide + 25;
    for (size_t lane = 0; lane < NoticeLanes::kLaneCount; ++lane) {
        if (lane == NoticeLanes::kLaneCount - 1 && !thirdLaneOn) continue;
        // paintLane() moves y down past the lane it painted. An empty lane takes no space, and the
        // notice box ends up below the last one.
        if (const auto& notice = notices.lane(lane)) paintLane(g, *notice, kLaneBackgrounds[lane], y);
    }
    paintNoticeBox(g, y);
    GameCanvas::resetTrans(g);
}

void Interface_Game::paintLane(mGraphics& g, const InfoShowNotify& notice, int32_t backgroundType, int32_t& y) {
    const int32_t x0 = tickerX;
    const int32_t top = y + notice.yOffset;
    GameCanvas::resetTrans(g);
    // The background comes before the clip because its icon is centred 4 pixels left of x0 and
    // would be cut off.
    paintBackInfoServerNew(g, x0, top, backgroundType);
    g.setClip(x0, top, tickerWidth, tickerHeight);
    // At scroll 0 the text begins at the right edge of the lane and it moves left as scroll grows:
    // 200 wide with a scroll of 50 starts at x0 + 150.
    int32_t textX = x0 + tickerWidth - notice.scroll;
    if (notice.hasCrewIcon()) {
        paintCrewIcon(g, HudWorld::crewIcon(notice.crewIconId), laneIconAnimation, textX - 1,
                      top + tickerHeight / 2 - 1);
        textX += 8;
    }
    const int32_t textY = top + GameCanvas::textLineHeight / 4;
    if (notice.font) {
        // A dark copy one pixel down and right acts as a shadow, so it has to be drawn before the
        // text itself.
        if (GameCanvas::lowGraphics) notice.font->setTypePaint(g, notice.text, textX + 1, textY + 1, 0, kDarkText);
        notice.font->setTypePaint(g, notice.text, textX, textY, 0, 0);
    }
    GameCanvas::resetTrans(g);
    y += tickerHeight + notice.yOffset + 2;
}

void Interface_Game::paintNoticeBox(mGraphics& g, int32_t y) {
    if (noticeBox.hidden != 0 || noticeBox.shown == 0) return;
    // x is the centre of the box. With tickerBelow set, a box 100 wide is centred at w() - 54 and
    // ends 4 pixels from the right edge.
    const int32_t x = tickerBelow ? w() - noticeBoxWidth / 2 - 4 : hw();
    const int32_t top = y + noticeBox.yOffset;
    GameCanvas::resetTrans(g);
    paintBackInfoServer(g, x, top, noticeBoxWidth);
    g.setClip(x - noticeBoxWidth / 2, top, noticeBoxWidth, tickerHeight);
    const int32_t textY = top + GameCanvas::textLineHeight / 4 + noticeBoxDrop;
    if (GameCanvas::lowGraphics) {
        AvMain::FontBorderSmall(g, noticeBox.text, x + 1, textY, 2, 0);
    } else if (noticeBox.font) {
        noticeBox.font->setTypePaint(g, noticeBox.text, x, textY, 2, 0);
    }
}

// Here x is the centre of the strip, while paintBackInfoServerNew() takes the left edge. Widths
// from 141 to 280 need two pieces; up to 140 one region is enough.
void Interface_Game::paintBackInfoServer(mGraphics& g, int32_t x, int32_t y, int32_t width) {
    const Picture& back = Interface_GameImages::backinfo;
    if (!pieces::usable(back) || width <= 0) return;
    const int32_t left = x - width / 2;
    if (width > kBackWidth && width <= 2 * kBackWidth) {
        paintBackStrip(g, left, y, width);
        return;
    }
    // Above twice its width one region is asked for; past the picture's
    // edge it draws nothing.
    g.drawRegion(back, 0, 0, width, kBackHeight, 0, float(left), float(y), 0);
}

void Interface_Game::paintBackInfoServerNew(mGraphics& g, int32_t x, int32_t y, int32_t type) {
    paintBackStrip(g, x, y, tickerWidth);
    const int32_t iconX = x - 4;
    const int32_t iconY = y + tickerHeight / 2;
    // Types outside 1 to 5, such as the 0 of the last lane, get the strip without an icon.
    switch (type) {
        case 1: pieces::image(g, Interface_GameImages::bordernoti, iconX, iconY, hudpaint::kCentre); break;
        case 2: pieces::image(g, Interface_GameImages::bordernoti2, iconX, iconY, hudpaint::kCentre); break;
        case 3:
        case 4:
        case 5:
            if (const Sheet& strip = Interface_GameImages::bordernoti3) {
                strip->drawFrame(type == 3 ? deviceIconFrame() : type, float(iconX), float(iconY), 0,
                                 hudpaint::kCentre, g);
            }
            break;
        default: break;
    }
}

void Interface_Game::paintShowEvent(mGraphics& g) {
    if (!eventNotice || !HudWorld::eventNoticeOn()) return;
    MainEvent::paintShort(g, hw(), eventNoticeY + HudWorld::topOffset() - 40, *eventNotice);
}

void Interface_Game::paintShowHelp(mGraphics& g, int32_t layer) {
    for (const auto& step : GameScreen::vecHelp.list) {
        // Steps that are finished or belong to another layer are skipped before the blocking test,
        // so they cannot hold back the rest. A blocking step on this layer is painted and hides
        // those after it.
        if (!step || step->finished || step->layer != layer) continue;
        step->paint(g);
        if (step->blocking) return;
    }
}
