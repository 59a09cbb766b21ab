#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "ui/MainScreen.h"

class iCommand;
class mGraphics;
class MainObject;

// The waiting room of the one-against-one PvP arena: the own character on
// the left, the opponent (or its placeholder) sliding in on the right, a
// state text and the buttons of the state. The server drives it through
// setAction (message -63); the game screen keeps running underneath. One
// instance for the whole process.
class PvPScreen : public MainScreen {
public:
    static constexpr int32_t kSearch = 0;
    static constexpr int32_t kLeave = 1;
    static constexpr int32_t kReady = 2;
    static constexpr int32_t kStopSearch = 3;
    static constexpr int32_t kWidth = 180;
    static constexpr int32_t kHeight = 190;
    static constexpr int32_t kSlideMax = kWidth / 4;
    static constexpr int32_t kSlideStep = 5;
    static constexpr int16_t kReadySeconds = 30;
    // The lines that fit between the record and the buttons.
    static constexpr size_t kMaxLines = 8;

    static inline std::shared_ptr<PvPScreen> instance;
    static PvPScreen& gI();

    mVector<std::shared_ptr<iCommand>> commands;
    std::shared_ptr<iCommand> searchCommand, leaveCommand, readyCommand, stopSearchCommand;
    int32_t x = 0, y = 0, charY = 0;
    std::vector<std::string> messageLines;
    int16_t waitingCount = 0;
    // Owned here: the preview is never a world object.
    std::shared_ptr<MainObject> opponent;
    int32_t slide = 0;
    int32_t slideSpeed = 0;
    int16_t countdown = 0;
    int64_t countdownStart = 0;
    bool selfReady = false;
    bool opponentReady = false;
    bool searching = false;
    int32_t focused = 0;

    PvPScreen();

    void setAction(int8_t state);
    void setPosCmd();
    void setCharClass(int8_t classId);
    // The opponent the server paired: a fresh preview dressed by class.
    void setOpponent(const std::string& name, int8_t classId);
    // The server's own text, split to the panel.
    void setMessage(const std::string& text);
    // The text lines as drawn this frame (dots while searching, seconds
    // while the countdown runs).
    std::vector<std::string> shownLines(int32_t frame) const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void setxyPlus12() override;

private:
    void setLines(const std::string& text);
    void useCommands(std::initializer_list<std::shared_ptr<iCommand>> shown);
    void paintPreviews(mGraphics& g);
    void paintTexts(mGraphics& g);
};
