/*
 * Loads small files whole and cuts text into parts, keeping no state between calls. Reading checks
 * type and size on the opened descriptor rather than the path, so the file tested is the file
 * read. Once the open succeeds, success and failure both pass through the same close.
 */
#include "platform/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> TextFile::read(const std::string& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         info.st_size >= 0 && static_cast<size_t>(info.st_size) <= maxBytes;
    std::string text;
    bool failed = !regular;
    if (regular) {
        // One byte more than allowed tells a file that grew since the check.
        text.resize(maxBytes + 1);
        size_t filled = 0;
        while (filled < text.size()) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            // A signal may interrupt the read before data arrives, so it is retried; zero means
            // end of file.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failed = true;
            if (got <= 0) break;
            filled += static_cast<size_t>(got);
        }
        // With maxBytes 4 the buffer holds 5, so a fifth byte makes the read fail instead of
        // returning cut text.
        failed = failed || filled > maxBytes;
        text.resize(filled);
    }
    ::close(fd);
    if (failed) return std::nullopt;
    // A UTF-8 byte-order mark is not part of the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

bool TextFile::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> TextFile::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is always added, so even empty text gives one
            // part.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}
