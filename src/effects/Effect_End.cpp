#include "effects/Effect_End.h"

#include <utility>

#include "world/MainObject.h"

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t time, int32_t direction,
                       std::shared_ptr<MainObject> owner)
    : typeEffect(type),
      subType(sub),
      toX(px),
      toY(py),
      timeLive(time),
      dir(static_cast<int8_t>(direction)),
      attachObject(std::move(owner)) {
    x = px;
    y = py;
}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t direction,
                       std::shared_ptr<MainObject> owner)
    : Effect_End(type, sub, px, py, 0, direction, std::move(owner)) {}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int32_t destinationX, int32_t destinationY,
                       int32_t direction, std::shared_ptr<MainObject> owner)
    : Effect_End(type, sub, px, py, 0, direction, std::move(owner)) {
    toX = destinationX;
    toY = destinationY;
}

Effect_End::Effect_End(int32_t type, int32_t sub, int32_t px, int32_t py, int16_t objId, int8_t category,
                       int32_t direction, std::shared_ptr<MainObject> owner, int32_t time)
    : Effect_End(type, sub, px, py, time, direction, std::move(owner)) {
    targetObject = MainObject::get_Object(objId, category);
    if (!targetObject) isRemove = true;
}

void Effect_End::update() {
    if (isRemove) return;
    tick += 1;
    if (tick > timeLive) isRemove = true;
}
