// What is attached to an object and drawn around its body: buffs, status
// effects, the full-set glow, server-sent animations and the full-set look
// effects, each with a layer behind and a layer in front of the body.
#include <algorithm>

#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kBehind = -1;
constexpr int32_t kMirror = 2;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
// Slot n of fullSetFrames holds picture 371 + n. The layers behind use slots 0 to 4 and the ones
// in front use slots 5 to 9, so the pictures run from 371 to 380.
constexpr int32_t kFullSetFirstPicture = 371;
constexpr int32_t kFullSetFrames = 3;
constexpr int32_t kFrontStrips = 5;
// Full-set levels with a glow of their own; 5 draws three layers behind.
constexpr int8_t kTopFullSet = 5;
// A layer is left out on a frame whose draw gives this value, which makes the top glow flicker.
constexpr int32_t kSkipLayerDraw = 2;
// The rows of a glow frame repeated at the feet of a large body, and the
// lift of the glow behind it.
constexpr int32_t kFootRows = 8;
constexpr int32_t kLargeBodyLift = 6;
constexpr int32_t kStandingLookEffect = 161;
constexpr int32_t kMovingLookEffect = 160;
constexpr int8_t kLookEffectClass = 4;
constexpr int32_t kDarknessSpread = 7;

// Everything that paintFullSetLayer divides the picture by is checked here, so a strip with no
// picture yet, or with no frame height, is never cut into regions.
bool stripReady(const std::shared_ptr<FrameImage>& strip) {
    return strip && strip->image && strip->image->image && strip->frameCount >= 1 && strip->frameHeight > 0;
}
}  // namespace

void MainObject::paintBuffFirst(mGraphics& g, int32_t px, int32_t py) {
    for (const auto& buff : buffs.list) {
        if (buff && buff->layer == kBehind) buff->paint(g, px, py);
    }
}

// Two passes keep the order right: paintLastSpec runs for the buffs of both layers, and only after
// every front buff has been painted, so its drawing ends up on top.
void MainObject::paintBuffLast(mGraphics& g, int32_t px, int32_t py) {
    for (const auto& buff : buffs.list) {
        if (buff && buff->layer != kBehind) buff->paint(g, px, py);
    }
    for (const auto& buff : buffs.list) {
        if (buff) buff->paintLastSpec(g, px, py, *this);
    }
}

void MainObject::paintEffSpecFirst(mGraphics& g) {
    for (const auto& effect : effSpecs.list) {
        if (effect && effect->layer == kBehind) effect->paint(g);
    }
    // This pass ignores the layer, so effects painted in front of the body still get their early
    // part drawn behind it.
    for (const auto& effect : effSpecs.list) {
        if (effect) effect->paintFrist(g);
    }
}

void MainObject::paintEffSpecLast(mGraphics& g) {
    for (const auto& effect : effSpecs.list) {
        if (effect && effect->layer != kBehind) effect->paint(g);
    }
}

void MainObject::paintFullSetLayer(mGraphics& g, int32_t slot, int32_t glowFrame, int32_t px, int32_t py,
                                   bool lift) {
    std::shared_ptr<FrameImage>& strip = fullSetFrames[size_t(slot)];
    if (!stripReady(strip)) {
        // Made (or looked up again) now; drawn once its picture is in.
        strip = std::make_shared<FrameImage>(kFullSetFirstPicture + slot, kFullSetFrames);
        return;
    }
    const int32_t transform = face == kFaceRight ? kMirror : 0;
    int32_t e = 0;
    if (lechYHead != 0) {
        // The minimum keeps the region inside the frame when a strip is under 8 rows high. With a
        // height of 40 and glow frame 1 the region starts at 2 * 40 - 8 = 72, the last 8 rows of
        // that frame.
        const int32_t rows = std::min(kFootRows, strip->frameHeight);
        g.drawRegion(strip->image, 0, (glowFrame + 1) * strip->frameHeight - rows, strip->frameWidth, rows, transform,
                     float(px), float(py), kBottomCentre);
        // The layer behind rises by 6 while the repeated rows stay at the feet. The front layer
        // passes lift as false and stays at ground level.
        if (lift) e = kLargeBodyLift;
    }
    strip->drawFrame(glowFrame, float(px), float(py - e), transform, kBottomCentre, g);
}

void MainObject::paintEffFullSet(mGraphics& g, int32_t px, int32_t py) {
    const int32_t level = fullSetEffect;
    // The range check also guards the slot index, since level - 1 is used to pick from
    // fullSetFrames.
    if (level <= 0 || level > kTopFullSet) return;
    // Each glow frame lasts 5 ticks, a round of 15. The front layer uses 4 ticks, a round of 12,
    // so the two drift against each other.
    const int32_t glowFrame = (GameCanvas::canvasFrameCounter / 5) % kFullSetFrames;
    if (level < kTopFullSet) {
        paintFullSetLayer(g, level - 1, glowFrame, px, py, true);
        return;
    }
    // Slot 4 is painted first and slot 2 last, so slot 2 lies on top. Each layer draws its own
    // random number, so they drop out independently.
    for (int32_t slot : {4, 3, 2}) {
        if (CRes::random(10) != kSkipLayerDraw) paintFullSetLayer(g, slot, glowFrame, px, py, true);
    }
}

void MainObject::paintEffFullSet_Last(mGraphics& g, int32_t px, int32_t py) {
    const int32_t level = fullSetEffect;
    if (level <= 0 || level > kTopFullSet) return;
    const int32_t glowFrame = (GameCanvas::canvasFrameCounter / 4) % kFullSetFrames;
    // Level 1 takes slot 5 and level 5 takes slot 9, so fullSetFrames needs at least ten entries.
    paintFullSetLayer(g, level - 1 + kFrontStrips, glowFrame, px, py, false);
}

void MainObject::paintEffFashion(mGraphics& g) {
    fashionEffs.paint(g);
}

// Layer 0 paints the top parts and layer 1 the bottom parts; other values paint nothing. The
// figure height goes along as hone.
void MainObject::paintDataEff(mGraphics& g, int32_t px, int32_t py, int32_t layer) {
    for (const auto& effect : dataEffs.list) {
        if (!effect) continue;
        if (layer == 0) {
            effect->paintTopEff(g, px, py, hone);
        } else if (layer == 1) {
            effect->paintBottomEff(g, px, py, hone);
        }
    }
}

bool MainObject::checPaintByDataEff() const {
    return std::any_of(dataEffs.list.begin(), dataEffs.list.end(),
                       [](const auto& e) { return e && e->kind == DataSkillEff::kReplacesBody; });
}

void MainObject::updateEffFashion() {
    // Runs before the flag is checked, so effects already added keep updating after the look that
    // started them is taken off.
    fashionEffs.update();
    if (fashionFlag != 1) return;
    int32_t type = -1;
    if (action == kStand) {
        // Counts down only while standing. A reload of 10 gives the next effect on the 11th
        // standing tick, because the value has to fall below zero.
        if (--fashionTick < 0) {
            fashionTick = CRes::random(25) + 10;
            type = kStandingLookEffect;
        }
    } else if (action == kMove && GameCanvas::canvasFrameCounter % 2 == 0) {
        type = kMovingLookEffect;
    }
    if (type < 0) return;
    const int32_t sub = classId == kLookEffectClass ? 1 : 0;
    addFashionEff(std::make_shared<Effect_End>(type, sub, x, y, id, category, static_cast<int8_t>(dir), self(), 0));
}

void MainObject::SetXlechEffectBongToi() {
    // The pointers are borrowed from effSpecs and are used only within this call, while the list
    // still owns the effects.
    std::vector<Effect_Spec*> darkness;
    for (const auto& effect : effSpecs.list) {
        if (effect && effect->kind == Effect_Spec::kDarkness) darkness.push_back(effect.get());
    }
    // One effect is centred and two are set 7 to either side. From a third on, the offset is left
    // as it was.
    if (darkness.size() == 1) {
        darkness[0]->xOffset = 0;
    } else if (darkness.size() >= 2) {
        darkness[0]->xOffset = -kDarknessSpread;
        darkness[1]->xOffset = kDarknessSpread;
    }
}
