/*
 * Turns the client's remembered data and settings into byte records and back. Account, names,
 * versions and tables go through myWriter into Rms under "MAIN_" keys, while player settings are
 * encoded per slot and handed to GlobalService. Replies come back through setLoadRMSServer, which
 * picks the loader for the slot. The records carry no field names, so each encoder and its loader
 * must agree on order and width. Hot keys are resolved against the player's skills and inventory,
 * which therefore have to be filled before that slot is applied.
 */
#include "ui/SaveRms.h"

#include <algorithm>

#include "account/ListChar_Screen.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/Uniform.h"
#include "messages/GlobalService.h"
#include "net/myReader.h"
#include "net/myWriter.h"
#include "platform/Crypto.h"
#include "platform/Rms.h"
#include "platform/SecretBox.h"
#include "platform/T.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Skill_Info.h"

namespace {
// The full keys of local records; renaming one leaves the data already stored under the old key
// unread.
constexpr const char* kUserPass = "MAIN_user_pass";
constexpr const char* kUserLast = "MAIN_user_last";
constexpr const char* kIpLast = "MAIN_ip_last";
constexpr const char* kRecordPrefix = "MAIN_";
constexpr size_t kShownNameUnits = 9;
constexpr size_t kHotKeyWithSkill = 2;
constexpr int8_t kStore = 1;
constexpr int8_t kPotionKind = 4;
// These three kinds are written into the hot-key payload, so changing a value makes bindings saved
// earlier read back wrongly.
constexpr int8_t kItemKey = 0;
constexpr int8_t kSkillKey = 1;
constexpr int8_t kEmptyKey = -1;
// A preset count is one signed byte.
constexpr int kMaxPresets = 127;

using Bytes = SaveRms::Bytes;

// A writer that yields no data gives an empty record instead of an exception from the optional.
Bytes dataOf(const myWriter& writer) { return writer.getData().value_or(Bytes{}); }

int8_t flag(bool on) { return on ? 1 : 0; }

// Wipes a text that held a password once it is no longer needed.
struct SecretText {
    // The destructor does the wiping, so the text is cleared even when a later read in the same
    // block throws.
    std::string text;
    ~SecretText() { Crypto::wipe(text.data(), text.size()); }
};

// The first `units` UTF-16 units of a UTF-8 text, never cutting a character.
std::string firstUnits(const std::string& text, size_t units) {
    size_t at = 0;
    size_t counted = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length of the UTF-8 sequence. A four-byte character is a
        // surrogate pair in UTF-16 and weighs 2: with a limit of 9, eight ASCII letters and an
        // emoji would make 10, so the cut falls after the eighth letter.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const size_t weight = length == 4 ? 2 : 1;
        if (counted + weight > units) break;
        counted += weight;
        at += length;
    }
    // A text that ends in the middle of a character can push `at` past its end, hence the cap.
    return text.substr(0, std::min(at, text.size()));
}

// The password as stored: protected, or empty when protection is missing.
std::string protectedPassword(const std::string& password) {
    // Failed protection does not stop the save: the account, character slot and server are still
    // recorded beside the empty password.
    return SecretBox::protect(password).value_or(std::string());
}

// A record written before protection holds the password in the clear; a
// protected one that does not open (other user, lost key) gives nothing.
std::string passwordFromRecord(const std::string& stored) {
    if (!SecretBox::isProtectedForm(stored)) return stored;
    return SecretBox::unprotect(stored).value_or(std::string());
}

// Linear search that skips null entries; null means the player has no such skill, and readHotKeys
// then leaves the key as it was.
std::shared_ptr<Skill_Info> skillFromID(const mVector<std::shared_ptr<Skill_Info>>& skills, int16_t id) {
    for (const auto& skill : skills.list) {
        if (skill && skill->itemId == id) return skill;
    }
    return nullptr;
}

// Builds a new MainSkill for each key, so no two keys share one object.
std::shared_ptr<MainSkill> hotKeySkill(const Skill_Info& skill) {
    auto bound = std::make_shared<MainSkill>(skill.itemId, -1);
    bound->iconId = skill.iconId;
    bound->delayKey = skill.delayKey;
    bound->isBuff = skill.skillType == 2 ? 1 : 0;
    return bound;
}

// Puts the first skill on the third key of every row that lacks it.
void bindFirstSkill(const SaveRms::PlayerSlots& player) {
    const std::shared_ptr<Skill_Info> first = player.vecSkill.elementAt(0);
    if (!first) return;
    for (auto& row : player.hotKeys) {
        // The third key has index 2, so rows of fewer than three keys are passed over.
        if (row.size() <= kHotKeyWithSkill) continue;
        auto& key = row[kHotKeyWithSkill];
        if (!key) key = std::make_shared<Hotkey>();
        // A key that already holds this skill keeps its present MainSkill object; a key with
        // another skill or none gets the first one.
        if (key->skill && key->skill->skillId == first->itemId) continue;
        key->setSkill(hotKeySkill(*first));
    }
}

// Bindings are stored by position only, so the rows must have the same shape as when encodeHotKey
// wrote them. An empty key takes one byte and a bound key three: an item followed by an empty key
// is four bytes. An empty entry does not clear a binding that the key already has.
void readHotKeys(myReader& r, const SaveRms::PlayerSlots& player) {
    for (auto& row : player.hotKeys) {
        for (auto& key : row) {
            const int8_t kind = r.readSByte();
            if (kind == kEmptyKey) continue;
            // The id is read before any lookup, so an item or skill the player no longer has
            // cannot shift the keys that follow.
            const int16_t id = r.readShort();
            if (!key) key = std::make_shared<Hotkey>();
            if (kind == kItemKey) {
                if (auto item = MainItem::getItemVec(kPotionKind, id, player.vecInventory)) {
                    key->item = item;
                    // encodeHotKey looks at the item first, so dropping the skill keeps the key to
                    // a single meaning.
                    key->skill.reset();
                }
            } else if (kind == kSkillKey) {
                if (auto skill = skillFromID(player.vecSkill, id)) key->setSkill(hotKeySkill(*skill));
            }
        }
    }
}
}  // namespace

void SaveRms::saveUserPass(const std::string& account, const std::string& password, int32_t serverIndex) {
    if (account.empty() || password.empty()) return;
    try {
        myWriter w;
        w.writeUTF(account);
        w.writeUTF(protectedPassword(password));
        w.writeByte(ListChar_Screen::selectedCharSlot);
        // The server index goes last because loadUserPass accepts a record that ends before it.
        w.writeByte(serverIndex);
        Rms::saveRMS(kUserPass, dataOf(w));
    } catch (const std::exception&) {
    }
}

std::optional<SaveRms::UserPass> SaveRms::loadUserPass(int32_t& serverIndex, int32_t serverCount) {
    const auto outsideWorld = [serverCount](int32_t index) { return index < 0 || index >= serverCount; };
    const std::optional<Bytes> record = Rms::loadRMS(kUserPass);
    if (!record) {
        // Without a record the caller's index stands if it names a server; otherwise the first
        // server is taken.
        if (outsideWorld(serverIndex)) serverIndex = 0;
        return std::nullopt;
    }
    UserPass user;
    myReader r(*record);
    try {
        user.account = r.readStringUTF();
        SecretText stored{r.readStringUTF()};
        user.password = passwordFromRecord(stored.text);
        user.charSlot = r.readSByte();
        ListChar_Screen::selectedCharSlot = user.charSlot;
        if (r.available() > 0) {
            user.serverIndex = r.readSByte();
            // The raw index stays in the result while the caller gets the corrected one: a stored
            // 5 with 3 servers gives user.serverIndex 5 and serverIndex 0.
            serverIndex = outsideWorld(*user.serverIndex) ? 0 : *user.serverIndex;
        } else {
            // A record without the server byte selects the last server, index 2 of 3.
            serverIndex = serverCount - 1;
        }
    } catch (const ReaderEofError&) {
    }
    return user;
}

void SaveRms::saveUserLast(const std::string& name) {
    if (name.empty()) return;
    try {
        myWriter w;
        w.writeUTF(name);
        Rms::saveRMS(kUserLast, dataOf(w));
    } catch (const std::exception&) {
    }
}

std::optional<std::string> SaveRms::loadUserLast() {
    const std::optional<Bytes> record = Rms::loadRMS(kUserLast);
    if (!record) return std::nullopt;
    try {
        myReader r(*record);
        // Set only after a successful read, so a missing or cut record leaves the earlier name in
        // place.
        lastUserName = r.readStringUTF();
        return firstUnits(lastUserName, kShownNameUnits);
    } catch (const ReaderEofError&) {
        return std::nullopt;
    }
}

void SaveRms::saveIpLast(const std::string& address) {
    if (address.empty()) return;
    try {
        myWriter w;
        w.writeUTF(address);
        Rms::saveRMS(kIpLast, dataOf(w));
    } catch (const std::exception&) {
    }
}

// saveIpLast refuses an empty address, so an empty result means that no usable address is stored.
std::string SaveRms::loadIpLast() {
    const std::optional<Bytes> record = Rms::loadRMS(kIpLast);
    if (!record) return {};
    try {
        myReader r(*record);
        return r.readStringUTF();
    } catch (const ReaderEofError&) {
        return {};
    }
}

void SaveRms::saveVer(int16_t version, const std::string& name) {
    myWriter w;
    w.writeShort(version);
    // Version 7 of "VerdataMon" is kept under "MAIN_VerdataMon". saveData builds its keys the same
    // way, so a table and its version need different names or one overwrites the other.
    Rms::saveRMS(kRecordPrefix + name, dataOf(w));
}

int16_t SaveRms::loadVer(const std::string& name) {
    const std::optional<Bytes> record = Rms::loadRMS(kRecordPrefix + name);
    if (!record) return -1;
    try {
        myReader r(*record);
        return r.readShort();
    } catch (const ReaderEofError&) {
        return -1;
    }
}

void SaveRms::saveData(const Bytes& data, const std::string& name) { Rms::saveRMS(kRecordPrefix + name, data); }

std::optional<DataInputStream> SaveRms::loadData(const std::string& name) {
    std::optional<Bytes> record = Rms::loadRMS(kRecordPrefix + name);
    if (!record) return std::nullopt;
    return DataInputStream(std::move(*record));
}

std::optional<SaveRms::UserPass> SaveRms::loadBeginGame(int32_t& serverIndex, int32_t serverCount) {
    std::optional<UserPass> user = loadUserPass(serverIndex, serverCount);
    // Each name must be the one given to saveVer for that table, or the version reads as -1.
    verCharPart = loadVer("VerdataCharPart");
    verMon = loadVer("VerdataMon");
    verAttri = loadVer("VerdataAttri");
    verPotion = loadVer("VerdataPotion");
    verNameMap = loadVer("VerdataNameMap");
    verItemMap = loadVer("VerdataItemMap");
    verImageSave = loadVer("VerdataImageSave");
    verNamePotionquest = loadVer("VerdataNamePotionquest");
    verUpgradeSave = loadVer("VerdataUpgradeSave");
    return user;
}

void SaveRms::saveHotKey(const HotKeyRows& hotKeys) { send(kHotKey, encodeHotKey(hotKeys)); }
void SaveRms::SaveAutoMp_Hp() { send(kAutoMpHp, encodeAutoMp_Hp()); }
void SaveRms::SaveAutoGetItem() { send(kAutoGetItem, encodeAutoGetItem()); }
void SaveRms::SaveAutoMaterial(int8_t autoMaterial) { send(kAutoMaterial, encodeAutoMaterial(autoMaterial)); }
void SaveRms::SaveIndexHelp() { send(kIndexHelp, encodeIndexHelp()); }
void SaveRms::SaveAutoFire() { send(kAutoFire, encodeAutoFire()); }
void SaveRms::SaveUniform(const mVector<std::shared_ptr<Uniform>>& presets) { send(kUniform, encodeUniform(presets)); }
void SaveRms::SaveShowSkillBuff() { send(kShowSkillBuff, encodeShowSkillBuff()); }

Bytes SaveRms::encodeHotKey(const HotKeyRows& hotKeys) {
    myWriter w;
    for (const auto& row : hotKeys) {
        for (const auto& key : row) {
            // The item is tested first, so a key holding both is stored as an item key.
            if (key && key->item) {
                w.writeByte(kItemKey);
                w.writeShort(key->item->itemId);
            } else if (key && key->skill) {
                w.writeByte(kSkillKey);
                w.writeShort(key->skill->skillId);
            } else {
                w.writeByte(kEmptyKey);
            }
        }
    }
    return dataOf(w);
}

Bytes SaveRms::encodeAutoMp_Hp() {
    myWriter w;
    w.writeByte(flag(MsgAutoMPHP::autoPotionOn));
    // When the option is off the payload is the flag alone, and loadAutoMp_Hp stops there too,
    // keeping the current percentages and priority.
    if (MsgAutoMPHP::autoPotionOn) {
        w.writeByte(MsgAutoMPHP::autoMpPercent);
        w.writeByte(MsgAutoMPHP::autoHpPercent);
        w.writeByte(MsgAutoMPHP::autoPotionPriority);
    }
    return dataOf(w);
}

Bytes SaveRms::encodeAutoGetItem() {
    myWriter w;
    w.writeByte(flag(MsgAutoGetItem::autoPickUpOn));
    if (MsgAutoGetItem::autoPickUpOn) {
        // The number of choices is not written; both directions rely on the size of pickUpChoice.
        for (int32_t choice : MsgAutoGetItem::pickUpChoice) w.writeByte(choice);
    }
    return dataOf(w);
}

// The braces make a list of one element holding the value, not a vector of that length.
Bytes SaveRms::encodeAutoMaterial(int8_t autoMaterial) { return {autoMaterial}; }

Bytes SaveRms::encodeIndexHelp() {
    myWriter w;
    w.writeShort(GameScreen::indexHelp);
    return dataOf(w);
}

// Layout: mode, entry count, three bytes per entry, revive flag. One buff entry makes six bytes in
// all. autoBuffOn is not stored, since loadAutoFire derives it from the entries.
Bytes SaveRms::encodeAutoFire() {
    myWriter w;
    w.writeByte(MsgAutoFire::autoFireChoice);
    if (!MsgAutoFire::autoBuffTable) {
        // A zero count stands in for the missing table, so the revive flag still follows at the
        // place the loader expects.
        w.writeByte(0);
    } else {
        w.writeByte(static_cast<int32_t>(MsgAutoFire::autoBuffTable->size()));
        for (const MsgAutoFire::BuffEntry& entry : *MsgAutoFire::autoBuffTable) {
            w.writeShort(entry.skillId);
            w.writeByte(entry.enabled);
        }
    }
    w.writeByte(flag(MsgAutoFire::autoReviveItem));
    return dataOf(w);
}

Bytes SaveRms::encodeUniform(const mVector<std::shared_ptr<Uniform>>& presets) {
    // Collected before writing so that the count matches the presets that follow. Null presets are
    // left out, and so are those past 127, because a larger count would read back as a negative
    // signed byte.
    std::vector<const Uniform*> stored;
    for (const auto& preset : presets.list) {
        if (preset && stored.size() < kMaxPresets) stored.push_back(preset.get());
    }
    myWriter w;
    w.writeByte(static_cast<int32_t>(stored.size()));
    for (const Uniform* preset : stored) {
        w.writeByte(preset->index);
        w.writeByte(flag(preset->applied));
        for (int slot = 0; slot < Uniform::kSlots; ++slot) {
            // Short id lists are padded with -1, which gives every preset the same length: two
            // bytes plus two per slot.
            const bool present = slot < static_cast<int>(preset->itemIds.size());
            w.writeShort(present ? preset->itemIds[static_cast<size_t>(slot)] : -1);
        }
    }
    return dataOf(w);
}

Bytes SaveRms::encodeShowSkillBuff() { return {flag(GameScreen::isShowSkillBuff)}; }

void SaveRms::setLoadRMSServer(int8_t slot, const std::optional<Bytes>& received, const PlayerSlots& player) {
    const std::optional<Bytes> payload = received && !received->empty() ? received : std::nullopt;
    // Handled before the check for a missing payload, because loadHotKey binds the first skill
    // even when the server has nothing stored.
    if (slot == kHotKey) {
        lastHotKeyData = payload;
        loadHotKey(payload, player);
        return;
    }
    if (!payload) {
        // For the other slots a missing payload leaves the current setting alone; only the help
        // index goes back to 0.
        if (slot == kIndexHelp) GameScreen::indexHelp = 0;
        return;
    }
    const Bytes& data = *payload;
    try {
        myReader r(data);
        // One-value slots are read here through `r`; the rest get the whole payload and open their
        // own reader. Slots 8 to 10 are only ever read by this class, and an unknown slot is
        // ignored.
        switch (slot) {
            case kAutoMpHp: loadAutoMp_Hp(data); break;
            case kAutoGetItem: loadAutoGetItem(data); break;
            case kAutoMaterial: loadAutoMaterial(data, player.autoMaterial); break;
            case kIndexHelp: GameScreen::indexHelp = r.readShort(); break;
            case kAutoFire: loadAutoFire(data); break;
            case kUniform: loadUniform(data, player.vecUniform); break;
            case kShowSkillBuff: GameScreen::isShowSkillBuff = r.readSByte() == 1; break;
            case kVillageGuide: GameScreen::villageGuideStep = r.readSByte(); break;
            case kDisplayFlag9: GameScreen::displayFlagSlot9 = r.readSByte() == 1; break;
            case kDisplayFlag10: GameScreen::displayFlagSlot10 = r.readSByte() == 1; break;
            default: break;
        }
    } catch (const ReaderEofError&) {
    }
}

void SaveRms::loadHotKey(const std::optional<Bytes>& payload, const PlayerSlots& player) {
    if (payload) {
        try {
            myReader r(*payload);
            readHotKeys(r, player);
        } catch (const ReaderEofError&) {
            // A cut payload keeps the keys bound so far and leaves without binding the first
            // skill.
            return;
        }
    }
    // Runs after the stored keys are in place, so the first skill wins over a different skill
    // stored for the third key.
    bindFirstSkill(player);
}

void SaveRms::loadAutoMp_Hp(const Bytes& payload) {
    try {
        myReader r(payload);
        MsgAutoMPHP::autoPotionOn = r.readSByte() == 1;
        if (!MsgAutoMPHP::autoPotionOn) return;
        MsgAutoMPHP::autoMpPercent = r.readSByte();
        MsgAutoMPHP::autoHpPercent = r.readSByte();
        MsgAutoMPHP::autoPotionPriority = r.readSByte();
    } catch (const ReaderEofError&) {
    }
}

void SaveRms::loadAutoGetItem(const Bytes& payload) {
    try {
        myReader r(payload);
        MsgAutoGetItem::autoPickUpOn = r.readSByte() == 1;
        if (!MsgAutoGetItem::autoPickUpOn) return;
        // A payload that ends inside the loop has changed the leading choices only; the others
        // keep their values.
        for (int32_t& choice : MsgAutoGetItem::pickUpChoice) choice = r.readSByte();
    } catch (const ReaderEofError&) {
    }
}

// Writes through the reference into the player's own field, which stays unchanged if there is no
// byte to read.
void SaveRms::loadAutoMaterial(const Bytes& payload, int8_t& autoMaterial) {
    try {
        myReader r(payload);
        autoMaterial = r.readSByte();
    } catch (const ReaderEofError&) {
    }
}

void SaveRms::loadAutoFire(const Bytes& payload) {
    try {
        myReader r(payload);
        // Every stored mode comes back, not only "off": the choice of
        // all or basic skills is the player's setting as much.
        const int8_t mode = r.readSByte();
        // Any other mode leaves the current choice, but reading goes on since the byte has been
        // consumed.
        if (mode == -1 || mode == 1 || mode == 2) MsgAutoFire::autoFireChoice = mode;
        // Cleared first, then set by the loop as soon as one entry is enabled: entries 0, 1, 0
        // turn it on.
        MsgAutoFire::autoBuffOn = false;
        const int8_t count = r.readSByte();
        // A count of 0 or below leaves the table already in memory and autoBuffOn off.
        if (count > 0) {
            std::vector<MsgAutoFire::BuffEntry> table;
            for (int i = 0; i < count; ++i) {
                MsgAutoFire::BuffEntry entry;
                entry.skillId = r.readShort();
                entry.enabled = r.readSByte();
                if (entry.enabled == 1) MsgAutoFire::autoBuffOn = true;
                table.push_back(entry);
            }
            // The table is replaced only once every entry has been read, so a cut payload never
            // installs a partial one.
            MsgAutoFire::autoBuffTable = std::move(table);
        }
        MsgAutoFire::autoReviveItem = r.readSByte() == 1;
    } catch (const ReaderEofError&) {
    }
    // Stands after the catch, so it also runs for a cut payload and then announces the value held
    // before.
    if (MsgAutoFire::autoReviveItem) Interface_Game::addInfoPlayerNormal(T::autoReviveOnNotice, nullptr);
}

void SaveRms::loadUniform(const Bytes& payload, mVector<std::shared_ptr<Uniform>>& presets) {
    try {
        myReader r(payload);
        const int8_t count = r.readSByte();
        // A negative count runs no rounds. The list is touched only after a preset is read in
        // full, so one cut short is dropped while those before it stay.
        for (int i = 0; i < count; ++i) {
            auto preset = std::make_shared<Uniform>();
            preset->index = r.readSByte();
            preset->applied = r.readSByte() == 1;
            for (int16_t& id : preset->itemIds) id = r.readShort();
            // One preset per index: a repeated reply replaces rather than
            // piling up copies.
            auto same = std::find_if(presets.list.begin(), presets.list.end(),
                                     [&](const auto& kept) { return kept && kept->index == preset->index; });
            // With presets 0 and 1 held, a reply carrying index 1 overwrites the second in place
            // and the list still has two.
            if (same != presets.list.end()) {
                *same = preset;
            } else {
                presets.addElement(preset);
            }
        }
    } catch (const ReaderEofError&) {
    }
    // Called once after all presets are merged, and also when the payload ended early.
    Uniform::checkIndexItem(false);
}

void SaveRms::send(Slot slot, const Bytes& payload) {
    try {
        // A failed request is swallowed, so saving a setting never interrupts the caller and the
        // values in memory stay as they are.
        GlobalService::gI().Save_RMS_Server(kStore, slot, payload);
    } catch (const std::exception&) {
    }
}
