/*
 * Finds temporaries whose writing process has ended and unlinks them from an open folder. The
 * caller's function maps a file name to a process id, for which owner can parse the usual name
 * form; names without an id are left alone.
 */
#include "platform/StaleTemporaries.h"

#include <cerrno>
#include <dirent.h>
#include <limits>
#include <signal.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ParseInt.h"

namespace {
bool digitsOnly(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
}  // namespace

std::optional<pid_t> StaleTemporaries::owner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    // Prefix and suffix may overlap: "x.tmp" with prefix "x." passes both tests above, but only
    // "tmp" remains.
    if (name.size() < kSuffix.size()) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pid = name.substr(0, dash);
    if (!digitsOnly(pid) || !digitsOnly(name.substr(dash + 1))) return std::nullopt;
    const auto value = parseInt64(pid);
    // Zero must not get through, as kill would take it for the whole process group.
    if (!value || *value <= 0 || *value > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(*value);
}

bool StaleTemporaries::processAlive(pid_t pid) {
    // EPERM: it exists but belongs to someone else.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

void StaleTemporaries::remove(int folder, const std::function<std::optional<pid_t>(std::string_view)>& ownerOf) {
    // closedir also closes its descriptor, so a duplicate keeps the caller's folder open for
    // unlinkat.
    const int listingFd = ::dup(folder);
    if (listingFd < 0) return;
    DIR* listing = ::fdopendir(listingFd);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    // Names are collected first so that the folder does not change while it is being listed.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const auto writer = ownerOf(entry->d_name);
        if (writer && !processAlive(*writer)) stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) ::unlinkat(folder, name.c_str(), 0);
}
