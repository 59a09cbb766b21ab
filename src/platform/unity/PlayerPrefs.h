/*
 * Keeps string values by string key in one table that the whole process shares, so values are gone
 * when it ends. The calls take no lock, so callers on several threads must take turns.
 */
#pragma once
#include <map>
#include <string>

namespace UnityEngine {

// An in-memory table of preferences; nothing is ever written to a file.
class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value) { table()[key] = value; }
    // A key stored with an empty value returns that empty value, not the fallback; HasKey tells
    // the two apart.
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        const auto found = table().find(key);
        return found == table().end() ? fallback : found->second;
    }
    static bool HasKey(const std::string& key) { return table().count(key) != 0; }
    static void DeleteKey(const std::string& key) { table().erase(key); }
    static void DeleteAll() { table().clear(); }

private:
    // Made on the first call, so static objects elsewhere can use it while they are being
    // constructed.
    static std::map<std::string, std::string>& table() {
        static std::map<std::string, std::string> values;
        return values;
    }
};

}  // namespace UnityEngine
