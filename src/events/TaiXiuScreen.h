#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "events/LuckyScreen.h"

class FrameImage;
class InputDialog;
class mGraphics;

// The over/under dice game: a betting period with a countdown in which the
// player stakes money on "Tài" (over) or "Xỉu" (under); the server rolls
// three dice, the highlight runs between the boxes and lands on the winning
// side, and a win or loss effect plays. The wheel's frame step, keys,
// effects and close command are reused.
class TaiXiuScreen : public LuckyScreen {
public:
    static constexpr int8_t kOver = 1;
    static constexpr int8_t kUnder = 0;
    static constexpr int8_t kNoSide = -1;

    static constexpr int32_t kBet = 1;
    static constexpr int32_t kAllIn = 2;
    static constexpr int32_t kBetOver = 11;
    static constexpr int32_t kBetUnder = 12;
    static constexpr int32_t kAllInOver = 21;
    static constexpr int32_t kAllInUnder = 22;
    static constexpr int32_t kPresetOver = 30;   // + 1 to 5 millions
    static constexpr int32_t kPresetUnder = 40;  // + 1 to 5 millions
    static constexpr int32_t kTypedOver = 111;
    static constexpr int32_t kTypedUnder = 121;

    static constexpr int32_t kRoll = 1;
    static constexpr int32_t kSettle = 3;
    static constexpr int32_t kResult = 4;
    static constexpr int32_t kRollFrames = 100;
    static constexpr int32_t kResultFrames = 200;
    // A roll without a winning side stops looking for it here.
    static constexpr int32_t kSettleGiveUp = 300;

    static constexpr int32_t kStakeStep = 1000;
    static constexpr int32_t kMaxStake = 500000;
    static constexpr int32_t kShortFrom = 1000000;
    static constexpr int64_t kSecondMs = 1000;
    static constexpr int64_t kAskDelayMs = 3000;
    static constexpr int64_t kPollMs = 5000;

    static inline std::shared_ptr<TaiXiuScreen> instance;

    std::string title;
    std::shared_ptr<FrameImage> imgBoxes;
    std::shared_ptr<FrameImage> imgDice;
    std::shared_ptr<InputDialog> amountDialog;
    std::shared_ptr<iCommand> cmdBet;
    std::shared_ptr<iCommand> cmdAllIn;
    int64_t lastSecondTime = 0;
    int64_t lastPollTime = 0;
    int32_t totalOver = 0;
    int32_t totalUnder = 0;
    int32_t ownStake = 0;
    int16_t secondsLeft = 0;
    int8_t ownSide = kNoSide;
    int8_t resultSide = kNoSide;
    std::array<int8_t, 3> resultDice{1, 1, 1};
    int32_t highlightSide = -1;
    std::array<int32_t, 3> diceFrames{0, 0, 0};
    bool askResult = false;

    TaiXiuScreen(std::string title, int32_t totalOver, int32_t totalUnder, int32_t ownStake, int8_t ownSide,
                 int16_t secondsLeft);

    // A typed stake: a whole multiple of 1,000 from 1,000 to 500,000.
    static std::optional<int32_t> stakeFromText(const std::string& text);
    // A side's total: dotted below a million, short from it.
    static std::string totalText(int32_t total);
    // What the side line shows for a side.
    static std::string sideText(int8_t side);

    // The last roll, or a new one: faces and the winning side.
    void setRoll(int8_t side, const std::array<int8_t, 3>& dice);
    void startRoll(int8_t side, const std::array<int8_t, 3>& dice);
    void IncreaseIndexShowKq();
    void createEff(int32_t type, int32_t sub, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

    void UpdateStepQuaySo() override;
    void update() override;
    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatePointer() override;

private:
    void runTimers();
    void stepRoll();
    void stepSettle();
    void stepResult();
    void showOutcome();
    void openMenu(const std::string& menuTitle, std::initializer_list<int32_t> ids);
    void openAmount(int32_t okId);
    void betTyped(int8_t side);
    void bet(int32_t stake, int8_t side, int8_t preset);
    void paintBox(mGraphics& g, int32_t frame, int32_t cx, int32_t total);
    void paintLabels(mGraphics& g);
    void paintDice(mGraphics& g);
};
