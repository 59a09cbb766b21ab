#pragma once
// A background's world: a canvas to paint on, a working folder for fixture
// pictures, the current map and the camera; drawing on, background on, by
// day, frame 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_Map.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "maps/MapBackGroundWorld.h"
#include "maps/MapGotoShrine.h"
#include "platform/DrawingFixture.h"
#include "platform/PngWriter.h"
#include "platform/mGraphics.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

class BackGroundTest : public DrawingTest {
public:
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    static constexpr uint32_t kBlue = 0xFF0000FFu;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr uint32_t kYellow = 0xFFFFFF00u;
    static constexpr uint32_t kBlack = 0xFF000000u;
    static constexpr int kW = 200;
    static constexpr int kH = 120;

    // A fill colour as drawn: every channel floor(c × 255 / 256).
    static uint32_t shade(int32_t rgb) {
        uint32_t out = 0xFF000000u;
        for (int shift : {16, 8, 0}) out |= uint32_t(((rgb >> shift) & 0xFF) * 255 / 256) << shift;
        return out;
    }

protected:
    explicit BackGroundTest(int w = kW, int h = kH) : DrawingTest(w, h) {
        screen(w, h);
        GameCanvas::lowGraphics = false;
        GameCanvas::backgroundOff = false;
        GameCanvas::dayNight = 0;
        GameCanvas::canvasFrameCounter = 0;
        voyageSpeed(0);
        GameScreen::cameraMain = Camera();
        GameScreen::shakeX = GameScreen::shakeY = 0;
        GameScreen::weatherEffect.reset();
        LoadMap::tileset = 0;
        LoadMap::shakeCountdown = 0;
        MapBackGround::flashCounter = 10;
        map(1, 50, 20);
    }
    ~BackGroundTest() override {
        MotherCanvas::loadMap.reset();
        LoadMap::tiledMap = true;
        LoadMap::mapType = 0;
    }

    static void screen(int w, int h) {
        GameCanvas::canvasWidth = w;
        GameCanvas::canvasHeight = h;
    }
    // The axe voyage runs at that speed (0: no voyage).
    static void voyageSpeed(int32_t speed) {
        LoadMap::tiledMap = speed == 0;
        LoadMap::mapType = speed == 0 ? 0 : LoadMap::kAxeVoyageMap;
        MapGotoShrine::scrollSpeed = speed;
    }
    static void map(int id, int widthTiles, int heightTiles) {
        auto current = std::make_shared<LoadMap>();
        current->mapID = id;
        current->mapW = widthTiles;
        current->mapH = heightTiles;
        MotherCanvas::loadMap = current;
    }
    // The world screen's weather object of a kind; none below 0.
    static void setWeatherKind(int kind) {
        if (kind < 0) return GameScreen::weatherEffect.reset();
        GameScreen::weatherEffect = std::make_shared<Effect_Map>(kind, 0);
    }
    static void camera(int x, int y) {
        GameScreen::cameraMain.x = x;
        GameScreen::cameraMain.y = y;
    }
    // "/bg/<name>.png", w × h, pixel (x, y) of colour(x, y).
    template <class Colour>
    static void picture(const std::string& name, int w, int h, Colour colour) {
        std::vector<uint32_t> pixels(size_t(w * h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) pixels[size_t(y * w + x)] = colour(x, y);
        }
        TempDir::write("Resources/res/x1/bg/" + name + ".png", asString(encodePng(w, h, pixels)));
    }
    static void picture(const std::string& name, int w, int h, uint32_t argb) {
        picture(name, w, h, [argb](int, int) { return argb; });
    }
    static int widthOf(const std::shared_ptr<mImage>& p) { return p && p->image ? p->image->width : 0; }

    // Paints in map coordinates with the camera at (x, y), as the offline
    // maps do.
    void paintAt(MapBackGround& bg, int x, int y) {
        camera(x, y);
        mGraphics g;
        g.translate(-x, -y);
        bg.paint(g);
    }

    TempDir dir_;
};
