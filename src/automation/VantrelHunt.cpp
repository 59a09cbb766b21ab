// The bot's routines on the world: revive, resupply and travel, the zone
// check, the boss skill, standing at the boss, leaving a crowded zone and
// the party set-up. Seam: they act on the player, the monsters, the NPCs
// and the party, and come with the world half of the hunt; until then the
// timed groups of the bot step call them and nothing happens.
#include "automation/Vantrel.h"

void Vantrel::GoBack() {}

void Vantrel::CheckZoneMax() {}

void Vantrel::SKillBoss() {}

void Vantrel::TanSat() {}

void Vantrel::Bosslag() {}

void Vantrel::SetUpParty() {}
