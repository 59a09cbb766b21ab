#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/StartRefused.h"

// Settings the operator gives this client in "Data/client.ini": one
// "name=value" per line; lines starting with "#" are comments. Values that
// must match the launcher or the operator's servers live here, not in code.
class ClientSettings {
public:
    static constexpr const char* kFile = "Data/client.ini";

    // The file holds the key text that decrypts every account's password,
    // so start-up refuses it while group or others may read or write it.
    class NotPrivate : public StartRefused {
    public:
        using StartRefused::StartRefused;
    };

    static std::optional<std::string> get(const std::string& name,
                                          const std::string& file = kFile);
    // Throws NotPrivate, with a message for the operator that names the
    // file and the command that mends it, when the file's mode grants
    // anything to group or others. A missing file passes (its settings are
    // then missing).
    static void requirePrivate(const std::string& file = kFile);
};
