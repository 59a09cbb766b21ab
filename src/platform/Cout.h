#pragma once
#include <string_view>

// Log entry points kept for the callers; they write nothing anywhere.
class Cout {
public:
    static void println(std::string_view) {}
    static void LogError(std::string_view) {}
};
