#pragma once
#include <cstdint>

#include "world/MainObject.h"

// Base of the objects kept in the map-item layers instead of the world
// object list: map items, ships and map decorations. It draws and does
// nothing by itself; the world frame updates the layer-3 items whose
// animated flag is 1 and draws those in view among the world objects.
class MainItemMap : public MainObject {
public:
    // The picture in the map-item image table; -1 none.
    int16_t imageId = -1;
    // Offset of the picture's top-left corner from the item's tile corner:
    // x here, y in the base's dy.
    int32_t dx = 0;

    void paint(mGraphics& /*g*/) override {}
    void update() override {}
    // Inside the camera view, allowing one picture size of margin on the
    // left and top. The picture's size is taken once, when it has arrived.
    virtual bool isInScreen();

    // The animated flag shares the record's byte with a monster's combat
    // flag: 1 makes the world frame update the item and sort it by its y.
    int8_t animated() const { return inCombat; }
    void setAnimated(int8_t value) { inCombat = value; }
};
