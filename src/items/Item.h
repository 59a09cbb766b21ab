#pragma once

#include "items/MainItem.h"

// An equipment item. So far only what the data messages call.
class Item : public MainItem {
public:
    // Hidden-skill texts arrived: the items that waited for theirs leave the
    // waiting list. Seam: the waiting list comes with the equipment.
    static void CheckAddDataKichAn() {}
};
