// The static state of the game's world folder, as a process starts.
#include "support/ResetState.h"

#include "world/CharPartInfo.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"
#include "world/Player.h"

// Puts the static state of the player, the game screen, the character tables, dropped items and
// the part cache back to its start. The cooldowns come first and are overwritten in place: forEach
// hands out each existing DelaySkill, which becomes a default one, so the entries stay and just
// their contents change. Dropping GameScreen::player lets go of a Player object but leaves
// Player's static fields as they are, which is why both groups are needed.
void resetWorldState() {
    // Every cooldown idle, as its first lookup makes it.
    DelaySkill::forEach([](DelaySkill& delay) { delay = DelaySkill(); });
    // Player
    Player::autoReconnectStep = 3;
    // Starts true, as canControl does further down. With either one false, a movement test would
    // begin with a player who has been stopped.
    Player::canMoveByKey = true;
    Player::isGhost = 0;
    Player::pkTargetIds = {};
    Player::vecSkill = {};
    Player::newSkillHint = false;
    Player::passiveSkillSlots = 0;
    Player::hotKeys = {};
    Player::vecInventory = {};
    Player::vecUniform = {};
    Player::autoMaterial = 0;
    Player::pendingQuest = {};
    // The id starts at -1 although the quest beside it is simply emptied, so an id of 0 stays
    // distinct from having none.
    Player::pendingQuestId = -1;
    Player::vecPartyMember = {};
    Player::vecEvent = {};
    Player::vecFriend = {};
    // Goes back with vecFriend above and friendListAsked below. Emptying the list alone would
    // leave it marked as received, as if the player had no friends.
    Player::friendListReceived = false;
    Player::friendListAsked = false;
    Player::myClan = {};
    Player::xu = 0;
    Player::ruby = 0;
    Player::thirdCurrency = 0;
    Player::fourthAmount = 0;
    Player::fifthAmount = 0;
    Player::viewedCharacter = {};
    Player::potentialPoints = 0;
    Player::newQuestHint = false;
    Player::vecQuest = {};
    Player::questInTalk = {};
    Player::lastHandInNpcId = -1;
    Player::vecChest = {};
    Player::vecGroupChest = {};
    Player::bagCapacity = 0;
    Player::chestCapacity = 0;
    Player::bagFull = false;
    Player::chestXu = 0;
    Player::chestRuby = 0;
    // A second amount beside xu, with its own storage. Were it left at 500 while xu is back at 0,
    // the shown money would disagree with the real one.
    Player::shownXu = 0;
    Player::counterA = {};
    Player::counterB = {};
    Player::counterC = {};
    Player::autoHpPotion = {};
    Player::autoMpPotion = {};
    Player::autoHpPotionFrames = 0;
    Player::autoMpPotionFrames = 0;
    Player::masteryLevel = 0;
    Player::masteryExp = 0;
    Player::bountyValue = 0;
    Player::sheetFlag = 0;
    Player::skillPoints = 0;
    Player::skillTabMax = 0;
    Player::skillListA = {};
    Player::skillListB = {};
    Player::vecStats = {};
    Player::trackedValues = {};
    Player::statTexts = {};
    Player::reduceDelayBase = 0;
    Player::reduceDelayParty = 0;
    Player::reduceDelay = 0;
    Player::mpCostPlus = 0;
    Player::wornSkinId = -1;
    Player::masteryPoints = 0;
    Player::vecMaxLevel = {};
    Player::seaLaneY = 0;
    Player::autoFireMode = 0;
    Player::comboSkills = {};
    // Starts at -1, like comboCount below, so a combo at step 0 differs from no combo at all.
    Player::comboProgress = -1;
    Player::autoFireX = 0;
    Player::autoFireY = 0;
    Player::autoFireRadius = 200;
    Player::returningToAnchor = false;
    Player::anchorDistance = 0;
    // Same number as rangeFocus below, but the two are independent; the auto-fire radius above
    // starts wider, at 200.
    Player::pickUpRange = 140;
    Player::reconnectTicks = 0;
    Player::reconnectText = {};
    Player::pkTargetIdsNew = {};
    Player::wantedChests = {};
    Player::hotKeyBuff = {};
    Player::hotKeyRow = 0;
    Player::ghostKeys = {};
    Player::canControl = true;
    // Starts full, at the class's own constant, and not at 0 as the other countdowns here do.
    Player::autoReviveCountdown = Player::kReviveFrames;
    Player::rangeFocus = 140;
    Player::minLevelPk = 0;
    Player::lastTrainSpot = 0;
    Player::comboCount = -1;
    Player::moneyShown = 0;
    Player::moneyStep = 0;
    Player::climbProgress = 0;
    Player::dodgeRequested = false;
    Player::promptAnswered = -1;
    Player::voyageBoat = {};
    Player::voyageBoatComplete = false;
    // GameScreen
    GameScreen::player = {};
    // This and the next holders may refer to characters of the last test. They are emptied along
    // with the object lists, so that no focus or view target stays behind without its list.
    GameScreen::focusObject = {};
    GameScreen::selectedPlayer = {};
    GameScreen::watchedPlayer = {};
    GameScreen::viewTarget = {};
    GameScreen::vecObject = {};
    GameScreen::vecMove = {};
    GameScreen::vecFire = {};
    GameScreen::vecBoat = {};
    GameScreen::vecBigBoss = {};
    // The two effect lists are emptied in place by clear(), where the lists above are assigned a
    // new value.
    GameScreen::vecEffect.clear();
    GameScreen::vecEffectNum.clear();
    GameScreen::cameraMain = {};
    GameScreen::weatherEffect = {};
    GameScreen::seaEffect = {};
    GameScreen::freeView = false;
    GameScreen::viewDX = 0;
    GameScreen::viewDY = 0;
    GameScreen::viewX0 = 0;
    GameScreen::viewY0 = 0;
    GameScreen::viewTimer = 0;
    GameScreen::cameraLock = false;
    GameScreen::watchMode = false;
    GameScreen::viewType = 0;
    GameScreen::viewEntered = false;
    GameScreen::watchCountdown = 0;
    // Both name switches start on, while the arena and world war ones below start off.
    GameScreen::showAllNames = true;
    GameScreen::showNames = true;
    GameScreen::arenaNames = false;
    GameScreen::worldWarNames = false;
    GameScreen::debugIds = false;
    GameScreen::showAvatars = false;
    GameScreen::specialPaint = false;
    GameScreen::logDamageInChat = false;
    GameScreen::shakeX = 0;
    GameScreen::shakeY = 0;
    GameScreen::blockFrames = 0;
    GameScreen::paintOff = false;
    GameScreen::talkMenuCommand = {};
    GameScreen::chatLockSwitch = 0;
    GameScreen::islandCrew = {};
    GameScreen::indexHelp = 0;
    GameScreen::isShowSkillBuff = true;
    GameScreen::villageGuideStep = 0;
    GameScreen::displayFlagSlot9 = false;
    GameScreen::displayFlagSlot10 = false;
    GameScreen::numMess = 0;
    GameScreen::hudTopOffset = 0;
    GameScreen::vecHelp = {};
    GameScreen::talkCommand = {};
    GameScreen::retryCommand = {};
    GameScreen::cakeCommand = {};
    GameScreen::showPlayerSkills = false;
    GameScreen::adminAllOff = false;
    // The admin switches for names, interface and notices start on, and adminAllOff above starts
    // off, so nothing is hidden until a test asks for it.
    GameScreen::adminNames = true;
    GameScreen::adminInterface = true;
    GameScreen::adminNotices = true;
    GameScreen::crewNews = false;
    // MainObject
    MainObject::helpPages = {};
    MainObject::helpPageIndex = 0;
    MainObject::trainStartTiles = {};
    // These id lists start filled, so they are written out again here in case a test changed them.
    // An id added to the game's own list must be added here too, or it is lost at the first reset.
    MainObject::bigBodies = {719, 748, 751, 756, 798, 799, 801, 802, 849, 851, 894, 896, 950, 963, 972};
    MainObject::noLiftHeads = {893, 889};
    // These four ids are also in bigBodies above. The lists are separate, so a change to one does
    // not reach the other.
    MainObject::overlayBodies = {798, 799, 801, 802};
    MainObject::animHeads = {815};
    MainObject::fashionWeapons = {803, 804, 805, 806};
    MainObject::fullSetFrames = {};
    MainObject::shadow2 = {};
    MainObject::shadow3 = {};
    MainObject::safeIcon = {};
    // Item_Drop
    Item_Drop::lastTouched = {};
    // CharPartInfo
    CharPartInfo::partCache = {};
}
