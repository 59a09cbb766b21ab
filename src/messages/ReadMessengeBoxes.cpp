// An opened box (-34) and a choice box (69). Both are read whole, gifts
// and all, before any dialog or world object is made, so a message cut
// short shows nothing.
#include <memory>
#include <string>
#include <utility>

#include "events/MsgGiftLogin.h"
#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/Player.h"

namespace {
constexpr int8_t kVipBox = 21;
constexpr int8_t kOverHead = 22;
constexpr int8_t kGiftChest = 23;
constexpr int8_t kGiftChestB = 24;
constexpr int16_t kGiftChestPicture = 325;
constexpr int16_t kGiftChestPictureB = 326;
constexpr int16_t kNoBox = -1;
// An empty name still takes a two-byte length, so the shortest gift is 1 (category) + 2 (name) + 2
// (template) + 4 (amount) + 1 (item type) = 10 bytes.
constexpr int32_t kGiftBytes = 10;
// Here the amount is a short and a state byte follows it: 1 + 2 + 2 + 1 + 2 + 1 = 9 bytes.
constexpr int32_t kChoiceBytes = 9;

using Gifts = MsgShowGift::Gifts;

// The gift list is held by shared pointer, so the dialog or chest made from this record gets the
// same list, not a copy.
struct OpenedBox {
    int8_t kind = 0;
    int16_t boxId = kNoBox;
    std::string title;
    std::string text;
    std::shared_ptr<Gifts> gifts = std::make_shared<Gifts>();
};

// A gift entry: its index in the message is its id.
std::shared_ptr<Item_Drop> giftEntry(int32_t index, int8_t category, std::string name, int16_t templateId,
                                     int8_t itemType) {
    // The two zeros are the position, which a list entry does not need; placeGiftChest passes the
    // player's x and y there instead.
    return std::make_shared<Item_Drop>(int16_t(index), category, std::move(name), 0, 0, templateId, itemType);
}

OpenedBox readBox(myReader& r) {
    OpenedBox box;
    box.kind = r.readSByte();
    // Only kind 21 carries a box id. Reading it for another kind would take the first two bytes of
    // the title and shift every later field.
    if (box.kind == kVipBox) box.boxId = r.readShort();
    box.title = r.readStringUTF();
    box.text = r.readStringUTF();
    const int32_t n = MessageLimits::readByteCount(r, kGiftBytes);
    for (int32_t i = 0; i < n; ++i) {
        const int8_t category = r.readSByte();
        std::string name = r.readStringUTF();
        const int16_t templateId = r.readShort();
        const int32_t amount = r.readInt();
        // The amount comes before the item type in the message but is not a constructor argument,
        // so it waits in a local and is set afterwards.
        auto gift = giftEntry(i, category, std::move(name), templateId, r.readSByte());
        gift->amount = amount;
        box.gifts->addElement(std::move(gift));
    }
    return box;
}

// The chest stands where the player is; touching it opens the gifts.
void placeGiftChest(const OpenedBox& box) {
    const auto& player = GameScreen::player;
    // Without a player there is no place for the chest, and its gifts are dropped rather than
    // shown in a dialog.
    if (!player) return;
    // Kind 23 gets picture 325; kind 24, the only other one that showBox sends here, gets 326.
    const int16_t picture = box.kind == kGiftChest ? kGiftChestPicture : kGiftChestPictureB;
    auto chest = std::make_shared<Item_Drop>(int16_t(-1), Item_Drop::kPotion, T::giftChestName, player->x,
                                             player->y, picture, Item_Drop::kPotion);
    chest->giftList = box.gifts;
    chest->hasDropText = true;
    GameScreen::addObject(std::move(chest));
}

void showBox(const OpenedBox& box) {
    // The two chest kinds leave before a dialog is made. Of the rest, kind 22 goes to the
    // over-head slot and every other kind opens as a normal dialog.
    if (box.kind == kGiftChest || box.kind == kGiftChestB) return placeGiftChest(box);
    auto dialog = std::make_shared<MsgShowGift>();
    if (box.kind == kOverHead) {
        dialog->setinfoShow_Gift_OnHead(box.kind, box.title, box.text, box.gifts, box.boxId);
        // This replaces an over-head gift that is still set.
        GameCanvas::overHeadGift = std::move(dialog);
        return;
    }
    dialog->setinfoShow_Gift(box.kind, box.title, box.text, box.gifts, box.boxId);
    MsgDialog::show(std::move(dialog));
}

struct ChoiceBox {
    std::string title;
    std::string text;
    std::shared_ptr<MsgGiftLogin::Gifts> choices = std::make_shared<MsgGiftLogin::Gifts>();
    int16_t boxId = 0;
    int8_t boxKind = 0;
};

// The box id and kind come after the choices, so they can be read only once every entry has been
// read to its exact length.
ChoiceBox readChoice(myReader& r) {
    ChoiceBox box;
    box.title = r.readStringUTF();
    box.text = r.readStringUTF();
    const int32_t n = MessageLimits::readByteCount(r, kChoiceBytes);
    for (int32_t i = 0; i < n; ++i) {
        const int8_t category = r.readSByte();
        std::string name = r.readStringUTF();
        const int16_t templateId = r.readShort();
        auto choice = giftEntry(i, category, std::move(name), templateId, r.readSByte());
        // In this message the amount follows the item type and is two bytes wide, unlike the
        // four-byte amount of an opened box.
        choice->amount = r.readShort();
        choice->giftState = r.readSByte();
        box.choices->addElement(std::move(choice));
    }
    box.boxId = r.readShort();
    box.boxKind = r.readSByte();
    return box;
}

// The dialog sends the player's pick (69) for the box item.
void showChoice(const ChoiceBox& box) {
    // The box is rebuilt as an item from its kind and id, so that the dialog knows which box the
    // pick belongs to.
    auto item = std::make_shared<MainItem>(box.boxKind, box.boxId, int16_t(-1), box.title, int8_t(0));
    auto dialog = std::make_shared<MsgGiftLogin>();
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::kChooseOne, box.title, "", box.choices, 0, box.text, std::move(item));
    GameCanvas::overlayDialog = std::move(dialog);
}
}  // namespace

void ReadMessenge::Open_Box(Message& m) {
    // If readBox throws, readWhole returns an empty optional and showBox is not called.
    if (const auto box = readWhole(m, readBox)) showBox(*box);
}

void ReadMessenge::Potion_Choice(Message& m) {
    if (const auto box = readWhole(m, readChoice)) showChoice(*box);
}
