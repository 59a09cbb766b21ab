#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/MsgDialog.h"

class Item_Drop;

// The gift dialog: what a gift box, a chest or an event gave. Seam: the
// reward reveal with its banner, rows and icons comes with the event
// screens; until then a plain message box lists the gifts.
class MsgShowGift : public MsgDialog {
public:
    using Gifts = mVector<std::shared_ptr<Item_Drop>>;

    int32_t kind = 0;
    std::shared_ptr<Gifts> gifts;
    int16_t prizeImageId = -1;

    // The box titled `title`, the text, then one line per gift: its name
    // and, above 1, its amount.
    void setinfoShow_Gift(int32_t giftKind, const std::string& giftTitle, const std::string& text,
                          std::shared_ptr<Gifts> giftList, int16_t prizeId);
};
