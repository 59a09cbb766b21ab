// Drawing of a world object until characters are drawn from their parts:
// a plain figure, the name line and the speech bubble.
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kSkin = 0xF0C090;
constexpr int32_t kCloth = 0x5A4A9A;
constexpr int32_t kLegs = 0x3A2A1A;
constexpr int32_t kHeadLift = 38;
}  // namespace

void MainObject::paint(mGraphics& g) {
    if (hidden) return;
    paintBody(g, x, y - dy, frame, face, true);
}

void MainObject::paintHideAvatar(mGraphics& g) { paint(g); }

void MainObject::paintName(mGraphics& g, int32_t colour, int32_t /*mode*/) {
    AvMain::Font3dColor(g, name, x, y - dy - hone - 16, 2, colour);
}

void MainObject::paintHead(mGraphics& g, int32_t px, int32_t py, int32_t transform) {
    paintHeadEveryWhere(g, head, hair, hideFace != 0 ? -1 : facePart, px, py + kHeadLift, transform);
}

void MainObject::paintChatPopup(mGraphics& g) {
    if (chatBubble) chatBubble->paintPopup(g);
}

void MainObject::paintBody(mGraphics& g, int32_t px, int32_t py, int32_t, int32_t facing, bool) {
    const int32_t lean = facing == kFaceRight ? 1 : -1;
    g.setColor(kLegs);
    g.fillRect(px - 5, py - 14, 4, 14);
    g.fillRect(px + 1, py - 14, 4, 14);
    g.setColor(kCloth);
    g.fillRect(px - 7, py - 32, 14, 19);
    g.setColor(kSkin);
    g.fillRect(px - 6 + lean, py - 44, 12, 12);
}

void MainObject::paintCharShow(mGraphics& g, int32_t px, int32_t py, int32_t, bool animate) {
    const size_t tick = static_cast<size_t>(GameCanvas::canvasFrameCounter);
    const int32_t standFrame = animate ? seqStand[tick % seqStand.size()] : seqStand.front();
    updateEye();
    paintBody(g, px, py, standFrame, kFaceLeft, animate);
}

void MainObject::paintHeadEveryWhere(mGraphics& g, int16_t headId, int16_t, int16_t, int32_t px, int32_t py,
                                     int32_t) {
    if (headId < 0) return;
    g.setColor(kSkin);
    g.fillRect(px - 8, py - 30, 12, 12);
}
