// The player market (44) and the auction list (-91). A page of listings
// or a lot list is read whole and made into items before any screen is
// touched, so a message cut short, or one naming an unknown kind, template
// or attribute, changes nothing. Pages reach only a market window that
// exists, and only its tab of the page's type.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/AuctionScreen.h"
#include "items/ItemQuaNT.h"
#include "items/MainItem.h"
#include "items/ScreenMarket.h"
#include "items/TabInventory.h"
#include "maps/MsgArea.h"
#include "messages/ItemRecords.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int8_t kBagTabIcon = 0;
constexpr int32_t kMarketFrameWidth = 130;
// The smallest listing of each page kind: an equipment record without
// attributes or gems plus price, seconds and state; a mixed page's kind
// byte and market record.
constexpr int32_t kEquipmentRecordBytes = 26;
constexpr int32_t kListingTailBytes = 9;
constexpr int32_t kMarketRecordBytes = 6;
// Lot id, bid, seconds, buy-out, the item (kind, empty name, icon,
// quantity, colour) and the leading flag.
constexpr int32_t kLotBytes = 22;

// --- market listings ---

struct Listing {
    ItemRecord record;
    int16_t sourceId = 0;
    int32_t price = 0;
    int32_t seconds = 0;
    int8_t state = 0;
};

struct Page {
    int8_t tab = 0;
    std::vector<Listing> listings;
};

// Kinds 4 and 7 of a mixed page: listing id, template id, quantity. A
// material must have its template.
Listing readMarketRecord(myReader& r, int8_t kind) {
    Listing l;
    l.sourceId = r.readShort();
    const int16_t templateId = r.readShort();
    const int16_t quantity = r.readShort();
    if (kind == MainItem::kPotionKind) {
        l.record = {PotionRecord{MainItem::kPotionKind, templateId, quantity, false}};
        return l;
    }
    const bool known = templateId >= 0 && templateId <= INT8_MAX &&
                       ObjectData::materialTemplates.get(std::to_string(templateId));
    if (!known) throw MessageLimits::Refused();
    l.record = {MaterialRecord{int8_t(templateId), quantity, false}};
    return l;
}

Listing readMixedRecord(myReader& r) {
    const int8_t kind = r.readSByte();
    if (kind == MainItem::kEquipment) return {ReadMessenge::readUpdateItem(r)};
    if (kind == MainItem::kPotionKind || kind == MainItem::kMaterialKind) return readMarketRecord(r, kind);
    throw MessageLimits::Refused();
}

Page readPage(myReader& r, bool mixed) {
    Page page;
    page.tab = r.readSByte();
    const int32_t least = (mixed ? 1 + kMarketRecordBytes : kEquipmentRecordBytes) + kListingTailBytes;
    const int32_t count = MessageLimits::readShortCount(r, least);
    page.listings.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        Listing l = mixed ? readMixedRecord(r) : Listing{ReadMessenge::readUpdateItem(r)};
        l.price = r.readInt();
        l.seconds = r.readInt();
        l.state = r.readSByte();
        page.listings.push_back(std::move(l));
    }
    return page;
}

ScreenMarket::Items makeListings(const Page& page) {
    ScreenMarket::Items items;
    for (const Listing& l : page.listings) {
        auto item = l.record.make();
        if (!item) continue;
        if (item->typeObject != MainItem::kEquipment) item->sourceId = l.sourceId;
        item->marketPrice = l.price;
        item->setTimeMarket(l.seconds);
        item->marketState = l.state;
        items.addElement(std::move(item));
    }
    return items;
}

// Listings that arrive after the market was left do nothing.
void fillMarketTab(myReader& r, bool mixed) {
    TabScreen* market = ScreenMarket::marketWindow.get();
    if (!market) return;
    const Page page = readPage(r, mixed);
    market->updateVecDataMarket(uint8_t(page.tab), std::any(makeListings(page)));
}

void openMarket() {
    const int32_t x = std::max(0, GameCanvas::canvasHalfWidth - (MainTab::tabAreaWidth + kMarketFrameWidth) / 2);
    auto window = std::make_unique<TabScreen>(x, 0);
    struct Tab {
        uint8_t type;
        size_t title;
    };
    static constexpr Tab kTabs[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {6, 4}, {ScreenMarket::kOwnListings, 5}};
    mVector<std::shared_ptr<MainTab>> tabs;
    for (const Tab& tab : kTabs) {
        const std::string title = tab.title < T::marketTabTitles.size() ? T::marketTabTitles[tab.title] : "";
        tabs.addElement(std::make_shared<ScreenMarket>(title, std::nullopt, window.get(), tab.type));
        if (tabs.size() == 1) window->addVecTab(tabs);
    }
    auto bag = std::make_shared<TabInventory>(T::inventoryTabTitle, &Player::vecInventory, Player::bagCapacity,
                                              ItemCommands::kMarketBag);
    bag->contentX = x + MainTab::tabAreaWidth / 2 - bag->contentWidth / 2 + 10;
    bag->icon = kBagTabIcon;
    bag->initCmd();
    bag->registerBag();
    tabs.addElement(bag);
    window->addVecTab(tabs);
    window->tabIndex = 0;
    window->Show(GameCanvas::gameScreen.get());
    window->setTabSelect();
    ScreenMarket::marketBag = std::move(bag);
    GameCanvas::marketTabScreen = window.get();
    ScreenMarket::marketWindow = std::move(window);
}

void choosePage(myReader& r) {
    const int8_t pages = r.readSByte();
    if (pages <= 0) return;
    auto dialog = std::make_shared<MsgArea>();
    dialog->setinfoChangeArea(std::vector<int8_t>(size_t(pages), 0), MsgArea::kMarketPages);
    GameCanvas::currentDialog = std::move(dialog);
}

// --- auction lots ---

struct Lot {
    int8_t id = 0;
    int32_t bid = 0;
    int32_t seconds = 0;
    int32_t buyout = 0;
    int8_t kind = 0;
    std::string name;
    int16_t icon = 0;
    int16_t quantity = 0;
    int8_t colour = 0;
    int8_t leading = 0;
};

std::vector<Lot> readLots(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kLotBytes);
    std::vector<Lot> lots(static_cast<size_t>(count));
    for (Lot& lot : lots) {
        lot.id = r.readSByte();
        lot.bid = r.readInt();
        lot.seconds = r.readInt();
        lot.buyout = r.readInt();
        lot.kind = r.readSByte();
        lot.name = r.readStringUTF();
        lot.icon = r.readShort();
        lot.quantity = r.readShort();
        lot.colour = r.readSByte();
        lot.leading = r.readSByte();
    }
    return lots;
}

std::shared_ptr<InfoMemList> makeLot(const Lot& lot) {
    auto item = std::make_shared<ItemQuaNT>(lot.kind, lot.icon, int16_t(0));
    item->name = lot.name;
    item->quantity = lot.quantity;
    item->color = lot.colour;
    item->bidPrice = lot.bid;
    item->secondsLeft = lot.seconds;
    item->buyoutPrice = lot.buyout;
    auto entry = std::make_shared<InfoMemList>(lot.id);
    entry->name = lot.name;
    entry->auctionItem = std::move(item);
    entry->auctionState = lot.leading;
    return entry;
}

void openAuction(myReader& r) {
    const std::vector<Lot> lots = readLots(r);
    AuctionScreen::Rows rows;
    for (const Lot& lot : lots) rows.addElement(makeLot(lot));
    // Shown before it takes the slot: the auction it replaces may be the
    // current screen until then.
    auto auction = std::make_shared<AuctionScreen>(std::move(rows));
    auction->Show(GameCanvas::gameScreen.get());
    AuctionScreen::instance = std::move(auction);
}

void updateLot(myReader& r) {
    const int8_t lotId = r.readSByte();
    const int16_t bidder = r.readShort();
    const int32_t bid = r.readInt();
    const int32_t seconds = r.readInt();
    if (AuctionScreen::instance) AuctionScreen::instance->SetNewValueDauGia(lotId, bidder, bid, seconds);
}
}  // namespace

void ReadMessenge::Market(Message& m) {
    myReader& r = *m.reader;
    switch (r.readSByte()) {
        case 2: return openMarket();
        case 3: return fillMarketTab(r, false);
        case 8: return choosePage(r);
        case 9: return fillMarketTab(r, true);
        default: return;
    }
}

void ReadMessenge::ListDauGia(Message& m) {
    myReader& r = *m.reader;
    switch (r.readSByte()) {
        case 0: return openAuction(r);
        case 1: return updateLot(r);
        default: return;
    }
}
