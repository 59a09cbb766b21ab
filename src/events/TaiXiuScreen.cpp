/*
 * Runs a two-sided dice betting screen on two independent clocks. Frame ticks drive the animation:
 * startRoll stores the result, then roll, settle and result follow, and the end of the result is
 * reported to the server. Wall-clock time drives runTimers, which counts down the seconds and asks
 * for the result and the totals. Bets pass through menus whose commands return to commandPointer,
 * and end in a request with a fixed or typed stake. While the dice tumble random faces are shown;
 * the stored dice appear in the result state.
 */
#include "events/TaiXiuScreen.h"

#include <algorithm>
#include <utility>

#include "effects/Effect_End.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/ParseInt.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundStep = 51;
constexpr int32_t kSoundWin = 28;
constexpr int32_t kSoundLoss = 29;
constexpr int32_t kOutcome = 177;
constexpr int32_t kWinBurst = 76;
constexpr int32_t kLossBurst = 77;
constexpr int32_t kFaces = 6;
constexpr int32_t kMillion = 1000000;
constexpr int32_t kPresets = 5;
constexpr int8_t kAskTotals = 3;
constexpr int8_t kAskResult = 2;
constexpr int8_t kResultSeen = 0;
constexpr int8_t kPlaceBet = 1;

// Tells a real side from none or an unexpected value, so that no win or loss is announced without
// a proper result.
bool hasSide(int8_t side) { return side == TaiXiuScreen::kOver || side == TaiXiuScreen::kUnder; }

// Faces count from 1 and frames from 0: face 6 gives frame 5. A face of 0 or 7 is held at the
// nearest frame instead of reading outside the strip.
int32_t faceFrame(int32_t face) { return std::clamp(face - 1, 0, kFaces - 1); }

std::shared_ptr<FrameImage> strip(const std::string& path, int32_t count) {
    auto image = mImage::createImage(path);
    // A missing or empty picture gives null, which the painting methods test before drawing.
    if (!image || !image->image || image->image->width < 1) return nullptr;
    return std::make_shared<FrameImage>(std::move(image), count);
}

// The caption of a bet command: the menu it belongs to, then the side.
std::string caption(int32_t id) {
    const bool over = id == TaiXiuScreen::kBetOver || id == TaiXiuScreen::kAllInOver ||
                      (id > TaiXiuScreen::kPresetOver && id <= TaiXiuScreen::kPresetOver + kPresets);
    const bool allIn = id >= TaiXiuScreen::kAllInOver;
    std::string text = (allIn ? T::allInCaption : T::betCaption) + " " + (over ? T::overSide : T::underSide);
    // The distance from the side's preset base is the number of millions: base + 3 adds " 3M".
    // Distances outside 1 to 5 add nothing.
    const int32_t preset = id - (over ? TaiXiuScreen::kPresetOver : TaiXiuScreen::kPresetUnder);
    if (preset >= 1 && preset <= kPresets) text += " " + std::to_string(preset) + "M";
    return text;
}

// Carries no stake or side; step alone tells the server what is wanted.
void ask(int8_t step) { GlobalService::gI().TaiXiu(0, step); }
}  // namespace

TaiXiuScreen::TaiXiuScreen(std::string gameTitle, int32_t over, int32_t under, int32_t stake, int8_t side,
                           int16_t seconds)
    : title(std::move(gameTitle)),
      totalOver(over),
      totalUnder(under),
      ownStake(stake),
      secondsLeft(seconds),
      ownSide(side) {
    x = GameCanvas::canvasHalfWidth - 130;
    y = GameCanvas::canvasHalfHeight - 107;
    imgBoxes = strip("/interface/taixiu.png", 4);
    imgDice = strip("/interface/xucxac.png", kFaces);
    for (auto& frame : diceFrames) frame = CRes::random(kFaces);
    // Both timers start from now, so the first second and the first poll each come after a full
    // interval.
    lastSecondTime = GameCanvas::clockMs;
    lastPollTime = GameCanvas::clockMs;
    cmdBet = std::make_shared<iCommand>(T::betCaption, kBet, -1, this);
    cmdBet->setPos(x + w / 4, y + 190, nullptr, T::betCaption);
    cmdAllIn = std::make_shared<iCommand>(T::allInCaption, kAllIn, -1, this);
    cmdAllIn->setPos(x + 3 * w / 4, y + 190, nullptr, T::allInCaption);
    cmdClose->setPos(x + w / 2 + 60, y + 18, MainTabImages::closetab, "");
    buttons.removeAllElements();
    for (const auto& button : {cmdBet, cmdAllIn, cmdClose}) buttons.addElement(button);
}

// --- amounts and texts ---

std::optional<int32_t> TaiXiuScreen::stakeFromText(const std::string& text) {
    // Parsed as 64 bits so that the limits are checked before the value is narrowed to 32. Amounts
    // that are not a multiple of kStakeStep are refused, not rounded.
    const std::optional<int64_t> amount = parseInt64(text);
    if (!amount || *amount < kStakeStep || *amount > kMaxStake || *amount % kStakeStep != 0) return std::nullopt;
    return int32_t(*amount);
}

std::string TaiXiuScreen::totalText(int32_t total) {
    return total >= kShortFrom ? AvMain::getMoneyShortText(total) : AvMain::getDotNumber(total);
}

std::string TaiXiuScreen::sideText(int8_t side) {
    if (side == kNoSide) return "...";
    // Anything that is neither kNoSide nor kUnder reads as the over side.
    return side == kUnder ? T::underSide : T::overSide;
}

// --- the roll ---

void TaiXiuScreen::setRoll(int8_t side, const std::array<int8_t, 3>& dice) {
    resultSide = side;
    resultDice = dice;
    for (size_t i = 0; i < dice.size(); ++i) diceFrames[i] = faceFrame(dice[i]);
}

void TaiXiuScreen::startRoll(int8_t side, const std::array<int8_t, 3>& dice) {
    setRoll(side, dice);
    state = kRoll;
    tick = 0;
}

void TaiXiuScreen::IncreaseIndexShowKq() {
    // Alternates between 0 and 1. From the resting value -1 the first step gives 0.
    highlightSide = highlightSide + 1 > 1 ? 0 : highlightSide + 1;
    mSound::playSound(kSoundStep, kVolume);
    // Overwrites the faces setRoll put here, which is why paintDice reads resultDice once the
    // result shows.
    for (auto& frame : diceFrames) frame = CRes::random(kFaces);
}

void TaiXiuScreen::createEff(int32_t type, int32_t sub, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    effectList.add(std::make_shared<Effect_End>(type, sub, fromX, fromY, toX, toY, 0, nullptr));
}

void TaiXiuScreen::UpdateStepQuaySo() {
    using Step = void (TaiXiuScreen::*)();
    // Indexed by state. The null entries are states without a step; the test below skips them, and
    // its range check must come before the lookup.
    static constexpr Step kSteps[] = {nullptr, &TaiXiuScreen::stepRoll, nullptr, &TaiXiuScreen::stepSettle,
                                      &TaiXiuScreen::stepResult};
    tick += 1;
    if (state < 0 || state > kResult || !kSteps[state]) return;
    (this->*kSteps[state])();
}

void TaiXiuScreen::stepRoll() {
    // The steps come closer together as the roll goes on: ticks 6, 12, 16, 21, 24, then every
    // third one.
    const int32_t every = tick < 12 ? 6 : tick < 20 ? 4 : 3;
    if (tick >= 0 && tick % every == 0) IncreaseIndexShowKq();
    if (tick < kRollFrames) return;
    state = kSettle;
    tick = 0;
}

void TaiXiuScreen::stepSettle() {
    const int32_t every = tick < 20 ? 4 : 6;
    if (tick >= 0 && tick % every == 0) IncreaseIndexShowKq();
    // The highlight flips at 48 and next at 54. If it is on the winning side after 48, the settle
    // ends at tick 51, otherwise at 54, provided kSettleGiveUp is not reached sooner.
    const bool landed = tick > 50 && highlightSide == resultSide;
    // The give-up limit ends the wait for a result that is neither 0 nor 1, which the highlight
    // would never match.
    if (!landed && tick < kSettleGiveUp) return;
    state = kResult;
    tick = 0;
}

void TaiXiuScreen::showOutcome() {
    // A player without a bet sees the dice but gets no sound or burst.
    if (ownSide == kNoSide || !hasSide(resultSide)) return;
    const bool won = ownSide == resultSide;
    mSound::playSound(won ? kSoundWin : kSoundLoss, kVolume);
    const int32_t cx = x + w / 2;
    const int32_t cy = y + h / 2 + 10;
    createEff(kOutcome, won ? 0 : 1, cx, cy, cx, cy);
    createEff(won ? kWinBurst : kLossBurst, 0, cx, cy, cx, cy);
}

void TaiXiuScreen::stepResult() {
    // Tested for equality so that the sound and effects start once, on the first frame of the
    // state.
    if (tick == 1) showOutcome();
    if (tick < kResultFrames) return;
    state = kIdle;
    tick = 0;
    // Clears the highlight, so the next roll starts again from side 0.
    highlightSide = -1;
    ask(kResultSeen);
}

// --- frame and timers ---

void TaiXiuScreen::update() {
    LuckyScreen::update();
    runTimers();
}

void TaiXiuScreen::runTimers() {
    const int64_t now = GameCanvas::clockMs;
    if (now - lastSecondTime >= kSecondMs && secondsLeft > 0) {
        // Set to now rather than moved on by one second, so a long gap between frames takes off a
        // single second.
        lastSecondTime = now;
        secondsLeft -= 1;
        if (secondsLeft == 0) askResult = true;
    }
    // At zero the countdown stops touching lastSecondTime, so it keeps the moment zero was reached
    // and the delay is measured from there. Clearing the flag below makes this one request per
    // countdown.
    if (askResult && now - lastSecondTime >= kAskDelayMs) {
        ask(kAskResult);
        askResult = false;
    }
    if (now - lastPollTime >= kPollMs) {
        lastPollTime = now;
        ask(kAskTotals);
    }
}

// --- commands ---

void TaiXiuScreen::openMenu(const std::string& menuTitle, std::initializer_list<int32_t> ids) {
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Menu::Commands>();
    // The same id picks the row's text and comes back to commandPointer when the row is chosen.
    for (int32_t id : ids) rows->addElement(std::make_shared<iCommand>(caption(id), id, -1, this));
    GameCanvas::menu->startAt(rows, 2, menuTitle);
}

void TaiXiuScreen::openAmount(int32_t okId) {
    // caption does not recognise the typed ids as a side, so the matching bet id is passed
    // instead.
    const std::string dialogTitle = caption(okId == kTypedOver ? kBetOver : kBetUnder);
    amountDialog = std::make_shared<InputDialog>();
    amountDialog->setinfo(T::diceAmountPrompt, std::make_shared<iCommand>(T::betCaption, okId, -1, this), true,
                          dialogTitle);
    // Shown as the overlay but also kept in amountDialog, from which betTyped reads the text.
    GameCanvas::overlayDialog = amountDialog;
}

void TaiXiuScreen::bet(int32_t stake, int8_t side, int8_t preset) {
    GlobalService::gI().TaiXiu(0, kPlaceBet, stake, side, preset);
}

void TaiXiuScreen::betTyped(int8_t side) {
    std::string text;
    if (amountDialog) {
        // The text is taken before the dialog is released below.
        const auto texts = amountDialog->texts();
        if (!texts.empty()) text = texts.front();
    }
    // The amount dialog is closed before the stake is checked, so that the refusal notice opened
    // afterwards is not closed with it.
    GameCanvas::end_Dialog();
    GameCanvas::overlayDialog.reset();
    amountDialog.reset();
    const std::optional<int32_t> stake = stakeFromText(text);
    if (!stake) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::diceAmountRefused);
    bet(*stake, side, 0);
}

void TaiXiuScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    // The preset ranges are tested before the switch, as they cover five ids each. kPresetOver + 3
    // bets 3 * 1000000 on the over side, and the last argument, 1, marks a preset where a typed
    // stake sends 0.
    if (id > kPresetOver && id <= kPresetOver + kPresets) return bet((id - kPresetOver) * kMillion, kOver, 1);
    if (id > kPresetUnder && id <= kPresetUnder + kPresets) return bet((id - kPresetUnder) * kMillion, kUnder, 1);
    switch (id) {
        case kBet: return openMenu(T::betCaption, {kBetOver, kBetUnder});
        case kAllIn: return openMenu(T::allInCaption, {kAllInOver, kAllInUnder});
        case kBetOver: return openAmount(kTypedOver);
        case kBetUnder: return openAmount(kTypedUnder);
        // These ids have to lie within the preset ranges tested above, or choosing a row would not
        // place a bet.
        case kAllInOver: return openMenu(caption(id), {31, 32, 33, 34, 35});
        case kAllInUnder: return openMenu(caption(id), {41, 42, 43, 44, 45});
        case kTypedOver: return betTyped(kOver);
        case kTypedUnder: return betTyped(kUnder);
        case kClose: return goBack();
        default: return;
    }
}

void TaiXiuScreen::updatePointer() {
    // Walks a copy of the list, so a press that changes the buttons cannot invalidate the loop,
    // and the copied pointers keep each button alive meanwhile.
    for (const auto& button : std::vector<std::shared_ptr<iCommand>>(buttons.list)) button->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

void TaiXiuScreen::paintBox(mGraphics& g, int32_t frame, int32_t cx, int32_t total) {
    // Each side has two frames in the strip: 0 and 2 here are the plain boxes, and paintDice uses
    // 1 and 3 for the lit ones.
    if (imgBoxes) imgBoxes->drawFrame(frame, float(cx), float(y + 60), 0, 3, g);
    AvMain::paintRect(g, cx - 30, y + 100, 60, 15, 1, 4);
    if (mFont::smallYellow) mFont::smallYellow->setTypePaint(g, totalText(total), cx, y + 102, 2, 0);
}

void TaiXiuScreen::paintLabels(mGraphics& g) {
    const int32_t mid = GameCanvas::canvasHalfWidth;
    // Each text in its font's own colour: the shared fonts' colour may have
    // been changed by an earlier text.
    mFont* label = mFont::smallBlack.get();
    mFont* value = mFont::smallRed.get();
    if (!label || !value) return;
    label->setTypePaint(g, T::betStakeLabel, mid + 2, y + 150, 1, 0);
    value->setTypePaint(g, AvMain::getDotNumber(ownStake), mid + 4, y + 150, 0, 0);
    label->setTypePaint(g, T::betSideLabel, mid + 2, y + 165, 1, 0);
    value->setTypePaint(g, sideText(ownSide), mid + 4, y + 165, 0, 0);
}

void TaiXiuScreen::paintDice(mGraphics& g) {
    const int32_t mid = GameCanvas::canvasHalfWidth;
    const bool result = state == kResult;
    const int32_t lit = result ? resultSide : highlightSide;
    // Same position as the plain box, so paint must call paintBox first or the lit one would be
    // covered.
    if (imgBoxes && lit == kOver) imgBoxes->drawFrame(1, float(x + w / 4 - 15), float(y + 60), 0, 3, g);
    if (imgBoxes && lit == kUnder) imgBoxes->drawFrame(3, float(x + 3 * w / 4 + 15), float(y + 60), 0, 3, g);
    if (!imgDice) return;
    static constexpr std::array<std::array<int32_t, 2>, 3> kPlaces{{{-18, 95}, {20, 105}, {-5, 120}}};
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        // Both branches hold the frame within 0 to 5, so neither a received face nor a stored
        // frame can leave the strip.
        const int32_t frame = result ? faceFrame(resultDice[i]) : std::clamp(diceFrames[i], 0, kFaces - 1);
        imgDice->drawFrame(frame, float(mid + kPlaces[i][0]), float(y + kPlaces[i][1]), 0, 3, g);
    }
}

void TaiXiuScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    // Drawing the screen behind may leave the origin shifted, and the coordinates below count from
    // the canvas corner.
    GameCanvas::resetTrans(g);
    MainTab::paintMoney(g, GameCanvas::canvasWidth - 78, 4);
    AvMain::paintPaper(g, x, y, w, h, 0, AvMain::paperStyleNormal);
    g.setColor(0xD8BA89);
    g.fillRect(x + w / 2 - 60, y + 10, 120, 16);
    AvMain::FontBorderColor(g, title, x + w / 2, y + 12, 2, 6, 5);
    AvMain::FontBorderColor(g, std::to_string(secondsLeft), GameCanvas::canvasHalfWidth, y + 35, 2, 1, 7);
    paintBox(g, 0, x + w / 4 - 15, totalOver);
    paintBox(g, 2, x + 3 * w / 4 + 15, totalUnder);
    paintLabels(g);
    paintDice(g);
    for (const auto& button : buttons.list) button->paint(g, button->x, button->y);
    // Effects come last so that the win or loss burst lies over the dice and buttons.
    paintEff(g, false);
}
