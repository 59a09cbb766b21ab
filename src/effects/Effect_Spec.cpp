/*
 * Runs a status visual whose behaviour comes from a table row found by its kind. The constructor
 * prepares the strip, the vertical offset and the layer, `update` ends the effect by the clock or
 * steps the look, and the two paint methods call the row's front and back functions. The owner is
 * held weakly and locked on each use, so the visual doesn't keep it alive.
 */
#include "effects/Effect_Spec.h"

#include <utility>

#include "effects/StatusLooks.h"
#include "messages/FrameImage.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kNameEvery = 20;
constexpr int8_t kRisingText = 5;

int32_t liftFor(const StatusLook& row, const MainObject& carrier) {
    switch (row.rule) {
        case StatusLook::Lift::Above:
            return row.lift - carrier.hone;
        // Negative is up: a carrier with `hone` 50 gives -25.
        case StatusLook::Lift::HalfBody:
            return -(carrier.hone / 2);
        case StatusLook::Lift::None:
            break;
    }
    return 0;
}

std::shared_ptr<FrameImage> stripOf(const StatusLook& row) {
    if (row.stripId < 0) return nullptr;
    // A frame width of 0 means the row gives a frame count instead of a frame size.
    if (row.frameWidth == 0) return std::make_shared<FrameImage>(row.stripId, row.frames);
    return std::make_shared<FrameImage>(row.stripId, row.frameWidth, row.frameHeight);
}

// Only kinds 0 to 10 have a name; the server may send any other.
const std::string* nameOf(int32_t kind) {
    if (kind < 0 || kind >= static_cast<int32_t>(T::statusRiseNames.size())) return nullptr;
    return &T::statusRiseNames[static_cast<size_t>(kind)];
}
}  // namespace

Effect_Spec::Effect_Spec(std::shared_ptr<MainObject> carrier, int16_t statusKind, int32_t tenths)
    : owner(carrier), kind(statusKind), time(tenths), look(statuslooks::find(statusKind)) {
    typeEffect = statusKind;
    timeBegin = GameCanvas::clockMs;
    if (!look || !carrier) return;
    frameImage = stripOf(*look);
    ylech = liftFor(*look, *carrier);
    if (look->behind) layer = -1;
    // Runs last, so the row's own set-up can read or override the strip, offset and layer.
    if (look->setUp) look->setUp(*this, *carrier);
}

int64_t Effect_Spec::tenthsElapsed() const { return (GameCanvas::clockMs - timeBegin) / 100; }

void Effect_Spec::update() {
    // Checked before the look and carrier, so the effect still expires when either is absent.
    if (tenthsElapsed() >= time) {
        wantDestroy = true;
        return;
    }
    const std::shared_ptr<MainObject> carrier = owner.lock();
    if (!look || !carrier) return;
    if (look->step) look->step(*this, *carrier);
    // Timed by the shared canvas counter, so names rise on the same frames for all such effects.
    if (!look->raisesName || GameCanvas::canvasFrameCounter % kNameEvery != 0) return;
    if (const std::string* name = nameOf(kind)) {
        GameScreen::addEffectNum(*name, carrier->x, carrier->y - carrier->hone, kRisingText);
    }
}

// With `time` 30 and 1250 ms gone, 30 - 12 leaves 18.
int16_t Effect_Spec::getTimeEff() const { return static_cast<int16_t>(time - tenthsElapsed()); }

void Effect_Spec::paint(mGraphics& g) {
    const std::shared_ptr<MainObject> carrier = owner.lock();
    if (!look || !look->front || !frameImage || !carrier) return;
    look->front(*this, g, *carrier);
}

void Effect_Spec::paintFrist(mGraphics& g) {
    const std::shared_ptr<MainObject> carrier = owner.lock();
    if (!look || !look->back || !frameImage || !carrier) return;
    look->back(*this, g, *carrier);
}

void Effect_Spec::paintDien_Giat(mGraphics& g, const MainObject& carrier) {
    if (!frameImage) return;
    for (const Point& p : vecPoint) {
        // Each picture lasts two values of `frame`, and each `value` starts two pictures further
        // on: frame 3 with value 1 draws 1 + 2 = 3. A positive `p.y` is above the feet.
        frameImage->drawFrame(p.frame / 2 + p.value * 2, carrier.x + p.x, carrier.y - p.y, p.type, 3, g);
    }
}

void Effect_Spec::createGiamTanCong() {
    Point drop(0, ylech);
    drop.vy = 2;
    vecPoint.push_back(drop);
}

void Effect_Spec::createGiamPhongThu() { createGiamTanCong(); }
