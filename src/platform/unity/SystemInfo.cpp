/*
 * Answers questions about the machine, partly with fixed values and partly by asking the system.
 * Each value is worked out on the first call and kept in a function-local static, so the returned
 * references stay valid and later changes, such as a new host name, are not seen.
 */
#include "platform/unity/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

namespace UnityEngine {

const std::string& SystemInfo::deviceUniqueIdentifier() {
    static const std::string value = "fake-device-id";
    return value;
}

const std::string& SystemInfo::operatingSystem() {
    static const std::string value = [] {
        utsname name{};
        if (uname(&name) != 0) return std::string("Linux");
        return std::string(name.sysname) + " " + name.release;
    }();
    return value;
}

const std::string& SystemInfo::deviceType() {
    static const std::string value = "Desktop";
    return value;
}

const std::string& SystemInfo::deviceModel() {
    static const std::string value = "Unknown";
    return value;
}

const std::string& SystemInfo::deviceName() {
    static const std::string value = [] {
        char host[256] = {};
        // One byte is held back so the zeroed buffer stays terminated even when the name is cut
        // short.
        if (gethostname(host, sizeof host - 1) != 0) return std::string();
        return std::string(host);
    }();
    return value;
}

int SystemInfo::processorCount() {
    // The standard allows 0 here when the count is unknown, so callers should not divide by it
    // unchecked.
    static const int value = static_cast<int>(std::thread::hardware_concurrency());
    return value;
}

}  // namespace UnityEngine
