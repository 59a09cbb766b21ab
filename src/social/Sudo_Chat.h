#pragma once
#include <cstdint>
#include <string>

#include "social/Clan_Chat.h"

// The crew chat tab with master-disciple requests. The master-disciple
// window lays it out but does not list it, so it never shows.
class Sudo_Chat : public Clan_Chat {
public:
    explicit Sudo_Chat(const std::string& name);

    void commandPointer(int32_t id, int32_t subId) override;
};
