#pragma once
#include <string>
#include <string_view>
#include <vector>

// Every text the client shows that does not come from the server. Two sets
// fill these fields: Vietnamese (loadT) and English (T_E::loadT_E), chosen
// once at start from the stored world. Until then every text is empty and
// every list has no entries. The wording lives in TextsVietnamese.cpp and
// TextsEnglish.cpp; texts marked "{0}" are filled by composite formatting.
class T {
public:
    using List = std::vector<std::string>;

    static void loadT();
    // World 1 is the English world; every other world reads Vietnamese.
    static void loadByWorld(int world);
    // The label of a download folder key from resourceGroupNames; a key
    // that is not listed is shown as it was received.
    static std::string resourceGroupLabel(std::string_view key);

    // Lists
    // by class number: 0 all classes, 1 to 5 the playable classes
    static inline List classNames;
    // shown while creating a character, by class; entry 0 is empty
    static inline List classDescriptions;
    // the five base attributes
    static inline List attributeNames;
    // stat abbreviations of the equipment tab
    static inline List statAbbreviations;
    // skill types 0 to 5
    static inline List skillTypeNames;
    // skill target kinds
    static inline List skillTargetNames;
    // status effects 0 to 10
    static inline List effectNames;
    // raised above an object carrying status 0 to 10
    static inline List statusRiseNames;
    // upgrade materials
    static inline List materialNames;
    // four fight states, then seven flag colours
    static inline List flagNames;
    // letters offered for hot keys; the English set has no "Y"
    static inline List hotKeyLetters;
    // quick menu actions, indexed by action code
    static inline List quickMenuLabels;
    // labels of the crew information box
    static inline List crewInfoLabels;
    // health threshold, mana threshold, the two potion preferences
    static inline List autoPotionOptions;
    // modes of the automatic attack dialog
    static inline List autoFireModes;
    // hints of the automatic attack dialog rows
    static inline List autoFireTexts;
    // item, potion and money rows of the automatic pick-up dialog
    static inline List pickUpCategories;
    // options of the message-blocking dialog
    static inline List blockOptionNames;
    // one-line explanation of each blocking option
    static inline List blockOptionHints;
    // appended to a player name in a request notice, by request kind 0 to 6
    static inline List requestNoticeSuffixes;
    // pairs (folder key, label) of the first-run download; the same keys in both sets
    static inline List resourceGroupNames;
    // field labels of the registration form
    static inline List registerLabels;
    // field labels of the top-up card dialog
    static inline List topUpCardLabels;
    // sample values of the registration form, in the order of registerLabels
    static inline List registerSamples;
    // states of a market listing
    static inline List marketStates;
    // titles of the market tabs of types 0, 1, 2, 5, 6 and 3, in that order
    static inline List marketTabTitles;
    // column titles of the auction list
    static inline List auctionColumnTitles;
    // the two equipment presets
    static inline List uniformNames;
    // quick-chat orders of the tower arena
    static inline List arenaQuickChat;
    // quick-chat texts of the game
    static inline List quickChatTexts;
    // level ranges of the item-split screen
    static inline List splitRateLevels;
    // effect lines of an item set in the item information box
    static inline List itemSetEffectLines;
    // tutorial speech by step; where keys and touch differ, the key version first
    static inline List tutorialTexts;
    // village-guide hint for guide step n at entry n - 1
    static inline List villageHints;
    // item, potion and money choices of the automatic pick-up dialog
    static inline std::vector<List> pickUpOptions;

    // Captions, titles, labels and messages shared across the client
    static inline std::string closeCaption;
    static inline std::string doneCaption;
    static inline std::string selectCaption;
    static inline std::string deleteCaption;
    static inline std::string backCaption;
    static inline std::string nextCaption;
    static inline std::string chatCaption;
    static inline std::string menuCaption;
    static inline std::string functionsCaption;
    static inline std::string infoCaption;
    static inline std::string receiveCaption;
    static inline std::string talkCaption;
    static inline std::string conversationCaption;
    static inline std::string groupCaption;
    static inline std::string addFriendCaption;
    static inline std::string learnCaption;
    static inline std::string teleportCaption;
    static inline std::string cancelQuestCaption;
    static inline std::string listCaption;
    static inline std::string selectFlagCaption;
    static inline std::string friendListCaption;
    static inline std::string blackListCaption;
    static inline std::string wearFlagCaption;
    static inline std::string pkCaption;
    static inline std::string checkServerCaption;
    static inline std::string downloadCaption;
    static inline std::string eventsCaption;
    static inline std::string updateCaption;
    static inline std::string inventoryTabTitle;
    static inline std::string equipmentTabTitle;
    static inline std::string skillTabTitle;
    static inline std::string infoTabTitle;
    static inline std::string questTabTitle;
    static inline std::string settingsTabTitle;
    static inline std::string incomingMessagesTitle;
    // heading of the messages tab opened at login
    static inline std::string announcementTitle;
    static inline std::string questInfoTitle;
    static inline std::string newQuestTitle;
    static inline std::string wantedTitle;
    static inline std::string soundTitle;
    static inline std::string musicLabel;
    static inline std::string soundEffectsLabel;
    // The auto-play settings dialogs' row labels and hints
    static inline std::string autoPriorityLabel;
    static inline std::string autoFightLabel;
    static inline std::string autoSupportLabel;
    static inline std::string noBuffSkillText;
    static inline std::string autoReviveLabel;
    static inline std::string autoReviveHint;
    // The auto-play's notices: a full bag, and the chat line after an
    // automatic re-login with the name it comes from.
    static inline std::string bagFullNotice;
    static inline std::string autoReloginLine;
    static inline std::string systemSender;
    static inline std::string priceLabel;
    static inline std::string questProgressLabel;
    static inline std::string questDoneLabel;
    static inline std::string questReturnLabel;
    static inline std::string areaLabel;
    // The zone dialog's market-page title; the offline maps' verdicts.
    static inline std::string pageLabel;
    static inline std::string climbFailedText;
    static inline std::string climbPassedText;
    static inline std::string voyageFailedText;
    static inline std::string voyagePassedText;
    static inline std::string xuLabel;
    static inline std::string rubyLabel;
    static inline std::string contentLabel;
    static inline std::string partyPointsLabel;
    static inline std::string crewLabel;
    static inline std::string masterLabel;
    static inline std::string levelAbbreviation;
    // Between a monster's name and its rank number.
    static inline std::string monsterRankWord;
    static inline std::string onPrefix;
    static inline std::string offPrefix;
    static inline std::string dayUnit;
    static inline std::string hourUnit;
    static inline std::string minuteUnit;
    static inline std::string pleaseWaitText;
    static inline std::string connectionLostText;
    static inline std::string cannotConnectText;
    static inline std::string maintenanceText;
    static inline std::string registeredText;
    static inline std::string accountLabel;
    static inline std::string passwordLabel;
    static inline std::string registerCaption;
    static inline std::string underAgeNotice;
    static inline std::string retryCaption;
    static inline std::string exitCaption;
    static inline std::string dataLoadFailedText;
    static inline std::string emptyListText;
    static inline std::string newQuestHintFormat;
    // Quests: kind labels, the talk's commands, the level message and the
    // progress notices
    static inline std::string mainQuestLabel;
    static inline std::string sideQuestLabel;
    static inline std::string repeatQuestLabel;
    static inline std::string crewQuestLabel;
    static inline std::string returnCaption;
    static inline std::string showCaption;
    static inline std::string questLevelTooLowText;
    static inline std::string killWord;
    static inline std::string collectWord;
    static inline std::string autoReviveOnNotice;
    static inline std::string autoAttackSetupNotice;

    // Items: info boxes, item commands, potion use and the mastery screen
    static inline std::string quantityLabel;
    static inline std::string craftPointsLabel;
    static inline std::string lockedLabel;
    static inline std::string infoSectionHeader;
    static inline std::string fullSetHeader;
    static inline std::string enhanceLevelPrefix;
    static inline std::string statsHeader;
    static inline std::string stonesHeader;
    static inline std::string materialFallback;
    static inline std::string questItemText;
    static inline std::string openCaption;
    static inline std::string masteryTitle;
    static inline std::string buyCaption;
    static inline std::string useCaption;
    static inline std::string takeOffCaption;
    static inline std::string hpFullNotice;
    static inline std::string mpFullNotice;
    static inline std::string captureBallNotice;

    // The upgrade screens: titles, commands, the rate lines and the fashion
    // list's marks
    static inline std::string enhanceTitle;
    static inline std::string superEnhanceTitle;
    static inline std::string insuredEnhanceTitle;
    static inline std::string fashionUpgradeTitle;
    static inline std::string skillUpgradeTitle;
    static inline std::string upgradeCaption;
    static inline std::string combineCaption;
    static inline std::string putCaption;
    static inline std::string getCaption;
    // the trade, split and material combining screens
    static inline std::string lockCaption;
    static inline std::string enterMoneyCaption;
    static inline std::string confirmCaption;
    static inline std::string tradeQuantityPrompt;
    static inline std::string tradeMoneyPrompt;
    static inline std::string tradeInviteText;
    static inline std::string splitTitle;
    static inline std::string destroyCaption;
    static inline std::string inlayTitle;
    static inline std::string inlayCaption;
    static inline std::string socketTitle;
    static inline std::string socketCaption;
    static inline std::string takeStoneTitle;
    static inline std::string separateStoneCaption;
    static inline std::string combineStoneTitle;
    static inline std::string combineStoneCaption;
    static inline std::string transferTitle;
    static inline std::string transferCaption;
    static inline std::string mysticUpgradeTitle;
    static inline std::string perfectTitle;
    static inline std::string perfectCaption;
    static inline std::string hiddenLineTitle;
    static inline std::string activateCaption;
    static inline std::string craftPointsTitle;
    static inline std::string strikeCaption;
    static inline std::string superStoneTitle;
    static inline std::string combineEquipmentTitle;
    static inline std::string combineEquipmentCaption;
    static inline std::string noItemPutText;
    static inline std::string noInlayStoneText;
    static inline std::string noRefiningStoneText;
    static inline std::string superStoneCaption;
    static inline std::string materialStoneCaption;
    static inline std::string superStonesNeededText;
    static inline std::string amountCaption;
    static inline std::string craftDecreaseLabel;
    static inline std::string keepCombiningCaption;
    static inline std::string noCombineAmountText;
    static inline std::string combinePrompt;
    static inline std::string combineMaterialsTitle;
    static inline std::string transferFeeText;
    static inline std::string shopCaption;
    static inline std::string acceptCaption;
    static inline std::string noUpgradeItemText;
    static inline std::string amountTitle;
    static inline std::string amountTooLargeText;
    static inline std::string rateLabel;
    static inline std::string levelDropLabel;
    static inline std::string equippedText;
    static inline std::string ownedText;

    // Login, download and character screens
    static inline std::string loginCaption;
    static inline std::string newGameCaption;
    static inline std::string continueCaption;
    static inline std::string supportCaption;
    static inline std::string clearStorageCaption;
    static inline std::string createCaption;
    static inline std::string backgroundLabel;
    static inline std::string userNameHint;
    static inline std::string characterNameHint;
    static inline std::string mainPageCaption;
    static inline std::string forumCaption;
    static inline std::string fanpageCaption;
    static inline std::string changePasswordCaption;
    static inline std::string forgotPasswordCaption;
    static inline std::string loggingInText;
    static inline std::string checkingGameDataText;
    static inline std::string loginRequiredText;
    static inline std::string characterNameRequiredText;
    static inline std::string clearStorageText;
    static inline std::string touchToReconnectText;
    // the picture pack: before a group's label, and once it has all arrived
    static inline std::string downloadingPrefix;
    static inline std::string loadingDataText;
    static inline std::string characterDeletedAfterText;
    static inline std::string characterLockedText;
    // The NPC menu's quest command and the title of its quest list.
    static inline std::string questCaption;
    // What a supporter and a transporter say when talked to, and the text
    // over the gifts of an opened box.
    static inline std::string supporterText;
    static inline std::string transporterText;
    static inline std::string giftBoxText;
    // the reward lists, gift reveals, daily achievements and exchange events
    static inline std::string claimGiftCaption;
    static inline std::string giftClaimedText;
    static inline std::string lockedText;
    static inline std::string lastRecordText;
    static inline std::string exchangeGiftCaption;
    // Shops and the storage chest.
    static inline std::string shopBuyQuestion;
    static inline std::string shopChooseQuestion;
    static inline std::string crewFlagQuestion;
    static inline std::string buyAmountQuestion;
    static inline std::string pieceWord;
    static inline std::string transportCaption;
    static inline std::string exchangeGoodsCaption;
    static inline std::string extendCaption;
    static inline std::string takeAllMaterialsCaption;
    static inline std::string takeAllGemsCaption;
    static inline std::string takeOutQuestion;
    static inline std::string giftLabel;
    static inline std::string notForSaleText;
    static inline std::string superHairBonusText;
    // The gift chest an opened box places in the world.
    static inline std::string giftChestName;
    static inline std::string decorateCaption;
    static inline std::string receivedLabel;
    static inline std::string openNextCaption;
    static inline std::string noGiftChosenText;
    static inline std::string chooseGiftQuestion;
    static inline std::string superBossTab;
    static inline std::string topUpTitle;
    static inline std::string zovedLabel;
    static inline std::string topUpLabel;
    static inline std::string topUpPopupTitle;
    static inline std::string claimedCaption;
    static inline std::string spendingTitle;
    static inline std::string stackingTitle;
    // The lucky wheel's prize reveal.
    static inline std::string treasureTitle;
    // The second wheel's spin caption and the badge wheel's title.
    static inline std::string spinCaption;
    static inline std::string journeyBadgeTitle;
    // The dice game.
    static inline std::string betCaption;
    static inline std::string allInCaption;
    static inline std::string overSide;
    static inline std::string underSide;
    static inline std::string diceAmountPrompt;
    static inline std::string diceAmountRefused;
    static inline std::string betStakeLabel;
    static inline std::string betSideLabel;
    static inline std::string betHistoryTitle;
    // After an experience gain; a skill raised; the ghost's wake-up notice.
    static inline std::string xpSuffix;
    static inline std::string skillLevelUpText;
    static inline std::string ghostWakeNotice;

    // The game screen's commands, menus and messages, and the tutorial's
    static inline std::string reviveCaption;
    static inline std::string backToVillageCaption;
    static inline std::string receiveXpCaption;
    static inline std::string inviteToPartyCaption;
    static inline std::string logoutCaption;
    static inline std::string settingCaption;
    static inline std::string keysTouchCaption;
    static inline std::string touchScreenCaption;
    static inline std::string challengeCaption;
    static inline std::string worldChannelCaption;
    static inline std::string tradeCaption;
    static inline std::string topUpCaption;
    static inline std::string inviteToCrewCaption;
    static inline std::string askToJoinCrewCaption;
    static inline std::string changeEquipmentCaption;
    static inline std::string quickChatCaption;
    static inline std::string lockChatCaption;
    static inline std::string blockRequestsCaption;
    static inline std::string giveRubyCaption;
    static inline std::string auctionCaption;
    static inline std::string pickUpCakeCaption;
    static inline std::string getMasterCaption;
    static inline std::string petCommandCaption;
    static inline std::string autoAttackCaption;
    static inline std::string showNameText;
    static inline std::string showBuffText;
    static inline std::string playerSkillsText;
    static inline std::string avatarText;
    static inline std::string autoRecoverText;
    static inline std::string autoPickUpText;
    static inline std::string fashionWeaponText;
    static inline std::string showHatText;
    static inline std::string screenTitle;
    static inline std::string freeViewCaption;
    static inline std::string positionPrefix;
    // the friend, party, server and dungeon lists
    static inline std::string removeFriendCaption;
    static inline std::string kickFromGroupCaption;
    static inline std::string leaveCaption;
    static inline std::string groupInfoTitle;
    static inline std::string nextPageCaption;
    static inline std::string previousPageCaption;
    static inline std::string arrangeCaption;
    static inline std::string lineUpTitle;
    static inline std::string readyCaption;
    static inline std::string startCaption;
    static inline std::string removeFlagCaption;
    static inline std::string friendlyMatchCaption;
    static inline std::string superRankCaption;
    static inline std::string reviveQuestionText;
    static inline std::string villageReviveText;
    static inline std::string woundedText;
    static inline std::string pkOffNotice;
    static inline std::string pkOnNotice;
    // The PvP lobby and the PK caption.
    static inline std::string pkOffCaption;
    static inline std::string pvpSearchCaption;
    static inline std::string pvpStopSearchCaption;
    static inline std::string pvpWelcomeText;
    static inline std::string pvpWaitingRoomText;
    static inline std::string pvpSearchingText;
    static inline std::string pvpCancelledText;
    static inline std::string pvpMatchedText;
    static inline std::string pvpWaitOpponentText;
    static inline std::string pvpOpponentReadyText;
    static inline std::string pvpJoiningText;
    static inline std::string pvpPointsLabel;
    static inline std::string pvpRecordLabel;
    // The bounty room and the wanted lists and posters.
    static inline std::string wantedRoomReadyText;
    static inline std::string wantedRoomSearchingText;
    static inline std::string wantedRoomInMatchText;
    static inline std::string wantedListTitle;
    static inline std::string wantedSentTitle;
    static inline std::string wantedEmptyText;
    static inline std::string wantedSentTab;
    static inline std::string wantedByLabel;
    static inline std::string wantedRewardCaption;
    static inline std::string lastPageText;
    static inline std::string firstPageText;
    static inline std::string touchModeNotice;
    static inline std::string keysModeNotice;
    static inline std::string quitGameText;
    static inline std::string exitToLoginText;
    static inline std::string topUpSendingText;
    static inline std::string noPresetText;
    static inline std::string comingSoonText;
    static inline std::string strangersBlockedText;
    // The crew and master-disciple windows and their messages
    static inline std::string crewNoticeTitle;
    static inline std::string youName;
    static inline std::string crewInvitationText;
    static inline std::string crewChallengeTitle;
    static inline std::string crewChallengeText;
    static inline std::string mdTitleLabel;
    static inline std::string discipleLabel;
    static inline std::string mdLevelLabel;
    static inline std::string mdPersonalPointLabel;
    static inline std::string declineCaption;
    static inline std::string joinCrewRequestText;
    static inline std::string sendGiftCaption;
    static inline std::string crewMembersTab;
    static inline std::string levelShort;
    // The chat window's channel tabs, the words of its commands and of its
    // elapsed times, the invitations' texts and the inbox's captions
    static inline std::string dungeonTabName;
    static inline std::string notificationTabName;
    static inline std::string captainTabName;
    static inline std::string crewTabName;
    static inline std::string thisTabWord;
    static inline std::string minutesAgoText;
    static inline std::string hoursWord;
    static inline std::string weekAgoText;
    static inline std::string daysAgoText;
    static inline std::string joinGroupName;
    static inline std::string friendInviteText;
    static inline std::string partyInviteText;
    static inline std::string duelInviteText;
    static inline std::string joinPartyText;
    static inline std::string friendOpeningText;
    static inline std::string partyOpeningText;
    static inline std::string duelOpeningFormat;
    static inline std::string tradeOpeningText;
    static inline std::string crewOpeningText;
    static inline std::string crewFightOpeningText;
    static inline std::string discipleOpeningText;
    static inline std::string cancelCaption;
    static inline std::string viewCaption;
    // The crew ranks: captain, officer, navigator, member.
    static inline std::string crewCaptainTitle;
    static inline std::string crewOfficerTitle;
    static inline std::string crewNavigatorTitle;
    static inline std::string crewMemberTitle;
    // The crew member dialog, the crew info tab's commands and the
    // master-disciple window
    static inline std::string personalInfoCaption;
    static inline std::string kickCaption;
    static inline std::string promoteCaption;
    static inline std::string leaveCrewCaption;
    static inline std::string leaveCrewQuestion;
    static inline std::string doYouWantText;
    static inline std::string donateCaption;
    static inline std::string crewStoreCaption;
    static inline std::string levelWord;
    static inline std::string contributionWord;
    static inline std::string pointWord;
    static inline std::string crewAddPointCaption;
    static inline std::string announcePrompt;
    static inline std::string activityLabel;
    static inline std::string resetTimesLabel;
    static inline std::string resetWord;
    static inline std::string xpLabel;
    static inline std::string xuWord;
    static inline std::string indexTitle;
    static inline std::string playerTitle;
    static inline std::string leaveMasterCaption;
    static inline std::string leaveMasterQuestion;
    static inline std::string mdPointWord;
    static inline std::string guideCaption;
    static inline std::string skipCaption;
    static inline std::string goodLuckText;
    static inline std::string pirateWord;
    static inline std::string sellWhiteCaption;
    static inline std::string sellWhiteGreenCaption;
    // the store's purchase entries, in the order the store lists them
    static inline List storePackLabels;

    // the character window's bag, equipment, info and skill tabs
    static inline std::string hotKeyCaption;
    static inline std::string sellCaption;
    static inline std::string throwAwayCaption;
    static inline std::string sellManyCaption;
    static inline std::string storeCaption;
    static inline std::string autoPutCaption;
    static inline std::string putAllMaterialsCaption;
    static inline std::string putAllGemsCaption;
    static inline std::string plusCaption;
    static inline std::string sellXuCaption;
    static inline std::string enterAmountText;
    static inline std::string putHowManyText;
    static inline std::string allCaption;
    static inline std::string throwConfirmFormat;
    static inline std::string sellConfirmFormat;
    static inline std::string noWhiteItemText;
    static inline std::string noWhiteGreenItemText;
    static inline std::string sellManyPrefix;
    static inline std::string itemsWord;
    static inline std::string keyCaption;
    static inline std::string autoPutText;
    static inline std::string compareHelpText;
    static inline std::string sellXuText;
    static inline std::string marketAmountTooLargeText;
    // The market tabs and the auction list
    static inline std::string marketNoDataText;
    static inline std::string pageCaption;
    static inline std::string getBackCaption;
    static inline std::string stopSellingCaption;
    static inline std::string marketSellHint;
    static inline std::string auctionNotOpenText;
    static inline std::string auctionEmptyText;
    static inline std::string changeCaption;
    static inline std::string quickSetCaption;
    static inline std::string clearPresetsCaption;
    static inline std::string noFittingEquipmentText;
    static inline std::string presetSetSuffix;
    static inline std::string presetWornSuffix;
    static inline std::string addPointCaption;
    static inline std::string noPotentialText;
    static inline std::string potentialTitle;
    static inline std::string addPointsQuestion;
    static inline std::string potentialPointsLabel;
    static inline std::string activeSkillHeader;
    static inline std::string passiveSkillHeader;
    static inline std::string jobSkillHeader;
    static inline std::string newSkillCaption;
    static inline std::string learnSkillHint;
    static inline std::string activeMysticText;
    static inline std::string passiveMysticText;
    static inline std::string buffMysticText;
    static inline std::string maxSkillLevelText;
    static inline List autoPutChoices;

    // The skill effects: the laugh of a boss's binding shot
    static inline std::string hahaText;

    // Only the Vietnamese set words these; they stay empty in the English world
    static inline std::string dissectCaption;
    static inline std::string trueDamageSuffix;
    // The chat tab and prefix of the damage-in-chat lines.
    static inline std::string damageChatTab;
    static inline std::string damageChatPrefix;
    static inline std::string badgeStoreTitle;
    static inline std::string petCollectionTitle;
    static inline std::string petCaption;
    // the own player's skills: notices, info box labels, type captions
    static inline std::string seaSkillOnlyNotice;
    static inline std::string notEnoughEnergyNotice;
    static inline std::string maxCaption;
    static inline std::string mysticLevelLabel;
    static inline std::string skillKindLabel;
    static inline std::string skillEffectLabel;
    static inline std::string damageLabel;
    static inline std::string manaCostLabel;
    static inline std::string targetCountLabel;
    static inline std::string spreadRangeLabel;
    static inline std::string cooldownLabel;
    static inline std::string causesWord;
    static inline std::string duringWord;
    static inline std::string mysticBurstText;
    static inline std::string activeSkillType;
    static inline std::string supportSkillType;
    static inline std::string passiveSkillType;
    static inline std::string seaSkillType;
    static inline std::string classSkillType;
    // over the own player while map travel finds no way to its target
    static inline std::string noWayText;
    // what a captured pet says when the throw fails
    static inline std::string woofWoof;
    static inline std::string gruuu;
};
