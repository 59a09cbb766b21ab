#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and splitting for the small "|"-separated files the
// launcher writes into the data folder.
class TextFile {
public:
    // The launcher's files are small; anything bigger is not one of them.
    static constexpr size_t kMaxBytes = 64 * 1024;

    // The whole text of a regular file of at most maxBytes; nothing for
    // anything else. The file is opened without blocking and checked before
    // it is read, so a FIFO or a device in its place cannot stall start-up
    // or fill the memory.
    static std::optional<std::string> read(const std::string& path, size_t maxBytes = kMaxBytes);
    static bool exists(const std::string& path);
    // Splits at every separator, keeping empty parts.
    static std::vector<std::string> split(std::string_view text, char separator);
};
