#pragma once
#include <string_view>

namespace UnityEngine {

// Diagnostics go nowhere in this client.
class Debug {
public:
    static void Log(std::string_view) {}
    static void LogError(std::string_view) {}
};

}  // namespace UnityEngine
