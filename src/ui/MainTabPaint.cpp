// The shared painting of the tabs: background and currency box of a tab
// screen, the paper panel, the tab column and the item detail box.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;
constexpr int32_t kRightTop = mGraphics::RIGHT | mGraphics::TOP;
constexpr int32_t kDialogImages = 9000;
constexpr int32_t kSmallSkillImages = 4500;
// Picture ids are one of these bases plus the tab's icon code: icon 3 is picture 203, or 263 on a
// small screen. The highlight has a single base for both screen sizes.
constexpr int32_t kTabIconBase = 200;
constexpr int32_t kTabIconBaseSmall = 260;
constexpr int32_t kTabHighlightBase = 230;
constexpr int32_t kTitleBarColor = 0xD8BA89;
constexpr int32_t kTitleBarActiveColor = 0xF3B74E;
constexpr int32_t kMoneySeparatorColor = 0x7B634A;
constexpr int32_t kMoneyRowStep = 13;
constexpr int32_t kMoneyRows = 4;
constexpr int32_t kPaperStrip = 40;
constexpr int32_t kSocketStep = 22;
constexpr int32_t kFashionKind = 105;
// Tags choose how paintInfoLine lays a line out. Values from kFirstSetBonusTag up also carry the
// set tier, so new layout tags must stay below 101.
constexpr int32_t kTagCentred = -99;
constexpr int32_t kTagUpgradeHeader = -98;
constexpr int32_t kTagAttribute = 100;
constexpr int32_t kFirstSetBonusTag = 101;
constexpr int8_t kFullStripShopKind = 118;

int32_t lineHeight() { return GameCanvas::textLineHeight; }

void text(mFont* font, mGraphics& g, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (font) font->setTypePaint(g, s, x, y, align, 0);
}

int32_t widthOf(mFont* font, const std::string& s) { return font ? font->getWidthExactOf(s) : 0; }

void drawCentred(mGraphics& g, const std::shared_ptr<mImage>& picture, int32_t x, int32_t y) {
    if (picture) g.drawImage(picture, x, y, kCentred);
}

// `base` selects the image table as well as being passed on with the id. The result is null while
// there is no entry or its image is not there, which drawCentred accepts by drawing nothing.
std::shared_ptr<mImage> cachedPicture(int32_t id, int32_t base) {
    const std::shared_ptr<MainImage> entry = ObjectData::getImageAll(id, ObjectData::tableOf(base), base);
    return entry ? entry->image : nullptr;
}

// One row of a currency box: the icon frame of the money strip, the amount
// (none: icon only) and its font.
struct MoneyRow {
    int32_t frame;
    std::optional<int64_t> amount;
    mFont* font;
};

// The box has room for four rows; a separator follows each row but the
// fourth, so a box of two rows still shows two.
void paintMoneyRows(mGraphics& g, int32_t x, int32_t y, std::initializer_list<MoneyRow> rows) {
    AvMain::paintRect(g, x, y, 74, 54, 1, 2);
    int32_t rowTop = y;
    int32_t index = 0;
    for (const MoneyRow& row : rows) {
        const int32_t iconX = row.frame <= 1 ? x + 13 : x + 12;
        if (AvMainImages::money) AvMainImages::money->drawFrame(row.frame, float(iconX), float(rowTop + 7), 0, kCentred, g);
        // An empty amount leaves the icon alone in its row, which differs from an amount of 0,
        // which is printed.
        if (row.amount) text(row.font, g, AvMain::getDotNumber(*row.amount), x + 20, rowTop + 2, 0);
        if (index < kMoneyRows - 1) {
            g.setColor(kMoneySeparatorColor);
            g.fillRect(x + 5, rowTop + kMoneyRowStep, 64, 1);
        }
        rowTop += kMoneyRowStep;
        index += 1;
    }
}

// Whether a tab has something new depends on its icon code, not on its position in the column.
// Tabs with other icons have no marker.
bool showsNewMarker(int8_t icon) {
    switch (icon) {
    case 2:
        return Player::potentialPoints > 0;
    case 3:
        return Player::newSkillHint;
    case 4:
        return Player::newQuestHint;
    case 6:
        return GameScreen::numMess > 0;
    default:
        return false;
    }
}

bool tabHasKeys() { return MainScreen::setCurTypetab(1); }

// The name row of the detail box and its lock and class badges.
void paintItemName(mGraphics& g, const MainItem& item, int32_t x, int32_t y, int32_t w, bool levelMode) {
    const bool lock = item.lockMark == 1;
    const bool classBadge = item.classRequire >= 1 && item.classRequire <= 5;
    // A single badge pushes the name 4 px away from its own side: the lock sits left, so the name
    // moves right, and the class badge does the opposite. With both badges the name stays centred
    // and each badge gets a wider gap instead.
    const int32_t shift = lock && classBadge ? 0 : lock ? 4 : classBadge ? -4 : 0;
    const int32_t cx = x + w / 2 + shift;
    // Level mode is tested first, so even a name that would otherwise get the seven-colour effect
    // is drawn plainly with its level behind it.
    if (levelMode) {
        const std::string name = item.displayName + " " + T::levelAbbreviation + "." + std::to_string(item.level);
        AvMain::Font3dColor(g, name, cx, y, 2, item.color);
    } else if ((item.starMark == 1 && item.hiddenSkillId >= 0) || item.color == 9) {
        AvMain::FontSevenColor(g, item.displayName, cx, y, 2, 7);
    } else {
        AvMain::Font3dColor(g, item.displayName, cx, y, 2, item.color);
    }
    const int32_t nameWidth = widthOf(mFont::fontWhite.get(), item.displayName);
    const int32_t gap = lock && classBadge ? 8 : 4;
    if (lock) drawCentred(g, AvMainImages::infolock, x + w / 2 - nameWidth / 2 - gap, y + 5);
    if (classBadge && AvMainImages::infoclass) {
        // The class pictures are stacked 15 px apart: class 3 reads from y = 30. The 1 to 5 test
        // above keeps the source inside those five frames.
        g.drawRegion(AvMainImages::infoclass, 0, 15 * (item.classRequire - 1), 15, 15, 0,
                     float(x + w / 2 + nameWidth / 2 + gap), float(y + 5), kCentred);
    }
}

// The sockets row; the gem of a socket shows once its template is there,
// and a template the client lacks is asked for.
void paintSockets(mGraphics& g, const MainItem& item, int32_t x, int32_t y, int32_t w) {
    const int32_t count = item.socketCount;
    // Special sockets are the last ones in the row. With 3 sockets and 1 special, indexes 0 and 1
    // use the upper frame and index 2 the one at y = 20.
    const int32_t open = count - item.specialSockets;
    const std::vector<int16_t>& gems = item.inlaidGems;
    for (int32_t i = 0; i < count; ++i) {
        // Centres the row on the box: three sockets lie at -22, 0 and 22 px from the middle, two
        // at -11 and 11.
        const int32_t sx = x + w / 2 + kSocketStep * i - (kSocketStep * (count - 1)) / 2;
        if (AvMainImages::slot) {
            g.drawRegion(AvMainImages::slot, 0, i < open ? 0 : 20, 20, 20, 0, float(sx), float(y + 10), kCentred);
        }
        // The gem list may be shorter than the socket count; the remaining sockets are drawn
        // empty.
        if (size_t(i) >= gems.size()) continue;
        const std::shared_ptr<Potion> gem = Potion::getTemplatePotion(gems[size_t(i)]);
        if (gem->templateLoaded) gem->paint(g, sx, y + 10, 20);
    }
}

// One attribute line; `level` is the upgrade level the values are shown for.
void paintInfoLine(mGraphics& g, const MainItem& item, const infoShow& line, int32_t i, int32_t count,
                   const mVector<infoShow>* compareLines, int32_t x, int32_t y, int32_t w, int32_t indent,
                   const MainObject* character, int32_t level) {
    const int32_t left = x + indent + 4;
    const int32_t centre = x + indent + w / 2;
    // On an upgraded item of this kind the second-last line has a fixed colour code and ignores
    // its own tag and colour, so this test must come before the tag branches. With 6 lines it
    // catches index 4, which ties it to the order in which the lines were built.
    if (item.typeObject == kFashionKind && item.upgradeLevel > 0 && i == count - 2) {
        text(AvMain::setTextColor(5), g, line.getInfoFormID(), left, y, 0);
        return;
    }
    mFont* font = AvMain::setTextColor(line.color);
    if (line.tag >= kFirstSetBonusTag) {
        text(AvMain::setTextColor(MainTab::setBonusColor(line.tag, line.color, character)), g, line.getInfoFormID(),
             left, y, 0);
    } else if (line.tag == kTagCentred) {
        text(font, g, line.getInfoFormID(), centre, y, 2);
    } else if (line.tag == kTagUpgradeHeader) {
        // The level completes the header: at level 5 the line's text is followed by "+5 ---". It
        // is the level being shown, which can differ from the item's own.
        text(font, g, line.getInfoFormID() + "+" + std::to_string(level) + " ---", centre, y, 2);
    } else if (line.tag == kTagAttribute) {
        // A negative option id means the line already holds its finished text. Otherwise the value
        // is formatted again for the shown level, with the item's own upgrade level passed beside
        // it, so a preview changes the numbers without changing the item.
        const std::string main = line.optionId < 0
                                     ? line.text
                                     : MainItem::getInfoAttriSS(int16_t(line.optionId), line.value, level,
                                                                item.upgradeLevel);
        text(font, g, main, left, y, 0);
        // Lines are paired by index, not by option id, so the compare list must run parallel to
        // the item's lines. An index past its end simply shows no comparison.
        if (compareLines && i < compareLines->size()) {
            const infoShow other = compareLines->elementAt(i);
            const int32_t mainWidth = widthOf(AvMain::setTextColor(6), main);
            text(AvMain::setTextColor(other.color), g, other.getInfoFormID(), x + mainWidth + 7, y, 0);
        }
    } else {
        text(font, g, line.getInfoFormID(), left, y, 0);
    }
}
}  // namespace

void MainTab::paintBgTab(mGraphics& g, int32_t x, bool other, int8_t style) {
    // Painted before the panel, so the panel covers the strip and the currency box wherever they
    // overlap.
    paintInfo_Money_Player(g, other);
    if (style != 0) {
        AvMain::paintBG_AChi(g, x, tabAreaY, tabAreaWidth, tabAreaHeight, 0);
        return;
    }
    paintPaperTab(g, x, tabAreaY, tabAreaWidth, tabAreaHeight);
}

void MainTab::paintInfo_Money_Player(mGraphics& g, bool other) {
    const int32_t top = GameScreen::hudTopOffset;
    mFont* font = mFont::smallBlack.get();
    // On short touch screens the short strip stands in for both the player strip and the currency
    // box, so `other` has no effect there. Shop kind 118 keeps the full pair.
    if (GameCanvas::shortTouchScreen && MainTabShop::lastShopKind != kFullStripShopKind) {
        Interface_Game::paintInfoPlayer_Short(g, GameCanvas::canvasHalfWidth - 160, top + 3);
        return;
    }
    Interface_Game::paintInfoPlayer(g, 3, top + 3, true, font);
    // The box is 74 px wide, so starting 78 px from the right edge leaves 4 px free.
    paintMoney(g, GameCanvas::canvasWidth - 78, top + 4, other);
}

void MainTab::paintPaperTab(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(paperBodyColor);
    g.fillRect(x + 9, y, w - 18, h);
    const Picture side = MainTabImages::tab.size() > 0 ? MainTabImages::tab[0] : nullptr;
    const Picture corner = MainTabImages::tab.size() > 1 ? MainTabImages::tab[1] : nullptr;
    if (side) {
        // Runs only while a whole strip fits. For h = 194 the offsets are 0, 40, 80 and 120,
        // covering 160 px; the remaining 34 px are cut from the strip and placed at y + 160. For h
        // = 200 five strips fit exactly and there is no rest.
        for (int32_t off = 0; off < h - (kPaperStrip - 1); off += kPaperStrip) {
            g.drawRegion(side, 0, 0, 20, kPaperStrip, 2, float(x), float(y + off), 0);
            g.drawImage(side, x + w, y + off, kRightTop);
        }
        if (const int32_t rest = h % kPaperStrip; rest != 0) {
            g.drawRegion(side, 0, 0, 20, rest, 2, float(x), float(y + h - rest), 0);
            g.drawRegion(side, 0, 0, 20, rest, 0, float(x + w), float(y + h - rest), kRightTop);
        }
    }
    g.setColor(paperEdgeColor);
    // The edge lines and the 3 px corners lie just outside the y to y + h range, so the panel
    // takes slightly more room than the h it was given.
    g.fillRect(x + 9, y - 1, w - 18, 1);
    g.fillRect(x + 9, y + h, w - 18, 1);
    if (!corner) return;
    g.drawRegion(corner, 0, 0, 9, 3, 3, float(x), float(y - 3), 0);
    g.drawRegion(corner, 0, 0, 9, 3, 1, float(x + w), float(y - 3), kRightTop);
    g.drawRegion(corner, 0, 0, 9, 3, 2, float(x), float(y + h), 0);
    g.drawRegion(corner, 0, 0, 9, 3, 0, float(x + w), float(y + h), kRightTop);
}

void MainTab::paintListTab(mGraphics& g, int32_t x, const mVector<std::shared_ptr<MainTab>>& tabs, int32_t index) {
    const int32_t count = tabs.size();
    const int32_t cx = x + 22;
    // Icon positions come from firstTabCentre, the partner of the tabColumnTop hit area. Shifting
    // them here alone would part the drawing from the touch area.
    const int32_t first = firstTabCentre(count);
    const bool active = tabHasKeys();
    const int32_t barWidth = 3 * (tabAreaWidth / 4);
    const int32_t barCentre = cx + (tabAreaWidth - 22) / 2;
    g.setColor(active ? kTitleBarActiveColor : kTitleBarColor);
    g.fillRect(barCentre - barWidth / 2, tabAreaY + 7, barWidth, 16);
    const int32_t iconBase = GameCanvas::smallScreen ? kTabIconBaseSmall : kTabIconBase;
    // The marker blinks: visible for 8 of every 10 canvas frames, in step for all tabs.
    const bool markerPhase = GameCanvas::canvasFrameCounter % 10 < 8;
    for (int32_t i = 0; i < count; ++i) {
        const std::shared_ptr<MainTab> tab = tabs.elementAt(i);
        if (!tab) continue;
        const int32_t cy = first + i * tabButtonSize;
        drawCentred(g, cachedPicture(tab->icon + iconBase, kDialogImages), cx, cy);
        if (i == index) {
            // The highlight is steady while the tab column has the keys and otherwise shows for 7
            // of every 16 frames. Since a tab change restarts frameCounter, the newly selected tab
            // begins with its highlight lit.
            if (active || frameCounter % 16 < 7) {
                drawCentred(g, cachedPicture(tab->icon + kTabHighlightBase, kDialogImages), cx, cy);
            }
            // The tab with icon 2 gets no title, so its title bar stays blank here.
            if (tab->icon != 2) {
                if (active) {
                    AvMain::FontBorderColor(g, tab->title, barCentre, tabAreaY + 9, 2, 6, 5);
                } else {
                    text(mFont::fontBlack.get(), g, tab->title, barCentre, tabAreaY + 9, 2);
                }
            }
        }
        if (markerPhase && showsNewMarker(tab->icon)) drawCentred(g, MainEventImages::newMark, x + 32, cy - 10);
    }
}

void MainTab::paintMoney(mGraphics& g, int32_t x, int32_t y) {
    paintMoneyRows(g, x, y,
                   {{0, Player::xu, mFont::smallYellow.get()},
                    {1, Player::ruby, mFont::smallRed.get()},
                    {7, Player::thirdCurrency, mFont::smallGreen.get()},
                    {8, Player::fourthAmount, mFont::smallOrange.get()}});
}

void MainTab::paintMoney(mGraphics& g, int32_t x, int32_t y, bool other) {
    mFont* yellow = mFont::smallYellow.get();
    if (!other) {
        // Same first three rows as the four-row overload, but the last row shows frame 9 with the
        // fifth amount instead of frame 8 with the fourth.
        paintMoneyRows(g, x, y,
                       {{0, Player::xu, yellow},
                        {1, Player::ruby, mFont::smallRed.get()},
                        {7, Player::thirdCurrency, mFont::smallGreen.get()},
                        {9, Player::fifthAmount, yellow}});
        return;
    }
    const auto& viewed = Player::viewedCharacter;
    // When no character is being viewed the amounts stay empty, so the two rows show only icons
    // rather than a false 0.
    const std::optional<int64_t> xu = viewed ? std::optional<int64_t>(viewed->xu) : std::nullopt;
    const std::optional<int64_t> ruby = viewed ? std::optional<int64_t>(viewed->ruby) : std::nullopt;
    paintMoneyRows(g, x, y, {{0, xu, yellow}, {1, ruby, yellow}});
}

void MainTab::paintInfoEveryWhere(mGraphics& g, const MainItem* item, const mVector<infoShow>* compareLines,
                                  int32_t x, int32_t y, int32_t w, int32_t h, bool levelMode,
                                  const MainObject* character, int32_t upgradeOverride) {
    if (!item) {
        // Without an item only the frame is drawn, and the scroll counters stay as they are.
        AvMain::paintRect(g, x - 2, y - 2, w + 4, h + 4, 1, 6);
        return;
    }
    w = item->infoWidth;
    // The item's own size replaces the w and h passed in. The visible height excludes the
    // overflow: an infoHeight of 200 with an overflow of 40 gives a box of 160 px.
    h = item->infoHeight - item->infoOverflow;
    // Each paint of an item advances the shared scroll by one frame, so painting two item boxes in
    // one frame would move the same counters twice.
    stepInfoScroll(item->infoOverflow, item->hiddenSkillId);
    AvMain::paintRect(g, x - 2, y - 2, w + 4, h + 4, 1, 6);
    paintItemName(g, *item, x, y, w, levelMode);
    // From here y is the top of the next part and h the height left below it. Name, star and
    // sockets are drawn before the clip and shift, so they stay put while the lines scroll.
    y += lineHeight();
    h -= lineHeight();
    if (item->starMark == 1) {
        drawCentred(g, AvMainImages::infostar, x + w / 2, y + 4);
        y += 14;
        h -= 14;
    }
    if (item->socketCount > 0) {
        paintSockets(g, *item, x, y, w);
        y += 24;
        h -= 22;
    }
    const bool scrolling = infoScrollStep >= 0;
    if (scrolling) {
        // The clip is set before the shift, so its place comes from the unshifted y and only the
        // lines move. The frame is already painted and is not cut by it.
        g.setClip(x, y - 2, w, h);
        g.translate(0, -infoScrollOffset());
    }
    // Zero or a negative override means the item's own level, so this parameter cannot ask for
    // level 0 on an upgraded item.
    const int32_t level = upgradeOverride > 0 ? upgradeOverride : item->upgradeLevel;
    const int32_t count = item->infoLines.size();
    for (int32_t i = 0; i < count; ++i) {
        int32_t indent = 0;
        // Only the first line can carry the skill mark; id 3 asks for picture 403. The text is
        // indented only once the picture is there, so the line shifts right by 12 px when it
        // arrives.
        if (i == 0 && item->hiddenSkillId > 0) {
            const std::shared_ptr<mImage> mark = cachedPicture(400 + item->hiddenSkillId, kSmallSkillImages);
            if (mark) {
                g.drawImage(mark, x + 6, y + 5, kCentred);
                indent = 12;
            }
        }
        paintInfoLine(g, *item, item->infoLines.list[size_t(i)], i, count, compareLines, x, y, w, indent, character,
                      level);
        y += lineHeight();
    }
    // Needed after the translate above; otherwise the shift would carry over into whatever is
    // painted next.
    if (scrolling) GameCanvas::resetTrans(g);
}
