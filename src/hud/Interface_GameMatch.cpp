// Match, arena and watch-mode overlays and the crew damage table.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "messages/MainClan.h"
#include "platform/Utf8Text.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"

namespace {
using hudpaint::kCentre;

// Compared with HudWorld::mapType(), whereas kFirstWatchMap is compared with the map id.
constexpr int32_t kArenaMap = 10;
constexpr int32_t kFirstWatchMap = 995;
// This kind and the next are values of watchCountdown.kind: 4 selects a score table, 2 the small
// arena box at the right edge.
constexpr int8_t kScoreCountdown = 4;
constexpr int8_t kArenaCountdown = 2;
constexpr int32_t kTopLevel = 100;
constexpr int32_t kPip = 7;
constexpr int8_t kSwappedPkMode = 4;
constexpr int32_t kWideScoreTable = 280;
constexpr int32_t kLineSpacing = 15;
constexpr int8_t kTeamLine = 3;
constexpr int8_t kOwnTeamLine = 4;
constexpr int32_t kRedText = 6;
constexpr int32_t kGreenText = 1;
constexpr int32_t kYellowText = 5;
constexpr int32_t kOutline = 7;
constexpr int32_t kPanelType = 1;
constexpr int32_t kPanelColours = 4;
constexpr int32_t kTabWidth = 16;
constexpr int32_t kTabHeight = 40;

// The large and the small picture of the normal and the streak score table,
// each looked for the first time it is needed.
std::array<Picture, 2> normalTable;
std::array<Picture, 2> streakTable;
Sheet watchBorder;
IconAnimation crewIconAnimation;

using hudpaint::h;
using hudpaint::hw;
using hudpaint::w;

std::string timeOf(const CountDownTicket& ticket) { return CountDownTicket::timeShow(ticket.secondsLeft); }

void centred(mGraphics& g, mFont* font, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, 2, 0);
}

// The table is open or opening over the right edge.
bool crewTableCovers() {
    using I = Interface_Game;
    // With no crew rows, an offset of 0 does not count as open. A negative step means the offset
    // is falling towards 0, so the table is sliding in.
    if (I::crewDamage.empty()) return false;
    return I::crewTableOffset == 0 || (I::crewTableSliding && I::crewTableStep < 0);
}
}  // namespace

// The newest line goes to the front and the oldest drops off the back. paintQuickChatTeamBattle()
// relies on both points: it walks from the front and uses each line without a null test.
void Interface_Game::addQuickChat(std::shared_ptr<InfoShowNotify> line) {
    if (!line) return;
    quickChat.push_front(std::move(line));
    while (quickChat.size() > kQuickChatLimit) quickChat.pop_back();
}

// The two local copies live until the call returns, so paintPvPFighters() may use the pointers but
// must not keep them. A missing side is passed as null and its half stays without a fighter.
void Interface_Game::paintPvPNew(mGraphics& g, const std::shared_ptr<MainObject>& left,
                                 const std::shared_ptr<MainObject>& right) {
    const HudFighter leftFighter = left ? HudWorld::fighterOf(left) : HudFighter{};
    const HudFighter rightFighter = right ? HudWorld::fighterOf(right) : HudFighter{};
    paintPvPFighters(g, left ? &leftFighter : nullptr, right ? &rightFighter : nullptr);
}

void Interface_Game::paintPvPFighters(mGraphics& g, const HudFighter* left, const HudFighter* right) {
    // The first call just loads the five pictures, and painting starts with the next one. Past
    // this point indices 0 to 4 exist, which paintWinPips() depends on for index 3.
    if (pvpMatchImages.empty()) {
        loadImgPvPNew();
        return;
    }
    const int32_t x0 = hw();
    const Picture& frame = pvpMatchImages[0];
    pieces::image(g, frame, x0 - 84, 30, kCentre);
    pieces::region(g, frame, 0, 0, 129, 40, hudpaint::kMirrored, x0 + 84, 30, kCentre);
    pieces::image(g, pvpMatchImages[4], x0, 18, kCentre);
    centred(g, barFont(), timeOf(watchCountdown), x0 + 1, 13);
    if (left) paintFighter(g, *left, false);
    if (right) paintFighter(g, *right, true);
    if (pvpWinPips > 0 && left && right) paintWinPips(g, *left);
}

void Interface_Game::paintFighter(mGraphics& g, const HudFighter& fighter, bool right) {
    const int32_t x0 = hw();
    const int32_t side = right ? 1 : -1;
    const bool topLevel = fighter.level >= kTopLevel;
    // Left and right bars mirror each other around x0. The HP bar is 87 wide, so it covers x0 -
    // 110 to x0 - 23 on the left and x0 + 24 to x0 + 111 on the right.
    PaintHPMP(g, topLevel ? 96 : 98, fighter.hp, fighter.maxHp, right ? x0 + 24 : x0 - 110, 14, 0, 9, 87, 0, right,
              fighter.hpTrail, false, 0);
    PaintHPMP(g, 97, fighter.mp, fighter.maxMp, right ? x0 + 57 : x0 - 107, 28, 0, 9, 50, 4, right, 0, false, 0);
    HudWorld::paintHead(g, fighter, x0 + side * 130, 26, right ? 0 : 2);
    // From kTopLevel on, the mastery level replaces the level under the head, in yellow.
    if (topLevel) {
        AvMain::Font3dSmall(g, std::to_string(fighter.masteryLevel), x0 + side * (right ? 117 : 115), 36, 2,
                            kYellowText);
    } else {
        AvMain::Font3dSmall(g, std::to_string(fighter.level), x0 + side * 116, 36, 2, 0);
    }
}

// Pips run outwards from the centre in steps of 8, the first at x0 + 17 and x0 - 17. The first
// score belongs to the right side unless the left fighter's pkMode is 4, in which case the two
// sides trade places.
void Interface_Game::paintWinPips(mGraphics& g, const HudFighter& left) {
    const int32_t x0 = hw();
    const bool swapped = left.pkMode == kSwappedPkMode;
    const Picture& pips = pvpMatchImages[3];
    for (int32_t i = 1; i <= pvpWinPips; ++i) {
        const int32_t rightX = x0 + 8 * i + 9;
        const int32_t leftX = x0 - 8 * i - 9;
        // The picture stacks 7-pixel cells: 0 is a pip not yet won, 7 one won by the second score,
        // 14 one won by the first. With three pips and a first score of 2, pips 1 and 2 use row 14
        // and pip 3 uses row 0.
        const int32_t firstY = watchCountdown.firstScore >= i ? 14 : 0;
        const int32_t secondY = watchCountdown.secondScore >= i ? 7 : 0;
        pieces::region(g, pips, 0, firstY, kPip, kPip, 0, swapped ? leftX : rightX, 30, kCentre);
        pieces::region(g, pips, 0, secondY, kPip, kPip, 0, swapped ? rightX : leftX, 30, kCentre);
    }
}

void Interface_Game::loadImgPvPNew() {
    pvpMatchImages.clear();
    for (int32_t i = 0; i < 5; ++i) {
        pvpMatchImages.push_back(hudpaint::loadOnce("/interface/pvpnew" + std::to_string(i) + ".png"));
    }
}

// A running countdown is enough on any loaded map; from map 995 up the answer stays true after it
// reaches 0. paintInfoServer() also asks this to decide how far down the notices start.
bool Interface_Game::checkPaintWatch() {
    if (!HudWorld::mapLoaded()) return false;
    if (watchCountdown.secondsLeft > 0) return true;
    return HudWorld::mapId() >= kFirstWatchMap;
}

void Interface_Game::paintWatchMap(mGraphics& g) {
    if (HudWorld::menuShowing() || GameScreen::pvpMatch) return;
    // On touch screens the panel gives way to the crew table. Elsewhere it stays and moves to the
    // left side below.
    if (GameCanvas::touchMode && crewTableCovers()) return;
    const int32_t mapId = HudWorld::mapId();
    // Map 995 gets the score table whatever the countdown kind. Higher watch maps need kind 4 for
    // it and otherwise show the timed box.
    if (watchCountdown.kind == kScoreCountdown || mapId == kFirstWatchMap) {
        paintScoreTable(g, scoreTableKind == 1);
        return;
    }
    // x is the centre of the panel, not its left edge. A panel 60 wide gives x = w() - 33, and the
    // rectangle then runs from w() - 64 to w() - 4.
    int32_t x = w() - watchPanelWidth / 2 - 3;
    int32_t y = 42;
    if (!GameCanvas::touchMode && !crewDamage.empty()) {
        x = 35;
        y = 80;
    }
    // The arena box overrides both positions chosen above. On maps 167 to 175 it sits 52 pixels
    // higher than elsewhere.
    if (watchCountdown.kind == kArenaCountdown) {
        y = HudWorld::topOffset() + (mapId >= 167 && mapId <= 175 ? 42 : 94);
        AvMain::paintnenFocusSmall(g, w() - 56, y + 3, 54, 27);
        x = w() - 27;
    } else {
        AvMain::paintRect(g, x - watchPanelWidth / 2 - 1, y, watchPanelWidth, 32, kPanelType, kPanelColours);
    }
    paintTimedBox(g, watchCountdown, x, y);
}

// Here x is the centre of both lines and y the top of the box. With a watchPanelHeight of 30,
// fifth is 6, so the text lands at y + 6 and the time at y + 25.
void Interface_Game::paintTimedBox(mGraphics& g, const CountDownTicket& ticket, int32_t x, int32_t y) {
    const int32_t fifth = watchPanelHeight / 5;
    centred(g, watchFont(), ticket.text, x, y + fifth);
    centred(g, watchFont(), timeOf(ticket), x, y + watchPanelHeight / 2 + fifth + 4);
}

void Interface_Game::paintTableScoreNormal(mGraphics& g) { paintScoreTable(g, false); }

void Interface_Game::paintTableScoreLienTiep(mGraphics& g) { paintScoreTable(g, true); }

// Four pictures are possible, and each is loaded by the first call that needs it. That call paints
// nothing; the table appears on the next one.
void Interface_Game::paintScoreTable(mGraphics& g, bool streak) {
    const bool wide = w() >= kWideScoreTable;
    Picture& picture = (streak ? streakTable : normalTable)[wide ? 0 : 1];
    if (!picture) {
        // A narrow streak table, for example, becomes "/interface/timepvpsmall2.png".
        const std::string name = std::string(wide ? "/interface/timepvp" : "/interface/timepvpsmall") +
                                 (streak ? "2" : "") + ".png";
        picture = hudpaint::loadOnce(name);
        return;
    }
    const int32_t c = GameScreen::viewType == 1 ? w() / 2 : w() / 2 + 8;
    const int32_t fifth = watchPanelHeight / 5;
    // No top offset on narrow screens.
    const int32_t top = wide ? HudWorld::topOffset() : 0;
    const int32_t reach = wide ? 34 : 21;
    const int32_t scoreY = top + fifth + (wide ? 7 : 4);
    pieces::image(g, picture, c, wide ? top + 27 : 29, kCentre);
    // The streak table prints both scores in colour 0; the normal one uses red on the left and
    // green on the right.
    const int32_t firstColour = streak ? 0 : kRedText;
    const int32_t secondColour = streak ? 0 : kGreenText;
    AvMain::FontBorderColor(g, std::to_string(watchCountdown.firstScore), c - reach, scoreY, 2, firstColour, kOutline);
    AvMain::FontBorderColor(g, std::to_string(watchCountdown.secondScore), c + reach, scoreY, 2, secondColour,
                            kOutline);
    centred(g, barFont(), timeOf(watchCountdown), c, top + watchPanelHeight / 2 + fifth + (wide ? 10 : 16));
}

// In the arena the box hangs below the arena panel. Elsewhere it starts 30 pixels below the usual
// arena countdown box of paintWatchMap(), whose height is 27, so the two do not overlap.
void Interface_Game::paintWatchRevice(mGraphics& g) {
    const bool arena = HudWorld::mapType() == kArenaMap;
    const int32_t x = arena ? arenaPanelX : w() - 29;
    const int32_t y = arena ? arenaPanelY + 28 : HudWorld::topOffset() + 124;
    AvMain::paintnenFocusSmall(g, x - 27, y + 3, 54, 27);
    paintTimedBox(g, reviveCountdown, x, y);
}

void Interface_Game::loadImageTeamBattle() {
    for (size_t i = 0; i < arenaImages.size(); ++i) {
        arenaImages[i] =
            std::make_shared<FrameImage>(hudpaint::loadOnce("/interface/team" + std::to_string(i) + ".png"), 2);
    }
    // Low graphics stores an empty picture in place of the loaded one, and paintInfoTeamBattle()
    // skips drawing it.
    arenaBackground =
        GameCanvas::lowGraphics ? std::make_shared<mImage>() : hudpaint::loadOnce("/interface/team10.png");
    arenaMark = hudpaint::loadOnce("/interface/team12.png");
}

void Interface_Game::paintInfoTeamBattle(mGraphics& g) {
    // arenaMark stands for the whole set: while it is null, everything is loaded again. Unlike the
    // other overlays, this one goes on to paint in the same call.
    if (!arenaMark) loadImageTeamBattle();
    const int32_t x = arenaPanelX;
    const int32_t y = arenaPanelY;
    if (!GameCanvas::lowGraphics) pieces::image(g, arenaBackground, x, y, kCentre);
    centred(g, barFont(), timeOf(watchCountdown), x, y - 30);
    AvMain::FontBorderSmall(g, std::to_string(arenaCounters[0]), x - 37, y - 29, 2, kRedText);
    AvMain::FontBorderSmall(g, std::to_string(arenaCounters[1]), x - 23, y - 28, 2, kRedText);
    AvMain::FontBorderSmall(g, std::to_string(arenaCounters[2]), x + 38, y - 29, 2, kGreenText);
    AvMain::FontBorderSmall(g, std::to_string(arenaCounters[3]), x + 24, y - 28, 2, kGreenText);
    if (arenaFlag == 1) pieces::image(g, arenaMark, x - 60, y - 8, kCentre);
    for (int32_t i = 0; i < int32_t(arenaIcons.size()); ++i) {
        const ArenaIcon icon = arenaIcons[size_t(i)];
        // The sign is tested before the cast, since a negative index would turn into a huge
        // size_t. A negative picture marks a slot with nothing to draw.
        if (icon.picture < 0 || size_t(icon.picture) >= arenaImages.size()) continue;
        const Sheet& strip = arenaImages[size_t(icon.picture)];
        if (!strip) continue;
        // The frames come from the server.
        const int32_t frame = std::clamp<int32_t>(icon.frame, 0, std::max(0, strip->frameCount - 1));
        // Icons fill columns of three from top to bottom. Icon 4 is in column 1, row 1, which puts
        // it at x and y + 7.
        strip->drawFrame(frame, float(x + 35 * (i / 3) - 35), float(y + 16 * (i % 3) - 9), 0, kCentre, g);
    }
}

// Newest lines are at the bottom and older ones above. Each line takes a row even if its type is
// not painted here, leaving a gap. With a base of 100 the rows are 85, 70 and so on down to 10;
// the seventh would be at -5 and ends the loop.
void Interface_Game::paintQuickChatTeamBattle(mGraphics& g) {
    int32_t k = 0;
    for (const auto& line : quickChat) {
        k += 1;
        const int32_t y = quickChatBaseY - kLineSpacing * k;
        if (y < 0) return;
        if (line->type == kTeamLine) AvMain::FontBorderSmall(g, line->text, w() - 4, y, 1, 0);
        if (line->type == kOwnTeamLine) AvMain::FontBorderSmall(g, line->text, w() - 4, y, 1, kYellowText);
    }
}

void Interface_Game::paintViewGame(mGraphics& g) { paintViewFighters(g, HudWorld::watchFighters()); }

void Interface_Game::paintViewFighters(mGraphics& g, const std::vector<HudFighter>& fighters) {
    // The border sheet is created on the first call but first drawn on the next; bars, heads and
    // levels are painted at once.
    const bool firstCall = !watchBorder;
    if (firstCall) watchBorder = std::make_shared<FrameImage>(hudpaint::loadOnce("/interface/border.png"), 26, 26);
    for (const HudFighter& fighter : fighters) {
        // Fighters on neither side are skipped. Side 1 is the left column, side 2 the right, and
        // watchRow places them 30 pixels apart with row 0 at the top.
        if (fighter.watchSide != 1 && fighter.watchSide != 2) continue;
        const bool right = fighter.watchSide == 2;
        const int32_t rowY = 30 * fighter.watchRow;
        const int32_t barX = right ? w() - 93 : 27;
        PaintHPMP(g, 1, fighter.hp, fighter.maxHp, barX, rowY + 7, 0, 9, 66, 0, right, fighter.hpTrail, false, 0);
        PaintHPMP(g, 2, fighter.mp, fighter.maxMp, barX, rowY + 18, 0, 9, 66, 0, right, 0, false, 0);
        const int32_t headX = right ? w() - 18 : 18;
        if (!firstCall) watchBorder->drawFrame(0, float(headX), float(rowY + 17), 0, kCentre, g);
        HudWorld::paintHead(g, fighter, headX, rowY + 13, right ? 0 : 2);
        centred(g, watchFont(), std::to_string(fighter.level), right ? w() - 26 : 26, rowY + 17);
    }
}

// Length and cut both go through Utf8Text, because cutting by bytes could split a multi-byte
// character. A name of exactly kCrewNameLimit is kept whole.
std::string Interface_Game::crewTableName(const std::string& name) {
    if (Utf8Text::length(name) <= kCrewNameLimit) return name;
    return Utf8Text::prefix(name, kCrewNameCut);
}

void Interface_Game::paintInfoClanDam(mGraphics& g) {
    // This test is the opposite of the one in paintShowtime(), so the table and its tab are not
    // shown together. The offset pushes the table right: at 0 the rows cover w() - 70 to w() - 2.
    if (crewTableOffset >= kCrewTableClosed) return;
    const int32_t x = w() + crewTableOffset - 70;
    int32_t rowY = 60;
    for (const auto& crew : crewDamage) {
        AvMain::paintRect(g, x, rowY, 68, 26, kPanelType, kPanelColours);
        if (mFont* font = barFont()) font->setTypePaint(g, crewTableName(crew->name), x + 21, rowY + 1, 0, 0);
        paintCrewIcon(g, HudWorld::crewIcon(crew->iconId), crewIconAnimation, x + 10, rowY + 7);
        AvMain::FontBorderColor(g, std::to_string(crew->experience), x + 34, rowY + 15, 2, kRedText, kOutline);
        rowY += 30;
    }
}

void Interface_Game::paintShowtime(mGraphics& g) {
    if (crewDamage.empty() || HudWorld::menuShowing() || crewTableOffset < kCrewTableClosed) return;
    const bool pressed = crewTabTimer > 0 && crewTabPressed;
    pieces::region(g, pieces::at(otherImages, 4), 0, pressed ? kTabHeight : 0, kTabWidth, kTabHeight,
                   hudpaint::kMirrored, w() - 14, h() / 2 - 35, 0);
}

// The pointer is read first so that a tap starts moving the table in the same call. With no crew
// rows nothing advances and a slide stays where it was.
void Interface_Game::updateShowTime() {
    if (crewDamage.empty()) return;
    updateCrewTablePointer();
    if (crewTabTimer > 0) crewTabTimer -= 1;
    if (!crewTableSliding) return;
    // The direction is chosen at the two ends, so a tap in mid-slide does not turn the table
    // round. The stop test must follow the move; before it, a slide would end at the offset where
    // it starts.
    if (crewTableOffset == 0) crewTableStep = kCrewTableStep;
    if (crewTableOffset == kCrewTableClosed) crewTableStep = -kCrewTableStep;
    crewTableOffset = std::clamp(crewTableOffset + crewTableStep, 0, kCrewTableClosed);
    if (crewTableOffset == 0 || crewTableOffset == kCrewTableClosed) crewTableSliding = false;
}

void Interface_Game::updateCrewTablePointer() {
    if (GameCanvas::isPoint(w() - 14, h() / 2 - 35, kTabWidth, kTabHeight)) {
        if (GameCanvas::pointerTap) {
            // Clearing the flag uses up the tap, so code that runs later does not react to it as
            // well.
            GameCanvas::pointerTap = false;
            crewTabPressed = false;
            crewTableSliding = true;
        } else if (GameCanvas::pointerDown) {
            crewTabPressed = true;
            crewTabTimer = kCrewTabPress;
        }
    }
    const bool dragReleased = GameCanvas::pointerUpThisFrame && !GameCanvas::pointerTap;
    // A press or drag release anywhere closes a fully open table, since updateShowTime() picks the
    // closing direction at offset 0. Once the table has moved off 0, holding the pointer has no
    // further effect.
    if (crewTableOffset == 0 && (GameCanvas::pointerDown || dragReleased)) crewTableSliding = true;
}
