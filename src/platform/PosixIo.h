#pragma once
#include <cstddef>

// Whole reads and writes on a file descriptor, retrying after signals and
// short transfers.
class PosixIo {
public:
    static bool writeAll(int fd, const void* data, size_t size);
    // False when the file ends or fails before `size` bytes arrived.
    static bool readAll(int fd, void* data, size_t size);
};
