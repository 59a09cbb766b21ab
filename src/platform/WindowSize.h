#pragma once
#include <string>
#include <string_view>

// The window size from "Data\Size.ini": "width|height", 200 by 220 when the
// file is missing or unusable. Reading stops at the first bad value; a width
// read before it stays.
struct WindowSize {
    static constexpr int kDefaultWidth = 200;
    static constexpr int kDefaultHeight = 220;
    // Sizes outside this range would fail window creation or allocate a
    // surface far beyond any screen.
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 4096;

    int width = kDefaultWidth;
    int height = kDefaultHeight;

    static WindowSize parse(std::string_view text);
    static WindowSize load(const std::string& path);
};
