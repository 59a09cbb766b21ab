#pragma once
// The root of the base's fixtures (platform, net): a case starts from the
// static state of a new process and leaves none of its own behind.
#include <gtest/gtest.h>

#include "support/ResetState.h"

class BaseTest : public ::testing::Test {
protected:
    BaseTest() { resetBaseState(); }
    ~BaseTest() override { resetBaseState(); }
};

template <class Param>
class BaseTestWithParam : public BaseTest, public ::testing::WithParamInterface<Param> {};
