#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "items/MainInfoItem.h"
#include "world/Point.h"

class FrameImage;
class MainObject;
class mGraphics;
struct BuffLook;

// A buff on one or more objects: its record (type, icon, duration, what it
// gives the own player, the parts a transforming buff shows) and its look,
// chosen by the type's row (BuffLooks.h). One buff is shared by every
// target of its message, so it advances at most once per game frame.
class MainBuff {
public:
    int16_t buffId = 0;
    int16_t iconId = 0;
    // Milliseconds it lasts, and the clock when it began.
    int32_t duration = 0;
    int64_t timeBegin = 0;
    // -1 drawn behind the body.
    int8_t layer = 0;
    // Game frames per picture frame.
    int8_t frameDiv = 6;
    // A look-changing buff: the part ids it shows while it lasts.
    bool changesLook = false;
    int16_t head = -1;
    int16_t body = -1;
    int16_t leg = -1;
    // The objects it was cast on, and what it gives the own player.
    std::vector<std::weak_ptr<MainObject>> targets;
    std::vector<MainInfoItem> attributes;
    // Vertical offset of the look from the drawing position.
    int32_t ylech = 0;
    bool isRemove = false;

    // Strips of the look, particles and frame tables.
    std::shared_ptr<FrameImage> frameImage;
    std::shared_ptr<FrameImage> frameImage2;
    std::array<std::shared_ptr<FrameImage>, 6> arrFrameImage;
    std::vector<Point> vecPoint;
    std::vector<int32_t> tableFrame;
    int32_t color = 0;
    int32_t tick = 0;
    int32_t numPoint = 0;
    // The teleport column's anchor (world position) and its step.
    int32_t xTele = 0;
    int32_t yTele = 0;
    int32_t speedTele = 0;

    MainBuff(int16_t buffId, int16_t iconId, int32_t duration);
    virtual ~MainBuff() = default;

    // Places the buff vertically on its owner.
    static void setYlech(MainBuff& buff, const MainObject& owner);
    // One frame of its look (once per game frame however many objects
    // carry it); finished once more than its duration has passed.
    void update();
    // The buff changes its targets' look to these parts while it lasts.
    void setMysticBuff(int16_t headId, int16_t bodyId, int16_t legId);
    // Its look at the drawing position, and the parts in front of the body.
    virtual void paint(mGraphics& g, int32_t x, int32_t y);
    virtual void paintLastSpec(mGraphics& g, int32_t x, int32_t y, const MainObject& owner);
    // A recycled mote of the 1010 to 1014 looks.
    void createPointNewBuff(Point& p) const;
    void createCharTeleport();
    void createPoint();
    void addTeleportPoints(int32_t count);

private:
    const BuffLook* look = nullptr;
    int64_t lastFrame = -1;
};
