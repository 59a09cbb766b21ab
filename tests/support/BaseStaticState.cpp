// The base's binaries link the base alone: they reset the base.
#include "support/StaticStateTest.h"

void resetStaticState() { resetBaseState(); }
