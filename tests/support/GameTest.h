#pragma once
// The root of every fixture of the game's tests: a case starts from the
// static state of a new process, and leaves nothing behind that points at
// what it owned. The base's constructor runs before the fixture's own
// members are made, its destructor after they are gone.
#include <gtest/gtest.h>

#include "support/ResetState.h"

class GameTest : public ::testing::Test {
protected:
    GameTest() { resetGameState(); }
    ~GameTest() override { resetGameState(); }
};

template <class Param>
class GameTestWithParam : public GameTest, public ::testing::WithParamInterface<Param> {};
