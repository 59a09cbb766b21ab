// Item, trade and upgrade requests.
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "net/RequestFields.h"
#include "world/GameScreen.h"

using namespace request;

namespace {
// Only these shops sell by item kind as well as by id.
bool shopTakesKind(int8_t shopType) { return shopType == 116 || shopType == 118; }

// Hair parts that change when the player chats "super".
bool isChangingHair(int16_t hair) { return hair >= 772 && hair <= 774; }
}  // namespace

void GlobalService::Use_Potion(int16_t itemId) { build(-13, fields(S{itemId})); }

void GlobalService::Use_Item(int16_t itemId, int8_t kind) { build(-22, fields(S{itemId}, B{kind})); }

// The quantity travels as a signed short, so one request covers at most 32767 pieces.
void GlobalService::Sell_Item(int8_t action, int16_t itemId, int8_t kind, int16_t quantity) {
    build(-21, fields(B{action}, S{itemId}, B{kind}, S{quantity}));
}

// Shops 116 and 118 get a sixth payload byte; for another shop the payload ends after five and the
// kind argument is ignored. The lambda captures the parameters by reference, so build has to run
// it before this method returns.
void GlobalService::Buy_Item_Potion(int8_t shopType, int16_t itemId, int16_t quantity, int8_t kind) {
    build(-18, [&](myWriter& w) {
        fields(B{shopType}, S{itemId}, S{quantity})(w);
        if (shopTakesKind(shopType)) w.writeByte(kind);
    });
}

// Makes two separate requests, and the position has to go first for the check below to use it.
// Without a player the position is left out and the NPC request still goes out.
void GlobalService::shop_NPC(int16_t npcId) {
    // The server checks the distance to the NPC from the reported position.
    if (const auto& player = GameScreen::player) {
        // Obj_Move takes signed 16-bit coordinates, hence the explicit narrowing.
        Obj_Move(static_cast<int16_t>(player->x), static_cast<int16_t>(player->y));
    }
    build(-19, fields(S{npcId}));
}

void GlobalService::Get_Item_Map(int16_t objectId, int8_t category) { build(12, fields(S{objectId}, B{category})); }

// The quantity is a full int here, while Sell_Item and Split_Item send a short.
void GlobalService::Chest(int8_t action, int16_t itemId, int8_t kind, int32_t quantity) {
    build(-32, fields(B{action}, S{itemId}, B{kind}, I{quantity}));
}

void GlobalService::Upgrade_Item(int8_t action, int16_t itemId, int8_t option) {
    build(-48, fields(B{action}, S{itemId}, B{option}));
}

void GlobalService::Split_Item(int8_t screen, int8_t action, int16_t itemId, int8_t kind, int16_t quantity) {
    build(-50, fields(B{screen}, B{action}, S{itemId}, B{kind}, S{quantity}));
}

// Passing -1 keeps the layout of command -67 the same with and without a second item: six fields
// either way.
void GlobalService::rebuild_Item(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity) {
    rebuild_Item(mode, action, itemId, kind, quantity, -1);
}

void GlobalService::rebuild_Item(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity,
                                 int16_t secondId) {
    build(-67, fields(B{mode}, B{action}, S{itemId}, B{kind}, S{quantity}, S{secondId}));
}

// Adds nothing of its own, so a change to the layout in rebuild_Item changes the rune requests as
// well.
void GlobalService::rebuild_Item_Rune(int8_t mode, int8_t action, int16_t itemId, int8_t kind, int16_t quantity,
                                      int16_t secondId) {
    rebuild_Item(mode, action, itemId, kind, quantity, secondId);
}

void GlobalService::Buy_Gem(const std::string& first, const std::string& second) {
    build(-68, fields(U{first}, U{second}));
}

// Actions 2 and 3 write five bytes: action, item and second item. Any other action stops after
// three and ignores secondId.
void GlobalService::ChuyenHoa(int8_t action, int16_t itemId, int16_t secondId) {
    build(-77, [&](myWriter& w) {
        fields(B{action}, S{itemId})(w);
        if (action == 2 || action == 3) w.writeShort(secondId);
    });
}

void GlobalService::Market(int8_t action, int8_t tab, int16_t itemId, int8_t kind, int16_t count) {
    build(44, fields(B{action}, B{tab}, S{itemId}, B{kind}, S{count}));
}

void GlobalService::Mystic_Upgrade(int8_t action, int16_t itemId, int8_t kind, int16_t value) {
    build(45, fields(B{action}, S{itemId}, B{kind}, S{value}));
}

void GlobalService::Use_Capture(int16_t itemId, int16_t value) { build(-87, fields(S{itemId}, S{value})); }

void GlobalService::Upgrade_Super_Item(int8_t action, int16_t itemId, int8_t option, int8_t value) {
    build(66, fields(B{action}, S{itemId}, B{option}, B{value}));
}

void GlobalService::Upgrade_Rune(int8_t action, int16_t itemId, int8_t option, int8_t count) {
    build(-94, fields(B{action}, S{itemId}, B{option}, B{count}));
}

// Four overloads share command 81, each with its own layout after the action. The arguments at the
// call decide which layout goes out, so the action passed must be one that belongs to that layout.
void GlobalService::Upgrade_Skin(int8_t action, int8_t kind, int16_t itemId, int8_t position, int8_t value) {
    build(81, fields(B{action}, B{kind}, S{itemId}, B{position}, B{value}));
}

void GlobalService::Upgrade_Skin(int8_t action, int16_t itemId) { build(81, fields(B{action}, S{itemId})); }

// Writes the action, the item count, then a short and a byte per item: two items take 1 + 1 + 2 ×
// 3 = 8 bytes. An empty list still sends the action and a count of 0.
void GlobalService::Upgrade_Skin(int8_t action, const mVector<std::shared_ptr<MainItem>>& items) {
    build(81, [&](myWriter& w) {
        w.writeByte(action);
        writeByteCount(w, items.list.size());
        for (const auto& item : items.list) {
            w.writeShort(entry(item).itemId);
            w.writeByte(item->typeObject);
        }
    });
}

// Here the fashion id precedes the count and the items have no kind: two items take 1 + 2 + 1 + 2
// × 2 = 8 bytes. That equals the length of the form above, so length does not tell the two apart.
void GlobalService::Upgrade_Skin(int8_t action, int16_t fashionId, const mVector<std::shared_ptr<MainItem>>& items) {
    build(81, [&](myWriter& w) {
        w.writeByte(action);
        w.writeShort(fashionId);
        writeByteCount(w, items.list.size());
        for (const auto& item : items.list) w.writeShort(entry(item).itemId);
    });
}

void GlobalService::Use_Item_BOX_CHOICE(int16_t itemId, int8_t kind, int8_t choice) {
    build(69, fields(S{itemId}, B{kind}, B{choice}));
}

void GlobalService::Send_Pet(int8_t action, int8_t type, int16_t itemId) {
    build(-80, fields(B{action}, B{type}, S{itemId}));
}

// Shares command -80 with the three-field form but ends after the action, so it suits only actions
// that need no type or item.
void GlobalService::Send_Pet(int8_t action) { build(-80, fields(B{action})); }

void GlobalService::Huy_hieu(int8_t action, int8_t type, int16_t id) { build(-95, fields(B{action}, B{type}, S{id})); }

// Decides by the hair worn at the moment of the call: 772 to 774 send the request, 771 or 775 do
// not. The player is tested first, because the hair is read through that pointer.
void GlobalService::checkChangeHair() {
    const auto& player = GameScreen::player;
    if (!player || !isChangingHair(player->hair)) return;
    // This is command 68 with no payload, not the -68 of Buy_Gem.
    sendEmpty(68);
}

// The action decides the layout. Actions 1 and 6 write 1 + 2 + 1 + 4 = 8 bytes, action 2 writes
// the action and the text, and any other action goes out as its single byte with the remaining
// arguments ignored.
void GlobalService::Trade(int8_t action, int16_t id, int8_t kind, int32_t amount, const std::string& text) {
    build(-49, [&](myWriter& w) {
        w.writeByte(action);
        if (action == 1 || action == 6) fields(S{id}, B{kind}, I{amount})(w);
        if (action == 2) w.writeUTF(text);
    });
}
