/*
 * Paints one list row as two lines, the name in black and the info text indented 5 px one text
 * line below, and skips a null row or missing font.
 */
#include "social/NameListScreen.h"

#include "platform/mFont.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

void NameListScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y,
                               int32_t /*index*/, int32_t /*width*/) {
    if (!row) return;
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, row->name, x, y, 0, 0);
    if (mFont* text = AvMain::setTextColor(7)) {
        text->setTypePaint(g, row->info, x + 5, y + GameCanvas::textLineHeight, 0, 0);
    }
}
