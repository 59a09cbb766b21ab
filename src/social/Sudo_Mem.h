#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "social/Clan_Mem.h"

// The master-disciple window's member tab: the master and the disciples
// of the last member-list message, as taller cards, each opening its
// member dialog.
class Sudo_Mem : public Clan_Mem {
public:
    static constexpr int32_t kCardRow = 48;
    static constexpr int32_t kCardHeight = 40;
    static inline int32_t reloadCount = 0;

    explicit Sudo_Mem(const std::string& name);

    MainClan::Members& members() override;
    void paint(mGraphics& g) override;

protected:
    int32_t& reloadFrames() override { return reloadCount; }
    void askAgain() override;
    void openCard(const std::shared_ptr<InfoMemList>& member) override;
};
