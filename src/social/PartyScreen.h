#pragma once
#include <cstdint>
#include <memory>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// "Thông tin nhóm": the own party's members (message -25) with their level,
// hit points, map and zone, kept up to date from the world's players. The
// leader (or a player the list does not hold) kicks and disbands; anyone
// leaves, opens the party chat or the party points. Made on first use.
class PartyScreen : public PaintListScreen {
public:
    static constexpr int8_t kListType = -1;  // 255 as a byte
    static constexpr int32_t kSize = 180;
    static constexpr int32_t kKick = 3;
    static constexpr int32_t kLeave = 7;
    static constexpr int32_t kDisband = 8;
    static constexpr int32_t kPartyChat = 9;
    static constexpr int32_t kPartyPoints = 10;
    // The members take the world's hit points and levels this often.
    static constexpr int32_t kVitalsFrames = 100;

    std::shared_ptr<iCommand> cmdKick, cmdLeave, cmdDisband, cmdPartyChat, cmdPartyPoints;

    explicit PartyScreen(int8_t type);
    static PartyScreen& gI();

    // True when the own player leads the party or the list holds no row of
    // it: kick and disband are offered then.
    static bool ownPlayerLeads();
    // A member's hit points, maximum and level as the world player of its id
    // has them; nothing without one.
    static void copyVitals(InfoMemList& member);

    const Rows& listRows() const override;
    void beginShow() override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;

private:
    void showPartyPoints();
};
