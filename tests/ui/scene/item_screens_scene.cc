// The item windows the server opens, each built from its message as the
// server sends it: the hair shop (-19, shop and item kind 103) with a priced
// hair and an owned one, whose cells draw the hair parts (test-made part
// pictures); the chest (-19, shop kind 99) holding a sword; the market
// (44) with one sword on its weapons tab; and the auction (-91) with two
// lots. Checked at chosen pixels by tests/e2e/test_item_screens_scenes.py.
#include <memory>
#include <string>

#include "../../messages/MessageTestSupport.h"
#include "items/Item.h"
#include "items/MainItem.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/SmallImage.h"
#include "platform/MainImage.h"
#include "platform/mImage.h"
#include "platform/mSystem.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "world/CharPartInfo.h"
#include "world/Player.h"
#include "world/mPart.h"

namespace {
using msgtest::Payload;

constexpr int16_t kSwordIcon = 5;
constexpr int16_t kBlueHair = 28, kRedHair = 32;
constexpr int16_t kBluePicture = 200, kRedPicture = 201;

void cachePicture(int32_t category, int32_t id, const std::string& file) {
    ObjectData::tableOf(category)[std::to_string(id)] =
        std::make_shared<MainImage>(mImage::createImage("/test/" + file + ".png"));
}

// A hair part whose pieces all show one picture.
void defineHair(int16_t id, int16_t picture) {
    auto part = std::make_shared<mPart>(mPart::kHair);
    part->id = id;
    for (auto& piece : part->pieces) piece.imageId = picture;
    CharPartInfo::putPart(part);
}

// The canvas clock set as the frame loop sets it, so that the times the
// messages give count from now.
void startClock() { GameCanvas::clockMs = mSystem::currentTimeMillis(); }

void receive(int8_t command, const Payload& payload) {
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    Message m(command, payload);
    GlobalMessageHandler::gI().onMessage(m);
}

// An equipment record of the sword: id, name, class, slot, icon, level
// requirement 10, no upgrade, colour 2, no attributes or sockets.
Payload& sword(Payload& p, int16_t id, const std::string& name) {
    return p.s(id).utf(name).b(0).b(1).s(kSwordIcon).s(10).b(0).b(2).b(0).b(0).b(0).i(0).s(3).b(0).b(-1).b(0).b(0).b(0)
        .b(0);
}

uiscene::Register hairShop("hair_shop", [] {
    cachePicture(SmallImage::kSmallImages, kBluePicture, "hair_blue");
    cachePicture(SmallImage::kSmallImages, kRedPicture, "hair_red");
    defineHair(kBlueHair, kBluePicture);
    defineHair(kRedHair, kRedPicture);
    Player::bagCapacity = 12;
    // Hair records: id, name, a flag, the part, a short; then the Xu and
    // Ruby prices. The first is priced, the second owned.
    Payload p;
    p.b(MainItem::kHair).utf("Tóc").b(MainItem::kHair).s(2);
    p.b(1).utf("Tóc Xanh").b(0).s(kBlueHair).s(0).i(500).s(0);
    p.b(2).utf("Tóc Đỏ").b(0).s(kRedHair).s(0).i(0).s(0);
    receive(-19, p);
});

uiscene::Register chest("chest", [] {
    cachePicture(MainItem::imageCategory(MainItem::kEquipment), kSwordIcon, "sword");
    Player::bagCapacity = 12;
    Player::chestCapacity = 10;
    auto item = std::make_shared<Item>();
    item->itemId = 9;
    item->iconId = kSwordIcon;
    item->name = item->displayName = "Kiếm Gỗ";
    Player::vecChest.addElement(item);
    receive(-19, Payload().b(99).utf("Rương").b(MainItem::kEquipment).s(0));
});

uiscene::Register market("market", [] {
    startClock();
    cachePicture(MainItem::imageCategory(MainItem::kEquipment), kSwordIcon, "sword");
    Player::bagCapacity = 12;
    receive(44, Payload().b(2));
    // A page of the weapons tab: one sword at 1500 Xu, an hour left, on sale.
    Payload page;
    page.b(3).b(0).s(1);
    sword(page, 11, "Kiếm Sắt").i(1500).i(3600).b(1);
    receive(44, page);
}, 360, 240);

uiscene::Register auction("auction", [] {
    startClock();
    cachePicture(MainItem::imageCategory(MainItem::kEquipment), kSwordIcon, "sword");
    // Lots: id, bid, seconds, buy-out, kind, name, icon, quantity, colour,
    // leading.
    Payload p;
    p.b(0).b(2);
    p.b(1).i(1234567).i(600).i(5000000).b(MainItem::kEquipment).utf("Kiếm Vàng").s(kSwordIcon).s(1).b(2).b(0);
    p.b(2).i(800).i(-1).i(0).b(MainItem::kEquipment).utf("Rìu").s(kSwordIcon).s(1).b(0).b(0);
    receive(-91, p);
}, 440, 240);
}  // namespace
