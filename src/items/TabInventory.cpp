#include "items/TabInventory.h"

#include "world/Player.h"

void TabInventory::resize() { cellCount = Player::bagCapacity; }
