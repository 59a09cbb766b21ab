#include "effects/MainBuff.h"

#include "ui/GameCanvas.h"
#include "world/MainObject.h"

MainBuff::MainBuff(int16_t id, int16_t icon, int32_t milliseconds)
    : buffId(id), iconId(icon), duration(milliseconds), timeBegin(GameCanvas::clockMs) {}

void MainBuff::setYlech(MainBuff& buff, const MainObject& owner) { buff.ylech = owner.hone; }

void MainBuff::update() {
    if (GameCanvas::clockMs - timeBegin >= duration) isRemove = true;
}

void MainBuff::setMysticBuff(int16_t headId, int16_t bodyId, int16_t legId) {
    changesLook = true;
    head = headId;
    body = bodyId;
    leg = legId;
}
