// The first-run picture download screen: its progress bar, its time-outs
// (one automatic retry on the other download host, then a touch to retry)
// against two scripted download servers, and the version record that ends
// the download for good.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "account/UpdateImageScreen.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/NetTestSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {
// One second beyond the limit, in milliseconds. Tests move startTime back by this much instead of
// waiting in real time.
constexpr int64_t kPastTheTimeout = (UpdateImageScreen::kTimeoutSeconds + 1) * 1000;

// Picture package requests (-38) a download server received.
size_t packageRequests(const ScriptedServer& server) {
    // Adds 1 for a frame that matches both command and payload, so other traffic on the connection
    // does not disturb the count.
    size_t count = 0;
    for (const auto& frame : server.frames()) count += frame.command == -38 && frame.payload == "01";
    return count;
}

class DownloadScreen : public GameTest {
protected:
    // The two servers are members, so they already have their ports when the settings file is
    // written here. Separate servers let a test see which host was asked.
    void SetUp() override {
        nettest::becomeMainThread();
        T::loadT();
        TempDir::write("Data/client.ini", "download.0.even=127.0.0.1:" + std::to_string(even.port()) +
                                              "\ndownload.0.odd=127.0.0.1:" + std::to_string(odd.port()) + "\n");
    }
    // Runs before the members are destroyed, so the session closes while the servers still exist.
    void TearDown() override { Session_ME::gI().close(); }

    TempDir dir;
    ScriptedServer even{"{}"};
    ScriptedServer odd{"{}"};
};

// The requests go to the even host, then to the odd one after the first time-out, and back to the
// even one after the touch.
TEST_F(DownloadScreen, RetriesOnTheOtherHostOnceThenWaitsForATouch) {
    UpdateImageScreen screen;
    // No update has run yet: constructing the screen is enough to send the first request.
    ASSERT_TRUE(pumpUntil([&] { return packageRequests(even) == 1; }));
    EXPECT_EQ(UpdateImageScreen::statusText, T::pleaseWaitText);

    screen.startTime -= kPastTheTimeout;
    screen.update();
    EXPECT_EQ(GameCanvas::downloadAttempts, 1);
    ASSERT_TRUE(pumpUntil([&] { return packageRequests(odd) == 1; }));
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kWaiting);

    screen.startTime -= kPastTheTimeout;
    screen.update();
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kTouchToRetry);
    EXPECT_EQ(UpdateImageScreen::statusText, "Không thể kết nối. Chạm lên màn hình để thử lại.");
    // Still 1, so the second time-out did not count as another automatic attempt.
    EXPECT_EQ(GameCanvas::downloadAttempts, 1);

    GameCanvas::pointerDown = true;
    screen.updatePointer();
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kWaiting);
    EXPECT_EQ(UpdateImageScreen::statusText, T::pleaseWaitText);
    ASSERT_TRUE(pumpUntil([&] { return packageRequests(even) == 2; }));
}

// Once pictures arrive, the waiting has no time-out any more.
TEST_F(DownloadScreen, AReceivingDownloadNeverTimesOut) {
    UpdateImageScreen screen;
    UpdateImageScreen::downloadState = UpdateImageScreen::kReceiving;
    screen.startTime -= 10 * kPastTheTimeout;
    screen.update();
    EXPECT_EQ(UpdateImageScreen::downloadState, UpdateImageScreen::kReceiving);
    EXPECT_EQ(GameCanvas::downloadAttempts, 0);
}

TEST_F(DownloadScreen, TheBarFollowsThePicturesAndStaysWithinItsWidth) {
    UpdateImageScreen screen;
    struct Row {
        int32_t total, done, progress;
    };
    // The full bar is 122 px and the division rounds down: 1 of 3 gives 122 / 3 = 40, 5 of 10
    // gives 61, and 20 of 10 would give 244 but is held at 122. A total of 0 gives -1.
    for (const Row& row : {Row{0, 5, -1}, Row{3, 1, 40}, Row{10, 5, 61}, Row{10, 20, 122}}) {
        UpdateImageScreen::downloadTotal = row.total;
        UpdateImageScreen::downloadSaved = row.done;
        screen.update();
        EXPECT_EQ(screen.progress, row.progress) << row.total << " " << row.done;
    }
}

class DownloadVersion : public GameTest {};

TEST_F(DownloadVersion, IsRecordedAsTheGameStartExpectsIt) {
    TempDir dir;
    nettest::becomeMainThread();
    UpdateImageScreen::saveVer();
    // The record is a two-byte length, high byte first, followed by the text: 0, 5 announces the
    // five characters of 1.2.4.
    EXPECT_EQ(Rms::loadRMS(UpdateImageScreen::kVersionRecord),
              (Rms::Bytes{0, 5, '1', '.', '2', '.', '4'}));
}
}  // namespace
