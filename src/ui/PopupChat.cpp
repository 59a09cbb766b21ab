/*
 * Measures and draws a bubble anchored at its bottom centre. One of the three setters chooses the
 * kind, size and display time; after that setOff counts down the time while paint moves and draws
 * the bubble. The two counters are separate: displayTime changes only in setOff and rise only in
 * paint. Frame pieces go through the pieces helpers, so a missing picture leaves a gap.
 */
#include "ui/PopupChat.h"

#include <algorithm>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "messages/ObjectData.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"

namespace {
std::string trimmed(const std::string& text) {
    // Text made only of blanks has no first character to find and gives an empty string.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The small dark font of the bubble text.
mFont* bubbleFont() { return AvMain::setTextColor(7); }
}  // namespace

PopupChat::PopupChat() : x(GameCanvas::canvasHalfWidth), y(GameCanvas::canvasHalfHeight) {}

void PopupChat::setChat(const std::string& text, bool expiresFlag) {
    expires = expiresFlag;
    kind = kText;
    const std::string line = trimmed(text);
    mFont* font = bubbleFont();
    // Text 150 pixels wide gets a width of 100 and is wrapped to it, while very short text still
    // gets 20. Without a font the text stays one unwrapped line.
    width = std::clamp(font ? font->getWidthExactOf(line) : 0, 20, 100);
    rise = 8;
    lines = font ? font->splitFontArray(line, width) : std::vector<std::string>{line};
    height = int32_t(lines.size()) * GameCanvas::textLineHeight;
    // Longer text stays longer: three lines or more get 160 counts, fewer get 100.
    displayTime = lines.size() > 2 ? 160 : 100;
}

void PopupChat::setChat(int32_t id) {
    expires = true;
    kind = kPicture;
    width = height = 22;
    rise = 8;
    imageId = int16_t(id);
    displayTime = 200;
}

void PopupChat::setChatItem(int16_t itemId, int8_t itemKind, int16_t count) {
    expires = true;
    kind = kItem;
    width = height = 22;
    rise = 8;
    item = std::make_shared<MainItem>(itemKind, itemId, itemId);
    item->quantity = count;
    displayTime = 100;
}

// A bubble that does not expire keeps counting below zero but never reports true, so its owner has
// to remove it some other way.
bool PopupChat::setOff() {
    displayTime -= 1;
    return displayTime <= 0 && expires;
}

void PopupChat::paint(mGraphics& g) {
    // The first paint after a setter draws at 6, then 4, 2 and 0, so the slide runs at the pace of
    // painting. paintPopup alone draws without moving.
    if (rise > 0) rise -= 2;
    paintPopup(g);
}

void PopupChat::paintPopup(mGraphics& g) {
    const int32_t left = x - width / 2;
    const int32_t top = y + rise - height;
    g.setColor(colours[0]);
    // Two crossing rectangles leave the 3 by 3 corners empty for the corner pieces. The fill below
    // is one pixel smaller on each outer side, which leaves the border colour as an outline.
    g.fillRect(left - 3, top, width + 6, height);
    g.fillRect(left, top - 3, width, height + 6);
    g.setColor(colours[1]);
    g.fillRect(left, top - 2, width, height + 4);
    g.fillRect(left - 2, top, width + 4, height);
    const Pictures& images = PopupChatImages::chatpopup;
    const Picture corners = pieces::at(images, 0);
    // The corner strip runs clockwise from the top left, so the bottom left piece is the last one,
    // at 9.
    pieces::region(g, corners, 0, 0, 3, 3, 0, left - 3, top - 3, 0);
    pieces::region(g, corners, 0, 3, 3, 3, 0, left + width, top - 3, 0);
    pieces::region(g, corners, 0, 9, 3, 3, 0, left - 3, top + height, 0);
    pieces::region(g, corners, 0, 6, 3, 3, 0, left + width, top + height, 0);
    const Picture tail = pieces::at(images, 1);
    if (tailUp == 1) {
        // Above or below, the tail overlaps the one pixel outline row, at top - 3 or top + height
        // + 2, and so joins the bubble.
        pieces::region(g, tail, 0, 0, 7, 7, 3, left + width / 2 - 3, top - 9, 0);
    } else {
        pieces::image(g, tail, left + width / 2 - 3, top + height + 2, 0);
    }
    const int32_t centreX = left + width / 2;
    const int32_t centreY = top + height / 2;
    switch (kind) {
    case kText:
        if (mFont* font = bubbleFont()) {
            for (size_t i = 0; i < lines.size(); ++i) {
                font->setTypePaint(g, lines[i], centreX, top + int32_t(i) * GameCanvas::textLineHeight + 1, 2, 0);
            }
        }
        break;
    case kPicture: {
        const std::shared_ptr<MainImage> picture =
            ObjectData::getImageAll(imageId, ObjectData::tableOf(kDialogPictures), kDialogPictures);
        if (!picture || !picture->image) break;
        picture->set_Frame(kPictureFrame);
        const int32_t frames = std::max<int32_t>(picture->frameValue, 1);
        // The extra step holds the last frame twice as long: 3 frames play as 0, 1, 2, 2, with 8
        // canvas frames each.
        const int32_t frame = std::min((GameCanvas::canvasFrameCounter / 8) % (frames + 1), frames - 1);
        pieces::region(g, picture->image, 0, frame * kPictureFrame, kPictureFrame, kPictureFrame, 0, centreX,
                       centreY, mGraphics::HCENTER | mGraphics::VCENTER);
        break;
    }
    case kItem:
        if (item) item->paintAllItem(g, centreX, centreY, 22, 0, 0, item->quantity, true);
        break;
    default:
        break;
    }
}
