#include "maps/MapBackGround.h"

#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

void MapBackGround::setBGLogin() {
    const bool night = GameCanvas::dayNight != 0;
    look = night ? 2 : 0;
    skyColor = night ? kNightSky : kDaySky;
}

void MapBackGround::paintBgLogin(mGraphics& g) const {
    g.setColor(skyColor);
    g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
}
