// What the item grids offer for an item, by kind and context: the owning
// tab's or screen's commands by id and sub-id, and nothing while the owner
// is not open.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/ItemHuyHieu.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/Quest_Potion.h"

using itemtest::captions;
using itemtest::Owner;
using Commands = MainItem::Commands;

namespace {
// Registers a fake owner in each ItemCommands slot the lists are built from. Nothing here clears
// the slots again: EmptyWhileTheOwnerIsNotOpen expects the lists to turn empty as soon as this
// object is destroyed, so a test has to keep it alive for as long as it asks for lists.
struct Owners {
    std::vector<std::shared_ptr<Owner>> bags;
    std::shared_ptr<Owner> shop = std::make_shared<Owner>();
    std::shared_ptr<Owner> chest = std::make_shared<Owner>();
    std::shared_ptr<Owner> upgrade = std::make_shared<Owner>();
    std::shared_ptr<Owner> split = std::make_shared<Owner>();
    std::shared_ptr<Owner> trade = std::make_shared<Owner>();

    Owners() {
        for (int i = 0; i < ItemCommands::kBagTypes; ++i) {
            bags.push_back(std::make_shared<Owner>());
            // Every bag type gets an Owner of its own, so a test can change one bag, as with
            // `lacking` on bag 0, and leave the others as they are.
            ItemCommands::bags[size_t(i)] = bags.back();
        }
        ItemCommands::shop = shop;
        ItemCommands::chest = chest;
        ItemCommands::upgrade = upgrade;
        ItemCommands::split = split;
        ItemCommands::trade = trade;
    }
};

// The quantity is fixed at 3; the cases vary the id, the kind and the caption. The caption is what
// the bag list shows for the use command, except that the text "null" is expected to remove that
// command, leaving "1/-1" and "26/1".
std::shared_ptr<Potion> potion(int16_t id, int8_t potionKind, const std::string& caption = "Uống") {
    auto p = std::make_shared<Potion>(Potion::kPotion, id, 3, false);
    p->setdata(0, 0, 0, 0, 0, potionKind, caption);
    return p;
}

// The kind decides the upgrade cases: with the same id 3, kinds 2, 3 and 7 are offered "put" and
// kind 6 gets an empty list.
std::shared_ptr<MainMaterial> material(int16_t id, int8_t kind) {
    return std::make_shared<MainMaterial>(MainItem::kMaterialKind, id, "Đá", kind, 1, 2, 0, 0, 0);
}

// Changes the item passed in and returns the same pointer with its own type, so it can wrap a
// make_shared call in one expression. A price switches the expected shop list: the boat gives
// "3/0" at price 10 and "Sử dụng" without one.
template <class T>
std::shared_ptr<T> priced(std::shared_ptr<T> item, int32_t xu) {
    item->priceXu = xu;
    return item;
}

// Holds functions instead of finished items, so the item is built and queried inside the test
// body, after T is loaded and the owners are registered. `list` receives a MainItem&, so each kind
// is asked through the base class.
struct ListCase {
    std::string name;
    std::function<std::shared_ptr<MainItem>()> make;
    std::function<Commands(MainItem&)> list;
    // Compared in order as well as by content. "26/1" stands for the command with id 26 and sub-id
    // 1; other entries are plain words such as "Uống" or "put".
    std::vector<std::string> expected;
};
// GoogleTest prints the parameter of a failing case; with this overload it shows the case name
// instead of the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class CommandLists : public GameTestWithParam<ListCase> {
protected:
    void SetUp() override { T::loadT(); }
};

TEST_P(CommandLists, ByKindAndContext) {
    Owners owners;
    // The split list of a potion depends on the owner's mode. The table runs in mode 1, where
    // potion 80 is offered "put"; the PotionSplit cases cover other modes.
    owners.split->mode = 1;
    const auto item = GetParam().make();
    EXPECT_EQ(captions(GetParam().list(*item)), GetParam().expected);
}

// Captures the bag type by value, because the returned lambda is stored in a ListCase and runs
// long after this call has ended.
auto inven(int32_t type) {
    return [type](MainItem& i) { return i.getActionInven(type); };
}
auto shop(int32_t kind) {
    return [kind](MainItem& i) { return i.getActionShop(kind); };
}
const auto chest = [](MainItem& i) { return i.getActionChest(); };
const auto upgrade = [](MainItem& i) { return i.getActionUpgrade(); };
const auto split = [](MainItem& i) { return i.getActionSplit(); };

const auto equipment = [] { return std::make_shared<Item>(); };

// Neighbouring rows differ in one input to pin down a boundary: in bag 2, potion 44 gets "21/0"
// and "23/-1", while potion 80 gets only "21/0"; in bag 5, potion 339 is accepted and 338 is not.
// The last lambda turns the case name into the test name, so names have to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLists,
    ::testing::Values(
        ListCase{"EquipmentBag", equipment, inven(0), {"7/-1", "26/1"}},
        ListCase{"EquipmentSell", equipment, inven(1), {"26/0", "17/-1"}},
        ListCase{"EquipmentDeposit", equipment, inven(2), {"11/0"}},
        ListCase{"EquipmentMarket", equipment, inven(5), {"27/-1"}},
        ListCase{"EquipmentPetBag", equipment, inven(7), {}},
        ListCase{"EquipmentShop", equipment, shop(0), {"3/0"}},
        ListCase{"EquipmentChest", equipment, chest, {"4/-1", "8/-1"}},
        ListCase{"EquipmentUpgrade", equipment, upgrade, {"put"}},
        ListCase{"EquipmentSplit", equipment, split, {"put"}},
        ListCase{"PotionUsesItsCaptionThenHotKey", [] { return potion(5, 84, "Uống"); }, inven(0),
                 {"Uống", "1/-1", "26/1"}},
        ListCase{"PotionCaptionNullOffersNoUse", [] { return potion(5, 1, "null"); }, inven(0), {"1/-1", "26/1"}},
        ListCase{"BoxHasNoHotKey", [] { return potion(5, 3); }, inven(0), {"Uống", "26/1"}},
        ListCase{"ChoiceItemSelectsInsteadOfDropping", [] { return potion(5, 12); }, inven(0), {"Uống", "24/-1"}},
        ListCase{"PotionSell", [] { return potion(5, 1); }, inven(1), {"25/-1"}},
        ListCase{"GemDeposit", [] { return potion(44, 0); }, inven(2), {"21/0", "23/-1"}},
        ListCase{"PotionDeposit", [] { return potion(80, 0); }, inven(2), {"21/0"}},
        ListCase{"GroupChestUse", [] { return potion(5, 1); }, inven(4), {"0/-1"}},
        ListCase{"MarketTakesListedPotions", [] { return potion(339, 0); }, inven(5), {"27/-1"}},
        ListCase{"MarketRefusesOthers", [] { return potion(338, 0); }, inven(5), {}},
        ListCase{"ExchangeShop", [] { return potion(5, 1); }, shop(101), {"12/-1", "11/-1"}},
        ListCase{"PotionShop", [] { return potion(5, 1); }, shop(3), {"4/-1"}},
        ListCase{"CrewIconEntry", [] { return std::make_shared<Potion>(3, 4, "Cờ", "", 0); }, shop(3), {"3/2"}},
        ListCase{"GemChest", [] { return potion(79, 0); }, chest, {"11/-1", "9/-1"}},
        ListCase{"PotionChest", [] { return potion(80, 0); }, chest, {"11/-1", "8/-1"}},
        ListCase{"PotionSplitMode1", [] { return potion(80, 0); }, split, {"put"}},
        ListCase{"PotionNoUpgrade", [] { return potion(80, 0); }, upgrade, {}},
        ListCase{"MaterialBag", [] { return material(3, 0); }, inven(0), {"24/-1"}},
        ListCase{"MaterialDeposit", [] { return material(3, 0); }, inven(2), {"21/0", "23/-1"}},
        ListCase{"MaterialMarketId10", [] { return material(10, 0); }, inven(5), {"27/-1"}},
        ListCase{"MaterialMarketOther", [] { return material(11, 0); }, inven(5), {}},
        ListCase{"MaterialChest", [] { return material(3, 0); }, chest, {"11/-1", "9/-1"}},
        ListCase{"MaterialShop", [] { return material(3, 0); }, shop(0), {"4/-1"}},
        ListCase{"MaterialKind6NoUpgrade", [] { return material(3, 6); }, upgrade, {}},
        ListCase{"MaterialKind2Upgrade", [] { return material(3, 2); }, upgrade, {"put"}},
        ListCase{"MaterialKind3Upgrade", [] { return material(3, 3); }, upgrade, {"put"}},
        ListCase{"MaterialKind7Upgrade", [] { return material(3, 7); }, upgrade, {"put"}},
        ListCase{"QuestItemShopBuys", [] { return std::make_shared<Quest_Potion>(1, "Thư", 1); }, shop(0), {"4/-1"}},
        ListCase{"BoatPricedBuys", [] { return priced(std::make_shared<ItemBoat>(1, 2, 3, "Buồm", 1), 10); }, shop(0),
                 {"3/0"}},
        ListCase{"BoatFreeUses", [] { return std::make_shared<ItemBoat>(1, 2, 3, "Buồm", 1); }, shop(0), {"Sử dụng"}},
        ListCase{"HairPricedSelects", [] { return priced(std::make_shared<ItemHair>(103, 1, "Tóc", 5), 10); },
                 shop(0), {"3/1"}},
        ListCase{"HairPricedIn113", [] { return priced(std::make_shared<ItemHair>(103, 1, "Tóc", 5), 10); },
                 shop(113), {"3/3"}},
        ListCase{"FashionFreeIn114OffersNothing",
                 [] { return std::make_shared<ItemFashion>(1, "Áo", "", 2, std::vector<int16_t>{}); }, shop(114), {}},
        ListCase{"FashionPricedIn114",
                 [] { return priced(std::make_shared<ItemFashion>(1, "Áo", "", 2, std::vector<int16_t>{}), 9); },
                 shop(114), {"3/3"}},
        ListCase{"FashionWornTakesOff",
                 [] {
                     auto f = std::make_shared<ItemFashion>(1, "Áo", "", 2, std::vector<int16_t>{});
                     // The worn state is carried by the colour field. It changes the list of an
                     // unpriced item in shop 0 to the single take-off entry.
                     f->color = ItemFashion::kWornColour;
                     return f;
                 },
                 shop(0), {"Tháo ra"}},
        ListCase{"BadgeWornInAnyBag",
                 [] {
                     auto b = std::make_shared<ItemHuyHieu>();
                     // Colour 1 is the only difference from the BadgeNotWorn item, and it turns
                     // the expected "32/-1" into "33/-1".
                     b->color = 1;
                     return b;
                 },
                 inven(0), {"33/-1"}},
        ListCase{"BadgeNotWorn", [] { return std::make_shared<ItemHuyHieu>(); }, inven(5), {"32/-1"}},
        ListCase{"PetItemOfTheCrewIconBag", [] { return std::make_shared<MainItem>(110, 1, 1); }, inven(0),
                 {"32/-1"}},
        ListCase{"OtherKindsOfferNothingInTheBag", [] { return std::make_shared<MainItem>(100, 1, 1); }, inven(0),
                 {}}),
    [](const auto& info) { return info.param.name; });

// These tests take no parameter, and GoogleTest does not let a parameterised fixture be used with
// TEST_F.
class CommandListsOwners : public GameTest {};

TEST_F(CommandListsOwners, EmptyWhileTheOwnerIsNotOpen) {
    T::loadT();
    {
        Owners owners;
        Item item;
        // Shows that the same call does give commands while the owners exist, so the zeros after
        // the block come from their destruction.
        EXPECT_EQ(item.getActionInven(0).size(), 2);
    }
    // The owners are gone: every list is empty.
    Item item;
    EXPECT_EQ(item.getActionInven(0).size(), 0);
    EXPECT_EQ(item.getActionShop(0).size(), 0);
    EXPECT_EQ(item.getActionChest().size(), 0);
    EXPECT_EQ(item.getActionUpgrade().size(), 0);
    EXPECT_EQ(MainItem::getActionTrade().size(), 0);
    // Bag types that are no valid index, such as a negative one, must also end in an empty list
    // and not reach into the bags array.
    EXPECT_EQ(item.getActionInven(-1).size(), 0);
    EXPECT_EQ(item.getActionInven(99).size(), 0);
}

TEST_F(CommandListsOwners, AnOwnerLackingACommandLeavesItOut) {
    Owners owners;
    // Takes the command with id 26 and sub-id 1 away from bag 0 only. The full equipment list
    // there is "7/-1", "26/1", so "7/-1" has to remain alone, with no empty entry in place of the
    // other.
    owners.bags[0]->lacking = {{26, 1}};
    Item item;
    EXPECT_EQ(captions(item.getActionInven(0)), (std::vector<std::string>{"7/-1"}));
}

TEST_F(CommandListsOwners, PetItemOfThePetBagWhenNoCrewIconBag) {
    Owners owners;
    // Only the slot is emptied; owners.bags still holds that Owner. With the slot filled, the
    // table expects "32/-1" for an item of kind 110; without it the command has to come from
    // another bag, here as "35/-1".
    ItemCommands::bags[ItemCommands::kCrewIconBag].reset();
    MainItem pet(110, 1, 1);
    pet.color = 1;
    EXPECT_EQ(captions(pet.getActionInven(0)), (std::vector<std::string>{"35/-1"}));
}

// One combination of split mode and potion id, and whether the potion may be put in.
struct SplitCase {
    int32_t mode;
    int16_t id;
    bool offered;
};
class PotionSplit : public GameTestWithParam<SplitCase> {};

TEST_P(PotionSplit, ModeAndId) {
    Owners owners;
    owners.split->mode = GetParam().mode;
    // The kind stays 0 in every case, so the outcome can depend only on the mode and the id.
    auto p = potion(GetParam().id, 0);
    EXPECT_EQ(p->getActionSplit().size(), GetParam().offered ? 1 : 0);
}

// Id 5 appears in every mode as the comparison: mode 21 takes it, while modes 2, 19 and 3 refuse
// it. Modes 2 and 19 do take 323 and 457, which shows that the id matters there. The cases have no
// name generator, so their test names are index numbers that shift when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Table, PotionSplit,
                         ::testing::Values(SplitCase{21, 5, true}, SplitCase{2, 323, true}, SplitCase{2, 5, false},
                                           SplitCase{19, 457, true}, SplitCase{19, 5, false}, SplitCase{3, 5, false}));

class PotionSplitScreen : public GameTest {};

TEST_F(PotionSplitScreen, NoPutCommandNoList) {
    Owners owners;
    owners.split->mode = 1;
    // Mode 1 is one in which the table's potion is offered "put", so the empty list here is due to
    // the owner having no such command.
    owners.split->hasPut = false;
    EXPECT_EQ(potion(5, 0)->getActionSplit().size(), 0);
}
}  // namespace
