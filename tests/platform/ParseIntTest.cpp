/*
 * Runs parseInt32 over a table of texts: outer whitespace and one leading sign are accepted, and
 * anything else malformed yields an empty optional, not a partial number.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "platform/ParseInt.h"

class ParseInt32 : public BaseTest {};

TEST_F(ParseInt32, AcceptsSpaceAndOneSignOnly) {
    // An empty value means refused; 2147483648 is one past the int32_t maximum.
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"7", 7},       {" -5 ", -5},   {"+12", 12},          {"\t3\r\n", 3}, {"2147483647", 2147483647},
        {"", {}},       {"  ", {}},     {"+-1", {}},          {"--1", {}},    {"1x", {}},
        {"0x10", {}},   {"1 2", {}},    {"2147483648", {}},   {"+", {}},      {"-", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt32(c.text), c.value) << '"' << c.text << '"';
    }
}
