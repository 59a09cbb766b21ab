#include "social/MainEvent.h"

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int32_t kPanelType = 1;
constexpr int32_t kPanelColours = 4;
}  // namespace

void MainEvent::paintShort(mGraphics& g, int32_t x, int32_t y, const InfoMemList& notice) {
    const int32_t left = x - kShortWidth / 2;
    AvMain::paintRect(g, left, y, kShortWidth, kShortHeight, kPanelType, kPanelColours);
    g.setClip(left, y, kShortWidth, kShortHeight);
    if (mFont* name = mFont::smallYellow.get()) name->setTypePaint(g, notice.name, x, y + 6, 2, 0);
    if (mFont* text = mFont::smallWhite.get()) text->setTypePaint(g, notice.info, x, y + 22, 2, 0);
    GameCanvas::resetTrans(g);
}
