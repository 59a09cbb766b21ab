/*
 * Checks how a "width|height" text becomes a window size, first through parse alone and then
 * through load from a file, with 200 × 220 as the default.
 */
#include <gtest/gtest.h>

#include "platform/WindowSize.h"
#include "support/TempDir.h"

TEST(WindowSize, ParsesTheSizeFileAndKeepsAWidthReadBeforeAFailure) {
    struct Case {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"1024|768", 1024, 768},
        {"800", 800, 220},
        {"800|x", 800, 220},
        {"x|600", 200, 220},
        {" 420 | 380 \r\n", 420, 380},
        {"+420|380|9|9", 420, 380},
        {"", 200, 220},
        {"0|300", 200, 220},
        {"-5|300", 200, 220},
        {"300|99999", 300, 220},
        {"99999999999|300", 200, 220},
    };
    // The width is settled first: "300|99999" keeps 300 and only the height falls back to 220,
    // while "x|600" fails at the width and gives up the good height too.
    for (const Case& c : cases) {
        WindowSize size = WindowSize::parse(c.text);
        EXPECT_EQ(size.width, c.width) << '"' << c.text << '"';
        EXPECT_EQ(size.height, c.height) << '"' << c.text << '"';
    }
}

TEST(WindowSize, MissingFileGivesTheDefault) {
    TempDir dir;
    // The same path is loaded before and after the file is written, so a result remembered from
    // the first call would fail below.
    WindowSize size = WindowSize::load("Data/Size.ini");
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 220);
    TempDir::write("Data/Size.ini", "640|480");
    size = WindowSize::load("Data/Size.ini");
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);
}
