#pragma once
#include <cstdint>

#include "world/MainObject.h"

// Base of the objects kept in the map-item layers instead of the world
// object list: map items, ships and map decorations. It draws and does
// nothing by itself; the world frame updates the layer-3 items whose
// animated flag is 1 and draws those in view among the world objects.
class MainItemMap : public MainObject {
public:
    void paint(mGraphics& /*g*/) override {}
    void update() override {}
    // Inside the camera view with a margin of its size. Seam: a map item's
    // drawing offsets and picture size come with the map items.
    virtual bool isInScreen() { return MainObject::isInScreen(); }

    // The animated flag shares the record's byte with a monster's combat
    // flag: 1 makes the world frame update the item and sort it by its y.
    int8_t animated() const { return inCombat; }
    void setAnimated(int8_t value) { inCombat = value; }
};
