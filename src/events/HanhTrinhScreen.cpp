/*
 * Draws the journey board over the screen behind it and keeps that screen updating. setStations
 * fills the two station arrays, and each paint reads them afresh, so new data shows on the next
 * frame. Paint also loads the marker strip when it is first needed, then draws lines, markers,
 * stones and captions in that order. The close button comes back through commandPointer, which
 * returns to the earlier screen.
 */
#include "events/HanhTrinhScreen.h"

#include <algorithm>

#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kLineColour = 0xFF0000;
constexpr int32_t kCentred = 3;
}  // namespace

HanhTrinhScreen::HanhTrinhScreen() {
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHalfHeight - 107;
    // The array starts as zeros, which markerFrame would take for a stone, so every station must
    // be set to kEmpty.
    stationItems.fill(kEmpty);
    cmdClose = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    cmdClose->setPos(x + kWidth - 13, y + 13, MainTabImages::closetab, "");
    buttons.addElement(cmdClose);
}

void HanhTrinhScreen::setStations(const std::vector<std::string>& names, const std::vector<int16_t>& items) {
    // The shortest of the two lists and the board sets the count, so uneven lists cannot be read
    // past their end. Stations beyond it keep what they had.
    const size_t shown = std::min({names.size(), items.size(), size_t(kStations)});
    for (size_t i = 0; i < shown; ++i) {
        stationNames[i] = names[i];
        stationItems[i] = items[i];
    }
}

int32_t HanhTrinhScreen::markerFrame(int32_t station) const {
    return stationItems[size_t(station)] == kEmpty ? 1 : 0;
}

std::array<int32_t, 2> HanhTrinhScreen::captionPlace(int32_t station) const {
    const auto& place = kStationPlaces[size_t(station)];
    // Station 2 at y 155 gets its caption at 132, above the marker, while station 3 at 175 gets it
    // at 188, below.
    const int32_t dy = place[1] < kCaptionBelowFrom ? -23 : 13;
    return {x + place[0], y + place[1] + dy};
}

// The world goes on beneath the board.
void HanhTrinhScreen::update() {
    if (backScreen) backScreen->update();
}

void HanhTrinhScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id != kClose) return;
    if (backScreen) {
        // The earlier screen is shown with its own back screen passed on, so the chain behind it
        // is kept.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

void HanhTrinhScreen::updatePointer() {
    // The loop runs over a copy because a press can run a command that changes the button list.
    for (const auto& button : std::vector<std::shared_ptr<iCommand>>(buttons.list)) button->updatePointer();
    AvMain::updatePointer();
}

void HanhTrinhScreen::paintStation(mGraphics& g, int32_t station) {
    const auto& place = kStationPlaces[size_t(station)];
    const int32_t sx = x + place[0];
    const int32_t sy = y + place[1];
    if (markerStrip) markerStrip->drawFrame(markerFrame(station), float(sx), float(sy), 0, kCentred, g);
    const int16_t item = stationItems[size_t(station)];
    // The stone is drawn after the marker so that it lies on top. While its picture is not there
    // the marker still shows.
    if (item != kEmpty) {
        const auto icon = ObjectData::getImageAll(item, ObjectData::tableOf(Potion::kImages), Potion::kImages);
        if (icon && icon->image) g.drawImage(icon->image, sx, sy, kCentred);
    }
    const auto caption = captionPlace(station);
    if (mFont::fontWhite) mFont::fontWhite->_drawString(g, stationNames[size_t(station)], caption[0], caption[1], 2);
}

void HanhTrinhScreen::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    AvMain::paintBG_AChi(g, x, y, kWidth, kHeight, 0);
    AvMain::FontBorderColor(g, title, GameCanvas::canvasHalfWidth, y - 20, 2, 6, 5);
    g.setColor(kLineColour);
    // Starting at 1 joins each station to the one before it, eleven lines for twelve stations.
    // They are drawn before the markers, which cover their ends.
    for (int32_t i = 1; i < kStations; ++i) {
        const auto& a = kStationPlaces[size_t(i)];
        const auto& b = kStationPlaces[size_t(i - 1)];
        g.drawLine(x + a[0], y + a[1], x + b[0], y + b[1]);
    }
    // A picture that fails or has no width leaves the strip unset, so the next paint tries again.
    if (!markerStrip) {
        auto picture = mImage::createImage("/interface/kham_hanh_trinh.png");
        if (picture && picture->image && picture->image->width >= 1) {
            markerStrip = std::make_shared<FrameImage>(std::move(picture), 2);
        }
    }
    for (int32_t i = 0; i < kStations; ++i) paintStation(g, i);
    for (const auto& button : buttons.list) button->paint(g, button->x, button->y);
}
