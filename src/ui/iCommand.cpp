/*
 * Turns a key press or a tap into a call on whoever handles the command, and paints the matching
 * button. Setters fix the picture, icon and measured sizes beforehand; the painters and hit tests
 * then work from those stored numbers. The pointer methods build a box, track the hover look and
 * end in tapInside, which calls perform. perform starts the pressed look, which paintAt counts
 * down and buttonColorSet turns into colours. Animation runs on the shared canvas frame counter,
 * so commands blink and cycle in step.
 */
#include "ui/iCommand.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/MsgDialog.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kClickSound = 0;
constexpr float kClickVolume = 0.7f;
constexpr int32_t kMinPictureSide = 28;

// After a command that a target or the message box handled, nothing else
// may react to the same key or tap.
void consumeInput() {
    GameCanvas::pointerTap = false;
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}
}  // namespace

iCommand::iCommand(std::string caption, int8_t id) : caption(std::move(caption)), id(id) {}

iCommand::iCommand(std::string caption, int8_t id, AvMain* target) : caption(std::move(caption)), id(id) {
    aimAt(target);
}

iCommand::iCommand(std::string caption, int32_t id, int32_t subId, AvMain* target)
    : caption(std::move(caption)), id(id), subId(subId) {
    aimAt(target);
}

// The pointer does not own the receiver or keep it alive; the serial stored beside it is what lets
// targetAlive notice that the object has gone. Setting target directly would leave an old serial
// behind.
void iCommand::aimAt(AvMain* receiver) {
    target = receiver;
    targetSerial = receiver ? receiver->serial() : 0;
}

bool iCommand::targetAlive() const { return target && AvMain::alive(target, targetSerial); }

void iCommand::setPos(int32_t x, int32_t y, std::shared_ptr<FrameImage> frames, std::string caption) {
    this->caption = std::move(caption);
    this->x = x;
    this->y = y;
    buttonImage = std::move(frames);
    if (buttonImage) {
        // Small pictures still get a usable touch area: a frame of 20 x 40 gives a button of 28 x
        // 40, while the picture itself is drawn at its own size.
        width = std::max(buttonImage->frameWidth, kMinPictureSide);
        height = std::max(buttonImage->frameHeight, kMinPictureSide);
        return;
    }
    width = buttonWidth;
    // The kind is read at this moment: 46 high if setTypeSpec has already run, 30 otherwise. A
    // later change of kind does not alter the stored height.
    height = kind == 1 ? buttonTallHeight : buttonHeight;
}

void iCommand::setPos(int32_t x, int32_t y, std::shared_ptr<mImage> image, std::string caption,
                      int32_t frameCount) {
    // The wrapper made here is never null, so the size is taken from the picture and not from the
    // class-wide button size.
    setPos(x, y, std::make_shared<FrameImage>(std::move(image), frameCount), std::move(caption));
}

// The width is stored, not followed: after a change of caption it stays as it was until one of the
// icon setters measures again. Without a loaded font it is 0.
void iCommand::measureCaption() {
    const std::shared_ptr<mFont>& font = GameCanvas::smallScreen ? mFont::smallWhite : mFont::fontWhite;
    captionWidth = font ? font->getWidthExactOf(caption) : 0;
}

void iCommand::setSmallIcon() {
    iconWidth = kSmallIconSide;
    iconHeight = kSmallIconSide;
    iconYOffset = kSmallIconRaise;
    measureCaption();
}

void iCommand::measureItemIcon() {
    // A width of 20 doubles as the mark for not yet measured, so a picture still loading is tried
    // again at the next paint. The caller has to make sure that item is set.
    if (iconWidth != kSmallIconSide) return;
    const std::shared_ptr<MainImage> icon = item->getImage();
    if (!icon || !icon->image || !icon->image->image) return;
    // Picture pixels are brought back to layout units: 64 pixels at zoom level 2 give an icon
    // width of 32.
    iconWidth = icon->image->image->width / mGraphics::zoomLevel;
    if (iconWidth == kSmallIconSide) iconWidth = kSmallIconSide + 1;
}

void iCommand::setFraCaption(std::shared_ptr<FrameImage> frames) {
    // The count is read before frames is moved away. A null strip gives 0, which the painters take
    // as no animated icon.
    const int32_t count = frames ? frames->frameCount : 0;
    setFraCaption(std::move(frames), count, 0, iconYOffset);
}

void iCommand::setFraCaption(std::shared_ptr<FrameImage> frames, int32_t frameCount, int32_t firstFrame,
                             int32_t yOffset) {
    iconFrames = std::move(frames);
    iconWidth = iconFrames ? iconFrames->frameWidth : 0;
    iconHeight = iconFrames ? iconFrames->frameHeight : 0;
    iconFrameCount = frameCount;
    iconFirstFrame = firstFrame;
    iconYOffset = yOffset;
    measureCaption();
}

void iCommand::setItem(std::shared_ptr<MainItem> shown) {
    item = std::move(shown);
    // Going back to the 20 pixel box also makes measureItemIcon measure the new item, even if an
    // earlier one had been measured.
    setSmallIcon();
}

void iCommand::setIdIconClan(int16_t iconId) {
    crewIconId = iconId;
    setSmallIcon();
}

void iCommand::perform() {
    pressCountdown = kPressFrames;
    // The handler may drop the object that owns this command: read
    // everything needed before handing over.
    const int32_t commandId = id;
    const int32_t commandSubId = subId;
    AvMain* const receiver = target;
    mSound::playSound(kClickSound, kClickVolume);
    if (receiver) {
        // A command whose target has gone ends here, after the click sound, and does not fall
        // through to the dialog or screen, which could take its id for one of their own.
        if (!targetAlive()) return;
        receiver->commandPointer(commandId, commandSubId);
        consumeInput();
        return;
    }
    // The local shared pointer keeps the dialog alive while its handler runs, even if that handler
    // closes it. The overlay below is held the same way.
    if (const std::shared_ptr<MainDialog> dialog = GameCanvas::currentDialog.dialog()) {
        dialog->commandTab(commandId, commandSubId);
        consumeInput();
        return;
    }
    if (ChatTextField::showing) {
        ChatTextField::gI().commandTab(commandId, commandSubId);
        return;
    }
    if (const std::shared_ptr<AvMain> overlay = GameCanvas::overlayDialog) {
        overlay->commandTab(commandId, commandSubId);
        return;
    }
    if (GameCanvas::currentScreen) GameCanvas::currentScreen->commandTab(commandId, commandSubId);
}

int32_t iCommand::hoverFrameNow() const {
    // Frames 0 to 7 of the counter show picture 0 and frames 8 to 15 picture 1, so a blinking
    // button needs a strip of at least two frames.
    if (blinkButton && hoverFrame == 0) return (GameCanvas::canvasFrameCounter / 8) % 2;
    return hoverFrame;
}

int32_t iCommand::buttonColorSet() const {
    if (!pressedLook && pressCountdown <= 0) return 0;
    // Counts 0 to 3 give set 0, 4 to 7 set 1 and 8 to 19 set 2; a counter of 27 gives 7 and so set
    // 1. The cycle follows the shared counter, so a press can start anywhere in it.
    const int32_t t = GameCanvas::canvasFrameCounter % 20;
    if (t < 4) return 0;
    return t < 8 ? 1 : 2;
}

void iCommand::paint(mGraphics& g, int32_t atX, int32_t atY) {
    if (isPosCmd()) {
        atX = x;
        atY = y;
    }
    paintAt(g, atX, atY);
}

void iCommand::paintXY(mGraphics& g, int32_t atX, int32_t atY) { paintAt(g, atX, atY); }

void iCommand::paintAt(mGraphics& g, int32_t atX, int32_t atY) {
    // Counted in paints, not updates, and before the body is drawn: the 5 set by perform gives
    // four paints with the pressed look, and the fifth is normal again.
    if (pressCountdown > 0) pressCountdown -= 1;
    if (buttonImage) {
        buttonImage->drawFrame(hoverFrameNow(), float(atX), float(atY), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    } else {
        paintbutton(g, atX, atY);
    }
    paintCaptionImage(g, atX, atY - 6, 2);
}

void iCommand::paintbutton(mGraphics& g, int32_t atX, int32_t atY) {
    if (kind == 2) return;
    // Each narrowing step takes 6 pixels: 70 with two steps leaves a body 56 wide. The normal body
    // is at most 24 high, less than the stored button height of 30.
    const int32_t w = buttonWidth - 2 - (narrowSteps > 0 ? 6 * narrowSteps : 0);
    const int32_t h = kind == 1 ? buttonTallHeight : std::min(buttonHeight, 24);
    AvMain::paintRectButton(g, atX - w / 2, atY - h / 2, w, h, buttonColorSet());
}

void iCommand::paintCmd1Frame(mGraphics& g, int32_t, int32_t) {
    if (hoverFrameNow() != 0) {
        paintbuttonCmd1Frame(g, x, y);
    } else if (buttonImage) {
        buttonImage->drawFrame(0, float(x), float(y), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    paintCaptionImage(g, x, y - 6, 2);
}

void iCommand::paintbuttonCmd1Frame(mGraphics& g, int32_t atX, int32_t atY) {
    AvMain::paintRectButton(g, atX - kSmallButtonWidth / 2, atY - kSmallButtonHeight / 2, kSmallButtonWidth,
                            kSmallButtonHeight, buttonColorSet());
}

void iCommand::paintCaptionImage(mGraphics& g, int32_t atX, int32_t atY, int32_t align) {
    if (blinkCaption && GameCanvas::canvasFrameCounter % 20 > 15) return;
    if (kind == 1) {
        paintCaptionLines(g, atX, atY, align);
        return;
    }
    int32_t offset = 0;
    // Icon and centred caption are placed as one group. With atX 100, a caption 40 wide and an
    // icon 20 wide, the icon is centred at 79 and the text at 111, so the pair spans 69 to 131
    // around 100.
    const int32_t iconX = atX - captionWidth / 2 - 1;
    const int32_t iconY = atY + iconHeight / 2 - 1 - iconYOffset;
    if (iconFrames && iconFrameCount > 0) {
        const int32_t frame = iconFirstFrame + (GameCanvas::canvasFrameCounter / 4) % iconFrameCount;
        iconFrames->drawFrame(frame, float(iconX), float(iconY), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        offset = iconWidth / 2 + 1;
    } else if (item) {
        item->paintAllItem(g, iconX, iconY, 0, 0, 7, item->color, true);
        measureItemIcon();
        offset = iconWidth / 2 + 1;
    }
    std::string text = caption;
    // Painting is what advances the ticket, after its text for this frame has been taken. The icon
    // keeps the place measured for the caption, whatever the width of the time shown.
    if (countdown.secondsLeft > 0) {
        text = CountDownTicket::timeShow(countdown.secondsLeft);
        countdown.updateTimeCountDownTicket();
    }
    const int32_t textX = atX + offset;
    // These kinds return before the small screen test below, so they keep their coloured font on
    // small screens too.
    switch (kind) {
    case 4:
        AvMain::Font3dColor(g, text, textX, atY, align, 1);
        return;
    case 3:
        AvMain::Font3dColor(g, text, textX, atY, align, 6);
        return;
    case 2:
        AvMain::Font3dColor(g, text, textX, atY, align, 5);
        return;
    default:
        break;
    }
    if (GameCanvas::smallScreen) {
        if (mFont::smallWhite) mFont::smallWhite->setTypePaint(g, text, textX, atY, align, 0);
        return;
    }
    AvMain::Font3dColor(g, text, textX, atY, align, highlightCaption ? 5 : 0);
}

void iCommand::paintCaptionLines(mGraphics& g, int32_t atX, int32_t atY, int32_t align) {
    const int32_t n = int32_t(captionLines.size());
    const int32_t tall = buttonTallHeight;
    for (int32_t i = 0; i < n; ++i) {
        // The lines are spread evenly around atY. At a height of 46, two lines lie at -9 and +9,
        // three at -12, +1 and +14, and a single line at atY itself.
        const int32_t lineY = n == 3 ? atY - 2 * (tall / 7) + i * (2 * tall / 7)
                                     : atY - (n - 1) * (tall / 5) + i * (2 * tall / 5);
        const std::string& line = captionLines[size_t(i)];
        if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, line, atX + 1, lineY + 1, align, 0);
        if (mFont* front = AvMain::setTextColorName(0)) front->setTypePaint(g, line, atX, lineY, align, 0);
    }
}

void iCommand::paintCaptionImageMenu(mGraphics& g, int32_t atX, int32_t atY, int32_t align, bool selected) {
    // An empty caption leaves the whole row blank, its icon and marker included.
    if (caption.empty()) return;
    int32_t textOffset = 0;
    if (align == 0 || align == 2) {
        const int32_t iconX = align == 0 ? atX + iconWidth / 2 : atX - captionWidth / 2 - 1;
        const int32_t iconY = atY + iconHeight / 2 - 1 - iconYOffset;
        bool hasIcon = true;
        if (iconFrames && iconFrameCount > 0) {
            const int32_t frame = iconFirstFrame + (GameCanvas::canvasFrameCounter / 4) % iconFrameCount;
            iconFrames->drawFrame(frame, float(iconX), float(iconY), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        } else if (item) {
            item->paintAllItem(g, iconX, iconY, 0, 0, 7, item->color, true);
        } else if (crewIconId > 0) {
            // The caption keeps its place while the icon is still loading.
            const auto icon = Potion::getIconClan(crewIconId);
            if (icon && icon->image) {
                g.drawImage(icon->image, iconX, iconY, mGraphics::HCENTER | mGraphics::VCENTER);
            }
        } else {
            hasIcon = false;
        }
        // For align 0 the text starts 6 pixels after the icon, at atX + 26 for an icon 20 wide.
        // For align 2 it moves by half the icon plus 1, as in paintCaptionImage.
        if (hasIcon) textOffset = align == 0 ? iconWidth + 6 : iconWidth / 2 + 1;
    }
    mFont* font = captionFont;
    // The small screen font wins over everything, then the selected look, then the command's own
    // captionFont; black is the fallback.
    if (GameCanvas::smallScreen) {
        font = mFont::smallBlack.get();
    } else if (selected) {
        font = mFont::fontRed.get();
    } else if (!font) {
        font = mFont::fontBlack.get();
    }
    if (font) font->setTypePaint(g, caption, atX + textOffset, atY - 1, align, 0);
    const bool markerShows = showNewMarker && GameScreen::numMess > 0 && GameCanvas::canvasFrameCounter % 10 < 8;
    if (markerShows && mFont::fontBlack) {
        const int32_t markerX = atX + mFont::fontBlack->getWidthExactOf(caption) / 2 + 4;
        g.drawImage(MainEventImages::newMark, markerX, atY, mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

// The lines are split from the caption as it is now, at 66 pixels for a button width of 70. A
// caption changed afterwards needs another call. Without a font the caption stays one line.
void iCommand::setTypeSpec() {
    captionLines = mFont::fontWhite ? mFont::fontWhite->splitFontArray(caption, buttonWidth - 4)
                                    : std::vector<std::string>{caption};
    kind = 1;
}

int32_t iCommand::narrowedWidth() const { return narrowSteps > 0 ? width - 6 * narrowSteps : width; }

iCommand::Box iCommand::hitBox(int32_t scroll) const {
    if (kind == 2) return {hitX, hitY - scroll, hitWidth, hitHeight};
    const int32_t w = narrowedWidth();
    // A 70 x 30 button at (100, 50) in a list scrolled by 10 gives the box (60, 20) of 80 x 40.
    return {x - w / 2 - kHitMargin, y - height / 2 - kHitMargin - scroll, w + 2 * kHitMargin,
            height + 2 * kHitMargin};
}

void iCommand::trackHover(const Box& box) {
    if (GameCanvas::pointerDown || GameCanvas::pointerDragged) {
        const bool inside = GameCanvas::isPoint(box.x, box.y, box.w, box.h);
        hoverFrame = inside ? 1 : 0;
        pressedLook = inside;
        return;
    }
    // Where touch and keys are both in use, the look from the last pointer contact stays after
    // release instead of being cleared.
    if (GameCanvas::isTouchAndKey()) return;
    hoverFrame = 0;
    pressedLook = false;
}

void iCommand::tapInside(const Box& box) {
    if (!GameCanvas::isPointSelect(box.x, box.y, box.w, box.h)) return;
    // Cleared first: performing may drop this command.
    hoverFrame = 0;
    perform();
    // perform does not clear the tap on every path, so it is done here. The flag is static, which
    // makes this line valid even if the command was dropped during the call.
    GameCanvas::pointerTap = false;
}

void iCommand::updatePointer() { updatePointerInList(0); }

void iCommand::updatePointerInList(int32_t scroll) {
    if (!GameCanvas::touchMode) return;
    const Box box = hitBox(scroll);
    if (kind != 2) trackHover(box);
    tapInside(box);
}

void iCommand::updatePointerNapThe(int32_t rowX, int32_t rowY) {
    const int32_t w = narrowedWidth();
    const Box box{rowX - w / 2 - kHitMargin, rowY - 15, w + 2 * kHitMargin, 30};
    // A drag with the pointer still down matches neither branch, so the look stays as it was while
    // the list is being moved.
    if (GameCanvas::pointerDown && !GameCanvas::pointerDragged) {
        const bool inside = GameCanvas::isPoint(box.x, box.y, box.w, box.h);
        hoverFrame = inside ? 1 : 0;
        pressedLook = inside;
    } else if (!GameCanvas::pointerDown && !(GameCanvas::isTouchAndKey() && !GameCanvas::pointerDragged)) {
        hoverFrame = 0;
        pressedLook = false;
    }
    tapInside(box);
}

void iCommand::updatePointerShow(int32_t dx, int32_t dy) {
    if (!isPosCmd()) return;
    const bool active = GameCanvas::pointerDown || GameCanvas::pointerDragged;
    // The box is shifted by (dx, dy) and reaches 3 pixels past the button, not kHitMargin.
    // pressedLook is left alone, so the flat button's colours do not follow this hover.
    const bool inside =
        GameCanvas::isPoint(x - width / 2 - 3 - dx, y - height / 2 - 3 - dy, width + 6, height + 6);
    hoverFrame = active && inside ? 1 : 0;
}
