// One in-game party per party group, formed without any message between
// the processes: the group's leader (every fifth account) writes its
// character id into the group's party file and makes the party; the others
// ask to join the id the file holds, once a second until they are in.
#include "automation/Vantrel.h"
#include "messages/GlobalService.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Make a party, or join the one of the id sent.
constexpr int8_t kMakeOrJoin = 4;
}  // namespace

void Vantrel::SetUpParty() {
    const auto& player = GameScreen::player;
    if (!player) return;
    if (isPartyLeader()) writePartyFile(player->id);
    if (Player::vecPartyMember.size() > 0) return;
    if (isPartyLeader()) {
        CreatParty();
    } else {
        XinvaoParty();
    }
}

void Vantrel::CreatParty() {
    if (GameScreen::player) GlobalService::gI().Party(kMakeOrJoin, GameScreen::player->id);
}

void Vantrel::XinvaoParty() {
    // No file yet, or one that is no character id: nothing this second.
    if (const auto leader = readPartyFile()) GlobalService::gI().Party(kMakeOrJoin, *leader);
}
