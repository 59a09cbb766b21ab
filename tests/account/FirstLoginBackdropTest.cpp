// The first-login screen paints the login backdrop with all its coast
// objects, and leaves it still.
#include <gtest/gtest.h>

#include "account/FristLoginScreen.h"
#include "maps/MapBackGround.h"
#include "platform/DrawingFixture.h"
#include "platform/MainThread.h"
#include "platform/PngWriter.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"

namespace {
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kRed = 0xFFFF0000u;

class FirstLoginBackdrop : public DrawingTest {
protected:
    FirstLoginBackdrop() : DrawingTest(320, 260) {
        MainThread::name();
        T::loadT();
        GameCanvas::canvasWidth = 320;
        GameCanvas::canvasHeight = 260;
        GameCanvas::dayNight = 0;
        GameCanvas::lowGraphics = false;
    }
    // Each picture is one flat colour, so a pixel read back from the canvas tells which picture
    // was drawn there.
    static void picture(const std::string& name, int w, int h, uint32_t argb) {
        TempDir::write("Resources/res/x1/bg/" + name + ".png",
                       asString(encodePng(w, h, std::vector<uint32_t>(size_t(w * h), argb))));
    }
    TempDir dir;
};
}  // namespace

TEST_F(FirstLoginBackdrop, PaintsTheBackdropAndEveryObjectWithoutAnimatingIt) {
    picture("login1", 96, 30, kGreen);
    for (int slot : {4, 5, 6, 7}) picture("login" + std::to_string(slot), 4, 4, kRed);
    FristLoginScreen screen;
    GameCanvas::loginBackground = std::make_shared<MapBackGround>();
    MapBackGround& backdrop = *GameCanvas::loginBackground;
    backdrop.setBGLogin();
    // Objects stand 35 px apart (x = 20, 55, 90 and so on), so their 4 px wide pictures cannot
    // overlap and a red pixel at one position belongs to that object.
    for (size_t i = 0; i < backdrop.objects.size(); ++i) {
        backdrop.objects[i].x = 20 + 35 * int(i);
        backdrop.objects[i].y = 250;
    }
    // Taken before update and paint, since either could move the cloud.
    const int cloudX = backdrop.cloudRows[0][0].x;
    screen.update();
    mGraphics g;
    screen.paint(g);
    // A 30 px high picture starting at row 21 covers rows 21 to 50, so row 30 lies inside it.
    EXPECT_EQ(at(160, 30), kGreen);  // the back coast from 260 - 239
    for (size_t i = 1; i < backdrop.objects.size(); ++i) EXPECT_EQ(at(20 + 35 * int(i), 248), kRed) << i;
    EXPECT_EQ(backdrop.cloudRows[0][0].x, cloudX);
    // The backdrop is held in a static and would outlive the test. The reset comes last because
    // the local reference points into it.
    GameCanvas::loginBackground.reset();
}
