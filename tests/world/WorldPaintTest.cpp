// The world paint: the map fill, the merge of objects and layer-3 items in
// depth order, the hidden-avatar view of other players, the screen shake
// and the low-effect paint filters.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/Effect_End.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "world/WorldSupport.h"

using worldtest::resetWorld;

namespace {

std::vector<std::string> painted;

class PaintedObject : public Player {
public:
    explicit PaintedObject(std::string label) : label_(std::move(label)) {}
    void paint(mGraphics&) override { painted.push_back(label_); }
    void paintHideAvatar(mGraphics&) override { painted.push_back(label_ + "(hidden)"); }

private:
    std::string label_;
};

class PaintedItem : public MainItemMap {
public:
    explicit PaintedItem(std::string label) : label_(std::move(label)) {}
    void paint(mGraphics&) override { painted.push_back(label_); }
    bool isInScreen() override { return visible; }
    bool visible = true;

private:
    std::string label_;
};

std::shared_ptr<PaintedObject> addObject(const std::string& label, int8_t category, int y, int x = 100) {
    auto o = std::make_shared<PaintedObject>(label);
    o->category = category;
    o->x = x;
    o->y = y;
    o->depthY = y;
    o->w = 20;
    o->hone = 40;
    GameScreen::vecObject.addElement(o);
    return o;
}

std::shared_ptr<PaintedItem> addItem(const std::string& label, int y, int8_t animated) {
    auto item = std::make_shared<PaintedItem>(label);
    item->y = y;
    item->setAnimated(animated);
    LoadMap::itemLayers[LoadMap::kObjectLayer].addElement(item);
    return item;
}

std::vector<std::string> paintOnce(GameScreen& screen) {
    painted.clear();
    mGraphics g;
    screen.paint(g);
    return painted;
}

class WorldPaint : public GameTest {
protected:
    void SetUp() override {
        resetWorld();
        GameScreen::isPaintNormal();
        Player::canControl = true;
    }
    GameScreen screen;
};

// An item goes before an object whose depth lies below the item's base:
// the bottom of its tile, or its own y when animated; equal depths put an
// animated item first and a still item after.
TEST_F(WorldPaint, ObjectsAndItemsAreMergedInDepthOrder) {
    struct Case {
        const char* name;
        int itemY;
        int8_t animated;
        int objectY;
        std::vector<std::string> order;
    } cases[] = {
        {"still item, object above its tile bottom", 100, 0, 110, {"object", "item"}},
        {"still item, object on its tile bottom", 100, 0, 124, {"item", "object"}},
        {"animated item, object above it", 100, 1, 99, {"object", "item"}},
        {"animated item, object at the same y", 100, 1, 100, {"item", "object"}},
    };
    for (const Case& c : cases) {
        resetWorld();
        addObject("object", MainObject::kMonster, c.objectY);
        addItem("item", c.itemY, c.animated);
        EXPECT_EQ(paintOnce(screen), c.order) << c.name;
    }
}

// The lists keep their own order; the paint goes by depth, list order
// deciding between equal depths.
TEST_F(WorldPaint, ObjectsAndItemsAreDrawnByDepthWhateverTheirListOrder) {
    addObject("o1", MainObject::kMonster, 50);
    auto o2 = addObject("o2", MainObject::kMonster, 200);
    addObject("o3", MainObject::kMonster, 120);
    addObject("o4", MainObject::kMonster, 120);
    addItem("i1", 100, 1);
    addItem("i2", 90, 1);
    addItem("i3", 400, 0);
    addItem("i4", 176, 0);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"o1", "i2", "i1", "o3", "o4", "i4", "o2", "i3"}));
    EXPECT_EQ(GameScreen::vecObject.elementAt(1), o2);
}

// Depths far beyond any map still end the merge: the rest of the other
// stream follows once one is used up.
TEST_F(WorldPaint, TheMergeEndsForAnyDepth) {
    GameScreen::cameraMain.setAll(INT_MAX / 2, INT_MAX / 2, 0, 0);
    addObject("object", MainObject::kMonster, 30000);
    addItem("item", 20000, 0);
    addItem("item2", 32000, 1);
    GameScreen::cameraMain.setCameraWithLim(0, 29900, true);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"item", "object", "item2"}));
}

TEST_F(WorldPaint, OtherPlayersAreDrawnWithoutTheirLookUnlessAvatarsAreShown) {
    auto own = addObject("own", MainObject::kPlayer, 100);
    GameScreen::player = own;
    addObject("other", MainObject::kPlayer, 110);
    addObject("monster", MainObject::kMonster, 120);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "other(hidden)", "monster"}));
    GameScreen::showAvatars = true;
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "other", "monster"}));
    GameScreen::showAvatars = false;
}

TEST_F(WorldPaint, ObjectsAndItemsOutOfViewAreSkipped) {
    addObject("seen", MainObject::kMonster, 100);
    addObject("beyond", MainObject::kMonster, 100, 900);
    addItem("hidden item", 100, 1)->visible = false;
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"seen"}));
}

TEST_F(WorldPaint, LowEffectModeSkipsFarObjectsButNotTheFocus) {
    auto own = addObject("own", MainObject::kPlayer, 100, 20);
    GameScreen::player = own;
    addObject("near", MainObject::kMonster, 100, 139);
    auto far = addObject("far", MainObject::kMonster, 100, 140);
    GameCanvas::lowEffect = true;
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "near"}));
    GameScreen::focusObject = far;
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "near", "far"}));
}

// With the far-object switch an object far from the player for 20 checks in
// a row is no longer drawn, until it comes near again.
TEST_F(WorldPaint, FarObjectsFadeOutAfterTwentyChecks) {
    GameCanvas::farObjectsOff = true;
    GameScreen::player = worldtest::ownPlayerAt(1, 0, 0);
    auto far = worldtest::object(2, 1, 200, 0);
    for (int i = 1; i < 20; ++i) EXPECT_FALSE(GameScreen::disLowPaintOnlyShadow(far.get())) << i;
    EXPECT_TRUE(GameScreen::disLowPaintOnlyShadow(far.get()));
    far->x = 50;
    EXPECT_FALSE(GameScreen::disLowPaintOnlyShadow(far.get()));
    far->x = 200;
    EXPECT_FALSE(GameScreen::disLowPaintOnlyShadow(far.get()));
    EXPECT_TRUE(GameScreen::disLowPaintOnlyShadow(nullptr));
    GameCanvas::farObjectsOff = false;
}

// A heart capture of the own player (message -15 kind 24) in the world,
// whose list never runs it: the map and the other objects are drawn again
// once its 190 frames are over, and the keys walk the player again.
TEST_F(WorldPaint, AHeartCaptureOfThePlayerEndsWithItsLifeInTheWorld) {
    auto own = addObject("own", MainObject::kPlayer, 100);
    own->id = 1;
    GameScreen::player = own;
    addObject("plain", MainObject::kMonster, 110);
    GameScreen::addEffectEnd_ObjTo(162, 0, own->x, own->y - 2, own->id, own->category, 0, own);
    EXPECT_FALSE(Player::canControl);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own"}));
    for (int32_t f = 1; f <= 189; ++f) screen.update();
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own"})) << "for its life";
    screen.update();
    screen.update();
    EXPECT_FALSE(GameScreen::specialPaint);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "plain"}));
    EXPECT_TRUE(Player::canControl);
    const int32_t x0 = own->x;
    GameCanvas::holdKeys[6] = true;
    own->updateKey();
    screen.update();
    GameCanvas::holdKeys[6] = false;
    EXPECT_GT(own->x, x0);
}

// Leaving the map ends it too, whatever list holds the capture.
TEST_F(WorldPaint, LeavingTheMapEndsTheSpecialPaint) {
    auto own = addObject("own", MainObject::kPlayer, 100);
    own->id = 1;
    GameScreen::player = own;
    EffectList<> elsewhere(4);
    elsewhere.add(std::make_shared<Effect_End>(162, 0, own->x, own->y, own->id, own->category, 0, own, 0));
    ASSERT_TRUE(GameScreen::specialPaint);
    screen.RemoveLoadMap();
    EXPECT_FALSE(GameScreen::specialPaint);
}

TEST_F(WorldPaint, SpecialPaintShowsOnlyHighlightedObjectsAndThePlayer) {
    auto own = addObject("own", MainObject::kPlayer, 100);
    GameScreen::player = own;
    addObject("plain", MainObject::kMonster, 110);
    addObject("marked", MainObject::kMonster, 120)->highlight = true;
    GameScreen::beginPaintSpec(190);
    EXPECT_EQ(paintOnce(screen), (std::vector<std::string>{"own", "marked"}));
    GameScreen::isPaintNormal();
    EXPECT_EQ(paintOnce(screen).size(), 3u);
}

struct ShakeCase {
    int start;
    int shakingFrames;
    int end;
    bool sideways;
};

// Above 100 the view shakes only vertically, for start - 100 frames, and
// ends at -1; up to 100 both ways for that many frames.
TEST_F(WorldPaint, TheShakeCountdownShakesForItsFrames) {
    const ShakeCase cases[] = {{105, 5, -1, false}, {100, 100, 0, true}, {3, 3, 0, true}, {101, 1, -1, false}};
    for (const ShakeCase& c : cases) {
        LoadMap::shakeCountdown = c.start;
        int frames = 0;
        bool movedSideways = false;
        for (int i = 0; i < 200; ++i) {
            paintOnce(screen);
            if (GameScreen::shakeY != 0) frames += 1;
            EXPECT_GE(GameScreen::shakeY, -2);
            EXPECT_LE(GameScreen::shakeY, 2);
            EXPECT_GE(GameScreen::shakeX, -1);
            EXPECT_LE(GameScreen::shakeX, 1);
            movedSideways = movedSideways || GameScreen::shakeX != 0;
        }
        EXPECT_EQ(frames, c.shakingFrames) << c.start;
        EXPECT_EQ(LoadMap::shakeCountdown, c.end) << c.start;
        if (!c.sideways) {
            EXPECT_FALSE(movedSideways) << c.start;
        }
    }
}

class WorldPixels : public DrawingTest {
public:
    WorldPixels() : DrawingTest(64, 64) {}
};

// The map is filled with its flat colour under the camera's offset; the
// screen outside the map keeps what was there.
TEST_F(WorldPixels, TheMapIsFilledWithItsFlatColour) {
    resetWorld();
    GameCanvas::loadMap->mapW = 2;
    GameCanvas::loadMap->mapH = 2;
    GameScreen::cameraMain.setAll(100, 100, 0, 0);
    GameScreen::cameraMain.x = 10;
    GameScreen screen;
    mGraphics g;
    screen.paint(g);
    // Each channel is drawn as c × 255 / 256.
    const uint32_t fill = 0xFF99C8FEu;
    EXPECT_EQ(at(0, 0), fill);
    EXPECT_EQ(at(37, 47), fill);
    EXPECT_EQ(at(38, 10), kBackground);
    EXPECT_EQ(at(10, 48), kBackground);
}

}  // namespace
