#include "automation/MsgAutoMPHP.h"

#include <algorithm>
#include <string>

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/SaveRms.h"
#include "world/Player.h"

namespace {
constexpr int32_t kPriorityRow = 2;
// The bars start 40 px into the box; 9 px of bar are 10 percent.
constexpr int32_t kBarLeft = 40;
constexpr int32_t kBarHeight = 12;
constexpr int32_t kStep = 10;
// The two priority icons, centred 30 px apart; a tap left of the middle
// chooses the first.
constexpr int32_t kFirstIcon = 85;
constexpr int32_t kIconGap = 30;
constexpr int32_t kTapLeft = 70;
constexpr int32_t kTapWidth = 60;
constexpr int32_t kMarkFrame = 3;
// The HP and MP icons: 10 x 11 regions stacked in the HP/MP icon picture.
constexpr int32_t kIconWidth = 10;
constexpr int32_t kIconHeight = 11;
constexpr int32_t kBarBack = 0x5B4A35;
constexpr int32_t kHpFill = 0xD00020;
constexpr int32_t kMpFill = 0x228ED4;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int32_t clampPercent(int32_t percent) { return std::clamp(percent, 0, MsgAutoMPHP::kMaxPercent); }

// The auto-play chooses again by the new priority.
void forgetChosenPotions() {
    Player::autoHpPotion.reset();
    Player::autoMpPotion.reset();
}
}  // namespace

void MsgAutoMPHP::setinfoAuto_MP_HP() {
    setUpBox(kBoxSize, kBoxSize, kCmdDone);
    // A stored value out of range shows as the nearest one.
    hpPercent = clampPercent(autoHpPercent);
    mpPercent = clampPercent(autoMpPercent);
    priority = std::clamp(autoPotionPriority, 0, 1);
}

void MsgAutoMPHP::setSelect(int32_t direction) {
    if (selectedRow == kPriorityRow) {
        setPriority(1 - priority);
        return;
    }
    setPercent(selectedRow, percentOfRow(selectedRow) + kStep * direction);
}

void MsgAutoMPHP::setPercent(int32_t row, int32_t percent) {
    int32_t& value = percentOfRow(row);
    value = clampPercent(percent);
    showHint(textAt(T::autoPotionOptions, row) + std::to_string(value) + "%");
}

void MsgAutoMPHP::setPriority(int32_t value) {
    priority = value;
    showHint(textAt(T::autoPotionOptions, kPriorityRow + value));
}

void MsgAutoMPHP::updatePointer() {
    // A press on a bar drags it, also past its ends, until the release.
    const bool held = GameCanvas::pointerDown || GameCanvas::pointerUpThisFrame;
    for (int32_t row = 0; held && row < kPriorityRow; ++row) {
        if (!GameCanvas::isPointLast(x + kBarLeft, rowTop(row), kBarWidth, kRowHeight)) continue;
        setPercent(row, (GameCanvas::pointerX - (x + kBarLeft) + 5) / 9 * kStep);
    }
    if (takeTap(x + kTapLeft, rowTop(kPriorityRow), kTapWidth, kRowHeight)) {
        setPriority(GameCanvas::pointerX < x + kTapLeft + kTapWidth / 2 ? 0 : 1);
    }
    MsgDialog::updatePointer();
}

void MsgAutoMPHP::store() {
    autoPotionOn = true;
    autoHpPercent = hpPercent;
    autoMpPercent = mpPercent;
    autoPotionPriority = priority;
    forgetChosenPotions();
    SaveRms::SaveAutoMp_Hp();
}

void MsgAutoMPHP::paint(mGraphics& g) {
    paintBox(g);
    paintRowSelect(g, kRowHeight);
    paintBarRow(g, 0);
    paintBarRow(g, 1);
    const int32_t textY = rowTextY(kPriorityRow);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, T::autoPriorityLabel, x + 10, textY, 0, 0);
    if (const auto& icons = MsgDialogImages::automphp) {
        // The mark lies under the chosen icon.
        icons->drawFrame(kMarkFrame, float(x + kFirstIcon + kIconGap * priority), float(textY + 5), 0, kCentre, g);
        for (int32_t i = 0; i < 2; ++i) {
            icons->drawFrame(i, float(x + kFirstIcon + kIconGap * i), float(textY + 5), 0, kCentre, g);
        }
    }
    paintDone(g);
}

void MsgAutoMPHP::paintBarRow(mGraphics& g, int32_t row) {
    const int32_t textY = rowTextY(row);
    pieces::region(g, Interface_GameImages::iconmphp, 0, kIconHeight * row, kIconWidth, kIconHeight, 0, x + 20,
                   textY + 6, kCentre);
    const int32_t left = x + kBarLeft;
    const int32_t percent = percentOfRow(row);
    g.setColor(kBarBack);
    g.fillRect(left, textY, kBarWidth, kBarHeight);
    g.setColor(row == 0 ? kHpFill : kMpFill);
    g.fillRect(left, textY, kBarWidth * percent / 100, kBarHeight);
    if (mFont::smallWhite) {
        mFont::smallWhite->setTypePaint(g, std::to_string(percent) + "%", left + kBarWidth / 2, textY, 2, 0);
    }
}
