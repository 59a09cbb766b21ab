#pragma once
#include <string>

namespace UnityEngine {

// Facts about the machine, made on first use.
class SystemInfo {
public:
    static const std::string& deviceUniqueIdentifier();  // "fake-device-id"
    static const std::string& operatingSystem();         // kernel name and release
    static const std::string& deviceType();              // "Desktop"
    static const std::string& deviceModel();             // "Unknown"
    static const std::string& deviceName();              // host name
    static int systemMemorySize() { return 8192; }
    static int graphicsMemorySize() { return 2048; }
    static int processorCount();
};

}  // namespace UnityEngine
