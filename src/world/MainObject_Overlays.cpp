// What a world object shows above and around its body: the name line with
// crew and bounty icons and perfect stars, the PK, flag and protection
// icons with the achievement badges, the level caption, the NPC markers,
// the focus marker, the focus bar and the focus panel.
#include <algorithm>
#include <map>

#include "account/ListChar_Screen.h"
#include "effects/Effect_UpLv_Item.h"
#include "hud/Interface_Game.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/MainClan.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kLeftAlign = 0;
constexpr int32_t kRightAlign = 1;
constexpr int32_t kCentreAlign = 2;
constexpr int8_t kSeaMap = 4;
constexpr int8_t kCrewWarMap = 11;
// Icon kinds of the name line.
constexpr int32_t kCrewIcon = 1;
// The kinds are added together, so a sum of 3 means both icons are shown.
constexpr int32_t kBountyIcon = 2;
constexpr int32_t kIconGap = 10;
// A crew icon this wide or narrower glows at this size; a wider one at its
// width plus 2.
constexpr int32_t kSmallCrewIcon = 15;
// Palette colours.
constexpr int32_t kPartyColour = 4;
constexpr int32_t kPkColour = 6;
constexpr int32_t kCountdownColour = 5;
constexpr int32_t kBorderColour = 7;
constexpr int32_t kMasteryColour = 1;
// The two ends of an inclusive range, not a list: worldWarSide accepts pkType 12 as well.
constexpr int32_t kWorldWarTeams[] = {11, 13};
constexpr int8_t kBar = 102;
constexpr int8_t kLowEffectBar = 104;
constexpr int8_t kMasteryBar = 106;
constexpr int32_t kAreaNpc = 99;
constexpr int32_t kPanelRowColour = 0xCBB79E;
// Achievement badge strips: rows of 15 pixels, 63 and 52 pixels wide.
constexpr int32_t kBadgeRow = 15;
constexpr std::array<int32_t, 2> kBadgeWidths{63, 52};
// Focus bar size.
constexpr int32_t kFocusBarW = 30;
constexpr int32_t kFocusBarH = 4;
constexpr int32_t kPanelBarW = 44;
constexpr int32_t kPanelBarH = 6;
constexpr int32_t kNoBarText = -1;
constexpr int32_t kSmallShadowText = 3;

int32_t tick() { return GameCanvas::canvasFrameCounter; }

bool worldWarSide(int8_t pkType) { return pkType >= kWorldWarTeams[0] && pkType <= kWorldWarTeams[1]; }

bool onCharacterList() {
    // The instance is tested first, so a missing list never matches a missing current screen.
    return ListChar_Screen::instance && GameCanvas::currentScreen == ListChar_Screen::instance.get();
}

int32_t nameWidth(const std::string& text) {
    // Measured with the font of colour 0 whatever colour is drawn later; without a font the width
    // is 0 and the icons gather at the centre.
    const mFont* font = AvMain::setTextColorName(0);
    return font ? font->getWidthExactOf(text) : 0;
}

void plainText(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t colour) {
    if (mFont* font = AvMain::setTextColorName(colour)) font->setTypePaint(g, text, x, y, kCentreAlign, 0);
}

bool inParty(const std::string& name) {
    const auto& members = Player::vecPartyMember.list;
    // Members are matched by name, and empty entries are skipped.
    return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m && m->name == name; });
}

bool isPkTarget(int16_t id) {
    const auto& ids = Player::pkTargetIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The frame of the bounty icon by its value, t counting 0..9.
int32_t wantedFrame(int32_t wanted, int32_t t) {
    // Values 0 and 1 play a short run and rest on their first frame: value 0 shows 0, 1, 2, 3 and
    // then 0 for t 4 to 9, value 1 shows 4, 5, 6 and then 4. Values 3 to 9 share frame 8.
    if (wanted == 0) return t < 4 ? t : 0;
    if (wanted == 1) return t < 3 ? t + 4 : 4;
    if (wanted == 2) return 7;
    return wanted < 10 ? 8 : 9;
}

// The monster title colour by how many levels it is above the player.
int32_t levelColour(int32_t above) {
    // Levels 1 and 2 above give colour 5, 3 and 4 give colour 3, and 5 or more give 6. An equal or
    // lower monster gets 0.
    if (above <= 0) return 0;
    if (above <= 2) return 5;
    return above <= 4 ? 3 : 6;
}

// A multi-frame crew icon steps its own frame, by icon id; the map is
// emptied when it holds more icons than a screen shows.
struct IconStep {
    int32_t frame = 0;
    // The counter value at the last frame change. It is shared by all objects with the same icon,
    // so drawing an icon several times in one tick does not speed it up.
    int32_t lastTick = 0;
};
constexpr size_t kMaxIconSteps = 256;
std::map<int16_t, IconStep>& iconSteps() {
    static std::map<int16_t, IconStep> steps;
    return steps;
}

int32_t iconFrame(int16_t iconId, int32_t frames) {
    auto& steps = iconSteps();
    // Cleared before the lookup, because clearing afterwards would leave the reference below
    // dangling. The icons then start again at frame 0.
    if (steps.size() > kMaxIconSteps) steps.clear();
    IconStep& step = steps[iconId];
    int32_t elapsed = tick() - step.lastTick;
    // A negative difference means the counter wrapped. With the last change one tick before the
    // highest value and the counter now at 1, the sum gives 3 ticks.
    if (elapsed < 0) elapsed += GameCanvas::kFrameCounterWrap + 1;
    // The last frame is held for 16 ticks and the others for 4, so a four-frame icon takes 28
    // ticks per round.
    if (elapsed > (step.frame >= frames - 1 ? 15 : 3)) {
        step.frame = (step.frame + 1) % frames;
        step.lastTick = tick();
    }
    // The stored frame may come from a longer picture under the same id; the limit keeps the
    // region inside the current one.
    return std::min(step.frame, frames - 1);
}

// One badge row of a strip centred at (x, y); false when the strip has no
// whole row of that number.
bool paintBadgeRow(mGraphics& g, size_t strip, int32_t row, int32_t x, int32_t y) {
    const auto& strips = AvMainImages::thanhtich;
    if (strip >= strips.size() || row < 0) return false;
    const auto& picture = strips[strip];
    if (!picture || !picture->image) return false;
    const int32_t w = kBadgeWidths[strip];
    // Picture sizes are in zoomed pixels, so they are divided back to drawing units first. Row 2
    // needs a height of at least 45.
    const int32_t highEnough = picture->image->height / mGraphics::zoomLevel >= kBadgeRow * (row + 1);
    if (!highEnough || picture->image->width / mGraphics::zoomLevel < w) return false;
    g.drawRegion(picture, 0, kBadgeRow * row, w, kBadgeRow, 0, float(x), float(y), kCentre);
    return true;
}

// The badge's row and its lift: 0 animates over rows 0..2, 1 and above
// show row badge + 2; negative none.
int32_t badgeRow(int8_t badge) { return badge == 0 ? (tick() / 4) % 3 : badge + 2; }
// The space the first badge takes up, by which paintThanhTich raises the second.
int32_t badgeLift(int8_t badge) { return badge == 0 ? 14 : 12; }

void drawStripFrame(const std::shared_ptr<FrameImage>& strip, int32_t frame, int32_t x, int32_t y, mGraphics& g) {
    // A missing or empty strip draws nothing, so callers need no check of their own. The frame
    // number is passed on untested.
    if (strip && strip->frameCount >= 1) strip->drawFrame(frame, float(x), float(y), 0, kCentre, g);
}
}  // namespace

// Lays out the name line, then leaves the icons above it to paintIconPk_ThanhTich. A negative mode
// is a preview, which ignores the name settings and leaves out the bounty icon, stars, countdown
// and PK row; mode 1 asks for bordered text.
void MainObject::paintName(mGraphics& g, int32_t colour, int32_t mode) {
    if (GameScreen::getIsOffAdmin(0)) return;
    const bool preview = mode < 0;
    const bool nameShown = GameScreen::showAllNames || isOwnPlayer() || this == GameScreen::focusObject.get();
    // Hiding the name does not hide the PK row, which is still painted before leaving.
    if (!preview && (!nameShown || !GameScreen::showNames)) {
        paintIconPk_ThanhTich(g);
        return;
    }
    const int32_t ny = y - dy - hone - 18 + (action == kDead ? 5 : 0);
    std::string text = name;
    if (GameScreen::debugIds) text += " " + std::to_string(id) + " f=" + std::to_string(frame);
    const bool arena = GameScreen::arenaNames && category == kPlayer && !preview;
    // In arena naming the points replace the whole text, including any debug suffix.
    if (arena) text = std::to_string(arenaPoint);
    // On a sea map the crew icon is dropped, except on the character list.
    int32_t icons = clan && (onCharacterList() || LoadMap::mapType != kSeaMap) ? kCrewIcon : 0;
    if (wantedIcon >= 0 && wantedIcon <= 99 && !preview) icons += kBountyIcon;
    // Half the text width, so the icons sit at its ends. When the name will not be drawn it is 0
    // and they close up around x.
    const int32_t o = checkMapChiemDao() || preview ? nameWidth(text) / 2 : 0;
    int32_t shift = 0;
    if (icons == kCrewIcon) {
        paintIconClan(g, x - o, ny + 5);
        // A single icon moves the text 10 pixels away from itself. With text 60 wide, the crew
        // icon stands at x - 30 and the text runs from x - 20 to x + 40. With both icons the text
        // stays centred and they move outward instead.
        shift = kIconGap;
    } else if (icons == kBountyIcon) {
        paintIconWanted(g, x + o, ny + 6);
        shift = -kIconGap;
    } else if (icons == kCrewIcon + kBountyIcon) {
        paintIconWanted(g, x + o + kIconGap, ny + 6);
        paintIconClan(g, x - o - kIconGap, ny + 5);
    }
    // A rival on the crew war map keeps the icons painted above, but the name text stays
    // unpainted.
    if (!checkMapChiemDao() && !preview) {
        paintIconPk_ThanhTich(g);
        return;
    }
    if (!preview && !GameScreen::arenaNames && !isOwnPlayer()) {
        if (inParty(name)) colour = kPartyColour;
        // Tested after the party, so a party member who is also a PK target gets the PK colour.
        if (isPkTarget(id)) colour = kPkColour;
    }
    if (arena) colour = arenaColour;
    const int32_t tx = x + shift;
    // The order of these cases is the priority: a world war side overrides the border, the rainbow
    // name and the low effect setting.
    if (GameScreen::worldWarNames && category == kPlayer && !preview && worldWarTeam <= 0 && worldWarSide(pkType)) {
        plainText(g, text, tx, ny, 0);
    } else if (mode == 1) {
        AvMain::FontBorderColor(g, text, tx, ny, kCentreAlign, colour, kBorderColour);
    } else if (category == kPlayer && rainbowName == 1 && mode == 0) {
        AvMain::FontSevenColor(g, text, tx, ny, kCentreAlign, -1);
    } else if (GameCanvas::lowEffect) {
        plainText(g, text, tx, ny, colour);
    } else {
        AvMain::Font3dColor(g, text, tx, ny, kCentreAlign, colour);
    }
    // A preview ends with the text, so the stars, countdown and PK row below need a live object.
    if (preview) return;
    paintIconPerfect(g, tx, ny + 14);
    if (countdownSeconds > 0) {
        AvMain::Font3dColor(g, Interface_Game::ConvertTimeToStr(countdownSeconds), tx, ny - 15, kCentreAlign,
                            kCountdownColour);
    }
    paintIconPk_ThanhTich(g);
}

void MainObject::paintIconPk_ThanhTich(mGraphics& g) {
    int32_t row = y - hone - dy - 25 - (LoadMap::mapType == kCrewWarMap ? 3 : 0);
    const bool flag = pkFlag >= 0 && pkFlag <= 2;
    // The starting offset centres a row of icons about 16 apart. A flag alone starts at 0; flag,
    // PK icon and safe icon start at 0 - 8 - 8 = -16 and stand at -16, 0 and 16. Types above 10
    // use 9 and a step of 18.
    int32_t f = flag ? 0 : 8;
    if (pkType >= 0) f -= pkType > 10 ? 9 : 8;
    if (safeSeconds > 0) f -= 8;
    int32_t lift = 0;
    // With names switched off the crew icon has no name line to stand in, so it joins this row, 10
    // pixels lower.
    if (!GameScreen::showNames && clan) {
        f -= 10;
        row += 10;
        paintIconClan(g, x + f, row);
        f += 16;
    }
    if (flag) {
        drawStripFrame(AvMainImages::iconpirate, pkFlag, x + f, row, g);
        f += 16;
        lift = 14;
    }
    if (pkType >= 0 && pkType <= 10) {
        // Each type owns three consecutive frames: type 2 cycles through 6, 7 and 8, four ticks
        // each.
        drawStripFrame(AvMainImages::iconpk, 3 * pkType + (tick() / 4) % 3, x + f, row + 1, g);
        f += 16;
        lift = 14;
    } else if (pkType > 10) {
        // The strip is loaded on first need, and this call draws nothing from it; later calls take
        // the branch below.
        if (!AvMainImages::iconpk2) {
            AvMainImages::iconpk2 = std::make_shared<FrameImage>(mImage::createImage("/interface/iconpk2.png"), 16, 16);
        } else {
            // Types count from 11 in this strip, so 11 uses frames 0 to 2 and 13 uses 6 to 8.
            drawStripFrame(AvMainImages::iconpk2, 3 * (pkType - 11) + (tick() / 6) % 3, x + f, row - 1, g);
        }
        f += 18;
        lift = 14;
    }
    if (safeSeconds > 0) {
        // The picture is kept after the first load, so createImage is not repeated while it
        // exists.
        if (!safeIcon) safeIcon = mImage::createImage("/interface/safe.png");
        if (safeIcon && safeIcon->image) g.drawImage(safeIcon, x + f, row, kCentre);
        lift = 14;
    }
    // The lift clears the flag, PK or safe icon. A crew icon alone does not raise the badges.
    paintThanhTich(g, row - lift - 2, x);
}

void MainObject::paintThanhTich(mGraphics& g, int32_t py, int32_t px) {
    int32_t lift = 0;
    // The lift is taken only if the first badge was really drawn, so a missing picture leaves no
    // gap under the second.
    if (badgeA >= 0 && paintBadgeRow(g, 0, badgeRow(badgeA), px, py)) lift = badgeLift(badgeA);
    if (badgeB >= 0) paintBadgeRow(g, 1, badgeRow(badgeB), px, py - lift);
}

void MainObject::paintIconPerfect(mGraphics& g, int32_t px, int32_t py) {
    const auto& star = AvMainImages::effitem;
    if (perfectMark <= 0 || !star) return;
    // Frames come in pairs, plain and twinkling; a strip with fewer than two has no pair to show.
    const int32_t kinds = star->frameCount / 2;
    if (kinds < 1) return;
    const int32_t base = 2 * ((tick() / 20) % kinds);
    // Counts 0 to 9, four ticks each, and lights the star of that index. With three stars they
    // light in turn, then none does for 28 ticks.
    const int32_t twinkle = (tick() % 40) / 4;
    for (int32_t i = 0; i < perfectMark; ++i) {
        // Stars are 6 apart and centred on px: three of them stand at -6, 0 and 6.
        drawStripFrame(star, base + (i == twinkle ? 1 : 0), px + 6 * i - 3 * perfectMark + 3, py, g);
    }
}

void MainObject::paintIconClan(mGraphics& g, int32_t px, int32_t py) {
    if (!clan) return;
    const auto icon = Potion::getIconClan(clan->iconId);
    if (!icon || !icon->image || !icon->image->image) return;
    const auto& glow = AvMainImages::borderclan2;
    if (clan->rank > 0 && glow && glow->framesPerColumn >= 1) {
        const int32_t frames = glow->framesPerColumn;
        // Each rank has its own block of frames. With four frames per block, rank 2 plays frames 4
        // to 7.
        glow->drawFrameNew((clan->rank - 1) * frames + (tick() / 3) % frames, float(px), float(py), 0, kCentre, g);
    }
    const int32_t w = icon->image->image->width / mGraphics::zoomLevel;
    const int32_t h = icon->image->image->height / mGraphics::zoomLevel;
    if (clan->kind == 0 || clan->kind == 1) {
        const int32_t level = clan->kind == 0 ? 10 : 2;
        const int32_t glowSize = w <= kSmallCrewIcon ? kSmallCrewIcon : w + 2;
        MainItemImages::crewGlow.paintUpgradeEffect(px - 1, py, level, glowSize, g, 0, true);
    }
    // The picture is read as square frames stacked downward, so 16 by 64 gives four. The width
    // test avoids dividing by zero.
    const int32_t frames = w > 0 ? h / w : 0;
    if (frames <= 1) {
        g.drawImage(icon->image, px, py + 1, kCentre);
        return;
    }
    // The source offset is the frame times the width, because a frame is as high as it is wide.
    g.drawRegion(icon->image, 0, iconFrame(clan->iconId, frames) * w, w, w, 0, float(px), float(py + 1), kCentre);
}

void MainObject::paintIconWanted(mGraphics& g, int32_t px, int32_t py) {
    if (wantedIcon < 0) return;
    // The phase moves every 6 ticks, so one round of wantedFrame lasts 60 ticks.
    drawStripFrame(AvMainImages::iconwanted, wantedFrame(wantedIcon, (tick() / 6) % 10), px, py, g);
}

void MainObject::paintLV(mGraphics& g, int32_t colour) {
    AvMain::Font3dColor(g, T::levelAbbreviation + " " + std::to_string(level), x, y - dy - hone - 28, kCentreAlign,
                        colour);
}

void MainObject::paintIconQuest(mGraphics& g, int32_t px) {
    // questMark is itself the frame number. Unlike paintLV, the height leaves out dy, so the
    // marker does not rise with a lifted body.
    drawStripFrame(AvMainImages::quest, questMark, px, y - hone - 31, g);
}

void MainObject::paintIconNPC(mGraphics& g, int32_t px) {
    drawStripFrame(AvMainImages::iconnpc, npcIcon, px, y - hone - 30, g);
}

void MainObject::paintshadowFocus(mGraphics& g, int32_t dyMarker) {
    if (GameScreen::viewType != 0 || this != GameScreen::focusObject.get()) return;
    const auto& marker = AvMainImages::shadowfocus;
    if (!marker || marker->frameCount < 1) return;
    // Shifted 2 pixels against the facing direction.
    const int32_t mx = face == kFaceRight ? x - 2 : x + 2;
    marker->drawFrame((tick() / 4) % marker->frameCount, float(mx), float(y + dyMarker), 0, kCentre, g);
}

void MainObject::paintHPFocus(mGraphics& g) {
    if (hidden) return;
    const int8_t kind = level >= kMasteryLevel ? kMasteryBar : kBar;
    // The stars of paintIconPerfect are centred 4 pixels above this line for a living object, so
    // the bar gives up its usual 4 pixel rise when there are any.
    const int32_t barY = y - (perfectMark > 0 ? 0 : 4) - dy - hone;
    Interface_Game::PaintHPMP(g, kind, hp, maxHp, x - 15, barY, 0, kFocusBarH, kFocusBarW, kNoBarText, false, 0,
                              false, barColour);
}

// Tells whether the object's name may be shown. Outside the crew war map the answer is yes; on it,
// the own player and members of the same crew pass, and an object without a crew fails.
bool MainObject::checkMapChiemDao() const {
    if (LoadMap::mapType != kCrewWarMap) return true;
    const auto& own = GameScreen::player;
    // Before the own player exists there is nothing to compare with, so names are shown.
    if (!own || isOwnPlayer()) return true;
    if (!clan) return false;
    return own->clan && own->clan->id == clan->id;
}

void MainObject::paintInfoFocus(mGraphics& g, int32_t px, int32_t py) {
    const int32_t margin = GameCanvas::notchLayout ? 5 : 0;
    const int32_t screenW = GameCanvas::canvasWidth;
    // The centre of the name box, measured from the right screen edge; the texts and the bar
    // placed at c move with nameBoxW and the margin.
    const int32_t c = screenW - nameBoxW / 2 - margin;
    const bool worldWar = worldWarSide(pkType);
    // A world war side gets a box 9 pixels higher, for the line of points and kills painted below.
    AvMain::paintnenFocus(g, screenW - nameBoxW - margin - 4, py - 1, nameBoxW, worldWar ? 45 : 36);
    if (worldWar) {
        AvMain::Font3dSmall(g, std::to_string(worldWarPoint), c - 7, py + 32, kRightAlign, 0);
        AvMain::Font3dSmall(g, "-", c - 3, py + 32, kCentreAlign, 0);
        AvMain::Font3dSmall(g, std::to_string(worldWarKills), c + 1, py + 32, kLeftAlign, 0);
    }
    const int32_t lineH = GameCanvas::textLineHeight;
    const int32_t area = isNPC_Area();
    // Moves down past whatever heading is painted, so the bar lands under it in each layout.
    int32_t lineY = py;
    // Low effect takes precedence here, but the mastery branch further down sets the mastery bar
    // again regardless.
    int8_t barKind = GameCanvas::lowEffect ? kLowEffectBar : level >= kMasteryLevel ? kMasteryBar : kBar;
    int32_t barText = kNoBarText;
    if (GameCanvas::showLevel && category != kNpc) {
        AvMain::Font3dWhite(g, name + " (" + std::to_string(level) + ")", px + 48, py, kRightAlign);
        lineY += 13;
        // Only this layout gives the bar a text style; the others keep kNoBarText.
        barText = kSmallShadowText;
    } else {
        const std::string title =
            area == kAreaNpc ? T::areaLabel + " " + std::to_string(LoadMap::currentZone + 1) : name;
        if (category == kNpc) {
            AvMain::Font3dWhite(g, title, c - 3, py + 1, kCentreAlign);
            lineY += 14;
        } else {
            // Without an own player the level counts as 0, so a monster is coloured by its full
            // level. Against level 27, a level 30 monster is 3 above and gets colour 3.
            const int32_t own = GameScreen::player ? GameScreen::player->level : 0;
            AvMain::Font3dColor(g, title, c - 3, py + 1, kCentreAlign,
                                category == kMonster ? levelColour(level - own) : 0);
            lineY += lineH;
            if (level < kMasteryLevel) {
                AvMain::Font3dWhite(g, T::levelAbbreviation + std::to_string(level), px - 6, lineY - 3, kLeftAlign);
            } else {
                const auto& icons = Interface_GameImages::iconmphp;
                if (icons && icons->image) g.drawRegion(icons, 0, 22, 10, 11, 0, float(px - 14), float(lineY + 5), 0);
                AvMain::Font3dColor(g, std::to_string(maxLevelPoint), px - 1, lineY - 3, kLeftAlign, kMasteryColour);
                barKind = kMasteryBar;
            }
        }
    }
    // These area codes show the map name lines in place of a bar, so the method ends here.
    if (area == 0 || area == 2) {
        const auto& lines = LoadMap::mapNameLines;
        // Two or more lines are squeezed by 3 pixels each and start 3 higher: at a line height of
        // 14 the first two stand at py - 3 and py + 8.
        const int32_t s = lines.size() >= 2 ? 3 : 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            AvMain::Font3dColor(g, lines[i], px + 17, py + int32_t(i) * (lineH - s) - s, kLeftAlign, 0);
        }
        return;
    }
    g.setColor(kPanelRowColour);
    // One pixel larger than the bar on each side, which leaves a border round it.
    g.fillRect(c - kPanelBarW / 2 - 1, lineY, kPanelBarW + 2, kPanelBarH + 2);
    if (area == kAreaNpc) {
        // The area NPC's bar shows the zone's numbers where the others show hp.
        Interface_Game::PaintHPMP(g, kBar, LoadMap::zoneBarValue, LoadMap::zonePlayerCount, c - kPanelBarW / 2,
                                  lineY + 1, 0, kPanelBarH, kPanelBarW, barText, false, 0, false, 0);
        return;
    }
    Interface_Game::PaintHPMP(g, barKind, hp, maxHp, c - kPanelBarW / 2, lineY + 1, 0, kPanelBarH, kPanelBarW,
                              barText, false, hpShown, false, barColour);
}
