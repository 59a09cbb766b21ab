// The base's calls out into the game: without the game they are unset, and
// the platform refuses to start rather than run a frame without them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Hook.h"
#include "platform/Program.h"
#include "platform/mGraphics.h"

namespace {
Hook<int(int)> doubled{"test::doubled"};

TEST(Hook, AnUnsetHookThrowsAndASetOneCalls) {
    try {
        doubled(2);
        FAIL() << "an unset hook called nothing and went on";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "hook not set: test::doubled");
    }
    doubled.set([](int value) { return 2 * value; });
    EXPECT_TRUE(doubled.isSet());
    EXPECT_EQ(doubled(21), 42);
    doubled.set(nullptr);
    EXPECT_FALSE(doubled.isSet());
}

// The base alone has none of the game's hooks: start-up ends with an error
// before SDL or the window, naming the first one missing.
TEST(Hook, StartUpEndsWhileAHookIsMissing) {
    EXPECT_STREQ(Program::missingHook(), "Program::beforeWindow");
    char name[] = "game-client";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Program::Main(1, argv), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hook not set: Program::beforeWindow\n");
    EXPECT_EQ(Program::window, nullptr);

    auto nothing = [] {};
    for (auto* hook : {&Program::beforeWindow, &Program::startGame, &Program::updateFrame, &Program::deliverInput,
                       &Program::paintFrame}) {
        hook->set(nothing);
    }
    EXPECT_STREQ(Program::missingHook(), "mGraphics::canvasSize");
    mGraphics::canvasSize.set([] { return mGraphics::Size{}; });
    EXPECT_STREQ(Program::missingHook(), "mGraphics::mapSize");
    mGraphics::mapSize.set([] { return mGraphics::Size{}; });
    EXPECT_EQ(Program::missingHook(), nullptr);
}
}  // namespace
