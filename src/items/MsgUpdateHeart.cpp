/*
 * Drives the heart dialog through three phases: idle, waiting for the server, and playing the
 * result. The operation button sends the request and starts the wait, updateStepUpgrade turns the
 * answer into a result sequence, and the sequence's last beat returns to idle and shows the kept
 * text. One counter, beat, ties it together: update advances it, line lengths and effects are
 * worked out from it, and paint picks the heart frame by it. Keys, pointer and buttons work in the
 * idle phase only.
 */
#include "items/MsgUpdateHeart.h"

#include <algorithm>
#include <string>

#include "effects/Effect_End.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/WalkFrameTables.h"

namespace {
constexpr int32_t kWidth = 150;
constexpr int32_t kBodyHeight = 190;
constexpr int32_t kHeartSlot = 7;
constexpr int32_t kHeartFrameWidth = 48;
constexpr int32_t kHeartFrameHeight = 50;
// Indexes into AvMain::sealPictures. The growing lines use 1 to 4 through kLinePieces, so
// renumbering the pictures touches both places.
constexpr int32_t kHeartPicture = 6;
constexpr int32_t kCoverPicture = 5;
constexpr int32_t kHaloPicture = 0;
constexpr int32_t kCrestPicture = 7;
// The beats before the end at which the sparkles run and the burst shows.
constexpr int32_t kSparklesFrom = 50;
constexpr int32_t kBurstBefore = 20;
// Past this beat the lines flicker: skipped on every third frame.
constexpr int32_t kFlickerBeat = 114;
constexpr int32_t kSparkleEffect = 10;
constexpr int32_t kSparkleSound = 7;
constexpr float kVolume = 0.7f;
constexpr int32_t kEnglishWorld = 1;

// When each line starts growing (beats) and how long it grows to.
constexpr std::array<std::array<int32_t, 2>, MsgUpdateHeart::kLines> kLineGrowth{{{0, 55},
                                                                                  {11, 55},
                                                                                  {22, 55},
                                                                                  {33, 55},
                                                                                  {44, 90},
                                                                                  {59, 63},
                                                                                  {72, 64},
                                                                                  {85, 32},
                                                                                  {91, 32},
                                                                                  {97, 32},
                                                                                  {103, 32}}};

// base + length x factor.
struct Linear {
    int32_t base;
    int32_t factor;
    int32_t at(int32_t length) const { return base + factor * length; }
};

// One drawn piece of a line: the seal picture, the source region and where
// its top-left corner goes relative to the heart centre, each a linear
// function of the line's length.
struct LinePiece {
    int32_t line;
    int32_t picture;
    Linear sx, sy, w, h, dx, dy;
};

constexpr LinePiece kLinePieces[] = {
    {0, 1, {0, 0}, {55, -1}, {0, 1}, {0, 1}, {-55, 0}, {0, -1}},
    {1, 1, {55, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 0}, {-55, 0}},
    {2, 1, {110, -1}, {55, 0}, {0, 1}, {0, 1}, {55, -1}, {0, 0}},
    {3, 1, {55, -1}, {110, -1}, {0, 1}, {0, 1}, {0, -1}, {55, -1}},
    {4, 2, {0, 0}, {0, 0}, {90, 0}, {0, 1}, {-45, 0}, {-45, 0}},
    {5, 3, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {-32, 0}, {-32, 0}},
    {6, 3, {62, 0}, {0, 0}, {2, 0}, {0, 1}, {30, 0}, {-32, 0}},
    {6, 3, {0, 0}, {62, 0}, {0, 1}, {2, 0}, {-32, 0}, {30, 0}},
    {7, 4, {32, -1}, {0, 0}, {0, 1}, {0, 1}, {0, -1}, {-32, 0}},
    {8, 4, {0, 0}, {32, 0}, {0, 1}, {0, 1}, {-32, 0}, {0, 0}},
    {9, 4, {32, 0}, {64, -1}, {0, 1}, {0, 1}, {0, 0}, {32, -1}},
    {10, 4, {64, -1}, {32, -1}, {0, 1}, {0, 1}, {32, -1}, {0, -1}},
};

// Adds up to 178 beats: three slow rounds of 21 make 63, the quickening part 25, the 23 one-beat
// rounds 69 and the closing round 21. updateResult times its effects back from this total, so a
// longer table moves them, while the starts in kLineGrowth stay put.
std::string resultBeatNotation() {
    std::string notation = "0x7 1x7 2x7 0x7 1x7 2x7 0x7 1x7 2x7 1x5 2x4 0x4 1x3 2x3 0x2 1x2 2x2";
    for (int32_t i = 0; i < 23; ++i) notation += " 0 1 2";
    return notation + " 0x7 1x7 2x7";
}

const std::shared_ptr<mImage>& sealPicture(size_t index) {
    static const std::shared_ptr<mImage> none;
    const auto& pictures = AvMain::sealPictures;
    return index < pictures.size() ? pictures[index] : none;
}
}  // namespace

const std::vector<int32_t>& MsgUpdateHeart::idleBeats() {
    static const std::vector<int32_t> beats = WalkFrameTables::expand("0x7 1x7 2x7");
    return beats;
}

const std::vector<int32_t>& MsgUpdateHeart::resultBeats() {
    static const std::vector<int32_t> beats = WalkFrameTables::expand(resultBeatNotation());
    return beats;
}

MsgUpdateHeart& MsgUpdateHeart::gI() {
    if (!instance) instance = std::make_unique<MsgUpdateHeart>();
    return *instance;
}

MsgUpdateHeart::MsgUpdateHeart() {
    const int32_t bar = GameCanvas::softKeyHeight;
    width = kWidth;
    height = bar + kBodyHeight;
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHalfHeight - (bar + kBodyHeight) / 2 - 5;
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kCloseId, -1, this);
    dissectCommand = std::make_shared<iCommand>(T::dissectCaption, kDissectId, -1, this);
    closeCommand->setPos(x + 135, y + 20, MainTabImages::closetab, "");
    dissectCommand->setPos(x + 75, y + height - bar + 5, MainTabImages::cmd_mo, T::dissectCaption);
    commandList.addElement(closeCommand);
    commandList.addElement(dissectCommand);
    keyboardRightCommand = closeCommand;
    keyboardEnterCommand = dissectCommand;
    findHeart();
}

// Clears the old item first, so a missing player, an empty slot or a piece whose colour does not
// come from its upgrade leaves no heart, and paintInfoHeart then draws nothing.
void MsgUpdateHeart::findHeart() {
    heartItem.reset();
    const auto& player = GameScreen::player;
    if (!player) return;
    auto worn = player->wornItems.get(std::to_string(kHeartSlot));
    if (worn && worn->colorFromUpgrade) heartItem = std::move(worn);
}

std::array<int32_t, 2> MsgUpdateHeart::heartCentre() const {
    return {x + width / 2, y + height / 2 + heartYOffset};
}

void MsgUpdateHeart::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kCloseId) {
        closeScreen();
    } else if (id == kDissectId) {
        GlobalService::gI().Upgrade_Item(15, -1, 0);
        // Waiting blocks keys and pointer, so a second request cannot be sent from here;
        // resultFrame restarts to give the server the full 80 updates.
        phase = kWaitingPhase;
        resultFrame = 0;
    }
}

void MsgUpdateHeart::updateStepUpgrade(int32_t action, const std::string& text) {
    // The phase is not tested, so an answer that comes after the wait ran out still starts the
    // sequence. Any other action leaves the phase as it is.
    if (action == kSuccess || action == kFailure) {
        beat = 0;
        lines[0] = lines[1] = lines[4] = 0;
        phase = kResultPhase;
        resultStep = action;
    }
    messageText = text;
    dissectCommand->pressedLook = false;
    dissectCommand->pressCountdown = 0;
}

void MsgUpdateHeart::updatekey() {
    if (phase == kIdlePhase) AvMain::updatekey();
}

void MsgUpdateHeart::updatePointer() {
    if (phase != kIdlePhase) return;
    updateButtons();
}

void MsgUpdateHeart::update() {
    if (backScreen) backScreen->update();
    updateEffects();
    // Without an answer in 80 updates the buttons come back. The phase test stands first, so the
    // count rises only while waiting.
    if (phase == kWaitingPhase && ++resultFrame >= kWaitFrames) phase = kIdlePhase;
    beat += 1;
    if (phase != kResultPhase) {
        if (beat >= int32_t(idleBeats().size())) beat = 0;
        return;
    }
    updateResult();
}

void MsgUpdateHeart::updateResult() {
    for (size_t k = 0; k < lines.size(); ++k)
        lines[k] = std::min(5 * (beat - kLineGrowth[k][0]), kLineGrowth[k][1]);
    const int32_t end = int32_t(resultBeats().size());
    // The dialog is idle again before the message opens, and the heart is looked up anew so that
    // the level and points are those of the piece worn by now.
    if (beat >= end) {
        beat = 0;
        lines[0] = lines[1] = lines[4] = 0;
        phase = kIdlePhase;
        findHeart();
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(messageText);
        return;
    }
    const auto [hx, hy] = heartCentre();
    // With 178 beats the window is 128 to 158, so the sparkles come at 130, 135 and so on up to
    // 155, six times in all.
    if (beat >= end - kSparklesFrom && beat <= end - kBurstBefore && beat % 5 == 0) {
        mSound::playSound(kSparkleSound, kVolume);
        createEff(kSparkleEffect, 0, hx, y + height / 2 + 5, hx, y + height / 2 + 5);
    }
    // An exact match is enough because beat rises by one per update: the burst comes once, at beat
    // 158, with 20 beats left before the message.
    if (beat != end - kBurstBefore) return;
    const bool success = resultStep == kSuccess;
    mSound::playSound(success ? 28 : 29, kVolume);
    // Pictures 0 and 1 stand for success and failure, 2 and 3 for the same pair in the English
    // world: a failure there gives 1 + 2 = 3.
    const int32_t picture = (success ? 0 : 1) + (GameCanvas::worldIndex == kEnglishWorld ? 2 : 0);
    createEff(79, picture, hx, hy, hx, hy);
    createEff(success ? 76 : 77, 0, hx, hy, hx, hy);
    if (success) createEff(53, 0, hx, hy, hx, hy);
}

void MsgUpdateHeart::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    Interface_Game::paintInfoPlayer_Short(g, GameCanvas::canvasHalfWidth - 160, GameScreen::hudTopOffset + 3);
    AvMain::paintPaper(g, x, y, width, height, 0, paperStyleSeal);
    paintInfoHeart(g);
    // Must come before the sealPicture calls below, which give an empty pointer while the list is
    // empty.
    if (sealPictures.empty()) load_Img_Seal();
    const auto [hx, hy] = heartCentre();
    const int32_t centred = mGraphics::HCENTER | mGraphics::VCENTER;
    if (const auto& crest = sealPicture(kCrestPicture)) g.drawImage(crest, x + width / 2, y + 20, centred);
    if (const auto& halo = sealPicture(kHaloPicture)) g.drawImage(halo, hx, hy, centred);
    if (phase == kResultPhase) {
        // The last line reaches its full length at beat 110, so the flicker from beat 115 on
        // touches finished lines only.
        if (beat <= kFlickerBeat || GameCanvas::canvasFrameCounter % 3 != 0) paintLines(g);
        const auto& beats = resultBeats();
        paintHeart(g, beat >= 0 && beat < int32_t(beats.size()) ? beats[size_t(beat)] : 0);
        return;
    }
    const auto& beats = idleBeats();
    paintHeart(g, beat >= 0 && beat < int32_t(beats.size()) ? beats[size_t(beat)] : 0);
    if (phase == kIdlePhase) paintButtons(g);
}

void MsgUpdateHeart::paintHeart(mGraphics& g, int32_t frame) {
    const auto [hx, hy] = heartCentre();
    const int32_t centred = mGraphics::HCENTER | mGraphics::VCENTER;
    if (!heartSprite && sealPicture(kHeartPicture))
        heartSprite = std::make_shared<FrameImage>(sealPicture(kHeartPicture), kHeartFrameWidth, kHeartFrameHeight);
    // The remainder keeps the frame inside a sheet with fewer than the three frames the beat
    // tables name; the count test avoids a division by zero.
    if (heartSprite && heartSprite->frameCount > 0)
        heartSprite->drawFrame(frame % heartSprite->frameCount, float(hx), float(hy), 0, centred, g);
    if (const auto& cover = sealPicture(kCoverPicture)) g.drawImage(cover, hx, hy, centred);
    // Only the effects in front: the heart has no back layer.
    effectList.paintLayer(g, false);
}

void MsgUpdateHeart::paintLines(mGraphics& g) {
    const auto [hx, hy] = heartCentre();
    for (const LinePiece& piece : kLinePieces) {
        const int32_t length = lines[size_t(piece.line)];
        const auto& picture = sealPicture(size_t(piece.picture));
        const int32_t w = piece.w.at(length);
        const int32_t h = piece.h.at(length);
        // Skips lines that have not begun, whose length is zero or negative, and pictures that are
        // not there.
        if (length <= 0 || !picture || w <= 0 || h <= 0) continue;
        g.drawRegion(picture, piece.sx.at(length), piece.sy.at(length), w, h, 0, float(hx + piece.dx.at(length)),
                     float(hy + piece.dy.at(length)), mGraphics::LEFT | mGraphics::TOP);
    }
}

void MsgUpdateHeart::paintInfoHeart(mGraphics& g) {
    if (!heartItem) return;
    mFont* font = AvMain::setTextColorName(0);
    if (!font) return;
    font->setTypePaint(g, T::enhanceTitle + ": +" + std::to_string(heartItem->upgradeLevel), x + 10, y + 33, 0, 0);
    font->setTypePaint(g, T::craftPointsLabel + std::to_string(heartItem->craftPoints), x + 10,
                       y + 33 + GameCanvas::textLineHeight, 0, 0);
}
