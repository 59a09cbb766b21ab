/*
 * Repeats the system call, advancing by each partial transfer until nothing remains; a size of
 * zero succeeds without any call.
 */
#include "platform/PosixIo.h"

#include <cerrno>
#include <unistd.h>

bool PosixIo::writeAll(int fd, const void* data, size_t size) {
    auto* at = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, at, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool PosixIo::readAll(int fd, void* data, size_t size) {
    auto* at = static_cast<unsigned char*>(data);
    while (size > 0) {
        ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file here; bytes read before it stay in the caller's buffer.
        if (got <= 0) return false;
        at += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}
