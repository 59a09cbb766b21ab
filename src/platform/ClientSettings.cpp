/*
 * Looks up one setting by reading the file anew at each get call, so edits show at the next
 * lookup. The permission check is separate: get does not run it.
 */
#include "platform/ClientSettings.h"

#include <sys/stat.h>

#include "platform/TextFile.h"

namespace {
std::string trim(std::string text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    // A blank text has no last character to measure to, so it becomes empty here.
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}
}  // namespace

std::optional<std::string> ClientSettings::get(const std::string& name, const std::string& file) {
    auto text = TextFile::read(file);
    if (!text) return std::nullopt;
    for (const std::string& rawLine : TextFile::split(*text, '\n')) {
        std::string line = trim(rawLine);
        if (line.empty() || line[0] == '#') continue;
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The first "=" splits the line, so "a = b=c" gives "b=c". The first matching line wins,
        // and an empty value is returned as an empty string, not as nothing.
        if (trim(line.substr(0, equals)) == name) return trim(line.substr(equals + 1));
    }
    return std::nullopt;
}

void ClientSettings::requirePrivate(const std::string& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return;
    // Mode 0600 leaves no bits under this mask and passes; 0640 leaves the group read bit and is
    // refused.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    throw NotPrivate(file + " holds the account key but group or others may read or write it; "
                     "make it private with: chmod 600 " + file);
}
