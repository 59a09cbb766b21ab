/*
 * Decides at login, from the version numbers the server sends, which game tables are read from
 * stored records and which are asked for again. Check_Data_Ver takes the versions in wire order
 * and hands each one it uses to useStored, together with the table's record and the loader that
 * understands it. The picture version goes to checkImageVersion instead, which drops old pictures
 * rather than loading anything. When the last table is handled, the waiting dialog closes and
 * continueLogin picks up from whichever login screen is current.
 */
#include <exception>
#include <functional>

#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "automation/Vantrel.h"
#include "items/Potion.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalService.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/Rms.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"

namespace {
constexpr const char* kImageVersionRecord = "VerdataImageSave";
constexpr int8_t kAccountLogin = 0;

using Loader = std::function<void(std::optional<DataInputStream>)>;

// An unchanged table is read back from its record; a changed one, or a
// record that is missing or does not read whole, is asked for again.
void useStored(int16_t serverVersion, const ObjectData::StoredTable& table, const Loader& load) {
    if (serverVersion == table.version) {
        try {
            // The loader runs inside the try, so a record that fails halfway through loading also
            // falls through to the request below, just like an absent one.
            if (auto stored = SaveRms::loadData(table.record)) return load(std::move(stored));
        } catch (const std::exception&) {
            // A damaged record heals at this login.
        }
    }
    GlobalService::gI().get_DATA(table.requestKind);
}

// A new picture version drops the old picture records, unless none was kept.
void checkImageVersion(int16_t serverVersion) {
    if (serverVersion == SaveRms::verImageSave) return;
    // With 5 kept and 6 sent, the records are cleared and 6 is saved; with -1 kept, 6 is saved
    // without clearing.
    if (SaveRms::verImageSave != -1) Rms::clearRMS();
    SaveRms::verImageSave = serverVersion;
    SaveRms::saveVer(serverVersion, kImageVersionRecord);
}

void continueLogin() {
    MainScreen* current = GameCanvas::currentScreen;
    // The null test matters because a login screen that does not exist also yields null and would
    // compare equal.
    if (current && current == GameCanvas::loginScreen.get()) {
        LoginScreen::doLogin(false, kAccountLogin, Vantrel::userName, Vantrel::password);
    } else if (current && current == GameCanvas::fristLoginScreen.get()) {
        FristLoginScreen::setNewAcc(true);
    }
}
}  // namespace

void ReadMessenge::Check_Data_Ver(Message& m) {
    guarded(m, [](myReader& r) {
        // Both versions are read before the branch, so the reader stands at the attribute version
        // even when low graphics leaves them unused.
        const int16_t monsters = r.readShort();
        const int16_t potions = r.readShort();
        if (GameCanvas::lowGraphics) {
            // Monster templates then come one at a time, on demand.
            ObjectData::tablesReady = true;
        } else {
            useStored(monsters, ObjectData::monsterTable(),
                      [](auto in) { CatalogyMonster::LoadDataMon(std::move(in), false); });
            useStored(potions, ObjectData::potionTable(),
                      [](auto in) { ObjectData::UpdateDataPotion(std::move(in), false, Potion::kPotion); });
        }
        useStored(r.readShort(), ObjectData::attributeTable(),
                  [](auto in) { ObjectData::LoadNameAttribute(std::move(in), false); });
        // This version is not used, but its two bytes must be passed to reach the map names.
        r.readShort();
        useStored(r.readShort(), ObjectData::mapNameTable(),
                  [](auto in) { ObjectData::LoadNameMap(std::move(in), false); });
        useStored(r.readShort(), ObjectData::questItemNameTable(),
                  [](auto in) { ObjectData::LoadNamePotionQuest(std::move(in), false); });
        r.readShort();
        checkImageVersion(r.readShort());
        useStored(r.readShort(), ObjectData::upgradeTable(),
                  [](auto in) { MainDataUpgrade::LoadDataUpgrade(std::move(in), false); });
        useStored(r.readShort(), ObjectData::crewItemTable(),
                  [](auto in) { ObjectData::UpdateDataPotion(std::move(in), false, Potion::kCrewItem); });
        LoginScreen::dataChecked = true;
        GameCanvas::end_Dialog();
        continueLogin();
    });
}
