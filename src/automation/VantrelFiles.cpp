// The files bot processes share on one machine: zone markers (a crowded
// zone of a tier) and party files (a group leader's character id). Their
// names are built from numbers only; the tier text must be one of the
// game's eight, else markers are off.
#include "automation/BotFile.h"
#include "automation/Vantrel.h"
#include "platform/ParseInt.h"

namespace {
constexpr const char* kZoneFolder = "Data/Zone";
constexpr const char* kPartyFolder = "Party";
// A 16-bit number with a sign and some blanks fits easily.
constexpr size_t kPartyFileMaxBytes = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string partyFileName() { return "pt" + std::to_string(Vantrel::partyGroup); }
}  // namespace

std::optional<std::string> Vantrel::zoneMarkerName(int32_t zone) {
    if (!tierMap(bossTier)) return std::nullopt;
    return "z" + std::to_string(zone) + "-" + bossTier;
}

bool Vantrel::hasZoneMarker(int32_t zone) {
    const auto name = zoneMarkerName(zone);
    return name && BotFile::exists(kZoneFolder, *name);
}

void Vantrel::writeZoneMarker(int32_t zone) {
    if (const auto name = zoneMarkerName(zone)) BotFile::replace(kZoneFolder, *name, "");
}

void Vantrel::deleteZoneMarker(int32_t zone) {
    if (const auto name = zoneMarkerName(zone)) BotFile::remove(kZoneFolder, *name);
}

void Vantrel::writePartyFile(int16_t characterId) {
    BotFile::replace(kPartyFolder, partyFileName(), std::to_string(characterId));
}

std::optional<int16_t> Vantrel::readPartyFile() {
    auto text = BotFile::read(kPartyFolder, partyFileName(), kPartyFileMaxBytes);
    if (!text) return std::nullopt;
    std::string_view content = *text;
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const auto id = parseInt32(content);
    if (!id || *id < INT16_MIN || *id > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*id);
}
