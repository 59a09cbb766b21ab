/*
 * Throws the badge up at random, lets a speed growing by 1 a tick bring it down, and snaps it to 0
 * once it has passed its rest place.
 */
#include "effects/NumberMess.h"

#include "platform/CRes.h"

void NumberMess::update() {
    if (offsetY > 0) {
        isJump = false;
        offsetY = 0;
        speedY = 0;
    }
    if (offsetY == 0 && CRes::random(50) == 0) {
        speedY = -CRes::random(2, 4);
        isJump = true;
    }
    if (isJump || offsetY != 0) offsetY += speedY;
    speedY += 1;
}
