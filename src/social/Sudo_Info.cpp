/*
 * Paints three bordered sections in one scrolling column: the player's figure, the standing and
 * the attributes. Each paint helper takes the top of its section, and the first two return the top
 * of the next. The text is read from MainSudo::infoRows at each paint, rows 0 to 3 for the
 * standing and the rest for the attributes. The up and down keys move `section`, which marks the
 * focused section and sets the scroll target, while pointer scrolling leaves `section` as it is.
 */
#include "social/Sudo_Info.h"

#include <algorithm>

#include "hud/Interface_Game.h"
#include "messages/MainSudo.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/Clan_Info.h"
#include "social/CrewTabs.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
using namespace crewtabs;
constexpr int32_t kTitleRoom = 21;
constexpr int32_t kPlayerKind = 3, kStandingKind = 0, kAttributesKind = 1;
constexpr int32_t kStandingRows = 4;
constexpr int8_t kPlainBar = 2;
// Sections as the crew information tab numbers them: the last is 3.
constexpr int32_t kPlayer = 0, kStanding = 1, kAttributes = 3;
}  // namespace

Sudo_Info::Sudo_Info(const std::string& name) : ChatDetail(name, 5) {}

void Sudo_Info::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, kRowHeight);
    // setHplus reads areaHeight and lineScroller, so the tab is placed before the range is worked
    // out.
    setHplus();
    section = 0;
}

void Sudo_Info::setHplus() {
    // The range rests on a fixed count of 17 rows, not on the rows received: 17 * 19 + 5 = 328, so
    // an area 200 high scrolls by 128 and one of 328 or more not at all.
    maxScroll = std::max(0, (8 + 5 + kAnnounceRows + 2) * kRowHeight - areaHeight + 5);
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

void Sudo_Info::setXCam() {
    if (!lineScroller) return;
    const int32_t maximum = lineScroller->maxOffset;
    // Aims to leave a quarter of the area above the section: a section starting at row 8 in an
    // area 200 high gives 152 - 50 = 102. The first and last sections go to the ends of the range
    // instead.
    int32_t target = Clan_Info::kSectionRow[size_t(section)] * kRowHeight - areaHeight / 4;
    if (section == 0) target = 0;
    if (section == kSections - 1) target = maximum;
    lineScroller->targetOffset = std::clamp(target, 0, maximum);
}

void Sudo_Info::update() {
    if (lineScroller) lineScroller->moveCamera();
}

void Sudo_Info::updatekey() {
    const int32_t before = section;
    if (takeKey(kUpKey) && section > 0) --section;
    else if (takeKey(kDownKey) && section < kSections - 1) ++section;
    // Scrolls only when the focus really moved, so a key pressed at either end does not pull back
    // a view scrolled by pointer.
    if (section != before) setXCam();
    AvMain::updatekey();
}

void Sudo_Info::updatePointer() {
    if (lineScroller) lineScroller->update_Pos_UP_DOWN();
}

int32_t Sudo_Info::paintPlayer(mGraphics& g, int32_t top) const {
    paintBorder(g, kPlayerKind, -1, 0, top, 6 * kRowHeight, section == kPlayer);
    Clan_Info::paintBanner(g, kPlayer, areaX, areaWidth, top);
    const int32_t centre = areaX + 2 + areaWidth / 2;
    text(g, mFont::fontBlack, T::playerTitle, centre, top + 3, kAlignCentre);
    const int32_t v = top + kTitleRoom;
    AvMain::paintRect(g, areaX + areaWidth / 2 - 28, v, 60, 66, 0, 4);
    if (const auto& me = GameScreen::player) {
        me->paintCharShow(g, centre, v + me->hone / 4 + 45, 0, true);
        text(g, mFont::smallBlack, me->name, centre, v + 72, kAlignCentre);
    }
    // This is top + 116, two more than the 6 * 19 = 114 given to the border, which keeps the next
    // section just clear of it.
    return v + 5 * kRowHeight;
}

int32_t Sudo_Info::paintStanding(mGraphics& g, int32_t top) const {
    paintBorder(g, kStandingKind, -1, 0, top, 5 * kRowHeight, section == kStanding);
    Clan_Info::paintBanner(g, kStanding, areaX, areaWidth, top);
    text(g, mFont::fontBlack, T::infoTabTitle, areaX + 2 + areaWidth / 2, top + 3, kAlignCentre);
    const auto& rows = MainSudo::infoRows;
    int32_t v = top + kTitleRoom;
    // The title, the group level and its number, the points, the level.
    const std::shared_ptr<mFont>* const fonts[kStandingRows] = {&mFont::fontYellow, &Clan_Info::labelFont(),
                                                                 &Clan_Info::labelFont(), &Clan_Info::valueFont()};
    // Bounded on both sides: a short message paints fewer lines, and rows from the fifth on are
    // left to paintAttributes. The experience bar belongs to the fourth row, so it is missing when
    // fewer than four came.
    for (size_t i = 0; i < rows.size() && i < size_t(kStandingRows); ++i, v += kRowHeight) {
        text(g, *fonts[i], rows[i].text, areaX + 7, v);
        if (i == 1) text(g, Clan_Info::valueFont(), std::to_string(rows[i].number), areaX + 82, v);
        if (i != 3) continue;
        Interface_Game::PaintHPMP(g, kPlainBar, MainSudo::experience, 100, areaX + areaWidth / 3, v, 0,
                                  2 * cornerInset + 2, areaWidth / 5 * 3, 1, false, 0, false, 0);
    }
    // The height is fixed, so the attributes keep their place however many rows were painted.
    return top + 5 * kRowHeight;
}

void Sudo_Info::paintAttributes(mGraphics& g, int32_t top) const {
    paintBorder(g, kAttributesKind, -1, 0, top, (2 * kAnnounceRows + 1) * kRowHeight, section == kAttributes);
    Clan_Info::paintBanner(g, kAttributes, areaX, areaWidth, top);
    text(g, mFont::fontBlack, T::indexTitle, areaX + 2 + areaWidth / 2, top + 3, kAlignCentre);
    const auto& rows = MainSudo::infoRows;
    int32_t v = top + kTitleRoom;
    for (size_t i = kStandingRows; i < rows.size(); ++i, v += kRowHeight) {
        text(g, mFont::fontYellow, "- " + rows[i].text, areaX + 7, v);
    }
}

void Sudo_Info::paint(mGraphics& g) {
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 2);
    g.translate(0, -(lineScroller ? lineScroller->shownOffset : 0));
    int32_t v = paintPlayer(g, areaY);
    v = paintStanding(g, v);
    paintAttributes(g, v);
    // Ends the scroll shift, so what AvMain paints next stays still on the screen.
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
}
