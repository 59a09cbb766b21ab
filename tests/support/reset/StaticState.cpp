// The game's binaries reset the whole game.
#include "support/StaticStateTest.h"

void resetStaticState() { resetGameState(); }
