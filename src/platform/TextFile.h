#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and splitting for the small "|"-separated files the
// launcher writes into the data folder.
class TextFile {
public:
    static std::optional<std::string> read(const std::string& path);
    static bool exists(const std::string& path);
    // Splits at every separator, keeping empty parts.
    static std::vector<std::string> split(std::string_view text, char separator);
};
