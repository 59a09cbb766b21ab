#pragma once
#include <optional>
#include <string>

// Settings the operator gives this client in "Data/client.ini": one
// "name=value" per line; lines starting with "#" are comments. Values that
// must match the launcher or the operator's servers live here, not in code.
class ClientSettings {
public:
    static constexpr const char* kFile = "Data/client.ini";

    static std::optional<std::string> get(const std::string& name,
                                          const std::string& file = kFile);
};
