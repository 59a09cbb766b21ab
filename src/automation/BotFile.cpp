#include "automation/BotFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/PosixIo.h"
#include "platform/StaleTemporaries.h"
#include "platform/UniqueFd.h"

namespace {
bool plainName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Opens the folder one component at a time, refusing links on the way.
UniqueFd openFolder(std::string_view path) {
    UniqueFd folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (folder.ok() && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        folder = UniqueFd(::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

// The process id keeps the name apart from other processes' temporaries
// and the counter from this process's other writes. A file already there
// under it can only be the leftover of a dead process that had this id.
std::string temporaryName(const std::string& name) {
    static std::atomic<uint64_t> counter{0};
    return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
           std::string(StaleTemporaries::kSuffix);
}

// The writer of a temporary "." + name + "." + pid + "-" + serial + ".tmp".
std::optional<pid_t> temporaryOwner(std::string_view temporary) {
    if (!temporary.starts_with('.') || !temporary.ends_with(StaleTemporaries::kSuffix)) return std::nullopt;
    const size_t dot = temporary.rfind('.', temporary.size() - StaleTemporaries::kSuffix.size() - 1);
    if (dot == std::string_view::npos || dot < 2) return std::nullopt;
    return StaleTemporaries::owner(temporary, temporary.substr(0, dot + 1));
}

// Temporaries left in a folder by processes that died mid-write (killed, or
// ended by their own watchdog) pile up, one folder shared by every bot of
// the machine: the first write of this process into a folder removes those
// of dead processes.
// A folder is known by its absolute path: the process may open the same
// relative path again after its working folder changed.
void sweepOnce(std::string_view folderPath, int folder) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> swept;
    std::error_code error;
    const std::string path = (std::filesystem::current_path(error) / folderPath).string();
    if (error) return;
    std::lock_guard guard(lock);
    if (swept.contains(path)) return;
    swept.emplace(path);
    StaleTemporaries::remove(folder, temporaryOwner);
}

UniqueFd createTemporary(int folder, const std::string& temporary) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    UniqueFd file(::openat(folder, temporary.c_str(), kFlags, 0600));
    if (!file.ok() && errno == EEXIST && ::unlinkat(folder, temporary.c_str(), 0) == 0) {
        file = UniqueFd(::openat(folder, temporary.c_str(), kFlags, 0600));
    }
    return file;
}
}  // namespace

bool BotFile::replace(std::string_view folderPath, const std::string& name, std::string_view content) {
    if (!plainName(name)) return false;
    const UniqueFd folder = openFolder(folderPath);
    if (!folder.ok()) return false;
    sweepOnce(folderPath, folder.get());
    const std::string temporary = temporaryName(name);
    UniqueFd file = createTemporary(folder.get(), temporary);
    if (!file.ok()) return false;
    bool written = PosixIo::writeAll(file.get(), content.data(), content.size());
    written = file.close() && written;
    if (!written || ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    return true;
}

bool BotFile::remove(std::string_view folderPath, const std::string& name) {
    if (!plainName(name)) return false;
    const UniqueFd folder = openFolder(folderPath);
    return folder.ok() && ::unlinkat(folder.get(), name.c_str(), 0) == 0;
}

bool BotFile::exists(std::string_view folderPath, const std::string& name) {
    if (!plainName(name)) return false;
    const UniqueFd folder = openFolder(folderPath);
    struct stat info {};
    return folder.ok() && ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode);
}

std::optional<std::string> BotFile::read(std::string_view folderPath, const std::string& name, size_t maxBytes) {
    if (!plainName(name)) return std::nullopt;
    const UniqueFd folder = openFolder(folderPath);
    if (!folder.ok()) return std::nullopt;
    // Without blocking: a FIFO in the file's place must not stall the frame.
    const UniqueFd file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (!file.ok() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // One byte more than allowed tells a file that is too big.
    std::string text(maxBytes + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    if (filled > maxBytes) return std::nullopt;
    text.resize(filled);
    return text;
}
