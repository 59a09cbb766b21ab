// The world paint: a flat map fill, the objects and the layer-3 map items
// merged in depth order, the focus's name and bar, the tutorial's world
// steps.
#include <algorithm>

#include "events/MsgShowGift.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "maps/LoadMap.h"
#include "maps/MainItemMap.h"
#include "platform/CRes.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "world/BigBossFeldmark.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
constexpr int8_t kArenaMap = 10;
constexpr int32_t kShakeBothWays = 100;
constexpr int32_t kFarFromPlayer = 120;
constexpr int32_t kFarChecks = 20;
constexpr int32_t kTrainingBarInset = 47;
constexpr int32_t kTrainingBarWidth = 100;
constexpr int32_t kTrainingBarHeight = 12;
constexpr int32_t kTrainingTextDy = 15;

bool farFromPlayer(const MainObject& object) {
    const auto& player = GameScreen::player;
    return player && MainObject::getDistance(object.x, object.y, player->x, player->y) >= kFarFromPlayer;
}

const std::shared_ptr<mImage>& pillarMarker() {
    static const std::shared_ptr<mImage> marker = mImage::createImage("/interface/team11.png");
    return marker;
}
}  // namespace

void GameScreen::paint(mGraphics& g) {
    if (paintOff) return;
    paintShake();
    g.translate(shakeX, shakeY);
    g.translate(-cameraMain.x, -cameraMain.y);
    if (specialPaint) {
        paintSpec(g);
    } else if (LoadMap::tiledMap) {
        paintNormal(g);
    } else {
        paintMapOffLine(g);
    }
    // Tutorial steps that point at things in the world move with the camera.
    Interface_Game::paintShowHelp(g, MainHelp::kWorldLayer);
    GameCanvas::resetTrans(g);
    paintHud(g);
}

void GameScreen::paintShake() {
    shakeX = shakeY = 0;
    int32_t& countdown = LoadMap::shakeCountdown;
    if (countdown <= 0) return;
    shakeY = CRes::random_Am_0(3);
    if (countdown > kShakeBothWays) {
        if (countdown == kShakeBothWays + 1) countdown = 0;
    } else {
        shakeX = CRes::random(-1, 2);
    }
    countdown -= 1;
}

void GameScreen::paintNormal(mGraphics& g) {
    const auto& map = GameCanvas::loadMap;
    const int32_t width = map ? map->pixelWidth() : 0;
    const int32_t height = map ? map->pixelHeight() : 0;
    g.setColor(kMapFill);
    g.fillRect(0, 0, width, height);
    if (darkMap) {
        g.setColor(recAlphaColour, 0.5f);
        g.fillRect(0, 0, width, height);
    } else if (recAlphaW > 0) {
        g.fillRecAlpla(recAlphaX, recAlphaY, recAlphaW, recAlphaH, recAlphaColour);
    }
    if (LoadMap::mapType == kArenaMap && !GameCanvas::lowEffect) paintPillarMarkers(g);
    paintMerged(g);
    if (const auto gift = GameCanvas::overHeadGift) gift->paint(g);
    paintFocus(g);
}

void GameScreen::paintPillarMarkers(mGraphics& g) {
    const auto& marker = pillarMarker();
    if (!marker || !marker->image) return;
    const int32_t w = marker->image->width / mGraphics::zoomLevel;
    const int32_t h = marker->image->height / mGraphics::zoomLevel;
    for (const auto& object : vecObject.list) {
        if (!object || !object->isTru() || object->dieDone) continue;
        g.drawRegion(marker, 0, 0, w, h, 0, float(object->originX), float(object->originY),
                     mGraphics::RIGHT | mGraphics::TOP);
        g.drawRegion(marker, 0, 0, w, h, 2, float(object->originX), float(object->originY),
                     mGraphics::LEFT | mGraphics::TOP);
    }
}

// The objects by depth and the layer-3 items by their base (their tile's
// bottom, or their y when animated), merged: an item is drawn before an
// object whose depth lies below the item's base. Both streams are put in
// depth order first (keeping list order for equal depths); once one is
// used up the rest of the other follows.
void GameScreen::paintMerged(mGraphics& g) {
    paintObjects.clear();
    for (const auto& object : vecObject.list) {
        if (object) paintObjects.push_back(object.get());
    }
    std::stable_sort(paintObjects.begin(), paintObjects.end(),
                     [](const MainObject* a, const MainObject* b) { return a->depthY < b->depthY; });
    paintItems.clear();
    for (const auto& item : LoadMap::itemLayers[LoadMap::kObjectLayer].list) {
        if (item) paintItems.push_back(item.get());
    }
    std::stable_sort(paintItems.begin(), paintItems.end(),
                     [](const MainItemMap* a, const MainItemMap* b) { return itemBase(*a) < itemBase(*b); });
    const int32_t objects = static_cast<int32_t>(paintObjects.size());
    const int32_t items = static_cast<int32_t>(paintItems.size());
    paintObjIndex = paintItemIndex = 0;
    while (paintObjIndex < objects || paintItemIndex < items) {
        const bool objectFirst =
            paintItemIndex >= items ||
            (paintObjIndex < objects &&
             paintObjects[size_t(paintObjIndex)]->depthY < itemBase(*paintItems[size_t(paintItemIndex)]));
        if (objectFirst) {
            paintObject(g, paintObjects[size_t(paintObjIndex++)]);
            continue;
        }
        MainItemMap* item = paintItems[size_t(paintItemIndex++)];
        if (item->isInScreen()) item->paint(g);
    }
}

int32_t GameScreen::itemBase(const MainItemMap& item) {
    return item.animated() == 1 ? item.y : item.y + LoadMap::kTileSize;
}

void GameScreen::paintObject(mGraphics& g, MainObject* object) {
    if (!object) return;
    if (checkPaintLow(*object) || !checkPaintOB(*object) || disLowPaintOnlyShadow(object)) return;
    if (object->category == MainObject::kPlayer && object != player.get() && !showAvatars) {
        object->paintHideAvatar(g);
    } else {
        object->paint(g);
    }
}

void GameScreen::paintFocus(mGraphics& g) {
    if (getIsOffAdmin(1) || viewType != 0 || !focusObject) return;
    MainObject& focus = *focusObject;
    if (focus.category == MainObject::kPlayer || focus.category == MainObject::kNpc) {
        focus.paintName(g, focus.nameColour, 1);
    }
    const bool fighter = focus.category == MainObject::kPlayer || focus.category == MainObject::kMonster;
    if (fighter && focus.action != MainObject::kDead) focus.paintHPFocus(g);
}

void GameScreen::paintSpec(mGraphics& g) {
    for (const auto& object : vecObject.list) {
        if (!object || object->removed || object->removedAlt) continue;
        if (object->highlight || object == player) object->paint(g);
    }
}

// The HUD over the world. In player view the view panel; otherwise the
// controls (unless a menu or a dialog is open, or the HUD is switched off)
// and, outside the offline maps, the target and player panels or the match
// HUD. Then the crew table's tab, the nearby-target list and, last, the
// map-name banner with its overlays and the giant bosses' info boxes.
void GameScreen::paintHud(mGraphics& g) {
    if (GameCanvas::currentScreen != this) return;
    const bool hudOff = getIsOffAdmin(1);
    if (viewType != 0) {
        Interface_Game::paintViewGame(g);
    } else {
        const bool layerOpen = HudWorld::menuShowing() || GameCanvas::currentDialog || GameCanvas::overlayDialog;
        if (LoadMap::mapType != LoadMap::kTrainingMap && !hudOff && !layerOpen) {
            Interface_Game::paintNumMess(g, 0, 0);
            Interface_Game::paintInGame(g);
            Interface_Game::paintVecEffKickAn(g);
        }
        if (LoadMap::mapType == LoadMap::kTrainingMap) {
            paintTrainingBar(g);
        } else if (!hudOff) {
            paintPanels(g);
        }
    }
    Interface_Game::paintShowtime(g);
    if (hudOff) return;
    Interface_Game::paintNearTargets(g);
    Interface_Game::paintShowNameMap(g);
    for (const auto& boss : vecBigBoss.list) {
        if (boss) boss->paintINFO(g);
    }
}

// The training map's progress (message 9) in its framed bar at the top,
// the map's text over it.
void GameScreen::paintTrainingBar(mGraphics& g) {
    const int32_t x = GameCanvas::canvasHalfWidth - kTrainingBarInset;
    const int32_t y = GameCanvas::canvasHeight / 8;
    Interface_Game::PaintLoadData(g, LoadMap::trainingProgress, LoadMap::trainingGoal, x, y, kTrainingBarWidth,
                                  kTrainingBarHeight, kTrainingTextDy);
    if (mFont* font = Interface_Game::barFont()) {
        font->setTypePaint(g, LoadMap::trainingText, GameCanvas::canvasHalfWidth, y, 2, 0);
    }
}

void GameScreen::paintPanels(mGraphics& g) {
    if (pvpMatch) return Interface_Game::paintPvPNew(g, player, focusObject);
    Interface_Game::paintInfoFocus(g);
    Interface_Game::paintInfoPlayer(g, 3, hudTopOffset + 3, !GameCanvas::smallScreen, mFont::smallBlack.get());
}

bool GameScreen::checkPaintLow(const MainObject& object) {
    return GameCanvas::lowEffect && &object != focusObject.get() && farFromPlayer(object);
}

bool GameScreen::checkPaintOB(MainObject& object) { return object.isInScreen() || object.isTru(); }

bool GameScreen::disLowPaintOnlyShadow(MainObject* object) {
    if (!GameCanvas::farObjectsOff) return false;
    if (!object) return true;
    if (!farFromPlayer(*object)) {
        object->farChecks = 0;
        return false;
    }
    if (object->farChecks < kFarChecks) object->farChecks += 1;
    return object->farChecks >= kFarChecks;
}
