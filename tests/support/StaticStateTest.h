#pragma once
// The root of a fixture shared by the base's tests and the game's (such as
// the drawing canvas): a case starts from the static state of a new
// process, all of it that the binary links (resetStaticState is the base's
// reset in the base's binaries, the whole game's in the game's).
#include <gtest/gtest.h>

#include "support/ResetState.h"

// The base's reset in the base's binaries, the whole game's in the game's.
void resetStaticState();

class StaticStateTest : public ::testing::Test {
protected:
    StaticStateTest() { resetStaticState(); }
    ~StaticStateTest() override { resetStaticState(); }
};
