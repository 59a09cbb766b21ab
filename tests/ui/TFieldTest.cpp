// The text field: tone marks, direct typing, multi-tap, deleting, the caret,
// the length limit, the allowed characters, masking, and typed text from
// the platform arriving through the canvas.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "UiFakes.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/TField.h"
#include "platform/Utf8Text.h"

using namespace uitest;

namespace {
// Time moves only when play meets a pause, and it is not set back between tests. Rows must
// therefore depend on elapsed time, not on the absolute value.
int64_t fakeNow = 1000;
int64_t fakeClock() { return fakeNow; }

// Plays a key sequence into a field. Characters are typed as their codes,
// except: '^' the tone key, '~' a pause past the tone window (with an
// update), '<' backspace, '[' and ']' the caret keys, '.' waits out the
// multi-tap time-out (one update per frame).
void play(TField& field, const std::string& sequence) {
    // Decoding first means a letter such as ạ arrives as one key code and not as its separate
    // UTF-8 bytes.
    for (const char32_t c : Utf8Text::decode(sequence)) {
        switch (c) {
        case U'^':
            field.keyPressed(TField::toneKey);
            break;
        case U'~':
            // One unit past the window is the smallest step that lapses the choice. The update
            // gives the field a frame in which to notice it.
            fakeNow += TField::kToneWindow + 1;
            field.update();
            break;
        case U'<':
            field.keyPressed(TField::kKeyBackspace);
            break;
        case U'[':
            field.keyPressed(TField::kKeyCaretLeft);
            break;
        case U']':
            field.keyPressed(TField::kKeyCaretRight);
            break;
        case U'.':
            // Index 0 matches the tapSpeed of 0 chosen in SetUp; changing one without the other
            // would make this wait too short or too long. The time-out is counted in update calls,
            // so the fake clock is left alone.
            for (int frame = 0; frame < TField::kTapTimeouts[0]; ++frame) field.update();
            break;
        default:
            field.keyPressed(static_cast<int32_t>(c));
        }
    }
}

// Puts the static typing settings in a known state before each test: the fake clock, PC mode and
// the first tap speed. Derived fixtures that override SetUp must call this one first and then
// change what they need.
class FieldTest : public GameTest {
protected:
    void SetUp() override {
        TField::clockTenths = &fakeClock;
        GameMidlet::isPC = true;
        TField::tapSpeed = 0;
    }
    // Tests that swap the chat panel's field for their own call keep() on this first. As a member
    // it lasts for the whole test body.
    uitest::ChatPanelKept chatPanel;
};

// --- tone marks ---

struct ToneRow {
    std::string keys;
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter when a row fails, so it has to stay in the same namespace as the struct.
void PrintTo(const ToneRow& row, std::ostream* os) { *os << '"' << row.keys << "\" -> \"" << row.text << '"'; }

// FieldTest is not itself a parameterised fixture, so WithParamInterface is mixed in to supply
// GetParam while the shared SetUp is kept.
class ToneMarks : public FieldTest, public ::testing::WithParamInterface<ToneRow> {};

TEST_P(ToneMarks, KeySequenceGivesText) {
    TField field;
    field.setFocus(true);
    play(field, GetParam().keys);
    EXPECT_EQ(field.text, GetParam().text);
}

// For a, press one chooses the vowel, presses two to six give á, à, ả, ã, ạ, and press seven
// returns to the bare letter. In "a^^~^^" the pause costs one press: choose, á, lapse, choose
// again, then à. In "ab^<^^" the deletion has the same effect, so the first of the two later
// presses chooses and the second gives á. Capital E is left unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ToneMarks,
    ::testing::Values(
        // The first press only chooses the vowel.
        ToneRow{"a^", "a"}, ToneRow{"a^^", "á"}, ToneRow{"a^^^", "à"}, ToneRow{"a^^^^", "ả"},
        ToneRow{"a^^^^^", "ã"}, ToneRow{"a^^^^^^", "ạ"}, ToneRow{"a^^^^^^^", "a"},
        // The cycle stays in the vowel's own group.
        ToneRow{"ạ^^", "a"}, ToneRow{"ô^^", "ố"}, ToneRow{"ư^^^", "ừ"}, ToneRow{"ă^^^^", "ẳ"},
        ToneRow{"y^^^^^^", "ỵ"}, ToneRow{"E^^", "E"},
        // A pause lapses the choice: the next press chooses again.
        ToneRow{"a^^~^^", "à"}, ToneRow{"a^~^", "a"},
        // The nearest vowel left of the caret, past consonants.
        ToneRow{"nam^^", "nám"}, ToneRow{"hoa^^^", "hoà"}, ToneRow{"ae[^^", "áe"},
        // Typing on within the window keeps the chosen vowel.
        ToneRow{"a^^n^", "àn"},
        // No vowel, or nothing at all.
        ToneRow{"bcd^^", "bcd"}, ToneRow{"^^", ""},
        // A deletion drops the choice; nothing fails.
        ToneRow{"ab^<^^", "á"}, ToneRow{"a^<^^", ""}));

TEST_F(FieldTest, ToneKeyDoesNothingOutsideTextFields) {
    for (const int32_t type : {TField::kNumeric, TField::kPassword, TField::kLettersDigits}) {
        TField field;
        field.inputType = type;
        // The letter itself is accepted by all three types, so the text must end as "a": the tone
        // presses neither mark the vowel nor insert a character of their own.
        play(field, "a^^");
        EXPECT_EQ(field.text, "a") << type;
    }
}

// --- editing ---

struct EditRow {
    // Used by the generator lambda as the test's name, so it must be unique within the table and
    // made of letters, digits or underscores.
    std::string name;
    int32_t inputType;
    int32_t maxLength;
    std::string start;  // set with setText
    std::string keys;
    std::string text;
    // Counted in characters, not bytes. For "việt" the caret starts at 4, one step left gives 3,
    // and deleting the three-byte ệ leaves it at 2.
    int32_t caret;
    // What the field displays, which differs from the text for passwords, where each stored
    // character is shown as a star.
    std::string shown;
};

void PrintTo(const EditRow& row, std::ostream* os) { *os << row.name; }

class Editing : public FieldTest, public ::testing::WithParamInterface<EditRow> {};

TEST_P(Editing, KeysGiveTextCaretAndShownText) {
    const EditRow& row = GetParam();
    TField field;
    field.inputType = row.inputType;
    field.maxLength = row.maxLength;
    // setText puts the caret after the last character, which is where every key sequence in the
    // table starts from. It does not apply maxLength, so "abcd" survives a limit of 2 and it is
    // the typed "e" that is refused.
    field.setText(row.start);
    field.setFocus(true);
    play(field, row.keys);
    EXPECT_EQ(field.text, row.text);
    EXPECT_EQ(field.caretPos, row.caret);
    EXPECT_EQ(field.shownText, row.shown);
}

constexpr int32_t kText = TField::kText;
constexpr int32_t kNumeric = TField::kNumeric;
constexpr int32_t kPassword = TField::kPassword;
constexpr int32_t kLetters = TField::kLettersDigits;

// Caret moves stop at the ends instead of counting on. With "ab", three steps right stay at 2,
// four steps left reach 0 and not -2, so x lands in front and the caret becomes 1. With "abcd",
// two steps left give 2, and the deletion takes b and leaves the caret at 1. Characters outside a
// type's set are dropped one by one: "a-B_9 é" keeps a, B and 9, and typing goes on after each
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, Editing,
    ::testing::Values(
        EditRow{"TypesAtTheEnd", kText, 500, "", "abc", "abc", 3, "abc"},
        EditRow{"InsertsAtTheCaret", kText, 500, "ac", "[b", "abc", 2, "abc"},
        EditRow{"ClearErasesOnlyTheCharacterLeftOfTheCaret", kText, 500, "abcd", "[[<", "acd", 1, "acd"},
        EditRow{"ClearAtTheStartErasesNothing", kText, 500, "ab", "[[[<", "ab", 0, "ab"},
        EditRow{"ClearErasesAWholeVietnameseLetter", kText, 500, "việt", "[<", "vit", 2, "vit"},
        EditRow{"CaretStopsAtBothEnds", kText, 500, "ab", "]]][[[[x", "xab", 1, "xab"},
        EditRow{"KeyNineteenDeletes", kText, 500, "abc", "\x13", "ab", 2, "ab"},
        EditRow{"MaxLengthStopsTyping", kText, 3, "", "abcd", "abc", 3, "abc"},
        EditRow{"MaxLengthCountsCharactersNotBytes", kText, 3, "", "việt", "việ", 3, "việ"},
        EditRow{"SetTextMayExceedTheLimitButTypingAddsNothing", kText, 2, "abcd", "e", "abcd", 4, "abcd"},
        EditRow{"ATextFieldTakesEveryCharacter", kText, 500, "", "Ơi! @_-", "Ơi! @_-", 7, "Ơi! @_-"},
        EditRow{"ANumericFieldTakesEveryPrintableCharacter", kNumeric, 500, "", "12:a", "12:a", 4, "12:a"},
        EditRow{"LettersAndDigitsOnly", kLetters, 500, "", "a-B_9 é", "aB9", 3, "aB9"},
        EditRow{"PasswordTakesLettersAndDigitsOnly", kPassword, 500, "", "pa55é!", "pa55", 4, "****"},
        EditRow{"PasswordIsMaskedWhenSet", kPassword, 500, "secret", "", "secret", 6, "******"},
        EditRow{"PasswordMaskFollowsDeletion", kPassword, 500, "abc", "<", "ab", 2, "**"}),
    [](const ::testing::TestParamInfo<EditRow>& info) { return info.param.name; });

TEST_F(FieldTest, SpacesTypedInARowPushTheCaretUntilAnotherCharacter) {
    TField field;
    play(field, "a   ");
    // Each of the three trailing spaces adds 3 to the count, and the next character that is not a
    // space sets it back to 0.
    EXPECT_EQ(field.spaceCount, 9);
    play(field, "b");
    EXPECT_EQ(field.spaceCount, 0);
}

TEST_F(FieldTest, BackspaceOnThePcDeletesOncePerFrame) {
    TField field;
    field.setText("abcd");
    // No update runs between the two presses, so the second is ignored and "abc" remains. The
    // update below opens the way for the next deletion. A key string that needs two deletions on
    // the PC needs a pause between them.
    play(field, "<<");
    EXPECT_EQ(field.text, "abc");
    field.update();
    play(field, "<");
    EXPECT_EQ(field.text, "ab");
}

TEST_F(FieldTest, TextWrittenDirectlyByTheOwnerKeepsTheCaretInside) {
    TField field;
    field.setText("abcdef");
    // Bypasses setText, so the caret still stands at 6 while the text has two characters. The next
    // key must first bring it back to 2; then backspace removes b and x goes in at 1, giving "ax".
    field.text = "ab";
    play(field, "<x");
    EXPECT_EQ(field.text, "ax");
}

// --- multi-tap (the keypad, qwertyInput off) ---

struct TapRow {
    std::string name;
    int32_t inputType;
    int32_t maxLength;
    std::string keys;
    std::string text;
    std::string shown;
};

void PrintTo(const TapRow& row, std::ostream* os) { *os << row.name; }

class MultiTap : public FieldTest, public ::testing::WithParamInterface<TapRow> {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Must follow the base SetUp and precede any key: with qwertyInput off, digit keys cycle
        // through letters instead of being inserted as typed.
        TField::qwertyInput = false;
        // The letters on 0, star and hash depend on this mode, as VendorModesMoveTheSpace shows.
        // Mode 0 is the one in which the 0 key gives a space first, which the table expects.
        TField::setVendorTypeMode(0);
    }
};

TEST_P(MultiTap, KeypadPressesGiveText) {
    const TapRow& row = GetParam();
    TField field;
    field.inputType = row.inputType;
    field.maxLength = row.maxLength;
    field.setFocus(true);
    // Without a '.' in the sequence no update runs between presses, so repeats of one key always
    // count as the same letter still being chosen.
    play(field, row.keys);
    EXPECT_EQ(field.text, row.text);
    EXPECT_EQ(field.shownText, row.shown);
}

// A repeat replaces the letter before the caret: "222" runs a, b, c. Press 23 shows a again, 22
// presses after the first, while the plain table used for passwords is back at a on the fifth.
// With a limit of 1, "233" gives a, then refuses the first 3, but that press is still remembered,
// so the second counts as a repeat and turns the letter into e. In "2<2" the repeat finds no
// letter left to replace and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, MultiTap,
    ::testing::Values(TapRow{"ThreePressesGiveC", kText, 500, "222", "c", "c"},
                      TapRow{"TheFourthGivesTheDigit", kText, 500, "2222", "2", "2"},
                      TapRow{"TheFifthGivesAWithAcute", kText, 500, "22222", "á", "á"},
                      TapRow{"The23rdIsBackAtA", kText, 500, std::string(23, '2'), "a", "a"},
                      TapRow{"AnotherKeyStartsALetter", kText, 500, "233", "ae", "ae"},
                      TapRow{"TheTimeOutCommitsTheLetter", kText, 500, "2.2", "aa", "aa"},
                      TapRow{"ZeroGivesASpaceFirst", kText, 500, "0", " ", " "},
                      TapRow{"StarAndHash", kText, 500, "*.#", "*#", "*#"},
                      TapRow{"PasswordUsesThePlainTable", kPassword, 500, "22222", "a", "a"},
                      TapRow{"PasswordShowsTheLetterBeingCycled", kPassword, 500, "2.22", "ab", "*b"},
                      TapRow{"PasswordMasksItOnceCommitted", kPassword, 500, "2.22.", "ab", "**"},
                      TapRow{"LettersAndDigitsUseThePlainTable", kLetters, 500, "3333", "3", "3"},
                      TapRow{"NumericInsertsTheDigit", kNumeric, 500, "22*#", "22:;", "22:;"},
                      TapRow{"AFullFieldTakesNothing", kText, 1, "23", "a", "a"},
                      TapRow{"ARepeatOnAFullFieldCyclesTheLastLetter", kText, 1, "233", "e", "e"},
                      TapRow{"ARepeatAfterDeletingEverythingFailsNothing", kText, 500, "2<2", "", ""}),
    [](const ::testing::TestParamInfo<TapRow>& info) { return info.param.name; });

TEST_F(FieldTest, VendorModesMoveTheSpace) {
    TField::qwertyInput = false;
    // Built before any mode is chosen in this test, so the letters have to follow the mode in
    // force when keyLetters is called. Index 10 is the star key and 11 the hash key.
    TField field;
    TField::setVendorTypeMode(1);
    EXPECT_EQ(field.keyLetters(0), U"0");
    EXPECT_EQ(field.keyLetters(10), U" *");
    TField::setVendorTypeMode(7);
    EXPECT_EQ(field.keyLetters(10), U" *");
    TField::setVendorTypeMode(2);
    EXPECT_EQ(field.keyLetters(11), U" #");
}

// --- results, focus, scrolling ---

TEST_F(FieldTest, KeyPressedAnswersZeroForEdits) {
    TField field;
    field.setText("ab");
    EXPECT_EQ(field.keyPressed('x'), 0);
    EXPECT_EQ(field.keyPressed(TField::kKeyCaretLeft), 0);
    // Backspace answers 1, unlike typing and caret moves, which answer 0. Callers cannot treat 1
    // as meaning that the key had no effect on the field.
    EXPECT_EQ(field.keyPressed(TField::kKeyBackspace), 1);
    EXPECT_EQ(field.keyPressed(-1), 1);  // an arrow key: not an edit
    // The key is recorded even when the field has no use for it.
    EXPECT_EQ(TField::lastKey, -1);
}

TEST_F(FieldTest, ATapFocusesTheFieldItHitsAndUnfocusesTheOthers) {
    layOutCanvas();
    TField top(10, 20, 100);
    TField bottom(10, 80, 100);
    tapAt(50, 30);
    // Both fields look at the same tap at y = 30, which lies inside the one starting at y = 20 and
    // above the one at y = 80. The missed field is asked last, so losing its focus must not clear
    // the keyboard target the first has just claimed.
    top.setTextBox(0);
    bottom.setTextBox(0);
    EXPECT_TRUE(top.focused);
    EXPECT_FALSE(bottom.focused);
    EXPECT_EQ(TField::keyboardTarget, &top);
}

// keyboardTarget is a plain pointer to whichever field took the focus. The inner block ends the
// field's life, and its destructor has to withdraw the pointer or later keys would go to a dead
// object.
TEST_F(FieldTest, ADestroyedFieldIsNoLongerTheKeyboardTarget) {
    {
        TField field;
        field.setFocus(true);
        EXPECT_EQ(TField::keyboardTarget, &field);
    }
    EXPECT_EQ(TField::keyboardTarget, nullptr);
}

TEST_F(FieldTest, AFieldWiderThanItsTextNeverScrolls) {
    TField field(0, 0, 200);
    field.setFocus(true);
    field.setText("abc");
    // The scroll offset is checked after a frame has run, with the caret at the end of the text,
    // the position most likely to cause scrolling.
    field.update();
    EXPECT_EQ(field.scrollX, 0);
}

TEST_F(FieldTest, EnterInTheChatPanelSendsTheLineAndClosesIt) {
    ChatTextField::showing = true;
    // Holding a share of the field keeps it readable after Enter has closed the panel.
    const std::shared_ptr<TField> chat = ChatTextField::gI().field;
    chat->setFocus(true);
    chat->setText("hi");
    EXPECT_EQ(chat->keyPressed(TField::kKeyEnter), 1);
    EXPECT_EQ(chat->text, "");
    EXPECT_FALSE(ChatTextField::showing);
    EXPECT_FALSE(chat->focused);
    // Enter closes the panel during the key press itself, so the flag keeps the key that follows
    // from reaching what lies beneath.
    EXPECT_TRUE(GameCanvas::swallowNextKey);
}

TEST_F(FieldTest, EnterOutsideChatEntryIsAnOrdinaryKey) {
    TField field;
    field.setText("hi");
    // The answer is 1 here as well as in the chat panel, so the two cases differ in their effects
    // and not in the return value.
    EXPECT_EQ(field.keyPressed(TField::kKeyEnter), 1);
    EXPECT_EQ(field.text, "hi");
    EXPECT_FALSE(GameCanvas::swallowNextKey);
}

// --- typed text from the platform ---

struct TypedRow {
    std::string name;
    int32_t inputType;
    int32_t maxLength;
    std::vector<std::string> chunks;  // one text event each
    std::string text;
};

void PrintTo(const TypedRow& row, std::ostream* os) { *os << row.name; }

class TypedText : public FieldTest, public ::testing::WithParamInterface<TypedRow> {
protected:
    std::shared_ptr<TField> field = std::make_shared<TField>();
    void SetUp() override {
        FieldTest::SetUp();
        layOutCanvas();
        GameCanvas::textFromEvents = true;
        // Has to come before the panel's field is replaced on the next line, while the original is
        // still in place.
        chatPanel.keep();
        ChatTextField::gI().field = field;
        ChatTextField::showing = true;
    }
};

TEST_P(TypedText, ArrivesWholeWithinTheLimitAndTheAllowedSet) {
    const TypedRow& row = GetParam();
    field->inputType = row.inputType;
    field->maxLength = row.maxLength;
    for (const std::string& chunk : row.chunks) GameCanvas::textTyped(chunk);
    EXPECT_EQ(field->text, row.text);
    // Decoding turns malformed bytes into replacement characters, so encoding the result again
    // gives back the same bytes only if the text was valid to begin with.
    EXPECT_EQ(Utf8Text::encode(Utf8Text::decode(field->text)), field->text);  // valid UTF-8
}

// Limits count code points: "Cộng hòa" cut at 6 keeps C, ộ, n, g, the space and h. Each event is
// decoded by itself, so the three bytes of ệ split as two and one give two replacement characters
// and then one more. The literals around \xff are written apart because a hex escape would
// otherwise swallow the b that follows.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedText,
    ::testing::Values(
        TypedRow{"VietnameseLetters", kText, 500, {"Xin chào ", "Việt Nam"}, "Xin chào Việt Nam"},
        TypedRow{"APastePastTheLimitIsCut", kText, 6, {"Cộng hòa"}, "Cộng h"},
        TypedRow{"TheCutFallsOnAWholeCharacter", kText, 3, {"ệệệệ"}, "ệệệ"},
        TypedRow{"FourByteCharactersCountOnce", kText, 2, {"🙂🙂🙂"}, "🙂🙂"},
        TypedRow{"PasswordKeepsItsAllowedSet", kPassword, 500, {"mật khẩu 123"}, "mtkhu123"},
        TypedRow{"ControlCharactersAreLeftOut", kText, 500, {"a\tb\n\x7f"}, "ab"},
        TypedRow{"MalformedBytesBecomeReplacementCharacters", kText, 500, {"a\xff" "b"}, "a\xef\xbf\xbd" "b"},
        TypedRow{"ASplitCharacterIsNotJoinedAcrossEvents", kText, 500, {"\xe1\xbb", "\x87"},
                 "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}),
    [](const ::testing::TestParamInfo<TypedRow>& info) { return info.param.name; });

TEST_F(FieldTest, ACharacterTypedOnTheKeyboardArrivesOnceWithTextEvents) {
    layOutCanvas();
    auto field = std::make_shared<TField>();
    chatPanel.keep();
    ChatTextField::gI().field = field;
    ChatTextField::showing = true;
    GameCanvas::textFromEvents = true;
    // With text events on, the key press must not insert anything, while backspace still has to
    // reach the field as a key. If letters were taken from both sources, the text would end as
    // "abb" instead of "b".
    GameCanvas::keyPressed('a');  // the key, as a game key only
    GameCanvas::textTyped("a");   // its character
    GameCanvas::keyPressed(TField::kKeyBackspace);
    GameCanvas::keyPressed('b');
    GameCanvas::textTyped("b");
    EXPECT_EQ(field->text, "b");
}

TEST_F(FieldTest, TypedTextGoesToTheLayerThatTakesRawKeys) {
    layOutCanvas();
    auto field = std::make_shared<TField>();
    chatPanel.keep();
    ChatTextField::gI().field = field;
    ChatTextField::showing = true;
    auto box = std::make_shared<FakeMessageBox>("box");
    // The dialog lies above the open chat panel and is asked first. It receives one code per
    // character, so é arrives as 0xE9 and not as two UTF-8 bytes, and the chat field gets nothing.
    GameCanvas::currentDialog = box;
    GameCanvas::textTyped("hé");
    EXPECT_EQ(box->got.rawKeys, (std::vector<int>{'h', 0xE9}));
    EXPECT_EQ(field->text, "");
}
}  // namespace
