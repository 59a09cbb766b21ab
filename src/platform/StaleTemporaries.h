#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

// Files are written whole under a temporary name and then renamed; a
// process killed in between (or ended by its own watchdog) leaves the
// temporary behind. The name carries the writer's process id, so that
// another process sharing the folder can tell the leftovers of dead
// processes from files being written right now.
class StaleTemporaries {
public:
    static constexpr std::string_view kSuffix = ".tmp";

    // The process id of a name `prefix` + pid + "-" + serial + ".tmp" (both
    // numbers in plain digits); nothing for any other name.
    static std::optional<pid_t> owner(std::string_view name, std::string_view prefix);
    // True for this process and for any process that still exists.
    static bool processAlive(pid_t pid);
    // Removes, in the open folder, each file whose writer `ownerOf` names
    // and which is no longer alive. Files of live processes are never
    // touched.
    static void remove(int folder, const std::function<std::optional<pid_t>(std::string_view)>& ownerOf);
};
