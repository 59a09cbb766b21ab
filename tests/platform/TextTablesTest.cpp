/*
 * Checks that two loaders, one Vietnamese and one English, fill the same static fields of T with
 * the expected wording. TextTable describes each set as pairs of field address and value, so some
 * tests compare the two tables directly, while others run a loader and read T afterwards. Expected
 * counts and sample wordings sit in constant tables that hold pointers to the fields, not copies,
 * so one row serves both languages. Because the fields are shared, a test has to load a set before
 * reading it, and a later load replaces the lists of the earlier one.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/T.h"
#include "platform/T_E.h"
#include "platform/TextTable.h"

namespace {

enum class Set { Vietnamese, English };

// Both loaders write to the fields of T, so the checks read T whichever set was chosen.
void load(Set set) {
    if (set == Set::Vietnamese) {
        T::loadT();
    } else {
        T_E::loadT_E();
    }
}

// The texts only the Vietnamese set words.
const std::set<const std::string*> kVietnameseOnly = {
    &T::dissectCaption, &T::trueDamageSuffix, &T::badgeStoreTitle, &T::petCollectionTitle, &T::petCaption,
};

// Collects field addresses, not values. Duplicates collapse in the set, so a result smaller than
// table.texts means that one field appears twice in the table.
std::set<const std::string*> fieldsOf(const TextTable& table) {
    std::set<const std::string*> fields;
    for (const TextTable::Text& text : table.texts) {
        fields.insert(text.field);
    }
    return fields;
}

// Holds the expected length of one list under each set. The pointer refers to the live static
// list, so its size must be read after loading.
struct ListCount {
    const char* name;
    const T::List* list;
    size_t vietnamese;
    size_t english;
};

// One row for each flat list, 36 in all. Only hotKeyLetters differs in length, with 6 entries
// against 5. The nested pickUpOptions does not fit the T::List pointer and is checked separately
// in expectListCounts.
const ListCount kListCounts[] = {
    {"classNames", &T::classNames, 6, 6},
    {"classDescriptions", &T::classDescriptions, 6, 6},
    {"attributeNames", &T::attributeNames, 5, 5},
    {"statAbbreviations", &T::statAbbreviations, 6, 6},
    {"skillTypeNames", &T::skillTypeNames, 6, 6},
    {"skillTargetNames", &T::skillTargetNames, 4, 4},
    {"effectNames", &T::effectNames, 11, 11},
    {"statusRiseNames", &T::statusRiseNames, 11, 11},
    {"materialNames", &T::materialNames, 5, 5},
    {"flagNames", &T::flagNames, 11, 11},
    {"hotKeyLetters", &T::hotKeyLetters, 6, 5},
    {"quickMenuLabels", &T::quickMenuLabels, 16, 16},
    {"crewInfoLabels", &T::crewInfoLabels, 8, 8},
    {"autoPotionOptions", &T::autoPotionOptions, 4, 4},
    {"autoFireModes", &T::autoFireModes, 3, 3},
    {"autoFireTexts", &T::autoFireTexts, 5, 5},
    {"pickUpCategories", &T::pickUpCategories, 3, 3},
    {"blockOptionNames", &T::blockOptionNames, 7, 7},
    {"blockOptionHints", &T::blockOptionHints, 7, 7},
    {"requestNoticeSuffixes", &T::requestNoticeSuffixes, 7, 7},
    {"resourceGroupNames", &T::resourceGroupNames, 16, 16},
    {"registerLabels", &T::registerLabels, 7, 7},
    {"topUpCardLabels", &T::topUpCardLabels, 2, 2},
    {"registerSamples", &T::registerSamples, 7, 7},
    {"marketStates", &T::marketStates, 5, 5},
    {"marketTabTitles", &T::marketTabTitles, 6, 6},
    {"auctionColumnTitles", &T::auctionColumnTitles, 4, 4},
    {"uniformNames", &T::uniformNames, 2, 2},
    {"autoPutChoices", &T::autoPutChoices, 4, 4},
    {"arenaQuickChat", &T::arenaQuickChat, 9, 9},
    {"quickChatTexts", &T::quickChatTexts, 8, 8},
    {"splitRateLevels", &T::splitRateLevels, 7, 7},
    {"itemSetEffectLines", &T::itemSetEffectLines, 6, 6},
    {"tutorialTexts", &T::tutorialTexts, 45, 45},
    {"villageHints", &T::villageHints, 6, 6},
    {"storePackLabels", &T::storePackLabels, 7, 7},
};

void expectListCounts(Set set) {
    load(set);
    for (const ListCount& c : kListCounts) {
        EXPECT_EQ(c.list->size(), set == Set::Vietnamese ? c.vietnamese : c.english) << c.name;
    }
    // This has to be an assertion that ends the function, since the next lines index the outer
    // list and would read past its end if it were shorter.
    ASSERT_EQ(T::pickUpOptions.size(), 3u);
    EXPECT_EQ(T::pickUpOptions[0].size(), 4u);
    EXPECT_EQ(T::pickUpOptions[1].size(), 4u);
    EXPECT_EQ(T::pickUpOptions[2].size(), 2u);
}

// Pairs one text field with its wording in both sets. The field is dereferenced only after a load.
struct SampleText {
    const char* name;
    const std::string* field;
    const char* vietnamese;
    const char* english;
};

// Comparison is exact, so trailing spaces as in "On " and leading ones as in " Chuẩn" count. The
// five rows with an empty English wording are the fields in kVietnameseOnly.
const SampleText kSampleTexts[] = {
    {"closeCaption", &T::closeCaption, "Đóng", "Close"},
    {"deleteCaption", &T::deleteCaption, "Xóa", "Delete"},
    {"functionsCaption", &T::functionsCaption, "Chức Năng", "Menu"},
    {"takeOffCaption", &T::takeOffCaption, "Tháo ra", "Remove"},
    {"cancelQuestCaption", &T::cancelQuestCaption, "Hủy Nv", "Cancel"},
    {"skillTabTitle", &T::skillTabTitle, "Kỹ Năng", "Skill"},
    {"wantedTitle", &T::wantedTitle, "WANTED", "WANTED"},
    {"priceLabel", &T::priceLabel, "Giá:", "Price:"},
    {"questReturnLabel", &T::questReturnLabel, "Trả nhiệm vụ: ", "Return quest: "},
    {"onPrefix", &T::onPrefix, "Bật ", "On "},
    {"offPrefix", &T::offPrefix, "Tắt ", "Off "},
    {"partyPointsLabel", &T::partyPointsLabel, "Điểm nội tại nhóm", "Team Internal Points"},
    {"cannotConnectText", &T::cannotConnectText,
     "Không thể kết nối với máy chủ. Vui lòng kiểm tra lại mạng di động và kết nối lại.",
     "Can not connect to the server. Please check your GPRS/3G/Wifi connection and start the game again"},
    {"maintenanceText", &T::maintenanceText,
     "Máy chủ đang bảo trì định kỳ từ 5h đến 6h mỗi ngày. Vui lòng đăng nhập lại sau.",
     "Daily maintenance is from 5:00 AM to 6:00 AM (UTC+7). Please come back later."},
    {"newQuestHintFormat", &T::newQuestHintFormat, "Hãy đến gặp {0} để nhận nhiệm vụ mới.",
     "Let's come and see {0} for a new quest."},
    {"autoReviveOnNotice", &T::autoReviveOnNotice, "Tự động hồi sinh đang bật", "Auto revive is ON"},
    {"dissectCaption", &T::dissectCaption, "Mổ", ""},
    {"trueDamageSuffix", &T::trueDamageSuffix, " Chuẩn", ""},
    {"badgeStoreTitle", &T::badgeStoreTitle, "Kho Huy Hiệu", ""},
    {"petCollectionTitle", &T::petCollectionTitle, "Bộ Sưu Tập Thú Cưng", ""},
    {"petCaption", &T::petCaption, "Pet", ""},
};

// Like SampleText, but for a single entry of a list, chosen by its zero-based index.
struct SampleEntry {
    const char* name;
    const T::List* list;
    size_t index;
    const char* vietnamese;
    const char* english;
};

// The rows favour entries where a shifted or dropped element would show, such as the last one:
// tutorialTexts has 45 entries and index 44 is sampled. Entries may read the same in both sets, as
// statusRiseNames 8 does, and spaces at either end are part of the expected text.
const SampleEntry kSampleEntries[] = {
    {"classNames", &T::classNames, 3, "Đầu bếp", "Chef"},
    {"classDescriptions", &T::classDescriptions, 0, "", ""},
    {"classDescriptions", &T::classDescriptions, 3,
     "Đầu Bếp trên thuyền hải tặc có gì đặt biệt à... cứ nhìn vũ khí của ta thì biết.",
     "You don't think chefs are special ?...huh.. Just take a look at my weapon."},
    {"skillTypeNames", &T::skillTypeNames, 5, "Lỗi type=4", "error_type=4"},
    {"effectNames", &T::effectNames, 10, "Trúng độc", "Poison"},
    {"statusRiseNames", &T::statusRiseNames, 8, "Trói chân", "Trói chân"},
    {"materialNames", &T::materialNames, 2, "Tăng 50% cường hóa thành công ", "Increase 50% enhance rate "},
    {"flagNames", &T::flagNames, 0, "Đồ sát", "PK"},
    {"quickMenuLabels", &T::quickMenuLabels, 14, "Sư đồ", "Master & D"},
    {"crewInfoLabels", &T::crewInfoLabels, 4, "Th/viên: ", "Members: "},
    {"requestNoticeSuffixes", &T::requestNoticeSuffixes, 3, " mời bạn vào nhóm ", " sent party invite"},
    {"requestNoticeSuffixes", &T::requestNoticeSuffixes, 6, "", ""},
    {"arenaQuickChat", &T::arenaQuickChat, 8, "Tâp trung ăn bùa", "Use Buff"},
    {"splitRateLevels", &T::splitRateLevels, 4, "14 -> 22", "24 -> 22"},
    {"splitRateLevels", &T::splitRateLevels, 6, " ", " "},
    {"itemSetEffectLines", &T::itemSetEffectLines, 5, "    Sát thương chuẩn 10%", "    Sát thương chuẩn 10%"},
    {"marketStates", &T::marketStates, 3, "Hết hạn", "Expired "},
    {"marketTabTitles", &T::marketTabTitles, 2, "Trang sức", "Jewelry "},
    {"auctionColumnTitles", &T::auctionColumnTitles, 2, "Giá chót", "Highest bid"},
    {"tutorialTexts", &T::tutorialTexts, 12, "Muốn trò chuyện với những người xung quanh thì bạn hãy nhấn dấu *",
     "Press * for chatting"},
    {"tutorialTexts", &T::tutorialTexts, 13, "Muốn trò chuyện với những người xung quanh thì bạn hãy chạm vào đây",
     "Touch here for chatting"},
    {"tutorialTexts", &T::tutorialTexts, 44, "Bản đồ săn Boss đã mở. Hãy đến gặp NPC Vimsy để thử sức nào.",
     "The Boss hunting map is open. Go and see NPC Vimsy to test your strength."},
};

void expectSamples(Set set) {
    load(set);
    const bool vietnamese = set == Set::Vietnamese;
    for (const SampleText& s : kSampleTexts) {
        EXPECT_EQ(*s.field, vietnamese ? s.vietnamese : s.english) << s.name;
    }
    for (const SampleEntry& s : kSampleEntries) {
        // Stops before the subscript below could run past a list that is too short. The streamed
        // name tells which row failed, because the loop gives no other hint.
        ASSERT_LT(s.index, s.list->size()) << s.name;
        EXPECT_EQ((*s.list)[s.index], vietnamese ? s.vietnamese : s.english) << s.name << "[" << s.index << "]";
    }
    ASSERT_EQ(T::pickUpOptions.size(), 3u);
    ASSERT_EQ(T::pickUpOptions[1].size(), 4u);
    EXPECT_EQ(T::pickUpOptions[1][2], vietnamese ? "chỉ nhặt dược phẩm năng lượng" : "Only nang_luong potions");
}

}  // namespace

class TextTables : public BaseTest {};

// The fields are static, so this holds only while no load from an earlier test is still in effect.
// It also shows that asking for the Vietnamese table merely describes the texts and assigns
// nothing to T.
TEST_F(TextTables, NothingIsFilledBeforeASetIsLoaded) {
    for (const TextTable::Text& text : TextTable::vietnamese().texts) {
        EXPECT_TRUE(text.field->empty()) << text.value;
    }
    for (const ListCount& c : kListCounts) {
        EXPECT_TRUE(c.list->empty()) << c.name;
    }
    EXPECT_TRUE(T::pickUpOptions.empty());
}

TEST_F(TextTables, VietnameseListCounts) {
    expectListCounts(Set::Vietnamese);
}

TEST_F(TextTables, EnglishListCounts) {
    expectListCounts(Set::English);
}

TEST_F(TextTables, BothSetsFillTheSameListsAndEachTextOnce) {
    const TextTable& vi = TextTable::vietnamese();
    const TextTable& en = TextTable::english();
    // 36 flat lists plus the nested pickUpOptions make 37. Adding a list to the sets means
    // changing this number and adding a row to kListCounts, which the next check enforces.
    EXPECT_EQ(vi.lists.size() + vi.nestedLists.size(), 37u);
    EXPECT_EQ(vi.lists.size(), std::size(kListCounts));
    // Equal sizes are asserted first because the loop indexes both tables with one counter.
    ASSERT_EQ(en.lists.size(), vi.lists.size());
    ASSERT_EQ(en.nestedLists.size(), vi.nestedLists.size());
    for (size_t i = 0; i < vi.lists.size(); ++i) {
        // Compares addresses position by position, so both tables must name the lists in the same
        // order, not merely contain the same ones.
        EXPECT_EQ(en.lists[i].field, vi.lists[i].field) << i;
    }
    EXPECT_EQ(fieldsOf(vi).size(), vi.texts.size()) << "a text is assigned twice";
    EXPECT_EQ(fieldsOf(en).size(), en.texts.size()) << "a text is assigned twice";
}

TEST_F(TextTables, EnglishLeavesExactlyTheVietnameseOnlyTextsEmpty) {
    const std::set<const std::string*> vi = fieldsOf(TextTable::vietnamese());
    const std::set<const std::string*> en = fieldsOf(TextTable::english());
    std::set<const std::string*> missing;
    // set_difference needs sorted input, which std::set provides. What remains are the fields that
    // Vietnamese assigns and English does not.
    std::set_difference(vi.begin(), vi.end(), en.begin(), en.end(), std::inserter(missing, missing.end()));
    EXPECT_EQ(missing, kVietnameseOnly);
    // Checks the opposite direction, which the difference above cannot show: an extra English
    // field would leave the missing set unchanged.
    EXPECT_TRUE(std::includes(vi.begin(), vi.end(), en.begin(), en.end())) << "English fills a field Vietnamese does not";

    T_E::loadT_E();
    // Walks the Vietnamese table although English is loaded, because the English table has no rows
    // for the fields that should stay empty. The comparison works both ways: a listed field that
    // is filled fails just like an unlisted one that is empty.
    for (const TextTable::Text& text : TextTable::vietnamese().texts) {
        EXPECT_EQ(text.field->empty(), kVietnameseOnly.count(text.field) == 1) << text.value;
    }
}

TEST_F(TextTables, VietnameseFillsEveryText) {
    T::loadT();
    for (const TextTable::Text& text : TextTable::vietnamese().texts) {
        EXPECT_FALSE(text.field->empty());
    }
}

TEST_F(TextTables, OnlyTheListedEntriesAreEmptyInEitherSet) {
    for (Set set : {Set::Vietnamese, Set::English}) {
        load(set);
        for (const ListCount& c : kListCounts) {
            for (size_t i = 0; i < c.list->size(); ++i) {
                // Empty entries are placeholders that keep the positions of the others fixed.
                // Since the check below is an equality, filling one of these three entries fails
                // as well as emptying another one.
                const bool mayBeEmpty = (c.list == &T::classDescriptions && i == 0) ||
                                        (c.list == &T::requestNoticeSuffixes && (i == 0 || i == 6));
                EXPECT_EQ((*c.list)[i].empty(), mayBeEmpty) << c.name << "[" << i << "]";
            }
        }
    }
}

TEST_F(TextTables, VietnameseSampleTexts) {
    expectSamples(Set::Vietnamese);
}

TEST_F(TextTables, EnglishSampleTexts) {
    expectSamples(Set::English);
}

// The expected strings are spelled as bytes so that the test does not depend on how an editor
// stores accented letters. A decomposed "ó" would be 6F CC 81 and look the same on screen, yet
// fail here.
TEST_F(TextTables, TextsAreComposedUtf8) {
    T::loadT();
    // Precomposed code points: "Đ" C4 90, "ó" C3 B3, "ỹ" E1 BB B9, "ă" C4 83.
    EXPECT_EQ(T::closeCaption, "\xC4\x90\xC3\xB3ng");
    EXPECT_EQ(T::skillTabTitle, "K\xE1\xBB\xB9 N\xC4\x83ng");
}

// Loading English after Vietnamese must replace the list. A loader that appended would leave
// eleven letters, and one that overwrote only the first five would leave the "Y".
TEST_F(TextTables, HotKeyYOnlyInTheVietnameseWorld) {
    T::loadT();
    EXPECT_EQ(T::hotKeyLetters, (T::List{"Q", "W", "E", "R", "T", "Y"}));
    T_E::loadT_E();
    EXPECT_EQ(T::hotKeyLetters, (T::List{"Q", "W", "E", "R", "T"}));
}

TEST_F(TextTables, ResourceGroupKeysAreTheSameInBothSets) {
    T::loadT();
    // A copy is needed because the English loader overwrites this same static list.
    const T::List vietnamese = T::resourceGroupNames;
    T_E::loadT_E();
    ASSERT_EQ(T::resourceGroupNames.size(), vietnamese.size());
    // The list alternates key and label, so its 16 entries form 8 pairs. Only the even positions
    // are compared; the labels between them may differ by language.
    for (size_t i = 0; i < vietnamese.size(); i += 2) {
        EXPECT_EQ(T::resourceGroupNames[i], vietnamese[i]);
    }
}

TEST_F(TextTables, ResourceGroupLabelLooksUpKeysOnly) {
    // Nothing is loaded yet, so the list is empty and the lookup hands back its argument.
    EXPECT_EQ(T::resourceGroupLabel("mfont"), "mfont");
    T::loadT();
    EXPECT_EQ(T::resourceGroupLabel("mfont"), "Font chữ");
    EXPECT_EQ(T::resourceGroupLabel("hinhkhonglo"), "Khổng lồ");
    EXPECT_EQ(T::resourceGroupLabel("sound"), "sound");
    // A text that is not a key comes back unchanged. A search through the odd positions too could
    // match a label and return the next key in its place.
    EXPECT_EQ(T::resourceGroupLabel("Hình nền"), "Hình nền");
    T_E::loadT_E();
    EXPECT_EQ(T::resourceGroupLabel("mfont"), "Font");
    EXPECT_EQ(T::resourceGroupLabel("bg"), "Background");
    EXPECT_EQ(T::resourceGroupLabel(""), "");
}

// Entries 1, 3, 4 and 6 must be identical in both sets. The size assertion protects the fixed
// subscripts, the highest of which is 6.
TEST_F(TextTables, RegisterSamplesShareTheFixedValues) {
    for (Set set : {Set::Vietnamese, Set::English}) {
        load(set);
        ASSERT_EQ(T::registerSamples.size(), 7u);
        EXPECT_EQ(T::registerSamples[1], "01.01.1990");
        EXPECT_EQ(T::registerSamples[3], "000000000");
        EXPECT_EQ(T::registerSamples[4], "10.10.2010");
        EXPECT_EQ(T::registerSamples[6], "0900000000");
    }
}

// One world number and whether it should select the English set.
struct WorldCase {
    int world;
    bool english;
};

// GoogleTest finds this function through the namespace of WorldCase, so it must stay beside the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << "world " << c.world;
}

class TextSetByWorld : public BaseTestWithParam<WorldCase> {};

TEST_P(TextSetByWorld, WorldOneIsEnglishOthersVietnamese) {
    T::loadByWorld(GetParam().world);
    if (GetParam().english) {
        EXPECT_EQ(T::closeCaption, "Close");
        // An empty caption is the expected English result here, since petCaption is one of the
        // texts only Vietnamese words.
        EXPECT_EQ(T::petCaption, "");
        EXPECT_EQ(T::hotKeyLetters.size(), 5u);
    } else {
        EXPECT_EQ(T::closeCaption, "Đóng");
        EXPECT_EQ(T::petCaption, "Pet");
        EXPECT_EQ(T::hotKeyLetters.size(), 6u);
    }
}

// Only exactly 1 selects English. The value 257 has the low byte 1, so it would expose a world
// number narrowed to eight bits, and -1 covers negative numbers.
INSTANTIATE_TEST_SUITE_P(TextTables, TextSetByWorld,
                         testing::Values(WorldCase{0, false}, WorldCase{1, true}, WorldCase{2, false},
                                         WorldCase{-1, false}, WorldCase{257, false}));
