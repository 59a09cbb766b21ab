/*
 * Types a dialog out a little each frame. startDialogChain splits the text into rows and rewinds
 * the counters, updateDlg moves them on and paintText draws what they allow. The state is the pair
 * lineIndex and revealed, so startDialogChain has to come first.
 */
#include "ui/RunWord.h"

#include <algorithm>

#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "platform/Utf8Text.h"

void RunWord::startDialogChain(const std::string& text, int32_t reservedValue, int32_t atX, int32_t atY,
                               int32_t boxWidth, mFont* textFont) {
    font = textFont;
    reserved = reservedValue;
    x = atX;
    y = atY;
    // A box of 300 on a canvas 240 wide becomes 230.
    width = std::min(boxWidth, GameCanvas::canvasWidth - 10);
    lines = font ? font->splitFontArray(text, width) : std::vector<std::string>{text};
    drawX = x;
    running = true;
    revealed = 0;
    lineIndex = 0;
}

void RunWord::updateDlg() {
    if (!running || lineIndex >= lineCount()) return;
    revealed += kCharactersPerFrame;
    // A five-character line passes 2 and 4 and ends on the third frame; an empty line takes one
    // frame.
    if (revealed < int32_t(Utf8Text::length(lines[size_t(lineIndex)]))) return;
    revealed = 0;
    lineIndex += 1;
}

bool RunWord::nextDlgStep() {
    if (lineIndex < lineCount()) {
        lineIndex = lineCount();
        revealed = 0;
        return false;
    }
    // Rewinding leaves the same lines ready to be typed again.
    lineIndex = 0;
    revealed = 0;
    return true;
}

void RunWord::paintText(mGraphics& g, int32_t align) {
    if (!font) return;
    const bool centred = align == 2;
    const int32_t rowX = centred ? drawX + width / 2 : drawX;
    const int32_t rowAlign = centred ? 2 : 0;
    const int32_t shownLines = std::min(lineIndex, lineCount());
    for (int32_t i = 0; i < shownLines; ++i) {
        font->setTypePaint(g, lines[size_t(i)], rowX, y + i * kLineHeight, rowAlign, 0);
    }
    if (lineIndex >= lineCount()) return;
    const std::string part = Utf8Text::prefix(lines[size_t(lineIndex)], size_t(std::max(revealed, 0)));
    font->setTypePaint(g, part, rowX, y + lineIndex * kLineHeight, rowAlign, 0);
}
