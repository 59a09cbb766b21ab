/*
 * Places an NPC on the map, draws it and answers when the player turns to it. paint draws the
 * figure from character parts or from a picture strip, and npcKind, eventType and id decide which
 * extras go with it. setDataFrame chooses the strip, and paintImage measures it into w and hone,
 * which the name and timing bar use for their height. startFrame shifts the frames, the event bob
 * and the crew icon's sway, so that NPCs need not move in step. Touch and fire both end in
 * Giaotiep, which picks the reply by npcKind.
 */
#include "world/NPC.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MsgDialog.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int32_t kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int32_t kCentreAlign = 2;
constexpr int8_t kSeaMap = 4;
constexpr int32_t kZoneCountRequest = -70;
constexpr int32_t kSeaStep = 4;
constexpr int32_t kSeaDepth = -50;
constexpr int32_t kBorderColour = 7;
constexpr int32_t kPortraitSize = 18;
constexpr int32_t kPortraitLift = 38;
// The name plate: caps of 4 and middle pieces of 40 from the 51 x 13 picture.
constexpr int32_t kPlateHeight = 13;
constexpr int32_t kPlateTop = 2;
constexpr int32_t kCapWidth = 4;
constexpr int32_t kRightCapX = 47;
constexpr int32_t kPieceX = 4;
constexpr int32_t kPieceWidth = 40;
// The event timing bar.
constexpr int32_t kBarMarkColour = 0x00FF72;
constexpr int32_t kBarCursorColour = 0xFCFF00;
constexpr int32_t kBarSpan = 87;

// What setDataFrame does by image: where the head portrait is cut, and a
// shadow drop and frame divisor of their own.
struct HeadCut {
    int8_t image;
    int32_t cropY;
    int32_t cropX;
    // Empty means the NPC keeps the shadowDy it has; a plain 0 could not be told from a real drop
    // of 0.
    std::optional<int32_t> shadowDy;
    int32_t divisor;
};
constexpr std::array<HeadCut, 6> kHeadCuts{{
    {18, 18, 0, std::nullopt, NPC::kFrameDivisor},
    {30, 3, -8, std::nullopt, NPC::kFrameDivisor},
    {31, 13, -10, std::nullopt, NPC::kFrameDivisor},
    {36, 12, 0, std::nullopt, NPC::kFrameDivisor},
    {68, 6, 0, std::nullopt, NPC::kFrameDivisor},
    {66, 0, 0, 3, 12},
}};

int32_t tick() { return GameCanvas::canvasFrameCounter; }

}  // namespace

// Image, x, y, icon row, bob.
const std::array<NPC::EventPlace, 31> NPC::npcEventPlaces{{
    {1, 8, -19, 0, 1},   {2, 2, -24, 1, 1},   {3, 8, -21, 1, 1},   {36, 10, -22, 3, 1}, {35, -10, -23, 4, 1},
    {34, 5, -20, 0, 1},  {33, -1, -22, 1, 1}, {32, -7, -25, 1, 1}, {29, 6, -19, 3, 1},  {28, 8, -24, 4, 1},
    {27, -8, -17, 2, 0}, {22, 4, -25, 0, 1},  {21, 10, -20, 1, 1}, {20, 8, -22, 1, 1},  {19, -8, -12, 2, 0},
    {18, 8, -20, 0, 1},  {17, 0, -10, 2, 0},  {16, 8, -24, 3, 1},  {15, -8, -17, 2, 0}, {14, 10, -21, 4, 1},
    {13, -12, -17, 2, 0}, {12, 10, -25, 1, 1}, {11, -2, -23, 1, 1}, {10, -8, -17, 2, 0}, {9, -2, -19, 1, 1},
    {37, 7, -27, 3, 1},  {38, 4, -25, 4, 1},  {39, 6, -27, 1, 1},  {60, 16, -10, 2, 0}, {59, 6, -22, 0, 1},
    {58, 6, -22, 3, 1},
}};

NPC::NPC(std::string npcName, std::string title, int16_t npcId, int32_t px, int32_t py, int8_t blockWidth,
         int8_t blockHeight, uint8_t withParts)
    : drawnWithParts(withParts) {
    frameDivisor = kFrameDivisor;
    name = std::move(npcName);
    npcTalk = std::move(title);
    id = npcId;
    // Narrowed to 16 bits, so map positions have to fit in that range.
    x = toX = static_cast<int16_t>(px);
    y = toY = static_cast<int16_t>(py);
    category = kNpc;
    hp = maxHp = 100;
    depthOffset = 0;
    action = kStand;
    // Needs x and y set above. If no map is loaded, the constructor blocks no ground.
    if (const auto& map = GameCanvas::loadMap) map->setBlockNPC(x, y, blockWidth, blockHeight);
    startFrame = static_cast<int8_t>(CRes::random(7));
    nameColour = 5;
    dySeaSpeed = kSeaStep;
    setWName();
}

void NPC::setDataFrame(int8_t imageId, int8_t frameCount) {
    templateId = imageId;
    nFrame = frameCount;
    // Reset before the search so that a divisor of 12 from image 66 does not carry over to the
    // next picture.
    frameDivisor = kFrameDivisor;
    for (const HeadCut& cut : kHeadCuts) {
        if (cut.image != imageId) continue;
        headCropY = cut.cropY;
        headCropX = cut.cropX;
        if (cut.shadowDy) shadowDy = *cut.shadowDy;
        frameDivisor = cut.divisor;
    }
}

int32_t NPC::currentFrame() const {
    const int32_t divisor = frameDivisor < 1 ? kFrameDivisor : frameDivisor;
    // With divisor 12, startFrame 2, tick 36 and 4 frames this is (2 + 3) % 4 = 1. frames() must
    // not be 0.
    return (startFrame + tick() / divisor) % frames();
}

void NPC::update() {
    updateActionPerson();
    if (LoadMap::mapType == kSeaMap) updateDySea();
    // The rest is for a zone NPC in focus, which asks the server for fresh data once every
    // kZoneRequestPeriod ticks.
    if (npcKind != kZoneKind || GameScreen::focusObject.get() != this) return;
    if (tick() % kZoneRequestPeriod == 0) GlobalService::gI().sendEmpty(kZoneCountRequest);
}

void NPC::updateDySea() {
    if (id == kStillAtSeaNpc) return;
    // Now and then the direction is drawn afresh, which keeps the bobbing irregular.
    if (CRes::random(40) == 0) dySeaSpeed = CRes::random(2) == 1 ? -kSeaStep : kSeaStep;
    // The limits are tested before the step is added, so dySea overshoots them a little: starting
    // from 0 it moves between 4 and -52. Both tests come after the random draw, so a new direction
    // cannot carry it further out.
    if (dySeaSpeed > 0 && dySea > 0) dySeaSpeed = -kSeaStep;
    if (dySeaSpeed < 0 && dySea < kSeaDepth) dySeaSpeed = kSeaStep;
    dySea += dySeaSpeed;
}

std::shared_ptr<MainImage> NPC::image() const {
    // A negative templateId means no picture is set; callers have to handle the null.
    if (templateId < 0) return nullptr;
    return ObjectData::getImageAll(templateId, ObjectData::tableOf(kNpcImages), kNpcImages);
}

void NPC::paint(mGraphics& g) {
    if (npcKind == kTalkKind || npcKind == kIslandCrewKind) {
        const auto& shadow = MainObjectImages::shadow;
        // dySea is mostly negative, so subtracting it moves the shadow down, by 5 pixels at -52.
        if (shadow && shadow->image) g.drawImage(shadow, x + 1, y + shadowDy - dySea / 10 - 3, kCentre);
    }
    if (drawnWithParts == 1) {
        paintCharAllPart(g, 0);
    } else {
        // The extras in this branch belong to strip NPCs; one drawn from parts gets just its
        // figure and name.
        paintImage(g);
        if (npcKind == kZoneKind) paintZone(g);
        if (npcKind == kIslandCrewKind) paintCrewIcon(g);
        if (eventType > 0) paintNpcEvent(g);
        if (id == kTimingBarNpc) paintTimingBar(g);
    }
    if (npcKind != kIslandCrewKind && npcKind != kZoneKind) paintName(g, nameColour, 0);
}

void NPC::paintImage(mGraphics& g) {
    const auto entry = image();
    if (!entry || !ObjectData::hasPicture(entry->image)) return;
    const Image& picture = *entry->image->image;
    // Measured on the first paint that has a picture. Sizes are divided by zoomLevel because
    // drawing works in unzoomed pixels, and hone is the height of one frame.
    if (w == 0) {
        hone = picture.height / mGraphics::zoomLevel / frames();
        w = picture.width / mGraphics::zoomLevel;
    }
    // At sea the NPC seems to sink: with hone 40 and dySea -52 only the top 35 rows are drawn. The
    // bottom edge stays at y, so the head drops by 5.
    const int32_t shownHeight = hone + dySea / 10;
    if (w <= 0 || shownHeight <= 0) return;
    g.drawRegion(entry->image, 0, currentFrame() * hone, w, shownHeight, 0, float(x), float(y), kBottomCentre);
}

void NPC::paintZone(mGraphics& g) {
    const int32_t lift = LoadMap::mapType == kSeaMap ? 3 : 0;
    if (const auto& font = mFont::fontWhite) {
        // Zones count from 0 but are shown from 1. Subtracting dySea / 10 lets the number sink
        // along with the picture.
        font->setTypePaint(g, std::to_string(LoadMap::currentZone + 1), x, y - dySea / 10 - 22 - lift, kCentreAlign,
                           0);
    }
}

void NPC::paintCrewIcon(mGraphics& g) {
    const auto& crew = GameScreen::islandCrew;
    if (!crew) return;
    const auto icon = Potion::getIconClanBig(crew->iconId);
    if (!icon || !ObjectData::hasPicture(icon->image)) return;
    const int32_t iw = icon->image->image->width / mGraphics::zoomLevel;
    const int32_t ih = icon->image->image->height / mGraphics::zoomLevel;
    const int32_t divisor = frameDivisor < 1 ? kFrameDivisor : frameDivisor;
    // Sways the icon 2 pixels to the left on every other beat of the NPC's own animation.
    const int32_t shift = (startFrame + tick() / divisor) % 2 == 1 ? -2 : 0;
    const int32_t ix = x + 2 + shift;
    const int32_t iy = y - 52;
    // Frames are square, so height over width is the count. An icon wider than it is high gives 0
    // and is not drawn.
    const int32_t count = iw > 0 ? ih / iw : 0;
    if (count < 1) return;
    if (count == 1) {
        g.drawImage(icon->image, ix, iy, kCentre);
        return;
    }
    // The last frame is held longer, for 16 ticks against 4, because the comparison below is
    // strict.
    const int32_t hold = iconFrame >= count - 1 ? 15 : 3;
    if (std::abs(tick() - iconFrameTick) > hold) {
        iconFrame = (iconFrame + 1) % count;
        iconFrameTick = tick();
    }
    // A change to an icon with fewer frames could leave iconFrame past the end.
    iconFrame = std::clamp(iconFrame, 0, count - 1);
    g.drawRegion(icon->image, 0, iconFrame * iw, iw, iw, 0, float(ix), float(iy), kCentre);
}

void NPC::paintTimingBar(mGraphics& g) {
    const auto& own = GameScreen::player;
    // The bar shows only while the player has an event pending.
    if (!own || !own->isEventPending) return;
    const auto& strip = AvMainImages::pvpnew1;
    if (strip) strip->drawFrame(2, float(x), float(y - hone - 30), 0, kCentre, g);
    g.setColor(kBarMarkColour);
    g.fillRect(x + 20, y - hone - 33, 3, 7);
    // The cursor runs from x - 43 at count 0 to x + 43 at 86 and is hidden from 87 on. The mark
    // covers x + 20 to x + 22, so counts 63 to 65 fall on it.
    if (own->eventCount >= kBarSpan) return;
    g.setColor(kBarCursorColour);
    g.fillRect(x - 43 + own->eventCount, y - hone - 33, 1, 7);
}

void NPC::paintNpcEvent(mGraphics& g) {
    const auto& strip = AvMainImages::effect253;
    if (!strip) return;
    // The clamp keeps a bad eventRow inside the table by using its first or last place.
    const EventPlace& place = npcEventPlaces[size_t(std::clamp<int32_t>(eventRow, 0, npcEventPlaces.size() - 1))];
    // Each icon row holds three frames. Row 3 starts at frame 9; event type 2 alternates between
    // 10 and 11 every 4 ticks, other types stay on 9.
    int32_t frame = place.row * 3;
    if (eventType == 2) frame += (tick() / 4) % 2 == 0 ? 1 : 2;
    const int32_t bob = ((startFrame + tick() / kFrameDivisor) % 2) * place.bob;
    strip->drawFrameNew(frame, float(x + place.x), float(y + place.y + bob - 3), 0, kTopRight, g);
}

void NPC::setPosEvent() {
    if (eventType != 1 && eventType != 2) return;
    for (size_t row = 0; row < npcEventPlaces.size(); ++row) {
        // Matches on templateId, so setDataFrame has to run first. A picture without a place
        // leaves eventRow unchanged.
        if (npcEventPlaces[row].image != templateId) continue;
        eventRow = static_cast<int32_t>(row);
        return;
    }
}

void NPC::paintName(mGraphics& g, int32_t colour, int32_t style) {
    if (GameScreen::getIsOffAdmin(0)) return;
    // Style 0 leaves out the NPC in focus; another style still draws its name.
    if (style == 0 && GameScreen::focusObject.get() == this) return;
    if (npcKind == kIslandCrewKind || npcKind == kZoneKind) return;
    const int32_t c = y + (action == kDead ? 5 : 0) - dy - hone - 18;
    paintPlate(g, c + 6);
    // With a quest mark and an icon, the two sit side by side at x - 10 and x + 10.
    int32_t iconX = questMark > 0 ? x - 10 : x;
    if (npcIcon >= 0) {
        paintIconNPC(g, iconX);
        iconX += 20;
    }
    // The quest mark blinks: shown for 12 ticks, hidden for 2.
    if (questMark > 0 && tick() % 14 < 12) paintIconQuest(g, iconX);
    if (style == 1) {
        AvMain::FontBorderColor(g, name, x, c, kCentreAlign, colour, kBorderColour);
    } else {
        AvMain::Font3dColor(g, name, x, c, kCentreAlign, colour);
    }
    paintIconPk_ThanhTich(g);
}

void NPC::paintPlate(mGraphics& g, int32_t plateY) {
    const auto& plate = AvMainImages::combo;
    if (!plate || !plate->image) return;
    const int32_t wide = nameBoxW;
    if (wide <= kPlateWidth) {
        g.drawRegion(plate, 0, kPlateTop, kPlateWidth, kPlateHeight, 0, float(x), float(plateY), kCentre);
        return;
    }
    // A wide plate is put together from two caps and the pieces between them. At width 100 the
    // caps are centred on x - 48 and x + 48, leaving 92 pixels to fill.
    g.drawRegion(plate, 0, kPlateTop, kCapWidth, kPlateHeight, 0, float(x - wide / 2 + 2), float(plateY), kCentre);
    g.drawRegion(plate, kRightCapX, kPlateTop, kCapWidth, kPlateHeight, 0, float(x + wide / 2 - 2), float(plateY),
                 kCentre);
    // For width 100 this gives two whole pieces, centred on x - 26 and x + 14.
    const int32_t last = (wide - 8) / kPieceWidth;
    for (int32_t i = 0; i < last; ++i) {
        g.drawRegion(plate, kPieceX, kPlateTop, kPieceWidth, kPlateHeight, 0,
                     float(x + i * kPieceWidth - wide / 2 + 24), float(plateY), kCentre);
    }
    // The remaining 12 pixels are a cut piece centred on x + 40, which meets the right cap. At
    // width 88 nothing remains and no cut piece is drawn.
    const int32_t rest = (wide - 8) % kPieceWidth;
    if (rest <= 0) return;
    g.drawRegion(plate, kPieceX, kPlateTop, rest, kPlateHeight, 0,
                 float(x + last * kPieceWidth + rest / 2 - wide / 2 + 4), float(plateY), kCentre);
}

void NPC::paintHead(mGraphics& g, int32_t px, int32_t py, int32_t flip) {
    if (npcKind != kTalkKind) return;
    if (drawnWithParts == 1) {
        paintHeadEveryWhere(g, head, hair, facePart, px, py + kPortraitLift, flip);
        return;
    }
    const auto entry = image();
    if (!entry || !ObjectData::hasPicture(entry->image)) return;
    const Image& picture = *entry->image->image;
    const int32_t width = picture.width / mGraphics::zoomLevel;
    const int32_t frameHeight = picture.height / mGraphics::zoomLevel / frames();
    // A picture smaller than the portrait is cut to its own size, so the region stays within one
    // frame's dimensions.
    const int32_t cutW = std::min(kPortraitSize, width);
    const int32_t cutH = std::min(kPortraitSize, frameHeight);
    if (cutW <= 0 || cutH <= 0) return;
    // The cut is centred on the picture and then shifted by headCropX: for image 30 at width 40 it
    // starts at 20 - 8 - 9 = 3, with its top at row 3.
    g.drawRegion(entry->image, width / 2 + headCropX - cutW / 2, headCropY, cutW, cutH, 0, float(px), float(py),
                 kCentre);
}

void NPC::Giaotiep() {
    if (npcKind == kTalkKind || npcKind == kTalkKindToo) return GiaotiepNPC();
    if (npcKind == kIslandCrewKind) {
        const auto& crew = GameScreen::islandCrew;
        if (!crew) return;
        // Without a crew of their own the player counts as an outsider and gets the information
        // box; members go on to the shop request below.
        const bool ownCrew = Player::myClan && Player::myClan->id == crew->id;
        if (!ownCrew) {
            auto box = std::make_shared<MsgDialog>();
            box->setinfoClan(crew);
            MsgDialog::show(std::move(box));
            return;
        }
    }
    GlobalService::gI().shop_NPC(id);
}

void NPC::setTouchPoint() {
    // With several targets near, the touch is left alone here, as it does not say which one is
    // meant.
    if (Interface_Game::nearTargets.size() > 1) return;
    Giaotiep();
    Interface_Game::nearTargetTimer = 0;
}

void NPC::setFireObject(int32_t col) {
    if (col == 2) Giaotiep();
}

// One command shared by all NPCs, so it holds nothing about which of them is in focus.
std::shared_ptr<iCommand> NPC::getCenterCmd() { return GameScreen::talkCommand; }
