#pragma once
#include <string>
#include <string_view>

// The game names its files the Windows way ("Data\Log\log"); on this platform
// they are relative paths with "/".
class Paths {
public:
    static std::string local(std::string_view windowsPath);
};
