/*
 * Runs a small centred box with two on/off rows that flip the music and effects flags in mSound.
 * setinfoSound prepares the box and its Done command, then update drives opening, input and
 * closing. Taps and keys reach setSelect, which changes the shared flags at once, so the next
 * paint shows the new state. Saving the flags and stopping or restarting the music wait until Done
 * arrives in commandPointer.
 */
#include "ui/MsgSound.h"

#include <vector>

#include "maps/LoadMapScreen.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kTitleBand = 0xF3B74E;
constexpr int32_t kSelectColour = 0xFFF666;
constexpr int32_t kTitleColour = 6;
constexpr int32_t kTitleBorder = 5;
constexpr int32_t kTickFrame = 2;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int8_t flag(bool on) { return on ? 1 : 0; }
}  // namespace

void MsgSound::setinfoSound() {
    font = mFont::smallBlack;
    beginDia();
    dropped = false;
    closing = false;
    dialogKind = kNormal;
    auto done = std::make_shared<iCommand>(T::doneCaption, kCmdDone, -1, this);
    commands.addElement(done);
    keyboardEnterCommand = done;
    fullWidth = kBoxWidth;
    width = kBoxWidth;
    height = kBoxHeight;
    // Starts narrow: paint draws and clips to shownWidth, while width and fullWidth already hold
    // the final size.
    shownWidth = 5;
    rowHeight = kRowHeight;
    x = GameCanvas::canvasHalfWidth - kBoxWidth / 2;
    y = GameCanvas::canvasHalfHeight - kBoxHeight / 2 - 5;
    // Has to be read before a switch is touched, because stopMusic compares it with the flag as it
    // stands at Done.
    musicOnAtOpen = mSound::musicOn;
    setPosCmdNew(-2, false);
}

void MsgSound::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    // Measured from the canvas centre, so the paper spreads to both sides as shownWidth changes.
    // The contents are placed from the fixed x, and the clip cuts off what the paper does not yet
    // cover.
    const int32_t left = GameCanvas::canvasHalfWidth - shownWidth / 2;
    paintPaper(g, left, y, shownWidth, kBoxHeight, fullWidth, paperStyle);
    g.setClip(left, 0, shownWidth, GameCanvas::canvasHeight);
    g.setColor(kTitleBand);
    g.fillRect(x + 10, y + 12, width - 20, 16);
    FontBorderColor(g, T::soundTitle, x + width / 2, y + 15, 2, kTitleColour, kTitleBorder);
    const int32_t r0 = y + 15 + kRowHeight;
    // r0 is y + 43 and the bar starts 8 pixels higher, so it begins at y + 35 for music and y + 63
    // for effects.
    if (GameCanvas::isTouchNoOrPC()) paintSelect(g, x + 8, r0 - 8 + kRowHeight * selectedCommand, 84, kRowHeight);
    paintRow(g, r0, T::musicLabel, mSound::musicOn);
    paintRow(g, r0 + kRowHeight, T::soundEffectsLabel, mSound::soundOn);
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
}

void MsgSound::paintRow(mGraphics& g, int32_t rowY, const std::string& label, bool on) {
    if (AvMainImages::bordercombo) g.drawImage(AvMainImages::bordercombo, x + 20, rowY + 5, kCentre);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, label, x + 32, rowY, 0, 0);
    if (on && AvMainImages::check) AvMainImages::check->drawFrame(kTickFrame, float(x + 20), float(rowY + 5), 0, kCentre, g);
}

void MsgSound::paintSelect(mGraphics& g, int32_t left, int32_t top, int32_t w, int32_t h) {
    g.setColor(kSelectColour);
    g.fillRect(left, top, w, h);
}

void MsgSound::update() {
    updateInfoHelp();
    // Returns before keys and taps are read, so the switches cannot change while the box closes.
    if (closing) {
        updateClose();
        return;
    }
    updateOpen();
    if (GameCanvas::isTouchNoOrPC()) updatekey();
    updatePointer();
}

void MsgSound::updatekey() {
    if (GameCanvas::keyMove(1)) {
        if (selectedCommand > 0) selectedCommand -= 1;
        GameCanvas::ClearkeyMove(1);
    } else if (GameCanvas::keyMove(3)) {
        if (selectedCommand <= 0) selectedCommand += 1;
        GameCanvas::ClearkeyMove(3);
    } else if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        setSelect(selectedCommand);
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
    } else if (GameCanvas::holdKeys[5]) {
        GameCanvas::holdKeys[5] = false;
        // Only the music row has a command behind it; on the effects row
        // fire does nothing (Enter still confirms).
        if (const std::shared_ptr<iCommand> selected = commands.elementAt(selectedCommand)) selected->perform();
    }
    updatekeyPC();
}

void MsgSound::updatePointer() {
    for (int32_t row = 0; row < 2; ++row) {
        // tapTop gives y + 36, so the two boxes start at y + 36 and y + 64. The tap is used up
        // before MsgDialog::updatePointer runs.
        if (!GameCanvas::isPointSelect(x + 10, tapTop() + kRowHeight * row, 80, kRowHeight)) continue;
        GameCanvas::pointerTap = false;
        setSelect(row);
        break;
    }
    MsgDialog::updatePointer();
}

void MsgSound::setSelect(int32_t row) {
    if (row == 0) mSound::musicOn = !mSound::musicOn;
    if (row == 1) mSound::soundOn = !mSound::soundOn;
}

void MsgSound::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id != kCmdDone) return;
    CRes::saveRMS(kRecord, std::vector<int8_t>{flag(mSound::musicOn), flag(mSound::soundOn)});
    stopMusic();
    closeDialog();
}

// Brings playback in line with the music flag: off stops all sound, on both at opening and now
// leaves the track alone, and off turned to on restarts it. Switching music off and on again
// before Done therefore interrupts nothing.
void MsgSound::stopMusic() {
    if (!mSound::musicOn) {
        mSound::stopAllz();
        return;
    }
    if (musicOnAtOpen) return;
    mSound::currentMusic = -1;
    LoadMapScreen::PlayMusicLang();
}
