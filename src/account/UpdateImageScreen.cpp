/*
 * Runs the picture download from the first request to the start of the game. The constructor sends
 * the request and loads the screen's own pictures; after that each update stamps progress, turns
 * the shared counters into a bar width and checks the time-out. The counters and the receiving and
 * storing states are set from outside, so update and paint only react to them. A touch leads back
 * from the retry state to waiting, and the game starts once the storing state meets an empty
 * picture queue.
 */
#include "account/UpdateImageScreen.h"

#include <algorithm>
#include <chrono>

#include "messages/GlobalService.h"
#include "messages/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "net/TcpClient.h"
#include "net/myWriter.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSystem.h"
#include "ui/GameCanvas.h"

namespace {
constexpr const char* kPackageVersion = "1.2.4";
constexpr int32_t kSky = 0x5BC7FF;
constexpr int32_t kSand = 0xFFD37B;

// A missing picture, or one without image data, counts as 0 wide, which makes tile draw nothing.
int32_t widthOf(const std::shared_ptr<mImage>& picture) { return picture && picture->image ? picture->width : 0; }
int32_t heightOf(const std::shared_ptr<mImage>& picture) { return picture && picture->image ? picture->height : 0; }

// The picture repeated across the screen from x 0, its top at `top`.
void tile(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t top) {
    const int32_t step = widthOf(picture);
    if (step <= 0) return;
    // The extra column covers the remainder of the division: a 320 wide canvas with a 100 wide
    // picture gets columns 0 to 3, reaching 400.
    for (int32_t column = 0; column <= GameCanvas::canvasWidth / step; ++column) {
        g.drawImage(picture, column * step, top, mGraphics::LEFT | mGraphics::TOP);
    }
}

void paintBlack(mGraphics& g, const std::string& text, int32_t x, int32_t y) {
    constexpr int32_t kBlack = 7;
    if (mFont* font = AvMain::setTextColorName(kBlack)) font->setTypePaint(g, text, x, y, 2, 0);
}

std::shared_ptr<mImage> picture(const char* path) {
    auto loaded = mImage::createImage(path);
    if (loaded) loaded->setWH();
    return loaded;
}
}  // namespace

UpdateImageScreen::UpdateImageScreen() {
    barX = GameCanvas::canvasWidth / 2;
    barY = (GameCanvas::canvasHeight / 5) * 4 - 7;
    beginLoadImage();
    startTime = mSystem::currentTimeMillis();
    setState(kWaiting);
    statusText = T::pleaseWaitText;
    // Bytes counted before this screen existed are the baseline, so they do not pass for progress.
    seenBytes_ = TcpClient::bytesReceived;
    loadImage();
}

int64_t UpdateImageScreen::steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool UpdateImageScreen::downloadMoving(int64_t nowMs) {
    if (GameCanvas::currentScreenKind != ScreenKind::UpdateImage || awaitingTouch) return false;
    // Another thread may stamp meanwhile, so one copy serves both the zero test and the
    // subtraction. An age of 19999 ms still counts as moving, 20000 does not.
    const int64_t last = lastProgressMs;
    return last != 0 && nowMs - last < kStallMs;
}

void UpdateImageScreen::setState(int8_t state) {
    downloadState = state;
    // The watchdog thread reads this atomic copy, since downloadState itself is a plain variable
    // of the main thread.
    awaitingTouch = state == kTouchToRetry;
}

void UpdateImageScreen::noteProgress() {
    const uint64_t bytes = TcpClient::bytesReceived;
    // Any difference counts as movement, including a counter that was set back.
    if (bytes == seenBytes_ && downloadSaved == seenSaved_) return;
    seenBytes_ = bytes;
    seenSaved_ = downloadSaved;
    lastProgressMs = steadyMs();
}

void UpdateImageScreen::Show() {
    MainScreen::Show();
}

void UpdateImageScreen::Show(MainScreen* previous) {
    if (previous) backScreen = previous;
    Show();
}

void UpdateImageScreen::beginLoadImage() {
    Session_ME::gI().close();
    GameCanvas::connectDownload();
    GlobalService::gI().Request_Image_Android();
}

void UpdateImageScreen::loadImage() {
    logo_ = picture(GameCanvas::worldIndex == 1 ? "/new/logo_e.png" : "/new/logo.png");
    emptyBar_ = picture("/new/koload.png");
    fullBar_ = picture("/new/load.png");
    ship_ = picture("/new/thuyen.png");
    ground0_ = picture("/up0.png");
    ground1_ = picture("/up1.png");
}

void UpdateImageScreen::saveVer() {
    myWriter w;
    w.writeUTF(kPackageVersion);
    Rms::saveRMS(kVersionRecord, w.getData().value_or(Rms::Bytes{}));
}

// Leaves downloadState and timeouts to the callers. The new startTime gives the repeated request a
// full waiting period of its own.
void UpdateImageScreen::retry() {
    Session_ME::gI().close();
    GameCanvas::downloadAttempts += 1;
    GameCanvas::connectDownload();
    GlobalService::gI().Request_Image_Android();
    startTime = mSystem::currentTimeMillis();
}

void UpdateImageScreen::update() {
    noteProgress();
    // The download messages set the state directly.
    awaitingTouch = downloadState == kTouchToRetry;
    if (downloadTotal > 0) {
        // The product is taken in 64 bits so that a large count cannot overflow. With 30 of 60
        // pictures the width is 122 * 30 / 60 = 61; the minimum holds it at 122 if more arrive
        // than were announced.
        progress = std::min(int32_t(int64_t(kBarWidth) * downloadSaved / downloadTotal), kBarWidth);
    }
    // The division drops the fraction, so 15999 ms gives 15 and waits on, while 16000 ms gives 16
    // and times out.
    if (downloadState == kWaiting && (mSystem::currentTimeMillis() - startTime) / 1000 > kTimeoutSeconds) {
        // The count is not reset by a touch: after the one automatic repeat, every later time-out
        // asks for a touch again.
        if (timeouts++ == 0) {
            retry();
        } else {
            statusText = T::touchToReconnectText;
            setState(kTouchToRetry);
        }
    }
    // An empty queue alone is not enough, as it is also empty before anything arrives. The version
    // is recorded only here, so a download broken off earlier is requested again at the next
    // start.
    if (downloadState == kStoring && SaveImageRMS::namedImageQueue.empty() && GameCanvas::instance) {
        GameCanvas::instance->beginGame();
        saveVer();
    }
}

void UpdateImageScreen::updatePointer() {
    if (downloadState == kTouchToRetry && GameCanvas::pointerDown) {
        // Renews startTime as well; with the old one the next update would time out again at once.
        retry();
        setState(kWaiting);
        statusText = T::pleaseWaitText;
    }
    AvMain::updatePointer();
}

void UpdateImageScreen::paint(mGraphics& g) {
    const int32_t cx = GameCanvas::canvasWidth / 2;
    const int32_t cy = GameCanvas::canvasHeight / 2;
    GameCanvas::resetTrans(g);
    g.setColor(kSky);
    g.fillRect(0, 0, GameCanvas::canvasWidth, cy);
    g.setColor(kSand);
    g.fillRect(0, cy, GameCanvas::canvasWidth, GameCanvas::canvasHeight - cy);
    // The first strip is centred on the horizon and the second starts at its lower edge: with cy
    // 150 and a height of 40 they begin at 130 and 170.
    tile(g, ground1_, cy - heightOf(ground1_) / 2);
    tile(g, ground0_, cy + heightOf(ground1_) / 2);
    if (logo_) g.drawImage(logo_, cx, GameCanvas::canvasHeight / 5, mGraphics::HCENTER | mGraphics::VCENTER);
    paintBlack(g, statusText, cx, barY - 13);
    if (downloadState != kReceiving && downloadState != kStoring) return;
    const int32_t left = barX - 61;
    const int32_t top = barY - 8;
    if (emptyBar_) g.drawImage(emptyBar_, left, top, mGraphics::LEFT | mGraphics::TOP);
    // The full bar is cropped to the progress width over the empty one; -1 means no total is known
    // yet.
    if (progress >= 0 && fullBar_) {
        g.drawRegion(fullBar_, 0, 0, progress, 16, 0, float(left), float(top), mGraphics::LEFT | mGraphics::TOP);
    }
    paintBlack(g, std::to_string(downloadSaved) + " / " + std::to_string(downloadTotal), cx, barY + 4);
    // Keeps the ship within the bar's ends: progress 0 puts it at barX - 50 and progress 122, held
    // at 110, at barX + 50.
    const int32_t shipAt = std::clamp(progress, 10, kBarWidth - 12);
    if (ship_) g.drawImage(ship_, barX - 60 + shipAt, barY, mGraphics::HCENTER | mGraphics::VCENTER);
}
