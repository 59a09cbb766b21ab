/*
 * Pages through a list of bounty entries, one poster at a time, over the screen it was opened
 * from. The index current is the shared state: keys and taps move it through step, which stops at
 * both ends, and painting reads it to choose the entry and the side frames. Closing hands control
 * back to the screen behind.
 */
#include "social/WantedScreen.h"

#include <algorithm>

#include "effects/NumberDam.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kNameColour = 0;
constexpr int32_t kOutlineColour = 8;
constexpr int32_t kCentreAlign = 2;
constexpr int32_t kFacing = 0;
}  // namespace

WantedScreen::WantedScreen(Rows rows) : entries(std::move(rows)) {
    x = GameCanvas::canvasHalfWidth - AvMain::wantedPosterWidth / 2;
    y = GameCanvas::canvasHalfHeight - AvMain::wantedPosterHeight / 2;
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, 0, this);
    // setPosCMD returns the command it was given, so closeCommand and both right slots share one
    // object; moving it or changing its caption shows in all three.
    rightCommand = AvMain::setPosCMD(closeCommand, 2);
    keyboardRightCommand = closeCommand;
}

int32_t WantedScreen::sideVariant() const {
    const int32_t count = entries.size();
    // Tested before the position, because a lone poster is also the first and would otherwise get
    // a side frame.
    if (count == 1) return kSideNone;
    if (current == 0) return kSideFirst;
    return current == count - 1 ? kSideLast : kSideBoth;
}

void WantedScreen::paintPoster(mGraphics& g, const std::string& name, MainObject* figure, int32_t bounty, int32_t px,
                               int32_t py, int32_t width) {
    const int32_t cx = px + width / 2;
    AvMain::FontBorderColor(g, name, cx, py + 102, kCentreAlign, kNameColour, kOutlineColour);
    // The name is painted even without a figure; the bounty is not, so the 0 paintInfo passes in
    // that case never shows.
    if (!figure) return;
    figure->paintCharShow(g, cx, py + 80, kFacing, false);
    NumberDam::paintSmallWanted(g, bounty, cx + 4, py + 130);
}

void WantedScreen::paintInfo(mGraphics& g, const InfoMemList& entry, int32_t px, int32_t py, int32_t width) {
    MainObject* figure = entry.preview.get();
    paintPoster(g, entry.name, figure, figure ? figure->bounty : 0, px, py, width);
}

void WantedScreen::paintBg(mGraphics& g) {
    AvMain::paintBG_Wanted(g, x, y, AvMain::wantedPosterWidth, AvMain::wantedPosterHeight, sideVariant());
}

void WantedScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    // Without an entry both background and poster are skipped, but the close button below is still
    // painted.
    if (const auto entry = entries.elementAt(current)) {
        paintBg(g);
        paintInfo(g, *entry, x, y, AvMain::wantedPosterWidth);
    }
    paintCmd(g);
}

void WantedScreen::update() {
    if (backScreen) backScreen->update();
}

void WantedScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id != kClose || !backScreen) return;
    // Passing on its own back screen keeps the chain behind it intact.
    backScreen->Show(backScreen->backScreen);
}

void WantedScreen::step(int32_t by) {
    // An empty list would give std::clamp an upper bound of -1, below the lower one, which is
    // undefined.
    if (entries.size() == 0) return;
    current = std::clamp(current + by, 0, entries.size() - 1);
}

void WantedScreen::updatekey() {
    if (GameCanvas::takeKeyMove(0)) step(-1);
    if (GameCanvas::takeKeyMove(2)) step(1);
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void WantedScreen::updatePointer() {
    // The close button sits on the right half: it takes its tap first.
    AvMain::updatePointer();
    if (!GameCanvas::pointerTap) return;
    GameCanvas::pointerTap = false;
    // A tap exactly on the middle column counts as the right half and steps forward.
    step(GameCanvas::pointerX < GameCanvas::canvasHalfWidth ? -1 : 1);
}
