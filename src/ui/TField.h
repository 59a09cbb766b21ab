#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class iCommand;
class mGraphics;

// The single-line text field of every form and of the chat entry panel. Its
// owner forwards raw key codes (keyPressed), calls update once a frame,
// forwards taps (setTextBox) and paints it.
//
// Three ways of typing, chosen by class-wide state: direct characters (a PC
// keyboard or typed text from the platform, the normal case), phone-keypad
// multi-tap with Vietnamese letter tables (qwertyInput off), and tone marks
// cycled on the last vowel with the tone key.
//
// Text is UTF-8; positions and lengths count characters (code points), so
// a length limit or a deletion never splits a character. Password fields
// are painted masked; nothing here writes the text anywhere but the screen.
//
//   TField name(10, 40, 120);
//   name.maxLength = 12;
//   name.setFocus(true);
//   name.keyPressed('a');          // from the owner's raw key handling
//   name.update();                 // every frame
//   name.paint(g);
class TField {
public:
    // inputType values.
    static constexpr int32_t kText = 0;
    static constexpr int32_t kNumeric = 1;
    static constexpr int32_t kPassword = 2;
    static constexpr int32_t kLettersDigits = 3;

    static constexpr int32_t kNoKey = -1984;
    static constexpr int32_t kDefaultMaxLength = 500;
    static constexpr int32_t kDeleteCommandId = 1000;
    // Raw key codes of this class's key contract.
    static constexpr int32_t kKeyBackspace = -8;
    static constexpr int32_t kKeyEnter = -5;
    static constexpr int32_t kKeyCaretLeft = 14;
    static constexpr int32_t kKeyCaretRight = 15;
    static constexpr int32_t kKeyDelete = 19;
    // Frames before a multi-tap letter is committed, by tapSpeed.
    static constexpr std::array<int32_t, 7> kTapTimeouts{30, 14, 11, 9, 6, 4, 2};
    // A tone-mark vowel choice lapses after this many tenths of a second.
    static constexpr int64_t kToneWindow = 5;
    // Twelve groups of six: the bare vowel, then acute, grave, hook above,
    // tilde and dot below.
    static const std::u32string kToneVowels;

    // --- class-wide state ---
    // The last key that went through multi-tap or the caret keys; a repeat
    // of the same key cycles the letter just typed.
    static inline int32_t lastKey = kNoKey;
    // Direct character input; the stored "Main_isQty" setting may turn it
    // off, which leaves the keypad multi-tap.
    static inline bool qwertyInput = true;
    // Index into kTapTimeouts; 0 on the PC.
    static inline int32_t tapSpeed = 2;
    // The key code that works the tone marks.
    static inline int32_t toneKey = 0;
    // The field that last took focus: typed text goes to it.
    static inline TField* keyboardTarget = nullptr;
    // Tenths of a second of a monotonic clock; replaceable for tests.
    static inline int64_t (*clockTenths)() = nullptr;

    // --- what owners read and write ---
    std::string text;
    std::string hint;
    std::shared_ptr<iCommand> deleteCommand;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    // Longest text that typing makes; setText may set a longer one.
    int32_t maxLength = kDefaultMaxLength;
    int32_t inputType = kText;
    bool focused = false;

    // --- the field's own state (owners only read it) ---
    // One "*" per character for password fields.
    std::string maskedText;
    // What paint draws: maskedText for password fields, else text.
    std::string shownText;
    // The caret stands before character caretPos.
    int32_t caretPos = 0;
    int32_t scrollX = 0;
    int32_t tapTimer = 0;
    int32_t tapIndex = 0;
    // Index in text of the vowel chosen for tone marks; -1 none.
    int32_t toneTarget = -1;
    int32_t toneVowel = 0;
    int32_t toneStep = 0;
    int64_t toneTime = 0;
    int32_t blinkCounter = 0;
    // Extra caret offset in pixels: 3 per space typed directly in a row.
    int32_t spaceCount = 0;
    int32_t deleteLatch = 0;

    TField();
    TField(int32_t x, int32_t y, int32_t width);
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    void init();
    // 28 in touch mode, else 20.
    void setheightText();
    // Keypad layout of keys 0, * and #: 0 " 0" "*" "#", 1 "0" " *" "#",
    // 2 "0" "*" " #"; other modes change nothing.
    static void setVendorTypeMode(int32_t mode);

    // One raw key code. 0 when the key was taken as an edit (a direct
    // character, the tone key, a caret move, key 19), else 1.
    virtual int32_t keyPressed(int32_t key);
    // One character (a code point) at the caret, when the field allows it
    // and is not full.
    void keyPressedAscii(int32_t character);
    // Multi-tap on key 48..59 (58 is *, 59 is #).
    void keyPressedAny(int32_t key);
    // One press of the tone key (text fields only).
    void setDau();
    // Deletes the character left of the caret; the rest stays.
    void clear();
    // Backspace on the PC: at most one deletion a frame.
    void clearKeyWhenPutText(int32_t key);
    void setPasswordTest();

    virtual void update();
    virtual void paint(mGraphics& g);
    void paint(mGraphics& g, bool clip);
    // Without the inner clip and without resetting clip and translation.
    void paintNew(mGraphics& g);

    // A tap on the field (its box moved up by the owner's scroll dy)
    // focuses it; a tap elsewhere above the soft keys unfocuses it.
    virtual void setTextBox(int32_t dy);
    void setFocus(bool focus);
    void setFocusWithKb(bool focus);
    // Focus for pointer use (chat entry panel).
    void setPoiter();
    // Replaces the text, the caret at its end; the length limit does not
    // apply.
    void setText(const std::string& s);
    // Enter inside a field: finishes chat entry. Non-zero when it did.
    int32_t closeInput();

    // Characters in text.
    int32_t length() const;
    // Table entry of key 0..11 (10 is *, 11 is #) of the table this field
    // uses.
    const std::u32string& keyLetters(int32_t index) const;

private:
    static std::array<std::u32string, 12> vietnameseKeys_;
    static const std::array<std::u32string, 12> kPlainKeys;

    bool restrictedToLettersAndDigits() const { return inputType == kPassword || inputType == kLettersDigits; }
    int32_t tapTimeout() const;
    int64_t nowTenths() const;
    // Inserts at the caret when there is room; false when full.
    bool insertAtCaret(char32_t c);
    void replaceAt(int32_t index, char32_t c);
    void clampCaret();
    void paintField(mGraphics& g, bool innerClip, bool resetAfter);
};
