// Texts from the server made plain: control characters blanked (line
// breaks only where a text may hold lines), broken UTF-8 replaced, and the
// byte limits cut at a character boundary.
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <string>

#include "platform/PlainText.h"

namespace {

struct PlainCase {
    const char* name;
    std::string raw;
    std::string asName;
    std::string asLine;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class Plain : public BaseTestWithParam<PlainCase> {};

TEST_P(Plain, NamesAndLines) {
    EXPECT_EQ(PlainText::name(GetParam().raw), GetParam().asName);
    EXPECT_EQ(PlainText::line(GetParam().raw), GetParam().asLine);
}

INSTANTIATE_TEST_SUITE_P(
    PlainText, Plain,
    ::testing::Values(PlainCase{"Vietnamese", "Hải tặc", "Hải tặc", "Hải tặc"},
                      PlainCase{"ControlCharacters", "a\tb\r\nc\x1b\x7f", "a b  c  ", "a b \nc  "},
                      PlainCase{"NulByte", std::string("a\0b", 3), "a b", "a b"},
                      PlainCase{"BrokenUtf8", "a\xC3", "a\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
                      // 63 ASCII bytes then a three-byte letter: the letter does not fit.
                      PlainCase{"NameCutAtACharacter", std::string(63, 'x') + "ế", std::string(63, 'x'),
                                std::string(63, 'x') + "ế"},
                      PlainCase{"LineCutAt1024", std::string(1030, 'y'), std::string(64, 'y'), std::string(1024, 'y')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
