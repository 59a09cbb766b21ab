// The static state of the game's messages folder, as a process starts.
#include "support/ResetState.h"

#include "messages/MainClan.h"
#include "messages/MainSudo.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/SaveImageRMS.h"
#include "messages/SmallImage.h"

namespace {
// The picture tables by their first id, and the upper character parts'.
constexpr int32_t kPictureBases[] = {0,    1000, 2000,  3000,  4000,  4500,  5000,  6000,  6500,  7000,
                                     8000, 9000, 10000, 20000, 22000, 23000, 24000, 25000, 26000};
}  // namespace

// Empties the picture tables through ObjectData's own functions, then assigns the starting values
// of the templates, names, dialog ids, group and clan data and image queues.
void resetMessagesState() {
    // The tables are reached through tableOf by an id, not by a field name, so each is picked by
    // its first id: 4000 and 4500 are separate entries. A new table has to be added to
    // kPictureBases, or this loop passes it by.
    for (int32_t base : kPictureBases) ObjectData::checkDelHash(ObjectData::tableOf(base), 0, true);
    // ObjectData
    ObjectData::verPotionClan = -1;
    ObjectData::attributeNames = {};
    // Starts with six short strings, and questItemNames below with nine. An `= {}` here would be a
    // different start from the one the game has.
    ObjectData::mapNames = {"aa", "bb", "cc", "dd", "ee", "ff"};
    ObjectData::questItemNames = {"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "jj"};
    ObjectData::itemMapTemplates = {};
    ObjectData::upgradeLevels = {};
    ObjectData::monsterTemplates = {};
    ObjectData::potionTemplates = {};
    ObjectData::crewItemTemplates = {};
    ObjectData::tileLimits = {};
    ObjectData::villageMapIds = {};
    ObjectData::seaRoutes = {};
    ObjectData::materialTemplates = {};
    ObjectData::upgradeRates = {};
    ObjectData::upgradeRates2 = {};
    ObjectData::hiddenSkillTexts = {};
    ObjectData::serverTimeOffset = 0;
    // The loaded flags go back along with the lists they belong to, materialTemplates and
    // hiddenSkillTexts. A flag left true beside an emptied list would contradict it.
    ObjectData::materialsLoaded = false;
    ObjectData::hiddenSkillTextsLoaded = false;
    ObjectData::tablesReady = false;
    ObjectData::gateLookOn = false;
    // ReadMessenge
    ReadMessenge::keyImages = {};
    ReadMessenge::serverDialogId = 0;
    ReadMessenge::pendingUpgradeItemId = 0;
    ReadMessenge::transferFirstItemId = 0;
    ReadMessenge::transferSecondItemId = 0;
    // Starts at -1, where the dialog and item ids above start at 0.
    ReadMessenge::interactionOptionId = -1;
    ReadMessenge::interactionOptionCaption = {};
    ReadMessenge::skillIndexCounter = 0;
    ReadMessenge::otherCharInfo = {};
    // MainSudo
    MainSudo::myPosition = 0;
    MainSudo::groupMembers = {};
    MainSudo::infoRows = {};
    MainSudo::experience = 0;
    // MainClan
    MainClan::myPosition = MainClan::kNoRole;
    MainClan::dataLoaded = MainClan::kNotLoaded;
    MainClan::attributeBonuses = {};
    // SaveImageRMS
    SaveImageRMS::imageQueue = {};
    SaveImageRMS::namedImageQueue = {};
    // SmallImage
    SmallImage::smallImg = {};
}
