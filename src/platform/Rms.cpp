#include "platform/Rms.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/MainThread.h"
#include "platform/PosixIo.h"
#include "platform/StaleTemporaries.h"
#include "platform/UniqueFd.h"
#include "platform/mGraphics.h"
#include "platform/unity/PlayerPrefs.h"

namespace {
// A file name cannot be longer on the file systems the client runs on.
constexpr size_t kMaxKeyBytes = 255;
// Nothing the client writes comes near this; a bigger file is not a record.
constexpr off_t kMaxRecordBytes = off_t{64} << 20;

const char* const kOldTableRecords[] = {"data", "dataVersion", "map",  "mapVersion",
                                        "skill", "killVersion", "item", "itemVersion"};

using Fd = UniqueFd;

constexpr std::string_view kTemporaryPrefix = ".rms-";

// A process killed between writing a record and renaming it leaves its
// temporary file behind; many processes share the folder, so the leftovers
// of dead ones are removed when this process first opens it.
void removeStaleTemporaries(int folder) {
    StaleTemporaries::remove(folder,
                             [](std::string_view name) { return StaleTemporaries::owner(name, kTemporaryPrefix); });
}

// Once per folder: the process may open another one in the same place
// (its working folder changed), whose leftovers are swept in their turn.
void sweepOnce(int folder) {
    static std::mutex lock;
    static std::string swept;
    std::error_code error;
    const std::string path = std::filesystem::current_path(error).string();
    if (error) return;
    std::lock_guard guard(lock);
    if (path == swept) return;
    swept = path;
    removeStaleTemporaries(folder);
}

int openFolder(bool createWhenAbsent) {
    int fd = ::open(Rms::kFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && createWhenAbsent && errno == ENOENT) {
        if (::mkdir(Rms::kFolder, 0700) != 0 && errno != EEXIST) return -1;
        fd = ::open(Rms::kFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return fd;
    sweepOnce(fd);
    return fd;
}

// Temporary names start with "." so they never equal a key ("x1...").
std::string temporaryName() {
    static std::atomic<uint64_t> counter{0};
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + std::string(StaleTemporaries::kSuffix);
}
}  // namespace

bool Rms::isSafeName(const std::string& name) {
    if (keyOf(name).size() > kMaxKeyBytes) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string Rms::keyOf(const std::string& name) {
    return "x" + std::to_string(mGraphics::zoomLevel) + name;
}

void Rms::saveRMS(const std::string& name, const Bytes& data) {
    if (!isSafeName(name)) return;
    const std::string key = keyOf(name);
    if (actsDirectly()) {
        __saveRMS(key, data);
        return;
    }
    _saveRMS(key, data);
}

std::optional<Rms::Bytes> Rms::loadRMS(const std::string& name) {
    if (!isSafeName(name)) return std::nullopt;
    const std::string key = keyOf(name);
    if (actsDirectly()) return __loadRMS(key);
    return _loadRMS(key);
}

void Rms::update() {
    const int32_t state = requestState.load(std::memory_order_acquire);
    if (state != kSavePending && state != kLoadPending) return;
    std::string key;
    std::optional<Bytes> data;
    {
        std::lock_guard lock(requestLock);
        key = requestKey;
        data = std::move(requestData);
        requestData.reset();
        requestState.store(kServing, std::memory_order_release);
    }
    std::optional<Bytes> result;
    if (state == kSavePending) {
        if (data) __saveRMS(key, *data);
    } else {
        result = __loadRMS(key);
    }
    std::lock_guard lock(requestLock);
    requestData = std::move(result);
    requestState.store(kIdle, std::memory_order_release);
}

void Rms::deleteRecord(const std::string& name) {
    UnityEngine::PlayerPrefs::DeleteKey(name);
    if (!isSafeName(name)) return;
    Fd folder(openFolder(false));
    if (!folder.ok()) return;
    ::unlinkat(folder.get(), keyOf(name).c_str(), 0);
}

void Rms::clearRMS() {
    for (const char* name : kOldTableRecords) deleteRecord(name);
}

void Rms::clearAll() {
    UnityEngine::PlayerPrefs::DeleteAll();
    DIR* listing = ::opendir(kFolder);
    if (!listing) return;
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) continue;
        files.emplace_back(entry->d_name);
    }
    for (const std::string& file : files) ::unlinkat(::dirfd(listing), file.c_str(), 0);
    ::closedir(listing);
}

void Rms::_saveRMS(const std::string& key, const Bytes& data) {
    uint64_t ticket = 0;
    if (!post(kSavePending, key, data, ticket)) return;
    // After the last poll the request stays pending; the frame loop still
    // writes it when it serves the slot.
    waitForIdle();
}

std::optional<Rms::Bytes> Rms::_loadRMS(const std::string& key) {
    uint64_t ticket = 0;
    if (!post(kLoadPending, key, std::nullopt, ticket)) return std::nullopt;
    waitForIdle();
    std::lock_guard lock(requestLock);
    if (requestState.load(std::memory_order_acquire) != kIdle || requestTicket != ticket) {
        return std::nullopt;
    }
    return requestData;
}

bool Rms::__saveRMS(const std::string& key, const Bytes& data) {
    Fd folder(openFolder(true));
    if (!folder.ok()) return false;
    const std::string temporary = temporaryName();
    Fd file(::openat(folder.get(), temporary.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.ok()) return false;
    // The record is replaced whole or not at all: the bytes reach the disk
    // under a temporary name first and only then take the record's name.
    bool written = PosixIo::writeAll(file.get(), data.data(), data.size()) && ::fsync(file.get()) == 0;
    written = file.close() && written;
    if (!written || ::renameat(folder.get(), temporary.c_str(), folder.get(), key.c_str()) != 0) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    ::fsync(folder.get());
    return true;
}

std::optional<Rms::Bytes> Rms::__loadRMS(const std::string& key) {
    Fd folder(openFolder(false));
    if (!folder.ok()) return std::nullopt;
    // Without blocking: a FIFO in a record's place must not stall the
    // frame loop; it is refused below like anything but a regular file.
    Fd file(::openat(folder.get(), key.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.ok()) return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (info.st_size > kMaxRecordBytes) return std::nullopt;
    Bytes bytes(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool Rms::actsDirectly() {
    // Before the frame loop has named its thread there is no one to hand to.
    return !MainThread::known() || MainThread::isCurrent();
}

bool Rms::post(int32_t state, const std::string& key, std::optional<Bytes> data, uint64_t& ticket) {
    std::lock_guard lock(requestLock);
    if (requestState.load(std::memory_order_acquire) != kIdle) return false;
    requestKey = key;
    requestData = std::move(data);
    ticket = ++requestTicket;
    requestState.store(state, std::memory_order_release);
    return true;
}

void Rms::waitForIdle() {
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMillis));
        if (requestState.load(std::memory_order_acquire) == kIdle) return;
    }
}
