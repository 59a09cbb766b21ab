#include "world/MainObject.h"

#include <cstdlib>

#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"

namespace {
constexpr int32_t kSkin = 0xF0C090;
constexpr int32_t kCloth = 0x5A4A9A;
constexpr int32_t kLegs = 0x3A2A1A;
}  // namespace

void MainObject::move_to_XY_Normal() {
    if (std::abs(y - toY) >= speed) return moveY();
    if (std::abs(x - toX) >= speed) return moveX();
    vx = vy = 0;
}

void MainObject::moveX() {
    vy = 0;
    action = kMove;
    if (std::abs(x - toX) < speed) {
        vx = toX - x;
        return;
    }
    dir = toX < x ? 0 : 2;
    vx = toX < x ? -speed : speed;
}

void MainObject::moveY() {
    vx = 0;
    action = kMove;
    if (std::abs(y - toY) < speed) {
        vy = toY - y;
        return;
    }
    dir = toY < y ? 1 : 3;
    vy = toY < y ? -speed : speed;
}

void MainObject::updateDirPaint() {
    if (dir == 1 || dir == 2) {
        if (toX > x) face = kFaceRight;
        if (toX < x) face = kFaceLeft;
    }
    if (dir == 0 && face == kFaceRight) face = kFaceLeft;
    if (dir == 2 && face == kFaceLeft) face = kFaceRight;
}

void MainObject::updateChatPopup(int32_t chatDy) {
    if (!chatPopupText.empty()) {
        chatPopup = std::make_shared<PopupChat>();
        chatPopup->setChat(chatPopupText, true);
        chatPopupText.clear();
    }
    if (!chatPopup) return;
    chatPopup->x = x;
    chatPopup->y = y - hone - chatDy;
    if (chatPopup->setOff()) chatPopup.reset();
}

void MainObject::paintChatPopup(mGraphics& g) {
    if (chatPopup) chatPopup->paintPopup(g);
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

void MainObject::paintName(mGraphics& g, int32_t colour) {
    AvMain::Font3dColor(g, name, x, y - dy - hone - 16, 2, colour);
}
