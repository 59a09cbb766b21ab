// The static state of the game's items folder, as a process starts.
#include "support/ResetState.h"

#include "items/AuctionScreen.h"
#include "items/ItemCommands.h"
#include "items/ItemInfo.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/ScreenJoinItem.h"
#include "items/ScreenMarket.h"
#include "items/ScreenUpgrade.h"
#include "items/ScreenUpgradeSkillMystic.h"
#include "items/SkinUpgradeScreen.h"
#include "items/SplitScreen.h"
#include "items/TabEquip.h"
#include "items/TabInfo.h"
#include "items/TabInventory.h"
#include "items/TabQuest.h"
#include "items/TabShop.h"
#include "items/TabSkill.h"
#include "items/TradeScreen.h"

// Mostly windows, lists and commands that go back to empty; the exceptions are the few numbers
// that start at 1 or -1, which a blanket zero would get wrong. It runs after the current screen
// and dialogs are cleared in resetGameState, and before the world's reset.
void resetItemsState() {
    // ScreenUpgrade
    ScreenUpgrade::upgradeSlots = {};
    ScreenUpgrade::upgradeScreen = {};
    ScreenUpgrade::currentUpgradeMode = 0;
    // Goes back to 1 among neighbours that go to 0; as a divisor, zero would be no usable start.
    ScreenUpgrade::luckDivisor = 1;
    ScreenUpgrade::levelDropPercent = 0;
    ScreenUpgrade::shownRatePercent = 0;
    ScreenUpgrade::costXu = 0;
    ScreenUpgrade::costRuby = 0;
    ScreenUpgrade::costThird = 0;
    ScreenUpgrade::ornamentImage = {};
    ScreenUpgrade::ringImage = {};
    ScreenUpgrade::pendingImage = {};
    // TabInventory
    TabInventory::sellAmount = 1;
    // Only sellAmount above starts at 1; this factor, the cap and the unit price start at 0 until
    // something sets them.
    TabInventory::equipSellFactor = 0;
    TabInventory::equipSellCap = 0;
    TabInventory::unitSellPrice = 0;
    TabInventory::compareLevel = 0;
    TabInventory::sellList = {};
    // ItemCommands
    ItemCommands::bags = {};
    // The command holders are separate fields, one for each kind of window, and each has to be
    // emptied by itself.
    ItemCommands::shop = {};
    ItemCommands::chest = {};
    ItemCommands::upgrade = {};
    ItemCommands::split = {};
    ItemCommands::trade = {};
    // TabSkill
    TabSkill::activeCount = 0;
    // The three skill counts go back together, so none of them describes skills of an earlier
    // case.
    TabSkill::rankedCount = 0;
    TabSkill::passiveLearned = 0;
    TabSkill::hotKeyCommand = {};
    // TabInfo
    TabInfo::attributeGroups = {};
    // Has to go back with attributeGroups: left true beside the emptied groups, it would say that
    // they were already loaded.
    TabInfo::attributesLoaded = false;
    // Potion
    Potion::itemUseAside = {};
    Potion::lastOpenedBox = {};
    Potion::infoTexts = {};
    // TabShop
    TabShop::previewFigure = {};
    TabShop::shopWindow = {};
    TabShop::secondBag = {};
    // SkinUpgradeScreen
    SkinUpgradeScreen::instance = {};
    SkinUpgradeScreen::skinList = {};
    SkinUpgradeScreen::stoneList = {};
    // ScreenMarket
    ScreenMarket::marketWindow = {};
    ScreenMarket::marketBag = {};
    // MainTabShop
    MainTabShop::lastShopKind = -1;
    // Cleared with lastShopKind, so a sort still owed to an earlier case's shop does not reach the
    // next one.
    MainTabShop::resortPending = false;
    // MainItem
    MainItem::sellablePotionIds = {};
    // Both id lists are emptied, so what can be sold never depends on an earlier case.
    MainItem::sellableMaterialIds = {};
    // AuctionScreen
    AuctionScreen::instance = {};
    // The list is emptied in place, after the screen instance has been dropped.
    AuctionScreen::numberEffects.clear();
    // TradeScreen
    TradeScreen::instance = {};
    // TabQuest
    TabQuest::showCommand = {};
    // TabEquip
    TabEquip::slotPositions = {};
    // SplitScreen
    SplitScreen::instance = {};
    // ScreenUpgradeSkillMystic
    ScreenUpgradeSkillMystic::instance = {};
    // ScreenJoinItem
    ScreenJoinItem::instance = {};
    // ItemInfo
    ItemInfo::instance = {};
}
