// The tutorial's common part: the box, the typewriter and the hand, the
// step list, the tutorial index and the step's dialog commands. The steps
// themselves are in MainHelp_Steps.cpp.
#include "hud/MainHelp.h"

#include <array>

#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Runs the tutorial's list of steps, and the box, typed text and moving hand of a single step.
// updateSteps picks the first unfinished step, whose update passes a key or tap to setActionHelp;
// a step goes on by marking itself finished and appending its successor. Progress lives in
// GameScreen::indexHelp, which setIndex writes and saves, and setNextHelp turns that index back
// into a step. Within a step setText has to come before createPointBelowText, which reads the box
// position and text height it leaves.
constexpr int8_t kWelcomeClosedRequest = -65;
constexpr int32_t kHandMoveTicks = 9;
constexpr int32_t kHandRestartTick = 15;
constexpr int32_t kHandBelowText = 8;
constexpr int32_t kGuideIndex = 2;
// A negative index matches no case in setNextHelp, so a skipped tutorial gets no further step from
// there.
constexpr int32_t kSkippedIndex = -1;
constexpr int32_t kAfterWelcomeIndex = 18;
constexpr int32_t kQuestTab = 4;

// Velocity and picture transform of a hand motion kind.
struct Motion {
    int32_t kind;
    int32_t vx;
    int32_t vy;
    int32_t transform;
};
constexpr std::array<Motion, 6> kMotions{{
    {0, -5, 0, 0},
    {1, 5, 0, 2},
    {2, 0, -5, 5},
    {3, 0, 5, 6},
    {5, 0, 5, 7},
    {10, -3, 0, 0},
}};

int32_t towardZero(int32_t v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }

bool dialogOpen() { return GameCanvas::currentDialog.has_value() || GameCanvas::overlayDialog != nullptr; }
}  // namespace

// One cycle takes 15 updates. With vx = -5 the first five move x by -5, -4, -3, -2 and -1, 15 px
// in all; then the hand stands until tick 15 puts it back at its start.
void MainHelp::Hand::update() {
    tick += 1;
    if (tick <= kHandMoveTicks) {
        x += vx;
        y += vy;
        vx = towardZero(vx);
        vy = towardZero(vy);
    }
    if (tick < kHandRestartTick) return;
    x = startX;
    y = startY;
    vx = startVx;
    vy = startVy;
    tick = 0;
}

// Replaces any earlier hand. A motion kind without a row in kMotions leaves velocity and transform
// at 0, so the hand stands still.
void MainHelp::createPoint(int32_t x, int32_t y, int32_t motion) {
    hand = std::make_shared<Hand>();
    hand->x = hand->startX = x;
    hand->y = hand->startY = y;
    for (const Motion& m : kMotions) {
        if (m.kind != motion) continue;
        hand->vx = hand->startVx = m.vx;
        hand->vy = hand->startVy = m.vy;
        hand->transform = m.transform;
    }
}

void MainHelp::createPointBelowText(int32_t motion) {
    createPoint(anchorX, boxY + textHeight + kHandBelowText, motion);
}

void MainHelp::setText(int32_t entry, int32_t x, int32_t y, int32_t mode) {
    // An entry outside the list, such as -1, leaves text, box and typewriter as they were.
    if (entry < 0 || entry >= static_cast<int32_t>(T::tutorialTexts.size())) return;
    text = T::tutorialTexts[static_cast<size_t>(entry)];
    anchorX = x;
    anchorY = y;
    anchorMode = mode;
    // The order matters from here: the line count gives the height, placeBox needs the height for
    // the bottom and centred anchors, and the typewriter starts from the placed corner, 3 px in.
    lines = font ? font->splitFontArray(text, boxWidth) : std::vector<std::string>{text};
    textHeight = static_cast<int32_t>(lines.size()) * RunWord::kLineHeight;
    placeBox();
    typer.startDialogChain(text, 0, boxX + 3, boxY + 3, boxWidth, font);
}

void MainHelp::setTextCentred(int32_t entry) {
    setText(entry, GameCanvas::canvasHalfWidth, GameCanvas::canvasHeight - 2 * GameCanvas::softKeyHeight,
            kBottomCentre);
}

// Turns the anchor into the box's top-left corner. For kBottomCentre with anchor (120, 200), width
// 140 and height 36 the corner is (50, 164). kTopLeft takes the default branch and keeps the
// anchor.
void MainHelp::placeBox() {
    boxX = anchorX;
    boxY = anchorY;
    switch (anchorMode) {
    case kTopRight:
        boxX = anchorX - boxWidth;
        break;
    case kBottomLeft:
        boxY = anchorY - textHeight;
        break;
    case kCentre:
        boxX = anchorX - boxWidth / 2;
        boxY = anchorY - textHeight / 2;
        break;
    case kBottomRight:
        boxX = anchorX - boxWidth;
        boxY = anchorY - textHeight;
        break;
    case kBottomCentre:
        boxX = anchorX - boxWidth / 2;
        boxY = anchorY - textHeight;
        break;
    default:
        break;
    }
}

void MainHelp::paint(mGraphics& g) {
    if (!text.empty()) {
        AvMain::paintRect(g, boxX, boxY, boxWidth + 3, textHeight, 1, 4);
        typer.paintText(g, 0);
    }
    if (!hand) return;
    if (!handImageTried) {
        // Set whatever the load gives, so a picture that does not load is not tried again on every
        // paint. The hand itself is first drawn on the next paint.
        handImageTried = true;
        handImage = mImage::createImage("/interface/hand.png");
        return;
    }
    if (handImage) {
        g.drawRegion(handImage, 0, 0, kHandWidth, kHandHeight, hand->transform, static_cast<float>(hand->x),
                     static_cast<float>(hand->y), mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

void MainHelp::update() {
    if (takesInput() && !GameCanvas::isDialogOrMenuShow() && (GameCanvas::AnyKey() || GameCanvas::pointerTap)) {
        setActionHelp();
    }
    typer.updateDlg();
    if (hand) hand->update();
}

void MainHelp::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
    case kCmdGuideOrSkip: {
        std::vector<std::shared_ptr<iCommand>> choices{
            std::make_shared<iCommand>(T::guideCaption, kCmdChoice, 1, this),
            std::make_shared<iCommand>(T::skipCaption, kCmdChoice, 0, this)};
        MsgDialog::Commands commands;
        for (auto& choice : choices) commands.addElement(std::move(choice));
        const std::string question = T::tutorialTexts.size() > 1 ? T::tutorialTexts[1] : std::string();
        GameCanvas::Start_Normal_DiaLog(question, std::move(commands), false);
        return;
    }
    case kCmdChoice:
        GameCanvas::end_Dialog();
        if (subId == 1) {
            setIndex(kGuideIndex);
            addStep(1, 0);
        } else {
            setIndex(kSkippedIndex);
        }
        return;
    case kCmdWelcomeClosed:
        GameCanvas::end_Dialog();
        setIndex(kAfterWelcomeIndex);
        GlobalService::gI().sendEmpty(kWelcomeClosedRequest);
        return;
    default:
        return;
    }
}

void MainHelp::next(int32_t type, int32_t subStep) {
    // Finished first, so addStep's search for a waiting copy passes over this step.
    finished = true;
    addStep(type, subStep);
}

void MainHelp::setIndex(int32_t index) {
    if (GameScreen::indexHelp == index) return;
    GameScreen::indexHelp = index;
    SaveRms::SaveIndexHelp();
}

void MainHelp::addStep(int32_t type, int32_t subStep) {
    auto& steps = GameScreen::vecHelp;
    if (steps.size() >= kMaxSteps) return;
    // Only an unfinished copy counts, so a step that has run can be added again while its finished
    // copy is still in the list.
    for (const auto& waiting : steps.list) {
        if (waiting && !waiting->finished && waiting->step == type && waiting->sub == subStep) return;
    }
    steps.addElement(std::make_shared<MainHelp>(type, subStep));
}

void MainHelp::dropList() {
    GameScreen::vecHelp.removeAllElements();
    listMade = false;
}

void MainHelp::checkRemoveIndexHelp(int32_t type) {
    auto& steps = GameScreen::vecHelp.list;
    std::erase_if(steps, [type](const std::shared_ptr<MainHelp>& s) { return s && s->step == type; });
}

void MainHelp::updateSteps() {
    auto& steps = GameScreen::vecHelp.list;
    // A finished step may still be the target of an open dialog's command, as steps 0 and 18 are,
    // so it has to stay alive until the dialog closes.
    if (!dialogOpen()) {
        std::erase_if(steps, [](const std::shared_ptr<MainHelp>& s) { return !s || s->finished; });
    }
    for (const auto& waiting : steps) {
        if (!waiting || waiting->finished) continue;
        // The step may add steps to the list.
        const std::shared_ptr<MainHelp> running = waiting;
        // The loop must not go on after this call, since its iterators may no longer be valid;
        // running keeps the step alive meanwhile.
        running->update();
        return;
    }
}

void MainHelp::showCharacterTab(int32_t tab) {
    TabScreen* tabs = GameCanvas::tabScreen.get();
    if (!tabs || GameCanvas::currentScreen != tabs || tab < 0 || tab >= tabs->tabs.size()) return;
    tabs->tabIndex = tab;
    tabs->setTabSelect();
    if (tabs->currentTab) tabs->currentTab->beginFocus();
}

void MainHelp::setNextHelp(bool flag) {
    const int32_t index = GameScreen::indexHelp;
    switch (index) {
    case 2:
        // Building step 4 also sets the index to 4; any skill-button step of type 2 still in the
        // list then goes.
        addStep(4, 0);
        checkRemoveIndexHelp(2);
        return;
    case 8:
    case 9:
        addStep(index, 0);
        return;
    case 10:
    case 15:
        if (flag) addStep(index, 0);
        return;
    case 14: {
        if (!flag || Player::vecQuest.size() == 0) return;
        addStep(14, 2);
        showCharacterTab(kQuestTab);
        return;
    }
    case 16:
        return;
    default:
        if (index >= 0 && index <= kLastType) addStep(index, 0);
        return;
    }
}
