#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mFont.h"
#include "social/ChatDetail.h"
#include "ui/GameCanvas.h"

// What the crew window's tabs share: the arrow keys taken once per press,
// the line height, drawing in a font, the splitting of messages and the
// placing of a tab in the window's content area.
namespace crewtabs {

constexpr int32_t kUpKey = 2, kLeftKey = 4, kRightKey = 6, kDownKey = 8;
constexpr int32_t kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2;
constexpr int32_t kTimeRefreshFrames = 500;

inline int32_t lineH() { return GameCanvas::textLineHeight; }

inline bool takeKey(int32_t index) {
    if (!GameCanvas::holdKeys[size_t(index)]) return false;
    GameCanvas::holdKeys[size_t(index)] = false;
    GameCanvas::pressedKeys[size_t(index)] = false;
    return true;
}

// A text in that font; nothing while the fonts are not loaded.
inline void text(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int32_t x, int32_t y,
                 int32_t align = kAlignLeft) {
    if (font) font->setTypePaint(g, s, x, y, align, 0);
}

// A message's text split at the widths of the font its lines are drawn in
// (the white font, type 3 colour 0), so that a full line fits its frame.
inline std::vector<std::string> wrapMessage(const std::string& text, int32_t width) {
    return ChatDetail::wrap(text, width, AvMain::setTextColorName(0));
}

// The tab's rectangle and margin, and a scroller over it with rows of
// `rowHeight`.
inline void place(ChatDetail& tab, int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rowHeight) {
    tab.areaX = x;
    tab.areaY = y;
    tab.areaWidth = w;
    tab.areaHeight = h;
    tab.cornerInset = margin;
    tab.lineScroller.emplace(x, y, w, h, w, rowHeight, 0);
}

}  // namespace crewtabs
