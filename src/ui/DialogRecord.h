#pragma once
#include <string>
#include <vector>

// What a message-box starter asked for: the box kind, its text, the ids of
// its commands and whether it has a close command.
struct DialogRecord {
    int kind = 0;
    std::string text;
    std::vector<int> commandIds;
    bool closeCommand = false;
};
