#include "events/MsgShowGift.h"

#include <utility>

#include "world/Item_Drop.h"

void MsgShowGift::setinfoShow_Gift(int32_t giftKind, const std::string& giftTitle, const std::string& text,
                                   std::shared_ptr<Gifts> giftList, int16_t prizeId) {
    kind = giftKind;
    gifts = std::move(giftList);
    prizeImageId = prizeId;
    std::string body = giftTitle.empty() ? text : giftTitle + "\n" + text;
    if (gifts) {
        for (const auto& gift : gifts->list) {
            if (!gift) continue;
            body += "\n" + gift->name;
            if (gift->amount > 1) body += " x" + std::to_string(gift->amount);
        }
    }
    setinfo(body, Commands(), true, kNormal);
}
