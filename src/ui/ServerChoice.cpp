/*
 * Picks a table row from the world and the server index or attempt counter, then resolves it to an
 * endpoint or a web address. endpointOf and urlOf ask ClientSettings on every call and keep
 * nothing between calls. A setting that fails its check gives way silently to the row's built-in
 * default.
 */
#include "ui/ServerChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/ClientSettings.h"

namespace {
struct Row {
    const char* setting;
    // An endpoint row's fallback must itself pass parse: endpointOf dereferences that result
    // unchecked.
    const char* fallback;
};

constexpr int32_t kMaxPort = 65535;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxUrlLength = 2048;

constexpr Row kWorldOneGame{"server.1", "127.0.0.1:2228"};
constexpr std::array<Row, 4> kWorldZeroGame{{
    {"server.0.0", "127.0.0.1:2228"},
    {"server.0.1", "127.0.0.1:2228"},
    {"server.0.2", "127.0.0.1:2239"},
    {"server.0.3", "127.0.0.1:2228"},
}};
constexpr Row kWorldZeroOtherGame{"server.0.other", "127.0.0.1:2220"};

constexpr Row kWorldOneDownload{"download.1", "127.0.0.1:2229"};
constexpr std::array<Row, 2> kWorldZeroDownload{{
    {"download.0.even", "127.0.0.1:2229"},
    {"download.0.odd", "127.0.0.1:2229"},
}};

constexpr Row kWorldOneNotice{"notice.1", "http://127.0.0.1/notice/world.txt"};
constexpr Row kWorldZeroFirstNotice{"notice.0.0", "http://127.0.0.1/notice/s0.txt"};
constexpr Row kWorldZeroOtherNotice{"notice.0.other", "http://127.0.0.1/notice/s1.txt"};

bool isHostCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }

bool validHost(const std::string& host) {
    return !host.empty() && host.size() <= kMaxHostLength && host.front() != '-' &&
           std::all_of(host.begin(), host.end(), [](char c) { return isHostCharacter(static_cast<unsigned char>(c)); });
}

std::optional<int32_t> validPort(const std::string& digits) {
    // Five digits at most keep the sum below 100000, so it cannot overflow. Leading zeros are
    // accepted: "00080" is port 80.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int32_t port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > kMaxPort) return std::nullopt;
    return port;
}

bool validUrl(const std::string& url) {
    const bool scheme = url.starts_with("http://") || url.starts_with("https://");
    // The cast to unsigned keeps bytes from 0x80 up out of the comparison, which is there for
    // spaces and control characters. The scheme must be in lower case.
    return scheme && url.size() <= kMaxUrlLength &&
           std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

ServerChoice::Endpoint endpointOf(const Row& row) {
    if (auto setting = ClientSettings::get(row.setting)) {
        if (auto endpoint = ServerChoice::parse(*setting, ':')) return *endpoint;
    }
    return *ServerChoice::parse(row.fallback, ':');
}

std::string urlOf(const Row& row) {
    if (auto setting = ClientSettings::get(row.setting); setting && validUrl(*setting)) return *setting;
    return row.fallback;
}
}  // namespace

std::optional<ServerChoice::Endpoint> ServerChoice::parse(const std::string& text, char separator) {
    const size_t split = text.rfind(separator);
    if (split == std::string::npos) return std::nullopt;
    std::string host = text.substr(0, split);
    // For "a:b:80" the host part is "a:b", which validHost refuses because of the colon; "host:"
    // leaves an empty port, which validPort refuses.
    const std::optional<int32_t> port = validPort(text.substr(split + 1));
    if (!port || !validHost(host)) return std::nullopt;
    return Endpoint{std::move(host), *port};
}

ServerChoice::Endpoint ServerChoice::gameServer(int32_t world, int32_t serverIndex) {
    if (world == 1) return endpointOf(kWorldOneGame);
    // Negative indexes and those past the table share the "other" row. A world that is not 1 is
    // treated as world 0.
    if (serverIndex >= 0 && serverIndex < int32_t(kWorldZeroGame.size())) {
        return endpointOf(kWorldZeroGame[size_t(serverIndex)]);
    }
    return endpointOf(kWorldZeroOtherGame);
}

ServerChoice::Endpoint ServerChoice::downloadServer(int32_t world, int32_t attempt) {
    if (world == 1) return endpointOf(kWorldOneDownload);
    // The mask yields 0 or 1 for a negative counter too, so the index stays inside the two-row
    // table.
    return endpointOf(kWorldZeroDownload[size_t(attempt & 1)]);
}

std::string ServerChoice::announcementUrl(int32_t world, int32_t serverIndex) {
    if (world == 1) return urlOf(kWorldOneNotice);
    return urlOf(serverIndex == 0 ? kWorldZeroFirstNotice : kWorldZeroOtherNotice);
}
