#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "ui/TField.h"
#include "world/Other_Player.h"

class iCommand;
class mGraphics;

// Character creation: a name field, the five classes in a column on the
// left and a preview character of the chosen class that says its class
// description. Creating sends the name, the class and the class's head and
// hair parts; the server answers with a new character list or a message.
// Main thread only.
class CreateChar_Screen : public MainScreen {
public:
    static constexpr int32_t kCreate = 0;
    static constexpr int32_t kBack = 1;
    static constexpr int8_t kClasses = 5;
    static constexpr int32_t kRowHeight = 30;
    static constexpr int32_t kColumnWidth = 30;

    // The part ids a class's look gives a character.
    struct ClassLook {
        int16_t head, hair, body, leg, weapon, kind4;
    };
    static constexpr std::array<ClassLook, kClasses> kLooks{{{0, 1, 3, 4, -1, -1},
                                                             {0, 24, 26, 27, 5, -1},
                                                             {0, 28, 30, 31, 180, -1},
                                                             {0, 32, 34, 35, 6, -1},
                                                             {0, 36, 38, 39, 7, -1}}};

    // The one screen, made on first use.
    static inline std::unique_ptr<CreateChar_Screen> instance;

    std::shared_ptr<TField> tfName;
    std::shared_ptr<iCommand> createCommand;
    std::shared_ptr<iCommand> backCommand;
    // One character per class 1..5 for the class column.
    mVector<std::shared_ptr<Other_Player>> classPreviews;
    // The character above the name field; its class is the chosen class.
    std::shared_ptr<Other_Player> preview;

    CreateChar_Screen();
    static CreateChar_Screen& gI();

    // Remembers `previous` when given and shows a new preview of a random
    // class with an empty name.
    void Show(MainScreen* previous) override;
    // The look of the character's class (classes outside 1..5 keep theirs)
    // and its class description as speech.
    static void setCharClass(Other_Player& character);
    // Class 1..5, wrapping.
    void selectClass(int32_t charClass);

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void keyPress(int32_t keyCode) override;
    void setxyPlus12() override {}

private:
    // The look of a class 1..5; none outside.
    static const ClassLook* lookOf(int32_t charClass);
};
