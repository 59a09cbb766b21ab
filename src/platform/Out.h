#pragma once
#include <string_view>

// Log entry points kept for the callers; they write nothing anywhere.
class Out {
public:
    static void printLine(std::string_view) {}
    static void printError(std::string_view) {}
};
