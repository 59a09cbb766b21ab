#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The small files the bot processes of one machine share with each other
// and with the launcher: zone markers, party files and status files. They
// live in folders the launcher lays out; nothing here creates a folder, and
// a folder that is missing makes the call fail. No component of a folder's
// path may be a symbolic link, and a link in a file's place is never
// followed. Names are plain file names, which the callers build from
// numbers they parsed.
class BotFile {
public:
    // Replaces the file whole, so that readers see the old content or the
    // new one and never a part: the bytes go to a temporary file of the same
    // folder first (its name starts with a dot, so that a launcher watching
    // for the file's own name never sees it), which then takes the name.
    // The first write into a folder removes the temporaries that dead
    // processes left there.
    static bool replace(std::string_view folder, const std::string& name, std::string_view content);
    // Removes exactly this name (a link in its place goes, not its target).
    static bool remove(std::string_view folder, const std::string& name);
    // A regular file of this name is there.
    static bool exists(std::string_view folder, const std::string& name);
    // The content of a regular file of at most maxBytes; nothing for
    // anything else.
    static std::optional<std::string> read(std::string_view folder, const std::string& name, size_t maxBytes);
};
