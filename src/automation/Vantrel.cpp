/*
 * Turns the command line, one account file and a set of marker files into the settings a bot
 * starts with. LoadFIleAcc does this in one pass: it finds the account file by id, splits it into
 * fields, decrypts the password, then lets the marker files override or extend the result. Bad or
 * missing input throws and ends the start. The account file is deleted only after the required
 * checks have passed, so a start that fails before then leaves it in place.
 */
#include "automation/Vantrel.h"

#include <cstdio>
#include <stdexcept>

#include "automation/MapTravelData.h"
#include "net/myWriter.h"
#include "platform/ClientSettings.h"
#include "platform/Crypto.h"
#include "platform/ParseInt.h"
#include "platform/Paths.h"
#include "platform/Program.h"
#include "platform/StartRefused.h"
#include "platform/TextFile.h"

namespace {
// What the login request can carry in one text field.
constexpr size_t kMaxFieldBytes = myWriter::kMaxTextBytes;
// Zone numbers are one signed byte on the wire; the list counts from 1.
constexpr int64_t kFirstListedZone = 1;
constexpr int64_t kLastListedZone = 128;
constexpr const char* kAccountKeySetting = "account_key";

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// The field name goes into the error, but the text itself does not.
int32_t number(const std::string& text, const char* field) {
    auto value = parseInt32(text);
    if (!value) fail(std::string("bad number in ") + field);
    return *value;
}

std::string readRequired(const std::string& windowsPath) {
    auto text = TextFile::read(Paths::local(windowsPath));
    if (!text) fail("cannot read " + Paths::local(windowsPath));
    return *text;
}

bool present(const char* windowsPath) { return TextFile::exists(Paths::local(windowsPath)); }

// Without them a bot would stand in the village for ever while it reports
// all is well.
void requireTravelFiles() {
    for (const char* file : MapTravelData::kFiles) {
        const std::string path = Paths::local(file);
        // Reads the file instead of asking whether it exists, so one that is present but
        // unreadable also stops the start.
        if (!TextFile::read(path, MapTravelData::kMaxFileBytes)) {
            throw StartRefused("the travel file " + path + " is missing or cannot be read; the bot cannot travel "
                               "without it");
        }
    }
}

struct Tier {
    const char* text;
    int32_t map;
};
// Tier texts are compared whole, so "3X" or "3x" with a blank after it has no map.
constexpr Tier kTiers[] = {{"3x", 33}, {"4x", 41}, {"5x", 49},   {"6x", 69},
                           {"7x", 83}, {"8x", 93}, {"9x", 113}, {"10x", 191}};
// Of a tier text that names no tier, as much as the operator's line shows.
constexpr size_t kShownTierBytes = 32;

// A tier that names no boss map leaves the bot where it logs in for as long
// as it runs; the operator reads why once, at start-up.
void tellUnknownTier(int32_t account, const std::string& tier) {
    std::string shown = tier.substr(0, kShownTierBytes);
    for (char& c : shown) {
        // A line break in the tier would split the one-line message. The cast matters where char
        // is signed: bytes from 0x80 up would be negative and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    std::fprintf(stderr, "account %d: the boss tier \"%s\" is none of 3x to 10x; the bot has no boss map\n", account,
                 shown.c_str());
}
}  // namespace

std::string Vantrel::accountFilePath(const std::string& accountId) {
    // The id becomes the end of a file name. A separator or two dots could lead to another folder,
    // and a zero byte would cut the name short where it is passed on as a C string.
    const bool unsafe = accountId.empty() || accountId.find_first_of("/\\") != std::string::npos ||
                        accountId.find("..") != std::string::npos ||
                        accountId.find('\0') != std::string::npos;
    if (unsafe) fail("bad account id");
    return Paths::local("Data\\Log\\log") + accountId;
}

ProxySettings Vantrel::proxySettings() {
    // The values go in by position, so their order has to match ProxySettings.
    return {useProxy, hasProxyKind, proxyKind, proxyHost, proxyPort, proxyUser, proxyPassword};
}

void Vantrel::LoadFIleAcc() {
    // Checked before anything is read, so a program without the hook stops with its account file
    // untouched.
    if (!exitGame.isSet()) fail("hook not set: Vantrel::exitGame");
    std::string joined;
    // A title with blanks arrives as several arguments and is put together again: "7|My" and "Bot"
    // become "7|My Bot", which gives the window title "My Bot7".
    for (size_t i = 0; i < Program::commandLine.size(); ++i) {
        if (i) joined += ' ';
        joined += Program::commandLine[i];
    }
    auto parts = TextFile::split(joined, '|');
    if (parts.size() < 2) fail("command line needs id|title");
    Program::windowTitle = parts[1] + parts[0];
    ClientSettings::requirePrivate();

    const std::string accountFile = accountFilePath(parts[0]);
    auto text = TextFile::read(accountFile);
    if (!text) fail("no account file");
    auto fields = TextFile::split(*text, '|');
    // Fields 0 to 10 are needed by every account. Field 11, the proxy, is checked further down,
    // only where it is needed.
    if (fields.size() < 11) fail("account file too short");

    accountNumber = number(fields[0], "account number");
    userName = fields[1];
    if (userName.size() > kMaxFieldBytes) fail("user name too long");
    auto key = ClientSettings::get(kAccountKeySetting);
    // A missing and an empty setting are refused alike.
    if (!key || key->empty()) fail("no account key setting");
    password = Decrypt(fields[2], *key);
    Crypto::wipe(key->data(), key->size());
    if (password.size() > kMaxFieldBytes) fail("password too long");
    serverIndex = number(fields[3], "server index");
    characterSlot = number(fields[4], "character slot");
    partyGroup = number(fields[5], "party group");
    bossTier = fields[7];
    zone = number(fields[8], "zone");
    // An unknown tier leaves bossMap as it was and does not stop the start.
    SetMap(bossTier);
    ksHpLimit = number(fields[9], "kill-steal limit");
    ksRankLimits = TextFile::split(fields[10], ';');
    // A limit of 0 or less switches the check off; for the ranks the text "0" does so.
    ksHpLimitOn = ksHpLimit > 0;
    ksRankLimitsOn = fields[10] != "0";

    // For this file and the next only their presence counts; what they contain is not read.
    if (present("Data\\dok")) zoneHop = true;
    if (present("Data\\bosslag")) leaveCrowdedBoss = true;
    if (present("Data\\stophp")) {
        allSkillsGate = true;
        // The percentage is the first part of setting.ini, up to the first bar.
        allSkillsHpPercent = number(TextFile::split(readRequired("Data\\setting.ini"), '|')[0],
                                    "setting.ini");
    }
    if (present("Data\\doktt")) {
        // The zone list takes the place of zone hopping, so this has to come after the test that
        // switches hopping on.
        zoneHop = false;
        zoneListMode = true;
        zoneList = TextFile::split(readRequired("Data\\zonett"), ',');
        auto first = zoneFromList(zoneList[0]);
        if (!first) fail("bad zone in zonett");
        // The first list entry replaces the zone from the account file: an entry of "5" starts the
        // bot in zone 4. The other entries are not checked here.
        nextZone = zone = *first;
    }
    if (present("Data\\Type")) {
        hasProxyKind = true;
        proxyKind = readRequired("Data\\Type");
        // The proxy field becomes mandatory once the kind file exists, though it may be empty.
        if (fields.size() < 12) fail("account file has no proxy field");
        const std::string& proxy = fields[11];
        // An empty field or the kind "-1" means no proxy: the kind is known, but useProxy is not
        // set here.
        if (!proxy.empty() && proxyKind != "-1") {
            auto proxyParts = TextFile::split(proxy, ':');
            if (proxyParts.size() < 4) fail("proxy field needs host:port:user:password");
            proxyHost = proxyParts[0];
            proxyPort = number(proxyParts[1], "proxy port");
            proxyUser = proxyParts[2];
            proxyPassword = proxyParts[3];
            useProxy = true;
        }
    }
    // Has to come before the account file is deleted, so a refused start can be repeated once the
    // travel files are there.
    requireTravelFiles();
    Crypto::wipe(text->data(), text->size());
    // From here on the account lives only in memory, and another start needs a new account file.
    std::remove(accountFile.c_str());
    // Told last, so the line appears only for a bot that got through the checks above.
    if (!tierMap(bossTier)) tellUnknownTier(accountNumber, bossTier);
}

std::string Vantrel::Decrypt(const std::string& cipherText, const std::string& keyText) {
    auto bytes = Crypto::base64Decode(cipherText);
    if (!bytes) fail("password is not Base64");
    // The cipher key is the MD5 digest of the key text, not the text itself.
    auto key = Crypto::md5(keyText);
    auto plain = Crypto::tripleDesEcbDecrypt(key, *bytes);
    // Wiped before the result is checked, so a failed decryption does not skip it.
    Crypto::wipe(key.data(), key.size());
    if (!plain) fail("password does not decrypt");
    std::string result(plain->begin(), plain->end());
    Crypto::wipe(plain->data(), plain->size());
    return result;
}

std::optional<int32_t> Vantrel::zoneFromList(const std::string& entry) {
    const auto listed = parseInt64(entry);
    if (!listed || *listed < kFirstListedZone || *listed > kLastListedZone) return std::nullopt;
    // List entry 1 is zone 0 and entry 128 is zone 127, the largest signed byte. "0", "129" and
    // text that is no number give no zone.
    return static_cast<int32_t>(*listed - 1);
}

std::optional<int32_t> Vantrel::tierMap(const std::string& tier) {
    for (const Tier& entry : kTiers) {
        // Gives no value for an unknown tier, which lets SetMap keep the old map and LoadFIleAcc
        // warn the operator.
        if (tier == entry.text) return entry.map;
    }
    return std::nullopt;
}

void Vantrel::SetMap(const std::string& tier) {
    if (auto map = tierMap(tier)) bossMap = *map;
}
