/*
 * Runs the PvP waiting room as a small state machine over the game screen. setAction is the
 * centre: it drops the old buttons, sets text, flags, slide direction and countdown for the new
 * state, then lays the buttons out again. Button presses only send requests, apart from leaving,
 * which also returns to the screen behind. On each update the slide and countdown advance, and
 * paint reads them to place the two previews and to extend the text. Both ready flags must be set
 * before state 4 is applied, because that state only reads them.
 */
#include "social/PvPScreen.h"

#include <array>
#include <utility>

#include "hud/Interface_Game.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/CommandFocus.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace {
constexpr int8_t kSearchRequest = 1;
constexpr int8_t kStopRequest = 2;
constexpr int8_t kReadyRequest = 4;
constexpr int8_t kLeaveRequest = 5;
constexpr int32_t kMoneyStripWidth = 145;
constexpr int32_t kLineStep = 15;
constexpr int32_t kNameLift = 60;
constexpr int64_t kSecondMs = 1000;

// The opponent's outfit by class (1..5), in the preview's part order.
constexpr std::array<std::array<int16_t, 6>, 5> kOutfits{{
    {0, 3, 4, -1, 1, -1},
    {0, 26, 27, 5, 24, -1},
    {0, 30, 31, 180, 28, -1},
    {0, 34, 35, 6, 32, -1},
    {0, 38, 39, 7, 36, -1},
}};

mFont* textFont() { return mFont::fontBlack.get(); }

std::string dots(int32_t frame) {
    static const std::array<const char*, 4> kDots{".", "..", "...", ""};
    // The pattern repeats every 20 frames in steps of 5: frame 7 gives the second entry, two dots,
    // and frame 17 the last, no dots.
    return kDots[size_t((frame % 20) / 5)];
}

bool picturesMissing() { return !AvMainImages::pvpvs || !AvMainImages::pvpok || !AvMainImages::pvpobjdef; }
}  // namespace

PvPScreen& PvPScreen::gI() {
    if (!instance) instance = std::make_shared<PvPScreen>();
    return *instance;
}

PvPScreen::PvPScreen() {
    searchCommand = std::make_shared<iCommand>(T::pvpSearchCaption, kSearch, 0, this);
    leaveCommand = std::make_shared<iCommand>(T::cancelCaption, kLeave, 0, this);
    readyCommand = std::make_shared<iCommand>(T::readyCaption, kReady, 0, this);
    stopSearchCommand = std::make_shared<iCommand>(T::pvpStopSearchCaption, kStopSearch, 0, this);
    setxyPlus12();
    if (picturesMissing()) LoadImageStatic::LoadImgPvP();
}

void PvPScreen::setxyPlus12() {
    // The panel is centred across the screen; charY is the foot line shared by both previews,
    // their names and the ready marks.
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHalfHeight - 83;
    charY = y + 78;
}

void PvPScreen::setLines(const std::string& text) {
    messageLines.clear();
    mFont* font = textFont();
    // Without a font the old lines are already gone, so the panel shows no text rather than that
    // of an earlier state.
    if (!font) return;
    for (std::string& line : font->splitFontArray(text, kWidth - 10)) {
        // Text beyond eight lines is cut. Lines start at y + 37 and are 15 apart, so the eighth is
        // at y + 142, above the buttons at y + 160.
        if (messageLines.size() == kMaxLines) break;
        messageLines.push_back(std::move(line));
    }
}

void PvPScreen::setMessage(const std::string& text) { setLines(text); }

void PvPScreen::useCommands(std::initializer_list<std::shared_ptr<iCommand>> shown) {
    // This only appends, so the caller must have cleared the list; setAction does that on entry.
    for (const auto& command : shown) commands.addElement(command);
}

void PvPScreen::setAction(int8_t state) {
    // Every state ends the search and removes the buttons first, so a state that adds none shows
    // none, and only state 1 turns searching back on.
    searching = false;
    commands.removeAllElements();
    switch (state) {
    case 0:
        // Entering the room resets everything left from an earlier visit, as the single instance
        // lives on between visits.
        slide = slideSpeed = 0;
        countdown = 0;
        selfReady = opponentReady = false;
        opponent.reset();
        useCommands({searchCommand, leaveCommand});
        setLines(T::pvpWelcomeText + " " + std::to_string(waitingCount) + T::pvpWaitingRoomText);
        Show(GameCanvas::gameScreen.get());
        break;
    case 1:
        searching = true;
        selfReady = opponentReady = false;
        // A positive speed moves the two sides apart; update stops them at kSlideMax.
        slideSpeed = kSlideStep;
        setLines(T::pvpSearchingText);
        useCommands({stopSearchCommand});
        break;
    case 2:
        selfReady = opponentReady = false;
        // A negative speed closes the gap again. The opponent is kept in this state, while state 6
        // drops it.
        slideSpeed = -kSlideStep;
        setLines(T::pvpCancelledText);
        useCommands({searchCommand, leaveCommand});
        countdown = 0;
        break;
    case 3:
        // The start time and the seconds belong together: update counts down from this moment.
        countdownStart = GameCanvas::clockMs;
        countdown = kReadySeconds;
        setLines(T::pvpMatchedText);
        useCommands({readyCommand, leaveCommand});
        break;
    case 4:
        // Once the own player is ready no button is added, so ready cannot be sent twice from
        // here; the text depends on whether the opponent is ready as well.
        if (selfReady) {
            countdown = 0;
            setLines(opponentReady ? T::pvpJoiningText : T::pvpWaitOpponentText);
        } else if (opponentReady) {
            useCommands({readyCommand, leaveCommand});
            setLines(T::pvpOpponentReadyText);
        }
        break;
    case 6:
        // No text is set in this state, so the lines already on the panel stay.
        selfReady = opponentReady = false;
        opponent.reset();
        slideSpeed = -kSlideStep;
        useCommands({searchCommand, leaveCommand});
        countdown = 0;
        break;
    default:
        break;
    }
    setPosCmd();
}

void PvPScreen::setPosCmd() {
    focused = 0;
    // The old key commands are dropped first, since a state with a single button must not keep the
    // right key of the state before.
    keyboardEnterCommand.reset();
    keyboardRightCommand.reset();
    const int32_t cy = y + kHeight - 30;
    const int32_t cx = GameCanvas::canvasHalfWidth;
    const int32_t count = commands.size();
    for (int32_t i = 0; i < count; ++i) {
        const auto command = commands.elementAt(i);
        // A single button is centred; two of them sit 35 to the left and right of the centre.
        const int32_t at = count == 1 ? cx : cx + (i == 0 ? -35 : 35);
        command->setPos(at, cy, nullptr, command->caption);
        // Without touch the first button looks pressed, matching focused, which was reset to 0
        // above.
        command->pressedLook = !GameCanvas::touchMode && i == 0;
    }
    keyboardEnterCommand = commands.elementAt(0);
    if (count == 2) keyboardRightCommand = commands.elementAt(1);
}

void PvPScreen::setCharClass(int8_t classId) {
    // Classes 1 to 5 map to table rows 0 to 4; any other class leaves the preview's outfit as it
    // was.
    if (!opponent || classId < 1 || size_t(classId) > kOutfits.size()) return;
    const auto& outfit = kOutfits[size_t(classId - 1)];
    opponent->wearing.assign(outfit.begin(), outfit.end());
}

void PvPScreen::setOpponent(const std::string& name, int8_t classId) {
    auto preview = std::make_shared<Other_Player>(0, 0, name, 0, 0);
    preview->classId = classId;
    // The preview has to be stored before the next call, because setCharClass dresses whatever
    // opponent points to.
    opponent = std::move(preview);
    setCharClass(classId);
}

std::vector<std::string> PvPScreen::shownLines(int32_t frame) const {
    // Dots and seconds are added to a copy, so they do not pile up in messageLines from frame to
    // frame.
    std::vector<std::string> lines = messageLines;
    if (searching) {
        for (std::string& line : lines) line += dots(frame);
    }
    // The seconds go on the last line only: with 12 left it ends in " 12s.".
    if (countdown > 0 && !lines.empty()) lines.back() += " " + std::to_string(countdown) + "s.";
    return lines;
}

void PvPScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
    case kSearch:
        return service.PvP(kSearchRequest);
    case kLeave:
        service.PvP(kLeaveRequest);
        // Leaving does not wait for an answer; the screen behind is shown at once.
        if (backScreen) backScreen->Show();
        return;
    case kReady:
        return service.PvP(kReadyRequest);
    case kStopSearch:
        return service.PvP(kStopRequest);
    default:
        return;
    }
}

void PvPScreen::update() {
    // The screen behind keeps running while the room is open.
    if (backScreen) backScreen->update();
    if (slideSpeed > 0) {
        if (slide < kSlideMax) {
            // The limit of 45 is a multiple of the step 5, so nine updates reach it exactly and
            // the tenth sets the speed to 0.
            slide += slideSpeed;
        } else {
            slide = kSlideMax;
            slideSpeed = 0;
        }
    } else if (slideSpeed < 0) {
        if (slide > 0) {
            slide += slideSpeed;
        } else {
            slide = slideSpeed = 0;
        }
    }
    if (countdown > 0 && GameCanvas::clockMs - countdownStart > kSecondMs) {
        --countdown;
        // Adding a second, rather than taking the present time, keeps the remainder: a tick after
        // 1016 ms leaves 16 ms counted towards the next.
        countdownStart += kSecondMs;
    }
}

void PvPScreen::updatekey() {
    // When the focus code has used the key, the general handling is skipped so that one press does
    // not act twice.
    if (commandfocus::updatekey(commands, focused)) return;
    AvMain::updatekeyPC();
}

void PvPScreen::updatePointer() {
    for (const auto& command : commands.list) {
        if (command) command->updatePointer();
    }
    AvMain::updatePointer();
}

void PvPScreen::paintPreviews(mGraphics& g) {
    const int32_t cx = x + kWidth / 2;
    mFont* font = textFont();
    if (const auto& me = GameScreen::player) {
        me->paintCharShow(g, cx - slide, charY, 2, true);
        if (font) font->setTypePaint(g, me->name, cx - slide, charY - kNameLift, 2, 0);
    }
    if (opponent) {
        opponent->paintCharShow(g, cx + slide, charY, 0, true);
        if (font) font->setTypePaint(g, opponent->name, cx + slide, charY - kNameLift, 2, 0);
    } else if (slide == kSlideMax || slideSpeed != 0) {
        pieces::image(g, AvMainImages::pvpobjdef, cx + slide, charY + 2, mGraphics::BOTTOM | mGraphics::HCENTER);
    }
    if (slide > 12) pieces::image(g, AvMainImages::pvpvs, cx, charY - 24, mGraphics::HCENTER | mGraphics::VCENTER);
    // If a picture is missing when a mark is due, this frame asks for loading and leaves the marks
    // out.
    if ((selfReady || opponentReady) && picturesMissing()) return LoadImageStatic::LoadImgPvP();
    const int32_t mark = mGraphics::BOTTOM | mGraphics::HCENTER;
    if (selfReady) pieces::image(g, AvMainImages::pvpok, cx - slide - 20, charY, mark);
    if (opponentReady) pieces::image(g, AvMainImages::pvpok, cx + slide + 20, charY, mark);
}

void PvPScreen::paintTexts(mGraphics& g) {
    mFont* font = textFont();
    if (!font) return;
    const MainObject* me = GameScreen::player.get();
    const int32_t points = me ? me->pvpPoint : 0;
    const std::string record = me ? std::to_string(me->pvpWins) + "/" + std::to_string(me->pvpLosses) : "0/0";
    font->setTypePaint(g, T::pvpPointsLabel + std::to_string(points), x + 10, y + 7, 0, 0);
    font->setTypePaint(g, T::pvpRecordLabel + record, x + 10, y + 22, 0, 0);
    const auto lines = shownLines(GameCanvas::canvasFrameCounter);
    for (size_t i = 0; i < lines.size(); ++i) {
        font->setTypePaint(g, lines[i], x + kWidth / 2, y + 37 + int32_t(i) * kLineStep, 2, 0);
    }
}

void PvPScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    AvMain::paintBG_AChi(g, x - 12, y - 20, kWidth + 24, kHeight + 25, 2);
    paintPreviews(g);
    paintTexts(g);
    Interface_Game::paintEffShowMoney(g, GameCanvas::canvasHalfWidth - kMoneyStripWidth / 2, GameScreen::hudTopOffset,
                                      true, 0);
    // The buttons are drawn last so that the panel and previews cannot cover them.
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
}
