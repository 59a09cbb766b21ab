// The HUD's panels: the player panel and strip, the target panel, the
// message icon with its badge and the auto-attack button, the currency
// strip and the nearby-target list.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using I = Interface_Game;
using hudpaint::kCentre;

// Compared with LoadMap::mapType, not with a map id.
constexpr int32_t kGiantBossMap = 7;
constexpr int32_t kExpBarWidth = 65;
constexpr int32_t kBarWidth = 66;
constexpr int32_t kBarHeight = 9;
constexpr int32_t kLowPanelColour = 0xF7E7C6;
constexpr int32_t kExpBack = 0x133213;
constexpr int32_t kExpFill = 0x359F2E;
constexpr int32_t kRotate180 = 3;
constexpr int32_t kIconShift = 5;
constexpr int32_t kStripWidth = 145;
constexpr int32_t kStripHeight = 18;
constexpr int32_t kNearRowWidth = 70;
constexpr int32_t kMessageIconW = 22;
constexpr int32_t kMessageIconH = 16;
// Currency frames of the money strip: Xu, Ruby, the third currency; and
// the three counters.
constexpr int32_t kXuFrame = 0;
constexpr int32_t kRubyFrame = 1;
constexpr int32_t kThirdFrame = 7;

bool onGameScreen() { return GameCanvas::currentScreen == GameCanvas::gameScreen.get(); }

// Gives 0 while the sheet is missing, so positions built on it still work and the texts just move
// left.
int32_t frameWidth() { return AvMainImages::money ? AvMainImages::money->frameWidth : 0; }

void moneyFrame(mGraphics& g, int32_t frame, int32_t x, int32_t y) {
    if (AvMainImages::money) AvMainImages::money->drawFrame(frame, float(x), float(y), 0, kCentre, g);
}

void text(mFont* font, mGraphics& g, const std::string& value, int32_t x, int32_t y, int32_t align = 0) {
    if (font) font->setTypePaint(g, value, x, y, align, 0);
}

const Picture& hpMpIcon() {
    const auto& player = GameScreen::player;
    const bool mastery = player && player->level == MainObject::kMasteryLevel;
    return mastery ? Interface_GameImages::iconmphp2 : Interface_GameImages::iconmphp;
}

const Picture& largePanel() {
    // The function-local static loads the picture on the first call and keeps that result for the
    // rest of the run.
    static const Picture panel = LoadImageStatic::LoadNewInterface("/infonew.png");
    return panel;
}

// y is a reference: it comes back 7 pixels lower, and paintInfoPlayer() lines up its bars, level
// text and experience bar with that. x is left unchanged.
void paintPanelFrame(mGraphics& g, int32_t x, int32_t& y) {
    if (onGameScreen() && LoadMap::mapType == kGiantBossMap) {
        pieces::image(g, largePanel(), x, y, 0);
    } else if (GameCanvas::lowGraphics) {
        hudpaint::fill(g, kLowPanelColour, x + 2, y, 88, 45);
    } else {
        using Images = Interface_GameImages;
        pieces::image(g, Images::info, x, y, 0);
        pieces::image(g, Images::hoavan, x + 3, y + 20, 0);
        pieces::region(g, Images::hoavan, 0, 0, 23, 23, kRotate180, x + 66, y + 2, 0);
    }
    y += 7;
    pieces::image(g, hpMpIcon(), x + 7, y, 0);
}

// HP passes hpShown as its trailing value, while paintMana() passes 0 there.
void paintBars(mGraphics& g, const MainObject& player, int32_t x, int32_t y) {
    I::PaintHPMP(g, 1, player.hp, player.maxHp, x, y, 0, kBarHeight, kBarWidth, 0, false, player.hpShown, I::hpShine,
                 0);
}

void paintMana(mGraphics& g, const MainObject& player, int32_t x, int32_t y) {
    I::PaintHPMP(g, 2, player.mp, player.maxMp, x, y, 0, kBarHeight, kBarWidth, 0, false, 0, I::mpShine, 0);
}

void paintAutoButton(mGraphics& g) {
    const Sheet& strip = AvMainImages::other_10;
    if (!strip) return;
    // While auto-attack is on, the button alternates over 12 canvas frames: seven on frame 1, then
    // five on frame 2. Switched off it rests on frame 0.
    const int32_t frame = !I::autoAttackOn ? 0 : GameCanvas::canvasFrameCounter % 12 < 7 ? 1 : 2;
    strip->drawFrame(frame, float(I::autoButtonX), float(I::autoButtonY), 0, 0, g);
}
}  // namespace

// Experience is counted in tenths of a percent. Level 12 with 456 tenths gives "12 + 45,6%", and
// values outside 0 to 1000 are clamped first.
std::string Interface_Game::levelLineText(int32_t level, int32_t tenths) {
    tenths = std::clamp(tenths, 0, 1000);
    return std::to_string(level) + " + " + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + "%";
}

// The tenths are cut to whole percent before scaling. 456 becomes 45, and 45 * 65 / 100 gives 29
// pixels; 1000 gives the full 65. Below 20 tenths the result is 0.
int32_t Interface_Game::expFillWidth(int32_t tenths) {
    return std::clamp(tenths, 0, 1000) / 10 * kExpBarWidth / 100;
}

std::string Interface_Game::badgeText(int32_t unread) { return unread >= 10 ? "9+" : std::to_string(unread); }

void Interface_Game::paintInfoPlayer(mGraphics& g, int32_t x, int32_t y, bool withFrame, mFont* font) {
    const auto& player = GameScreen::player;
    if (!player) return;
    if (GameCanvas::notchLayout) x += 5;
    if (withFrame) {
        paintPanelFrame(g, x, y);
    } else {
        // Without the frame everything moves left by 19, so the bars begin at x - 1 instead of x +
        // 18, and y keeps its value.
        x -= 19;
    }
    paintBars(g, *player, x + 18, y);
    paintMana(g, *player, x + 18, y + 11);
    // At the mastery level both the number and the experience come from the mastery fields, so the
    // text and the bar describe the same progress.
    const bool mastery = player->level == MainObject::kMasteryLevel;
    const int32_t level = mastery ? Player::masteryLevel : player->level;
    const int32_t tenths = mastery ? Player::masteryExp : player->exp;
    text(font, g, levelLineText(level, tenths), x + 20, y + 19);
    hudpaint::fill(g, kExpBack, x + 18, y + 29, kExpBarWidth, 2);
    const int32_t filled = expFillWidth(tenths);
    if (filled > 0) hudpaint::fill(g, kExpFill, x + 18, y + 29, filled, 2);
    // Four white marks divide the 65-pixel bar into five parts of 13, the first at x + 18 + 13.
    // They are drawn last so the fill does not cover them.
    for (int32_t i = 0; i < 4; ++i) hudpaint::fill(g, 0xFFFFFF, x + 31 + 13 * i, y + 29, 1, 2);
}

void Interface_Game::paintInfoPlayer_Short(mGraphics& g, int32_t x, int32_t y) {
    AvMain::paintRect(g, x, y, 320, 15, 1, 4);
    const Picture& icons = hpMpIcon();
    // The icon picture holds two cells of 10 by 11, the HP icon above the MP icon.
    pieces::region(g, icons, 0, 0, 10, 11, 0, x + 8, y + 9, kCentre);
    pieces::region(g, icons, 0, 11, 10, 11, 0, x + 87, y + 9, kCentre);
    const auto& player = GameScreen::player;
    if (player) {
        paintBars(g, *player, x + 15, y + 3);
        paintMana(g, *player, x + 95, y + 3);
    }
    const int32_t s = kIconShift;
    const int32_t fw = frameWidth();
    moneyFrame(g, kXuFrame, x + s + fw / 2 + 162, y + 7);
    moneyFrame(g, kRubyFrame, x + s + fw / 2 + 210, y + 7);
    moneyFrame(g, kThirdFrame, x + s + fw / 2 + 255, y + 7);
    // Without a player the strip, icons and coins are still painted; just the bars and amounts are
    // missing.
    if (!player) return;
    text(mFont::smallWhite.get(), g, " " + AvMain::getMoneyShortText(Player::xu), x + s + fw + 161, y + 2);
    text(mFont::smallYellow.get(), g, " " + AvMain::getDotNumber(Player::ruby), x + s + fw + 210, y + 2);
    text(mFont::smallWhite.get(), g, " " + AvMain::getMoneyShortText(Player::thirdCurrency), x + s + fw + 256, y + 2);
}

void Interface_Game::paintInfoFocus(mGraphics& g) {
    const auto& focus = GameScreen::focusObject;
    if (!focus || MainObject::returnAction(focus.get())) return;
    // A target at 0 HP loses its panel, except one whose isNPC_Area() returns 99.
    if (focus->hp <= 0 && focus->isNPC_Area() != 99) return;
    const int32_t x = focusPanelX - 2 - (GameCanvas::notchLayout ? 5 : 0);
    focus->paintInfoFocus(g, x, HudWorld::topOffset() + 4);
}

void Interface_Game::paintNumMess(mGraphics& g, int32_t dx, int32_t dy) {
    const bool touch = GameCanvas::touchMode;
    const bool down = pressTimer > 0 && pressedCode == kMessageCode;
    const int32_t x = dx + messageIconX;
    // The badge offset is part of y, so the icon and its number move together.
    const int32_t y = dy + messageIconY + messageBadge.offsetY;
    if (touch) {
        // On touch screens the picture is read as two rows of 16 pixels, the second showing the
        // pressed state.
        pieces::region(g, AvMainImages::mess, 0, down ? kMessageIconH : 0, kMessageIconW, kMessageIconH, 0, x, y, 0);
    } else {
        pieces::image(g, AvMainImages::mess, x, y, 0);
    }
    if (!touch && onGameScreen()) pieces::image(g, AvMainImages::chat2, 5, 50 + HudWorld::topOffset(), 0);
    if (GameScreen::numMess > 0) {
        text(barFont(), g, badgeText(GameScreen::numMess), x - (touch ? 0 : 3), y + 2, 2);
    }
    if (touch && onGameScreen()) paintAutoButton(g);
}

void Interface_Game::updateNumMess() {
    if (GameScreen::numMess <= 0) {
        // Back to 0 once nothing is unread, or the icon would stay wherever its last movement left
        // it.
        messageBadge.offsetY = 0;
    } else {
        messageBadge.update();
    }
    if (GameScreen::crewNews) crewBadge.update();
}

// Painting also advances the slide: updateEffShowMoney() runs on every call, even when the strip
// is fixed, hidden or of another kind. Painting twice in a frame would move it twice.
void Interface_Game::paintEffShowMoney(mGraphics& g, int32_t x, int32_t y, bool fixed, int32_t kind) {
    const int32_t top = fixed ? y : y + moneyStripSlide;
    // At -18 or less the 18-pixel strip is completely above the screen and drawing is skipped.
    const bool shown = fixed || top > -kStripHeight;
    if (shown && (kind == 0 || kind == 1)) {
        const int32_t s = kIconShift;
        const int32_t fw = frameWidth();
        const auto& player = GameScreen::player;
        AvMain::paintRect(g, x, top, kStripWidth, kStripHeight, 1, kind == 0 ? 4 : 3);
        if (kind == 0) {
            moneyFrame(g, kXuFrame, x + s + fw / 2 - 3, top + 9);
            moneyFrame(g, kRubyFrame, x + s + fw / 2 + 45, top + 9);
            moneyFrame(g, kThirdFrame, x + s + fw / 2 + 90, top + 9);
            if (player) {
                text(mFont::smallWhite.get(), g, " " + AvMain::getMoneyShortText(Player::xu), x + s + fw - 4, top + 4);
                text(mFont::smallYellow.get(), g, " " + AvMain::getDotNumber(Player::ruby), x + s + fw + 45, top + 4);
                text(mFont::smallWhite.get(), g, " " + AvMain::getMoneyShortText(Player::thirdCurrency),
                     x + s + fw + 91, top + 4);
            }
        } else {
            moneyFrame(g, 2, x + s + fw / 2, top + 9);
            moneyFrame(g, 3, x + s + fw / 2 + 45, top + 9);
            moneyFrame(g, 4, x + s + fw / 2 + 93, top + 9);
            if (player) {
                const std::array<int32_t, 3> counters{Player::counterA.value, Player::counterB.value,
                                                      Player::counterC.value};
                // Offsets match the three coin frames above, in the same order as the counters.
                const std::array<int32_t, 3> dxs{0, 45, 93};
                for (size_t i = 0; i < counters.size(); ++i) {
                    text(mFont::smallWhite.get(), g, " " + std::to_string(counters[i]), x + s + fw + dxs[i], top + 4);
                }
            }
        }
    }
    updateEffShowMoney();
}

// While the hold lasts, the strip slides in by 5 per call and stops at 0: from -12 it goes to -7,
// -2 and 0. Afterwards it leaves by 3 per call until kMoneyStripHidden. The slide does not rise
// above 0 here, which paintInfoServer() counts on for its spacing.
void Interface_Game::updateEffShowMoney() {
    if (moneyStripHold > 0) {
        moneyStripHold -= 1;
        moneyStripSlide = std::min(moneyStripSlide + 5, 0);
        return;
    }
    if (moneyStripSlide >= kMoneyStripHidden + 1) moneyStripSlide = std::max(moneyStripSlide - 3, kMoneyStripHidden);
}

void Interface_Game::paintNearTargets(mGraphics& g) {
    if (nearTargetTimer <= 0) return;
    const int32_t rowHeight = GameCanvas::textLineHeight + 8;
    int32_t i = 0;
    for (const auto& object : nearObjects()) {
        // nearListOffset moves the whole list sideways without affecting the rows' heights or
        // order.
        const int32_t x = nearListX - kNearRowWidth + nearListOffset;
        const int32_t y = 60 + rowHeight * i++;
        AvMain::paintRect(g, x, y, kNearRowWidth, rowHeight, 1, 4);
        // The clip keeps a long name inside its row. It is reset after each row, otherwise the
        // next row's rectangle would be cut by it.
        g.setClip(x, y, kNearRowWidth, rowHeight);
        text(mFont::smallWhite.get(), g, object->name, x + kNearRowWidth / 2, y + rowHeight / 2 - 5, 2);
        GameCanvas::resetTrans(g);
    }
}
