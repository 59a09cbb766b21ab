/*
 * Edits one line of text from key codes, taps and timers, and paints it scrolled to the caret.
 * keyPressed sorts each key into deletion, direct input, tone marks, multi-tap or caret movement.
 * The edits decode the UTF-8 text to code points, change it and encode it again, then
 * setPasswordTest rebuilds what is shown. update must run each frame, since it commits multi-tap
 * letters, ends the tone window and moves the scroll. lastKey, the keypad tables and
 * keyboardTarget are shared by all fields, so taking focus in one affects the others.
 */
#include "ui/TField.h"

#include <algorithm>
#include <chrono>

#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "platform/Utf8Text.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

// setDau derives a vowel's group and mark from its index in steps of six, so the order and the
// groups must stay intact. Capitals are not listed and get no tone marks.
const std::u32string TField::kToneVowels =
    U"aáàảãạâấầẩẫậăắằẳẵặeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵ";

namespace {
constexpr int32_t kFirstKeypadKey = 48;
constexpr int32_t kLastKeypadKey = 59;
// The codes follow on from '9' (57), so key - 48 indexes the twelve table entries directly: 0 to
// 9, then star and hash.
constexpr int32_t kStarKey = 58;
constexpr int32_t kHashKey = 59;
constexpr int32_t kToneGroup = 6;
constexpr int32_t kTouchHeight = 28;
constexpr int32_t kKeypadHeight = 20;
constexpr int32_t kPasswordDrop = 3;
constexpr int32_t kBlinkPeriod = 16;
constexpr int32_t kBlinkVisibleFrom = 13;

// Key 0, star and hash of the Vietnamese table, by vendor mode.
struct VendorLayout {
    const char32_t* zero;
    const char32_t* star;
    const char32_t* hash;
};
constexpr VendorLayout kVendorLayouts[] = {
    {U" 0", U"*", U"#"},
    {U"0", U" *", U"#"},
    {U"0", U"*", U" #"},
};

// Entry i serves key 48 + i. Its first character is what a single press types, and no entry may be
// empty, because keyPressedAny reads letters[0] and divides by the size.
std::array<std::u32string, 12> vietnameseLayout(const VendorLayout& layout) {
    return {
        layout.zero,
        U".,@?!_1\"/$-():*+<=>;%&~#%^&*{}[];'/1",
        U"abc2áàảãạâấầẩẫậăắằẳẵặ2",
        U"def3đéèẻẽẹêếềểễệ3",
        U"ghi4íìỉĩị4",
        U"jkl5",
        U"mno6óòỏõọôốồổỗộơớờởỡợ6",
        U"pqrs7",
        U"tuv8úùủũụưứừửữự8",
        U"wxyz9ýỳỷỹỵ9",
        layout.star,
        layout.hash,
    };
}

bool isAsciiLetterOrDigit(int32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Control characters would break the single line and the requests that
// carry it.
bool isPrintable(int32_t c) {
    return c >= 32 && !(c >= 0x7F && c <= 0x9F) && Utf8Text::isScalar(static_cast<char32_t>(c));
}

int64_t steadyTenths() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}

int32_t widthOf(const std::shared_ptr<mFont>& font, const std::string& text) {
    return font ? font->getWidthExactOf(text) : 0;
}
}  // namespace

std::array<std::u32string, 12> TField::vietnameseKeys_ = vietnameseLayout(kVendorLayouts[0]);

const std::array<std::u32string, 12> TField::kPlainKeys{
    U"0", U"1", U"abc2", U"def3", U"ghi4", U"jkl5", U"mno6", U"pqrs7", U"tuv8", U"wxyz9", U"0", U"0",
};

TField::TField() {
    init();
    setFocus(false);
    setheightText();
}

TField::TField(int32_t x, int32_t y, int32_t width) : x(x), y(y), width(width) {
    init();
    setFocus(false);
    setheightText();
}

TField::~TField() {
    // keyboardTarget is a raw pointer and would dangle once the field is gone.
    if (keyboardTarget == this) keyboardTarget = nullptr;
}

void TField::init() {
    deleteCommand = std::make_shared<iCommand>(T::deleteCaption, kDeleteCommandId, -1, nullptr);
    // Index 0 selects the longest timeout, 30 frames, for all fields and not just this one.
    if (GameMidlet::isPC) tapSpeed = 0;
}

void TField::setheightText() { height = GameCanvas::touchMode ? kTouchHeight : kKeypadHeight; }

void TField::setVendorTypeMode(int32_t mode) {
    if (mode < 0 || mode >= int32_t(std::size(kVendorLayouts))) return;
    const VendorLayout& layout = kVendorLayouts[mode];
    vietnameseKeys_[0] = layout.zero;
    vietnameseKeys_[10] = layout.star;
    vietnameseKeys_[11] = layout.hash;
}

const std::u32string& TField::keyLetters(int32_t index) const {
    return restrictedToLettersAndDigits() ? kPlainKeys[size_t(index)] : vietnameseKeys_[size_t(index)];
}

int32_t TField::length() const { return static_cast<int32_t>(Utf8Text::length(text)); }

int32_t TField::tapTimeout() const {
    return kTapTimeouts[size_t(std::clamp(tapSpeed, 0, int32_t(kTapTimeouts.size()) - 1))];
}

int64_t TField::nowTenths() const { return clockTenths ? clockTenths() : steadyTenths(); }

void TField::clampCaret() { caretPos = std::clamp(caretPos, 0, length()); }

// The caller must run setPasswordTest after a true result, or shownText keeps the old text until
// the next refresh. A text already longer than maxLength stays whole but takes no more characters.
bool TField::insertAtCaret(char32_t c) {
    std::u32string characters = Utf8Text::decode(text);
    if (int32_t(characters.size()) >= maxLength) return false;
    caretPos = std::clamp(caretPos, 0, int32_t(characters.size()));
    characters.insert(size_t(caretPos), 1, c);
    text = Utf8Text::encode(characters);
    caretPos += 1;
    return true;
}

void TField::replaceAt(int32_t index, char32_t c) {
    std::u32string characters = Utf8Text::decode(text);
    if (index < 0 || index >= int32_t(characters.size())) return;
    characters[size_t(index)] = c;
    text = Utf8Text::encode(characters);
}

int32_t TField::keyPressed(int32_t key) {
    if (GameMidlet::isPC && key == kKeyBackspace) {
        clearKeyWhenPutText(key);
        return 1;
    }
    if (key == 8 || key == 204 || key == kKeyBackspace) {
        clear();
        return 1;
    }
    if (key == kKeyEnter && closeInput() != 0) return 1;
    // With direct input on, codes from 32 up never reach the keypad code below; the tone key still
    // works if its code is under 32, as the default 0 is. The result is 0 even when the field
    // refuses the character.
    if (qwertyInput && key >= 32) {
        keyPressedAscii(key);
        return 0;
    }
    if (key == toneKey && inputType == kText) {
        setDau();
        return 0;
    }
    if (key == '*') key = kStarKey;
    if (key == '#') key = kHashKey;
    if (key >= kFirstKeypadKey && key <= kLastKeypadKey) {
        if (inputType != kNumeric) {
            keyPressedAny(key);
            return 1;
        }
        // A digit, or ":" and ";" for star and hash, committed next frame.
        if (insertAtCaret(static_cast<char32_t>(key))) setPasswordTest();
        tapTimer = 1;
        return 1;
    }
    // Any other key ends the multi-tap cycle, so a later press of the same keypad key starts a new
    // letter.
    tapIndex = 0;
    lastKey = kNoKey;
    clampCaret();
    switch (key) {
    case kKeyCaretLeft:
        if (caretPos <= 0) return 1;
        caretPos -= 1;
        return 0;
    case kKeyCaretRight:
        if (caretPos >= length()) return 1;
        caretPos += 1;
        return 0;
    case kKeyDelete:
        clear();
        return 0;
    default:
        lastKey = key;
        return 1;
    }
}

void TField::keyPressedAscii(int32_t character) {
    spaceCount = character == ' ' ? spaceCount + 3 : 0;
    if (restrictedToLettersAndDigits() && !isAsciiLetterOrDigit(character)) return;
    if (!isPrintable(character)) return;
    if (insertAtCaret(static_cast<char32_t>(character))) setPasswordTest();
}

void TField::keyPressedAny(int32_t key) {
    if (key < kFirstKeypadKey || key > kLastKeypadKey) return;
    const std::u32string& letters = keyLetters(key - kFirstKeypadKey);
    // In a letters-and-digits field, key 50 types "a", and repeats turn that same letter into b,
    // c, 2 and a again, as long as each comes before the timer runs out.
    if (key == lastKey) {
        tapIndex = (tapIndex + 1) % int32_t(letters.size());
        // After a deletion back to the start there is no letter to cycle.
        clampCaret();
        if (caretPos > 0) replaceAt(caretPos - 1, letters[size_t(tapIndex)]);
        tapTimer = tapTimeout();
        setPasswordTest();
    } else if (insertAtCaret(letters[0])) {
        tapIndex = 0;
        // Set before setPasswordTest, which leaves a password letter readable only while the timer
        // runs.
        tapTimer = tapTimeout();
        setPasswordTest();
    }
    lastKey = key;
}

// The first press only picks the nearest listed vowel left of the caret; later presses change it.
// With "ba" and the caret at the end, press two gives "bá", press three "bà", and press seven is
// back at "ba". Each press restarts the window.
void TField::setDau() {
    if (inputType != kText) return;
    toneTime = nowTenths();
    const std::u32string characters = Utf8Text::decode(text);
    if (toneTarget == -1) {
        const int32_t from = std::min(caretPos, int32_t(characters.size())) - 1;
        for (int32_t i = from; i >= 0; --i) {
            const size_t vowel = kToneVowels.find(characters[size_t(i)]);
            if (vowel == std::u32string::npos) continue;
            toneTarget = i;
            toneVowel = int32_t(vowel);
            toneStep = 0;
            return;
        }
        return;
    }
    // The text lost the chosen vowel within the window: choose again next time.
    if (toneTarget >= int32_t(characters.size())) {
        toneTarget = -1;
        return;
    }
    toneStep = (toneStep + 1) % kToneGroup;
    // The step counts from the vowel as first found, not from the last result: starting at "á"
    // (index 1), step 1 gives mark 2, "à", and step 5 the bare "a".
    const int32_t group = toneVowel - toneVowel % kToneGroup;
    const int32_t mark = (toneVowel % kToneGroup + toneStep) % kToneGroup;
    replaceAt(toneTarget, kToneVowels[size_t(group + mark)]);
    setPasswordTest();
}

void TField::clear() {
    std::u32string characters = Utf8Text::decode(text);
    caretPos = std::clamp(caretPos, 0, int32_t(characters.size()));
    if (caretPos <= 0) return;
    characters.erase(size_t(caretPos - 1), 1);
    text = Utf8Text::encode(characters);
    caretPos -= 1;
    // Positions after the caret have moved: a chosen tone vowel may be gone.
    toneTarget = -1;
    setPasswordTest();
}

void TField::clearKeyWhenPutText(int32_t key) {
    if (key != kKeyBackspace || deleteLatch > 0) return;
    // Only update on the PC lowers the latch again, so key repeats within one frame delete once;
    // elsewhere a second call would do nothing.
    deleteLatch = 1;
    clear();
}

// Edits end here so that shownText follows text. The mask has one character for each one in text,
// so caretPos fits both strings.
void TField::setPasswordTest() {
    if (inputType != kPassword) {
        maskedText.clear();
        shownText = text;
        return;
    }
    const std::u32string characters = Utf8Text::decode(text);
    std::u32string mask(characters.size(), U'*');
    // The letter being cycled by multi-tap shows until it is committed.
    if (tapTimer > 0 && caretPos > 0 && caretPos <= int32_t(characters.size())) {
        mask[size_t(caretPos - 1)] = characters[size_t(caretPos - 1)];
    }
    maskedText = Utf8Text::encode(mask);
    shownText = maskedText;
}

void TField::update() {
    if (focused) {
        // Guesses 5 px a character to hold the caret near the middle, then stops at the text's
        // end. Width 100, caret 30 and text 150 px wide give 104, cut to 58. The floor of 0 comes
        // last because short text makes that limit negative.
        scrollX = 5 * caretPos + 4 - width / 2;
        scrollX = std::min(scrollX, widthOf(mFont::smallBlack, shownText) - width + 8);
        scrollX = std::max(scrollX, 0);
    } else {
        scrollX = 0;
    }
    if (GameMidlet::isPC && deleteLatch > 0) deleteLatch -= 1;
    if (tapTimer > 0) {
        tapTimer -= 1;
        if (tapTimer == 0) {
            tapIndex = 0;
            lastKey = kNoKey;
            setPasswordTest();
        }
    }
    if (toneTarget != -1 && nowTenths() - toneTime > kToneWindow) toneTarget = -1;
}

void TField::paint(mGraphics& g) { paintField(g, true, true); }

void TField::paint(mGraphics& g, bool clip) { paintField(g, clip, true); }

void TField::paintNew(mGraphics& g) { paintField(g, false, false); }

// With resetAfter the translation found on entry is put back, but the clip becomes the whole
// canvas, so a caller with a clip of its own must set it again.
void TField::paintField(mGraphics& g, bool innerClip, bool resetAfter) {
    // Owners may have written text directly since the last edit.
    setPasswordTest();
    const int32_t entryX = g.translateX / mGraphics::zoomLevel;
    const int32_t entryY = g.translateY / mGraphics::zoomLevel;
    blinkCounter += 1;
    clampCaret();
    const bool password = inputType == kPassword;
    int32_t caretX = 0;
    if (focused && caretPos > 0 && !shownText.empty()) {
        caretX = widthOf(mFont::smallBlack, Utf8Text::prefix(shownText, size_t(caretPos)));
    }
    AvMain::paintRect(g, x, y, width, height + 1, 0, focused && !GameCanvas::touchMode ? 1 : 0);
    // Clipped before the scroll shift, so the window stays on the box while the text slides.
    if (innerClip) g.setClip(x + 2, y + 2, width - 4, height - 3);
    g.translate(-scrollX, 0);
    const int32_t textY = y + height / 2 - 5;
    if (!shownText.empty()) {
        if (mFont::smallBlack) mFont::smallBlack->setTypePaint(g, shownText, x + 4, textY + (password ? kPasswordDrop : 0), 0, 0);
    } else if (mFont::smallWhite) {
        mFont::smallWhite->setTypePaint(g, hint, x + 4, textY, 0, 0);
    }
    if (focused && blinkCounter % kBlinkPeriod >= kBlinkVisibleFrom) {
        g.setColor(0x000000);
        g.fillRect(x + caretX + spaceCount + 3, y + height / 2 - 7, 1, 14);
    }
    g.translate(scrollX, 0);
    if (!resetAfter) return;
    g.setClip(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    GameCanvas::resetTrans(g);
    g.translate(entryX, entryY);
}

void TField::setTextBox(int32_t dy) {
    const int32_t aboveSoftKeys = GameCanvas::canvasHeight - GameCanvas::softKeyHeight / 2;
    // A tap on the strip below leaves the focus alone, so a soft key can be used without leaving
    // the field.
    if (!GameCanvas::isPointSelect(0, 0, GameCanvas::canvasWidth, aboveSoftKeys)) return;
    if (GameCanvas::isPoint(x, y - 6 - dy, width, height + 12)) {
        setFocusWithKb(true);
    } else {
        setFocus(false);
    }
}

void TField::setFocus(bool focus) {
    // lastKey is shared, so without this the first key in a newly focused field could replace a
    // letter there instead of adding one. Dropping focus here leaves keyboardTarget set;
    // setFocusWithKb(false) releases it.
    lastKey = kNoKey;
    focused = focus;
    if (focus) keyboardTarget = this;
}

void TField::setFocusWithKb(bool focus) {
    setFocus(focus);
    // No on-screen keyboard on this platform: nothing else to open or close.
    if (!focus && keyboardTarget == this) keyboardTarget = nullptr;
}

void TField::setPoiter() {
    focused = true;
    GameCanvas::pointerTap = false;
    if (GameCanvas::touchMode) setFocusWithKb(true);
}

void TField::setText(const std::string& s) {
    // A running cycle or tone choice would otherwise change a letter of the new text. The zero
    // timer also keeps the last password letter masked.
    lastKey = kNoKey;
    tapTimer = 0;
    tapIndex = 0;
    toneTarget = -1;
    // Whatever bytes arrive, the field holds valid UTF-8.
    text = Utf8Text::encode(Utf8Text::decode(s));
    shownText = text;
    caretPos = length();
    setPasswordTest();
}

// Tries the open chat panel, then the chat window, then the crew screen. The panel is finished
// whichever field got the Enter; the other two must be the current screen, with this field as
// their open tab's input. On 0, keyPressed goes on with the key.
int32_t TField::closeInput() {
    if (ChatTextField::showing) {
        ChatTextField& chat = ChatTextField::gI();
        if (!chat.field->text.empty()) chat.sendChat();
        chat.field->setFocus(false);
        ChatTextField::showing = false;
        GameCanvas::swallowNextKey = true;
        return 1;
    }
    ChatTabScreen* window = GameCanvas::chatTabScreen.get();
    // The shared_ptr copy keeps the tab alive through the call even if currentTab changes
    // meanwhile.
    const std::shared_ptr<ChatDetail> tab = window ? window->currentTab : nullptr;
    if (window && GameCanvas::currentScreen == window && tab && tab->inputField.get() == this) {
        tab->addStartChat(GameScreen::player ? GameScreen::player->name : std::string());
        GameCanvas::swallowNextKey = true;
        return 1;
    }
    Clan_Screen* crew = Clan_Screen::instance.get();
    const std::shared_ptr<ChatDetail> crewTab = crew ? crew->currentTab : nullptr;
    if (crew && GameCanvas::currentScreen == crew && crewTab && crewTab->inputField.get() == this) {
        crewTab->sendChat();
        GameCanvas::swallowNextKey = true;
        return 1;
    }
    return 0;
}
