// Lower-casing by table: the game's triggers compare lower-cased notice,
// dialog, NPC and item names, so every Vietnamese capital must meet its
// small letter whatever locale the machine runs in.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

#include "platform/Utf8Text.h"

namespace {

struct LowerCase {
    const char* name;
    const char* text;
    const char* lower;
};

void PrintTo(const LowerCase& c, std::ostream* os) { *os << c.name; }

class ToLower : public BaseTestWithParam<LowerCase> {};

TEST_P(ToLower, MakesTheCapitalsSmall) {
    EXPECT_EQ(Utf8Text::toLower(GetParam().text), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToLower,
    testing::Values(
        LowerCase{"Ascii", "Kravel ABC xyz 09 !?", "kravel abc xyz 09 !?"},
        LowerCase{"VietnameseVowels",
                  "ÀÁẢÃẠ ĂẰẮẲẴẶ ÂẦẤẨẪẬ ÈÉẺẼẸ ÊỀẾỂỄỆ ÌÍỈĨỊ ÒÓỎÕỌ ÔỒỐỔỖỘ ƠỜỚỞỠỢ ÙÚỦŨỤ ƯỪỨỬỮỰ ỲÝỶỸỴ Đ",
                  "àáảãạ ăằắẳẵặ âầấẩẫậ èéẻẽẹ êềếểễệ ìíỉĩị òóỏõọ ôồốổỗộ ơờớởỡợ ùúủũụ ưừứửữự ỳýỷỹỵ đ"},
        LowerCase{"NoticePhrase", "KRAVEL ĐANG XUẤT HIỆN tại Đảo", "kravel đang xuất hiện tại đảo"},
        LowerCase{"NpcName", "Dịch Chuyển", "dịch chuyển"},
        LowerCase{"SmallLettersStay", "đã hết số lần ơ ư ß ÿ", "đã hết số lần ơ ư ß ÿ"},
        // A capital written as a base letter and a combining accent.
        LowerCase{"CombiningAccent", "E\xCC\x81", "e\xCC\x81"},
        LowerCase{"NotLetters", "× ÷ 5 Ω 中", "× ÷ 5 Ω 中"},
        LowerCase{"BrokenBytesBecomeReplacements", "A\xFF" "B", "a\xEF\xBF\xBD" "b"},
        LowerCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<LowerCase>& info) { return info.param.name; });

class ToLowerBlocks : public BaseTest {};

// Every code point of the Latin blocks the table covers lower-cases as the
// C library's Unicode tables say.
TEST_F(ToLowerBlocks, AgreeWithTheUnicodeTables) {
    locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(unicode, nullptr);
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x0000, 0x017F}, {0x01A0, 0x01A5}, {0x01AF, 0x01B0}, {0x01CD, 0x01DC}, {0x1E00, 0x1EFF}};
    for (const auto& [first, last] : blocks) {
        for (char32_t c = first; c <= last; ++c) {
            const auto expected = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
            EXPECT_EQ(Utf8Text::toLower(c), expected) << std::hex << "U+" << static_cast<uint32_t>(c);
        }
    }
    freelocale(unicode);
}

}  // namespace
