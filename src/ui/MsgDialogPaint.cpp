// How a message box draws itself, by kind, and the help line of the
// feature dialogs.
#include <algorithm>

#include "effects/MainEffect.h"
#include "hud/Interface_Game.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MsgDialog.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/Skill_Info.h"

namespace {
constexpr int32_t kLineHeight = 15;
constexpr int32_t kTitleBand = 0xF3B74E;
constexpr int32_t kSkillBand = 0xD8BA89;
constexpr int32_t kTitleColour = 6;
constexpr int32_t kTitleBorder = 5;
constexpr int32_t kCrewEmblems = 22000;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int32_t halfWidth() { return GameCanvas::canvasHalfWidth; }

// A null font draws nothing, so callers can pass the result of get() unchecked, even when the font
// is not loaded.
void drawLine(mFont* font, mGraphics& g, const std::string& line, int32_t x, int32_t y, int32_t align) {
    if (font) font->setTypePaint(g, line, x, y, align, 0);
}
}  // namespace

// Transform state left by whatever was painted before is reset first, since each painter works in
// plain screen coordinates. The kind alone picks the painter, and an unlisted kind draws nothing.
void MsgDialog::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    switch (dialogKind) {
    case kNormal:
    case kReconnect:
        paintNormal(g);
        break;
    case kWaiting:
    case kTimed:
    case kWaitingConnect:
        paintWaiting(g);
        break;
    case kQuest:
        paintQuest(g);
        break;
    case kSkill:
        paintSkill(g);
        break;
    case kPartyPoints:
        paintParty(g);
        break;
    case kItems:
        paintItems(g);
        break;
    case kCrew:
        paintCrew(g);
        break;
    default:
        // Feature dialogs paint themselves.
        break;
    }
}

// During the width animation only the middle of the box shows.
void MsgDialog::paintClip(mGraphics& g) {
    // The strip is centred on the canvas: with a half width of 120 and a shown width of 60 it runs
    // from x 90 to 150. Painters call this after the background, which takes shownWidth directly.
    g.setClip(halfWidth() - shownWidth / 2, 0, shownWidth, GameCanvas::canvasHeight);
}

// The text is centred on the box, not on the band. Callers pass x + 25 and width - 50, which gives
// both the same centre; a band with uneven margins would leave the title off its middle.
void MsgDialog::paintTitle(mGraphics& g, int32_t bandX, int32_t bandY, int32_t bandWidth, int32_t bandHeight,
                           int32_t titleY) {
    g.setColor(kTitleBand);
    g.fillRect(bandX, bandY, bandWidth, bandHeight);
    FontBorderColor(g, title, x + width / 2, titleY, 2, kTitleColour, kTitleBorder);
}

void MsgDialog::paintText(mGraphics& g, int32_t top) {
    for (int32_t i = 0; i < lineCount(); ++i) {
        drawLine(font.get(), g, textLines[size_t(i)], GameCanvas::canvasWidth / 2, top + kLineHeight * i, 2);
    }
}

// Null entries are skipped. Each button is drawn at the position stored in it, so the layout must
// be done beforehand. The painters call this last to keep buttons above text and effects.
void MsgDialog::paintCommands(mGraphics& g) {
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
}

void MsgDialog::paintNormal(mGraphics& g) {
    // The title strip is added above y, so text and buttons stay where they were. With y 100,
    // height 80, framePad 5 and a strip of 20, the paper runs from 75 to 185; without the strip it
    // runs from 95 to 185.
    const int32_t a = newStyle ? GameCanvas::softKeyHeight : 0;
    paintPaper(g, halfWidth() - shownWidth / 2, y - framePad - a, shownWidth, height + 2 * framePad + a, fullWidth,
               paperStyle);
    paintClip(g);
    if (newStyle) paintTitle(g, x + 25, y - a + 12, width - 50, 16, y - a + 15);
    paintText(g, y + 10);
    dialogEffects.paint(g);
    paintCommands(g);
}

void MsgDialog::paintWaiting(mGraphics& g) {
    paintPaper(g, halfWidth() - shownWidth / 2, y - framePad, shownWidth, height + 2 * framePad, fullWidth,
               paperStyle);
    paintClip(g);
    paintText(g, y + 10);
    // Text starts 10 below y, so this lies 10 above the end of the last line. With y 100 and two
    // lines, the text ends at 140, the countdown goes at 142 and the spinner is centred at 152.
    const int32_t below = y + kLineHeight * lineCount();
    if (dialogKind == kTimed) {
        drawLine(mFont::fontBlack.get(), g, CountDownTicket::timeShow(std::max(countdown.secondsLeft, 0)), halfWidth(),
             below + 12, 2);
    } else if (const auto& spinner = MsgDialogImages::waiting2; spinner && spinner->frameCount > 0) {
        // Each spinner picture lasts two counts: with 4 pictures, count 9 gives 4 % 4, the first
        // one again. The frameCount test above keeps the modulo from dividing by zero.
        spinner->drawFrame((frameCounter / 2) % spinner->frameCount, float(halfWidth()), float(below + 22), 0,
                           kCentre, g);
    }
    paintCommands(g);
}

void MsgDialog::paintQuest(mGraphics& g) {
    paintPaper(g, halfWidth() - shownWidth / 2, y, shownWidth, height, fullWidth, paperStyle);
    GameCanvas::resetTrans(g);
    paintClip(g);
    g.setColor(kTitleBand);
    g.fillRect(x + 10, y + 12, width - 20, 16);
    if (quest) FontBorderColor(g, title, x + width / 2, y + 15, 2, kTitleColour, kTitleBorder);
    // A non-zero running state turns the first text line into a centred black heading. It keeps
    // the height of row 0, so the lines below do not move.
    const bool underWay = quest && quest->runningState != 0;
    for (int32_t i = 0; i < lineCount(); ++i) {
        if (i == 0 && underWay) {
            drawLine(mFont::fontBlack.get(), g, textLines[0], GameCanvas::canvasWidth / 2, y + 25 + 10, 2);
            continue;
        }
        drawLine(font.get(), g, textLines[size_t(i)], x + 10, y + 25 + kLineHeight * i + 10, 0);
    }
    paintCommands(g);
}

void MsgDialog::paintSkill(mGraphics& g) {
    paintPaper(g, halfWidth() - shownWidth / 2, y, shownWidth, height, fullWidth, paperStyle);
    g.setColor(kSkillBand);
    g.fillRect(x + 10, y + 12, width - 20, 16);
    if (skill) PaintName_Image(g, skill->iconId, skill->displayName, x + width / 2, y + 15, 2, 3, 5);
    // Text window between the title band and the buttons. It is set before the translate so that
    // it stays fixed while the lines move behind it.
    g.setClip(x, y + 25 + 10, width, height - 25 - iCommand::buttonHeight - 20);
    // An offset of 30 lifts the third line from y + 65 to y + 35, the top edge of the window.
    g.translate(0, -list.shownOffset);
    for (int32_t i = 0; i < lineCount(); ++i) {
        drawLine(font.get(), g, textLines[size_t(i)], x + 12, y + 25 + kLineHeight * i + 10, 0);
    }
    // Undoes the scroll shift; otherwise the buttons would move with the text.
    GameCanvas::resetTrans(g);
    paintCommands(g);
}

void MsgDialog::paintParty(mGraphics& g) {
    // With the default framePad of 5 the frame starts 5 above the box and ends exactly at y +
    // height.
    paintRect(g, halfWidth() - shownWidth / 2, y - framePad, shownWidth, height + 2 * framePad - 5, 1, 4);
    paintClip(g);
    paintTitle(g, x + 25, y + 4, width - 50, 16, y + 7);
    for (int32_t i = 0; i < lineCount(); ++i) {
        drawLine(font.get(), g, textLines[size_t(i)], x + 4, y + kLineHeight * i + 27, 0);
    }
    paintCommands(g);
}

void MsgDialog::paintItems(mGraphics& g) {
    const int32_t a = newStyle ? GameCanvas::softKeyHeight : 0;
    paintPaper(g, halfWidth() - shownWidth / 2, y - framePad - a, shownWidth, height + 2 * framePad + a, fullWidth,
               paperStyle);
    paintClip(g);
    mFont* nameFont = mFont::fontBlack.get();
    const std::shared_ptr<MainItem> first = items.elementAt(0);
    if (first && newStyle) {
        g.setColor(kTitleBand);
        g.fillRect(x + 25, y - a + 10, width - 50, 20);
        const int32_t nameWidth = nameFont ? nameFont->getWidthExactOf(first->displayName) : 0;
        // Icon and name are centred as one group. With a centre of 120, a name 60 wide and a
        // rowHeight of 24, the icon goes at 90 and the name is centred at 132, spanning 102 to
        // 162.
        first->paintAllItem(g, x + width / 2 - nameWidth / 2, y + rowHeight / 2 - a + 9, 20, 0, first->color,
                            first->quantity, true);
        FontBorderColor(g, first->displayName, x + width / 2 + rowHeight / 2, y - a + 15, 2, kTitleColour,
                        kTitleBorder);
    }
    paintText(g, y + 10);
    const int32_t lineY = y + 10 + kLineHeight * lineCount();
    // Item 0 belongs to the title band, so rows start at item 1. The row comes from the index, so
    // a null item leaves a gap instead of pulling later ones up.
    for (int32_t i = 1; i < items.size(); ++i) {
        const std::shared_ptr<MainItem> item = items.elementAt(i);
        if (!item) continue;
        const int32_t rowY = lineY + (i - 1) * rowHeight;
        item->paintAllItem(g, x + rowHeight / 2 + 10, rowY + 5, 20, 0, item->color, item->quantity, true);
        drawLine(nameFont, g, item->displayName, x + rowHeight + 11, rowY, 0);
    }
    paintCommands(g);
}

void MsgDialog::paintCrew(mGraphics& g) {
    paintPaper(g, halfWidth() - shownWidth / 2, y - framePad, shownWidth, height + 2 * framePad, fullWidth,
               paperStyle);
    paintClip(g);
    paintTitle(g, x + 25, y + 4, width - 50, 16, y + 7);
    if (crew) {
        // Indexed by the same row number as the labels and column widths. Entry 0 is unused, and
        // entry 2 is blank because that row shows the emblem.
        const std::string values[] = {"",
                                      crew->captain,
                                      "",
                                      std::to_string(crew->level),
                                      std::to_string(crew->memberCount) + "/" + std::to_string(crew->memberLimit),
                                      std::to_string(crew->rank)};
        for (size_t row = 1; row <= 5; ++row) {
            const int32_t rowY = y + 25 + int32_t(row - 1) * rowHeight;
            const std::string label = row < T::crewInfoLabels.size() ? T::crewInfoLabels[row] : "";
            const int32_t column = row < columnWidths.size() ? columnWidths[row] : 0;
            drawLine(mFont::smallBlack.get(), g, label, x + 10, rowY, 0);
            if (row == 2) {
                paintCrewEmblem(g, x + column + 24, rowY + 4);
            } else {
                drawLine(mFont::fontBrown.get(), g, values[row], x + 10 + column, rowY, 0);
            }
        }
    }
    paintCommands(g);
}

// Reads crew without a test, so it may be called only when crew is set, as paintCrew ensures.
void MsgDialog::paintCrewEmblem(mGraphics& g, int32_t atX, int32_t atY) {
    const std::shared_ptr<MainImage> emblem =
        ObjectData::getImageAll(crew->iconId, ObjectData::tableOf(kCrewEmblems), kCrewEmblems);
    if (!emblem || !emblem->image) return;
    emblem->set_Frame();
    const int32_t frames = emblem->frameValue;
    const int32_t size = pieces::width(emblem->image);
    // A single picture is drawn whole. Otherwise the image is a vertical strip of square frames
    // whose side is the image width.
    if (frames <= 1 || size <= 0) {
        pieces::image(g, emblem->image, atX, atY, kCentre);
        return;
    }
    // The stored frame may exceed what this emblem has: 7 with 4 frames becomes 3.
    crewIconFrame = std::clamp(crewIconFrame, 0, frames - 1);
    const int32_t elapsed = GameCanvas::canvasFrameCounter - crewIconTime;
    // The counter wraps round; a negative gap restarts the wait.
    if (elapsed < 0) crewIconTime = GameCanvas::canvasFrameCounter;
    // The last frame holds for 16 counts and the others for 4, so 4 frames take 28 counts when
    // painted on every count. A negative gap fails this test, so the frame stays put on that pass.
    if (elapsed > (crewIconFrame == frames - 1 ? 15 : 3)) {
        crewIconFrame = (crewIconFrame + 1) % frames;
        crewIconTime = GameCanvas::canvasFrameCounter;
    }
    // With a side of 20, frame 2 is cut from 40 down the strip.
    pieces::region(g, emblem->image, 0, crewIconFrame * size, size, size, 0, atX, atY, kCentre);
}

// Drawn just below the box, outside its height, and skipped entirely while the help text is empty.
void MsgDialog::paintInfoHelp(mGraphics& g) {
    if (helpText.empty()) return;
    Interface_Game::paintBackInfoServer(g, x + width / 2, y + height + 5, helpColour);
    drawLine(mFont::smallWhite.get(), g, helpText, x + width / 2, y + height + 10, 2);
}
