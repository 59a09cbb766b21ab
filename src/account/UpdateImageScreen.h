#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/MainScreen.h"

class mGraphics;
class mImage;

// The first screen of a client without the current picture package: it asks
// the download endpoint for the package, shows the progress while the
// pictures arrive, and once every picture is stored starts the game and
// records the package version. Main thread only; the statics are shared with
// the download messages and the picture queue of the record store.
class UpdateImageScreen : public MainScreen {
public:
    // downloadState values.
    static constexpr int8_t kWaiting = 0;
    static constexpr int8_t kTouchToRetry = 1;
    static constexpr int8_t kReceiving = 2;
    static constexpr int8_t kStoring = 3;
    static constexpr int32_t kBarWidth = 122;
    // An unanswered request is repeated after this many whole seconds.
    static constexpr int64_t kTimeoutSeconds = 15;
    static constexpr const char* kVersionRecord = "Main_Load_Image_Android_OK";

    // The line above the bar.
    static inline std::string statusText;
    // Pictures expected.
    static inline int32_t downloadTotal = 0;
    // Pictures received or saved so far.
    static inline int32_t downloadSaved = 0;
    static inline int8_t downloadState = kWaiting;

    // A download that has received nothing for this long is stalled.
    static constexpr int64_t kStallMs = 20000;
    // What the watchdog thread reads: when the screen last saw the download
    // move (bytes or stored pictures; steady milliseconds, 0 never), and
    // whether it waits for a touch. Written by the main thread only, so a
    // frame loop that hangs stops the stamps as well.
    static inline std::atomic<int64_t> lastProgressMs{0};
    static inline std::atomic<bool> awaitingTouch{false};
    // True while the download screen is current, does not wait for a touch
    // and its download moved within kStallMs before `nowMs` (steady clock).
    static bool downloadMoving(int64_t nowMs);
    static int64_t steadyMs();

    int32_t barX = 0;
    int32_t barY = 0;
    // Filled width of the bar; -1 before any progress.
    int32_t progress = -1;
    // Milliseconds of the last request.
    int64_t startTime = 0;
    // Time-outs so far: the first repeats the request by itself.
    int32_t timeouts = 0;

    // Starts the download at once.
    UpdateImageScreen();

    void Show();
    void Show(MainScreen* previous) override;
    ScreenKind screenKind() const override { return ScreenKind::UpdateImage; }
    // Closes the game connection, connects to the download endpoint and asks
    // for the picture package.
    void beginLoadImage();
    void loadImage();
    // Records the package version, so that the next start skips the download.
    static void saveVer();

    void paint(mGraphics& g) override;
    void update() override;
    void updatePointer() override;

private:
    void retry();
    void setState(int8_t state);
    // Stamps lastProgressMs when bytes arrived or pictures were stored since
    // the last frame.
    void noteProgress();
    uint64_t seenBytes_ = 0;
    int32_t seenSaved_ = 0;
    std::shared_ptr<mImage> logo_, emptyBar_, fullBar_, ship_, ground0_, ground1_;
};
