/*
 * Moves and draws the items lying on the map, from the moment they spring out until they are
 * collected or expire. A new drop is either tossed at random or sent straight to a point, and
 * update moves it until tossFrames reaches 0. After that, a picker or a boss target starts one
 * last flight, at whose end the drop is marked removed. Toss and flight share the same velocity
 * fields, so one must be over before the other begins. Painting measures the picture once it has
 * loaded and keeps the result for later frames.
 */
#include "world/Item_Drop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "events/MsgShowGift.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kLeftAlign = 0;
constexpr int32_t kCentreAlign = 2;
constexpr int8_t kSeaMap = 4;
constexpr int32_t kSeaStep = 4;
constexpr int32_t kSeaDepth = -50;
constexpr int32_t kTossSpeed = 16;
constexpr int32_t kFlightSpeed = 8;
constexpr int32_t kGravity = 2;
constexpr int32_t kHelpPickStep = 8;
constexpr int32_t kCountdownColour = 6;
constexpr int32_t kOwnerColour = 5;
constexpr int32_t kBorderColour = 7;
constexpr int32_t kGiftKind = 1;
constexpr int32_t kLowPotionOffset = 20;

// The image cache category of each picture-bearing drop category.
struct PictureTable {
    int8_t category;
    int32_t base;
};
// A category missing here has no picture, and getImg then returns null; kExperience is handled
// there before the table is searched.
constexpr std::array<PictureTable, 6> kPictureTables{{
    {Item_Drop::kItem, 3000},
    {Item_Drop::kPotion, 2000},
    {Item_Drop::kQuestItem, 6000},
    {Item_Drop::kMaterial, 6500},
    {Item_Drop::kFashion, 20000},
    {Item_Drop::kShared, 23000},
}};

// These two templates get a lower shadow and show no label while drop names are switched on.
bool isLowPotion(int8_t category, int16_t templateId) {
    return category == Item_Drop::kPotion && (templateId == 10 || templateId == 286);
}

// All drops read the same counter, so strips with equal frame counts animate in step.
int32_t tick() { return GameCanvas::canvasFrameCounter; }

std::string countdownText(int32_t seconds) { return "( " + std::to_string(seconds) + " )"; }

// A step of (dx, dy) over n frames: the per-frame velocity and n.
Item_Drop::Flight stepOver(int32_t dx, int32_t dy, int32_t speed) {
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    // At least one frame, so the divisions below cannot be by zero.
    const int32_t frames = std::max(1, MainObject::getDistance(0, 0, dx, dy) / std::max(1, speed));
    Item_Drop::Flight flight;
    // Division cuts off the remainder, so the steps can fall short. For dx 100 at speed 8, a
    // distance of 100 gives 12 frames of 8, covering 96.
    flight.vx = dx / frames;
    flight.vy = dy / frames;
    flight.frames = frames;
    return flight;
}
}  // namespace

Item_Drop::Item_Drop(int16_t dropId, int8_t dropCategory, std::string dropName, int32_t px, int32_t py,
                     int16_t dropTemplate, int8_t dropItemType)
    : itemType(dropItemType) {
    setUp(dropId, dropCategory, std::move(dropName), px, py, dropTemplate);
    vx = CRes::random_Am(1, 5);
    // Negative is upwards, and update adds gravity after each step. From -6 over 6 frames the
    // steps are -6, -4, -2, 0, 2 and 4, so the drop ends 6 above its start.
    vy = -CRes::random(3, 10);
    tossFrames = CRes::random(5, 12);
    speed = kTossSpeed;
    inCombat = 0;
}

Item_Drop::Item_Drop(int16_t dropId, int8_t dropCategory, std::string dropName, int32_t px, int32_t py,
                     int16_t dropTemplate, int8_t dropItemType, int32_t destX, int32_t destY)
    : itemType(dropItemType) {
    setUp(dropId, dropCategory, std::move(dropName), px, py, dropTemplate);
    speed = kFlightSpeed;
    // 1 switches gravity off in update, so the drop travels in a straight line.
    inCombat = 1;
    // Needs speed set first, and x and y as setUp left them, because the start may have been
    // pushed inside the map.
    create_Speed(destX - x, destY - y);
}

void Item_Drop::setUp(int16_t dropId, int8_t dropCategory, std::string dropName, int32_t px, int32_t py,
                      int16_t dropTemplate) {
    id = dropId;
    category = dropCategory;
    name = std::move(dropName);
    templateId = dropTemplate;
    placeInsideMap(px, py);
    dySeaSpeed = kSeaStep;
    // Depends on category and templateId, so it must come after both are stored.
    yOffset = isLowPotion(category, templateId) ? kLowPotionOffset : 0;
    created = GameCanvas::clockMs;
    dropLife = kDefaultLife;
    // Negative means not measured yet; the size is taken once the picture has loaded.
    w = hone = -1;
}

void Item_Drop::placeInsideMap(int32_t px, int32_t py) {
    x = px;
    y = py;
    const auto& map = GameCanvas::loadMap;
    if (!map) return;
    // The outer max lets the near margin win on a map too small for both margins. Without a map
    // the position is kept as given.
    x = std::max(kEdgeMargin, std::min(px, map->pixelWidth() - kEdgeMargin));
    y = std::max(kEdgeMargin, std::min(py, map->pixelHeight() - kEdgeMargin));
}

// Without a record, this sets the drop's own toss. With one, the drop stays unchanged and the
// record receives the start, end and velocity.
void Item_Drop::create_Speed(int32_t dx, int32_t dy, Flight* record) {
    Flight flight = stepOver(dx, dy, speed);
    if (!record) {
        tossFrames = flight.frames;
        vx = flight.vx;
        vy = flight.vy;
        return;
    }
    flight.x = x;
    flight.y = y;
    flight.toX = x + dx;
    flight.toY = y + dy;
    *record = flight;
}

void Item_Drop::update() {
    if (removed) return;
    if (tossFrames > 0) {
        x += vx;
        y += vy;
        // Applied after the move, so the first step uses the starting velocity in full.
        if (inCombat != 1) vy += kGravity;
        tossFrames -= 1;
    }
    if (tossFrames == 0 && GameScreen::indexHelp == kHelpPickStep) MainHelp::setNextHelp(false);
    // Comes before the target checks, so a flight is aimed once, at where the target stood when it
    // began, and is not steered afterwards.
    if (flying) {
        flightTicks += 1;
        x += vx;
        y += vy;
        if (flightTicks >= flightFrames) removed = true;
    } else if (tossFrames == 0) {
        // flyTo divides by speed, so it must be set before either target is used. A picker takes
        // precedence over a boss target.
        speed = kFlightSpeed;
        if (picker) {
            setVx_Vy_Item();
        } else if (bossTarget) {
            setVx_Vy_ItemLittle();
        }
    }
    // A pick request lapses after kPickWait updates, and the wait starts again from zero.
    if (pickRequested && ++pickWait >= kPickWait) {
        pickRequested = false;
        pickWait = 0;
    }
    // Counts whole seconds since creation and applies during a flight as well.
    if ((GameCanvas::clockMs - created) / 1000 >= dropLife) removed = true;
    if (LoadMap::mapType == kSeaMap) updateDySea();
    if (protectSeconds > 0 && GameCanvas::clockMs - protectTime > 1000) {
        protectSeconds -= 1;
        // Advancing by 1000 instead of jumping to the present keeps the remainder. When 2500 ms
        // have passed, two successive updates each take a second and 500 ms carry over.
        protectTime += 1000;
    }
}

void Item_Drop::flyTo(int32_t targetX, int32_t targetY) {
    toX = targetX;
    toY = targetY;
    const Flight flight = stepOver(toX - x, toY - y, speed);
    vx = flight.vx;
    vy = flight.vy;
    flightTicks = 0;
    // One extra step makes up for the cut-off remainder: 13 steps of 8 cover 104 of a distance of
    // 100.
    flightFrames = flight.frames + 1;
    // Ends any toss, otherwise update would apply the velocity twice in a frame.
    tossFrames = 0;
    flying = true;
}

void Item_Drop::setVx_Vy_Item() {
    if (!picker) return;
    flyTo(picker->x, picker->y - picker->hone / 2);
}

void Item_Drop::setVx_Vy_ItemLittle() {
    if (!bossTarget) return;
    const int32_t half = GameCanvas::canvasWidth / 2;
    // Turns x from a map position into a screen position. paint adds the camera's x back, so
    // sideways scrolling does not shift the drop. This happens once, as flying keeps update from
    // coming here again.
    x -= GameScreen::cameraMain.x;
    screenSpace = true;
    // On a canvas 480 wide the drop goes to x 340 for a nonzero kind and to 200 for zero.
    flyTo(bossTarget->kind != 0 ? half + 100 : half - 40, 60);
}

void Item_Drop::updateDySea() {
    // The random turn comes before the limit checks, so it cannot carry the drop past them.
    // Starting at 0, dySea stays between 4 and -52.
    if (CRes::random(40) == 0) dySeaSpeed = CRes::random(2) == 1 ? -kSeaStep : kSeaStep;
    if (dySeaSpeed > 0 && dySea > 0) dySeaSpeed = -kSeaStep;
    if (dySeaSpeed < 0 && dySea < kSeaDepth) dySeaSpeed = kSeaStep;
    dySea += dySeaSpeed;
}

void Item_Drop::setFireObject(int32_t /*col*/) {
    if (removed) return;
    const bool ownerless = hasDropText && dropText.empty();
    // An ownerless drop with a gift list opens on the spot, with no request to the server. One
    // without a list is requested like the rest.
    if (ownerless && giftList) return setOpenBox();
    if (!ownerless) lastTouched = std::static_pointer_cast<Item_Drop>(self());
    GlobalService::gI().Get_Item_Map(id, category);
    // The drop stays on the map after asking; update clears this flag if nothing else does.
    pickRequested = true;
}

void Item_Drop::setOpenBox() {
    auto box = std::make_shared<MsgShowGift>();
    box->setinfoShow_Gift(kGiftKind, name, T::giftBoxText, giftList, -1);
    MsgDialog::show(std::move(box));
    // No reply is awaited for a box, so it goes as soon as its dialog is shown.
    removed = true;
}

std::shared_ptr<MainImage> Item_Drop::getImg() const {
    // Tested first, so even an experience drop needs a template id of 0 or more to have a picture.
    if (templateId < 0) return nullptr;
    if (category == kExperience) return Item_DropImages::iconxp;
    for (const PictureTable& table : kPictureTables) {
        if (table.category == category) {
            return ObjectData::getImageAll(templateId, ObjectData::tableOf(table.base), table.base);
        }
    }
    return nullptr;
}

void Item_Drop::setFraImageVip(const std::shared_ptr<MainImage>& picture) {
    // Returns before stripExamined is set, so painting tries again each frame until the picture
    // has loaded.
    if (!picture || !ObjectData::hasPicture(picture->image)) return;
    const Image& image = *picture->image->image;
    const int32_t edge = image.width / mGraphics::zoomLevel;
    stripExamined = true;
    hone = edge;
    // A strip is a column of square frames, at least two high. 24 by 72 passes, since 36 is not
    // below 24; 24 by 40 fails with 20 and stays a plain picture.
    if (edge < 1 || image.height / mGraphics::zoomLevel / 2 < edge) return;
    frameStrip = std::make_shared<FrameImage>(picture->image, edge, edge);
}

bool Item_Drop::checkXp() const { return isLowPotion(category, templateId); }

void Item_Drop::paint(mGraphics& g) {
    // The canvas is already shifted by the camera, so its x is added to cancel that for a drop in
    // screen coordinates.
    if (screenSpace) return paintXY(g, GameScreen::cameraMain.x + x, y);
    const auto picture = getImg();
    if (!stripExamined) setFraImageVip(picture);
    const bool loaded = picture && ObjectData::hasPicture(picture->image);
    if (loaded) {
        if (w < 0) w = picture->image->image->width / mGraphics::zoomLevel;
        if (hone < 0) hone = picture->image->image->height / mGraphics::zoomLevel;
    }
    // No shadow during the toss. It is drawn before the picture so that it lies underneath.
    if (tossFrames == 0) {
        const auto& shadow = AvMainImages::shadowsmall;
        if (shadow && shadow->image) g.drawImage(shadow, x, y - dySea / 10 + yOffset - 4, kCentre);
    }
    if (loaded) paintPicture(g, picture, x, y);
    if (Interface_Game::dropNames == 1) {
        // paintName also draws the countdown, hence the return before the one below.
        if (!checkXp()) paintName(g, 0, 0);
        return;
    }
    if (protectSeconds > 0) paintCountdown(g, y - dy - hone - 18);
}

void Item_Drop::paintPicture(mGraphics& g, const std::shared_ptr<MainImage>& picture, int32_t px, int32_t py) {
    if (frameStrip) {
        // Guards the modulo against a strip with no frames. Each frame lasts 3 ticks, so with 4
        // frames tick 10 shows frame 3.
        if (frameStrip->frameCount >= 1) {
            frameStrip->drawFrame((tick() / 3) % frameStrip->frameCount, float(px), float(py), 0, kCentre, g);
        }
        return;
    }
    // Division drops the remainder, so the whole picture shows until dySea reaches -10. At -40 a
    // picture 24 high shows only its top 20 rows, as if sunk in water.
    const int32_t sink = dySea / 10;
    if (sink == 0) {
        g.drawImage(picture->image, px, py, kCentre);
        return;
    }
    const int32_t shown = hone + sink;
    if (shown <= 0) return;
    g.drawRegion(picture->image, 0, 0, picture->image->image->width / mGraphics::zoomLevel, shown, 0, float(px),
                 float(py), kCentre);
}

void Item_Drop::paintCountdown(mGraphics& g, int32_t py) {
    AvMain::FontBorderColor(g, countdownText(protectSeconds), x, py, kCentreAlign, kCountdownColour, kBorderColour);
}

void Item_Drop::paintName(mGraphics& g, int32_t /*colour*/, int32_t skipName) {
    if (GameScreen::getIsOffAdmin(0)) return;
    // Labels stack upwards from here: name at 18, countdown at 28, drop text at 38. The last two
    // appear only during the protection time.
    const int32_t top = y - dy - hone;
    if (skipName == 0) {
        if (mFont* font = AvMain::setTextColor(itemType)) font->setTypePaint(g, name, x, top - 18, kCentreAlign, 0);
    }
    if (protectSeconds <= 0) return;
    paintCountdown(g, top - 28);
    AvMain::FontBorderColor(g, dropText, x, top - 38, kCentreAlign, kOwnerColour, kBorderColour);
}

// Draws the picture alone at a given point, without shadow or labels. A plain picture is shown
// whole, without the sea's cut.
void Item_Drop::paintXY(mGraphics& g, int32_t px, int32_t py) {
    const auto picture = getImg();
    if (!picture || !ObjectData::hasPicture(picture->image)) return;
    if (!stripExamined) setFraImageVip(picture);
    if (!frameStrip && hone == 0) hone = picture->image->image->height / mGraphics::zoomLevel;
    if (frameStrip) return paintPicture(g, picture, px, py);
    g.drawImage(picture->image, px, py, kCentre);
}

void Item_Drop::paintInfoFocus(mGraphics& g, int32_t px, int32_t py) {
    AvMain::Font3dColor(g, name, px + 48, py, kLeftAlign, itemType);
}
