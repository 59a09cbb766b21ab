// The skill-upgrade, mystic-upgrade and combine screens' message (45). Each
// action is read whole before anything changes; a slot the screen does not
// have, or a result for a screen that is not open, drops the message.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "items/ScreenUpgrade.h"
#include "items/ScreenUpgradeSkillMystic.h"
#include "items/SplitScreen.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr int8_t kSlotColour = 5;
constexpr int8_t kSkillColour = 0;
constexpr int8_t kSkillAction = 9;
// The skill and split screens run their failure sequence in step 3.
constexpr int32_t kFailedRunning = 3;
// The wire size of one ingredient: id 2, needed 2, kind 1 and icon 2 make 7. It must change
// together with the reads in readCombine.
constexpr int32_t kIngredientBytes = 7;

// A replaced screen lives until the next replacement: a menu row or a
// command made for it may still point at it.
std::shared_ptr<ScreenUpgradeSkillMystic> retiredSkillScreen;
// Holds the combine screen that the newest one replaced. It is let go when the next combine
// message arrives.
std::shared_ptr<ScreenUpgrade> retiredCombineScreen;

MainScreen* gameScreen() { return GameCanvas::gameScreen.get(); }

// Gives null when the bag has no item of that kind and id; the callers test for it.
std::shared_ptr<MainItem> inBag(int8_t kind, int16_t id) { return MainItem::getItemVec(kind, id, Player::vecInventory); }

// The bag item's look with the message's quantity: its colour for
// equipment, colour 5 for every other kind.
std::shared_ptr<MainItem> slotCopy(const MainItem& owned, int16_t quantity) {
    // Equipment of colour 3 keeps 3, while a potion or material gets 5 whatever its own colour is.
    const int8_t colour = owned.typeObject == MainItem::kEquipment ? owned.color : kSlotColour;
    return std::make_shared<MainItem>(owned.typeObject, owned.itemId, owned.iconId, quantity, colour,
                                      owned.upgradeLevel);
}

// 1 is a success; any other outcome is the screen's failure step.
int32_t resultStep(int8_t outcome, int32_t failure) { return outcome == 1 ? ScreenUpgrade::kSucceeded : failure; }

// --- slots ---

void openSkillScreen(myReader&, int8_t) {
    auto screen = std::make_shared<ScreenUpgradeSkillMystic>();
    screen->begin();
    screen->Show(gameScreen());
    // This assignment releases the screen retired one opening earlier. The one being replaced was
    // still the instance while Show ran, and it now stays alive here.
    retiredSkillScreen = std::move(ScreenUpgradeSkillMystic::instance);
    ScreenUpgradeSkillMystic::instance = std::move(screen);
}

// Action 9 places a skill of the player's own for kind 104; action 14 looks
// every kind up in the bag.
void placeSlot(myReader& r, int8_t action) {
    // All four fields are read before the slot is checked, so a message that ends early throws
    // before a slot is touched.
    const int8_t slot = r.readSByte();
    const int16_t id = r.readShort();
    const int8_t kind = r.readSByte();
    const int16_t quantity = r.readShort();
    // The upper bound is exclusive: with 4 slots, 0 to 3 pass and 4 refuses the message.
    if (slot < 0 || slot >= ScreenUpgrade::slotCount()) throw MessageLimits::Refused();
    if (action == kSkillAction && kind == MainItem::kSkillImage) {
        const auto skill = Skill_Info::getSkillFromID(id);
        // An unknown skill leaves the slot as it was, without refusing the message.
        if (!skill) return;
        auto item = std::make_shared<MainItem>(MainItem::kSkillImage, skill->itemId, skill->iconId, quantity,
                                               kSkillColour, int8_t(0));
        // The constructor takes no skill level, so it is copied separately before the slot gets
        // the item.
        item->level = skill->level;
        ScreenUpgrade::setSlot(slot, std::move(item));
        return;
    }
    // The slot gets a copy, so the quantity sent by the message does not alter the bag item. When
    // the bag lacks the item, the slot keeps what it had.
    if (const auto owned = inBag(kind, id)) ScreenUpgrade::setSlot(slot, slotCopy(*owned, quantity));
}

// Serves actions 10 and 15 alike, since the slots are static in ScreenUpgrade and not tied to one
// screen object.
void emptySlots(myReader&, int8_t) {
    for (int32_t i = 0; i < ScreenUpgrade::slotCount(); ++i) ScreenUpgrade::setSlot(i, nullptr);
}

void notice(myReader& r, int8_t) { GameCanvas::Start_Normal_Only_CmdClose_DiaLog(r.readStringUTF()); }

// --- results ---

void writeResult(myReader& r, ScreenUpgrade* screen, int32_t failure) {
    // Outcome and text are read before the screen is tested, and the two fields are written
    // together, so a cut message cannot leave a new text beside an old step. Outcome 1 gives
    // kSucceeded; 0 or 2 gives the failure step the caller passed.
    const int8_t outcome = r.readSByte();
    const std::string text = r.readStringUTF();
    if (!screen) throw MessageLimits::Refused();
    screen->resultText = text;
    screen->resultStep = resultStep(outcome, failure);
}

void skillResult(myReader& r, int8_t) {
    writeResult(r, ScreenUpgradeSkillMystic::instance.get(), kFailedRunning);
}

void splitResult(myReader& r, int8_t) {
    writeResult(r, SplitScreen::instance.get(), kFailedRunning);
}

// Unlike the skill and split results, a failure here goes to kFailed and not to step 3.
void combineResult(myReader& r, int8_t) {
    writeResult(r, ScreenUpgrade::upgradeScreen.get(), ScreenUpgrade::kFailed);
}

// --- the mystic upgrade of the split family ---

void openSplitScreen(myReader&, int8_t) { SplitScreen::replace(SplitScreen::kMysticUpgrade).Show(gameScreen()); }

void splitOption(myReader& r, int8_t) {
    const int8_t value = r.readSByte();
    // Tested after the read and before the write: with no split screen open there is nowhere to
    // keep the value.
    if (!SplitScreen::instance) throw MessageLimits::Refused();
    SplitScreen::instance->optionValue = value;
}

// --- the combine screen ---

struct Ingredient {
    int16_t id = 0;
    int16_t needed = 0;
    int8_t kind = 0;
    int16_t icon = 0;
};

// Everything one combine message carries, in wire order. It lets readCombine finish without making
// an item or touching a screen.
struct CombineRecord {
    std::string title;
    std::vector<Ingredient> ingredients;
    int32_t costXu = 0;
    int16_t costRuby = 0;
    int32_t costThird = 0;
    int16_t resultId = 0;
    int16_t resultQuantity = 0;
    int8_t resultKind = 0;
    int16_t resultIcon = 0;
    int8_t rate = 0;
};

CombineRecord readCombine(myReader& r) {
    CombineRecord c;
    c.title = r.readStringUTF();
    // The count comes as one byte and is checked against the 7 bytes an ingredient takes before
    // memory is reserved for it.
    const int32_t n = MessageLimits::readByteCount(r, kIngredientBytes);
    c.ingredients.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        Ingredient in;
        in.id = r.readShort();
        in.needed = r.readShort();
        in.kind = r.readSByte();
        in.icon = r.readShort();
        c.ingredients.push_back(in);
    }
    c.costXu = r.readInt();
    c.costRuby = r.readShort();
    c.costThird = r.readInt();
    c.resultId = r.readShort();
    c.resultQuantity = r.readShort();
    c.resultKind = r.readSByte();
    c.resultIcon = r.readShort();
    c.rate = r.readSByte();
    return c;
}

void showCombine(const CombineRecord& c) {
    const int32_t n = int32_t(c.ingredients.size());
    // The screen lays out n + 1 empty slots; the record fills them.
    auto screen = std::make_shared<ScreenUpgrade>(ScreenUpgrade::kCombine, int8_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const Ingredient& in = c.ingredients[size_t(i)];
        // This constructor takes the icon before the id, the reverse of the longer one used in
        // slotCopy.
        auto item = std::make_shared<MainItem>(in.kind, in.icon, in.id);
        item->quantityNeeded = in.needed;
        const auto owned = inBag(in.kind, in.id);
        // The owned amount comes from the bag, not from the message, and is 0 when the player has
        // none.
        item->quantity = owned ? owned->quantity : 0;
        ScreenUpgrade::setSlot(i, std::move(item));
    }
    auto product = std::make_shared<MainItem>(c.resultKind, c.resultIcon, c.resultId);
    product->quantity = c.resultQuantity;
    ScreenUpgrade::setSlot(n, std::move(product));
    // The costs and the rate are static in ScreenUpgrade, so each combine message overwrites those
    // of the screen before it.
    ScreenUpgrade::costXu = c.costXu;
    ScreenUpgrade::costRuby = c.costRuby;
    ScreenUpgrade::costThird = c.costThird;
    ScreenUpgrade::shownRatePercent = c.rate;
    screen->nextFlySlot = 0;
    screen->title = c.title;
    screen->Show(gameScreen());
    // Copied and not moved, so upgradeScreen stays set until setUpgradeScreen replaces it on the
    // next line.
    retiredCombineScreen = ScreenUpgrade::upgradeScreen;
    ScreenUpgrade::setUpgradeScreen(std::move(screen));
}

// Goes through the public method, so a combine opened by action 20 and one opened by a direct
// caller take the same path.
void openCombine(myReader& r, int8_t) { ReadMessenge::openGhepnhieu(r); }

// The handler is given the action again because placeSlot serves both 9 and 14 and must tell them
// apart.
struct MysticAction {
    int8_t action;
    void (*apply)(myReader& r, int8_t action);
};

// The rows are searched by value, so their order is free and gaps are allowed; 18 has no row and
// is ignored.
constexpr MysticAction kActions[] = {
    {8, openSkillScreen}, {9, placeSlot},       {10, emptySlots},    {11, notice},       {12, skillResult},
    {13, openSplitScreen}, {14, placeSlot},     {15, emptySlots},    {16, notice},       {17, splitResult},
    {19, splitOption},    {20, openCombine},    {21, combineResult},
};

void readMystic(myReader& r) {
    const int8_t action = r.readSByte();
    const auto* row = std::find_if(std::begin(kActions), std::end(kActions),
                                   [action](const MysticAction& a) { return a.action == action; });
    // An action without a row reads nothing further and changes nothing.
    if (row != std::end(kActions)) row->apply(r, action);
}
}  // namespace

void ReadMessenge::upgradeMystic(Message& m) { guarded(m, readMystic); }

// Has no guard of its own: an exception from the read reaches the caller. readCombine returns
// before showCombine starts, so in that case no screen is built.
void ReadMessenge::openGhepnhieu(myReader& r) { showCombine(readCombine(r)); }
