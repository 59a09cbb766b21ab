// The HUD's controls as painted: move pad, skill buttons with their page
// slide, second row, combo row, corner buttons, current effects and the
// hidden-skill icons.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
using I = Interface_Game;
using hudpaint::kCentre;

constexpr int32_t kButtonFrame = 50;
constexpr int32_t kHotKeySize = 20;
constexpr int32_t kTalkFrame = 2;
constexpr int8_t kPotionKind = 4;
constexpr int8_t kBuffKind = 9;
constexpr int8_t kHpPotion = 1;
constexpr int8_t kMpPotion = 2;
constexpr int32_t kComboFill = 0xE32443;
constexpr int32_t kComboFlashFrames = 3;

bool touch() { return GameCanvas::touchMode; }

// An index outside the page's columns gives null, which painting treats as an empty slot, so the
// six-button loops need no range check of their own.
const Hotkey* pageSlot(int32_t i) {
    if (i < 0 || i >= Player::kHotKeyColumns) return nullptr;
    return Player::hotKeyAt(i);
}

const Hotkey* secondRowSlot(int32_t i) {
    if (i < 0 || i >= int32_t(Player::hotKeyBuff.size())) return nullptr;
    return Player::hotKeyBuff[size_t(i)].get();
}

// Input sets the code and timer through press(), and updateInGame counts the timer down, so a
// button keeps its pressed look until the timer runs out. One code is stored, so two different
// buttons can't look pressed at once.
bool pressed(int32_t code) { return I::pressTimer >= 1 && I::pressedCode == code; }

// A button frame of `fireImages`: the lower half while pressed.
void buttonFrame(mGraphics& g, size_t picture, bool down, int32_t x, int32_t y) {
    pieces::region(g, pieces::at(I::fireImages, picture), 0, down ? kButtonFrame : 0, kButtonFrame, kButtonFrame, 0,
                   x, y, kCentre);
}

// Button 2 of the move-pad layout has its own frame.
size_t skillFramePicture(int32_t i) { return i == 2 && I::layoutType == I::kMovePadLayout ? 1 : 0; }

// The frame goes over a talk icon, an empty slot or a skill without badge.
bool framed(const Hotkey* slot, bool talk) { return talk || !slot || !slot->skill || slot->skill->badge == 0; }

void paintTouchButton(mGraphics& g, int32_t i, int32_t x, int32_t y, bool down) {
    const Hotkey* slot = pageSlot(i);
    const bool talk = i == 2 && I::isPaintIconGiaotiep();
    I::paintHotKey(g, slot, x, y, kHotKeySize, talk);
    if (framed(slot, talk)) buttonFrame(g, skillFramePicture(i), down, x, y);
}

void paintKeyboardButton(mGraphics& g, int32_t i, int32_t x, int32_t y) {
    const bool talk = i == 2 && I::isPaintIconGiaotiep();
    I::paintHotKey(g, pageSlot(i), x, y, kHotKeySize, talk);
    pieces::image(g, AvMainImages::hotkey, x, y, kCentre);
}

void paintMovePad(mGraphics& g) {
    pieces::image(g, pieces::at(I::moveImages, 0), I::padX, I::padY, kCentre);
    for (int32_t arrow = 0; arrow < 4; ++arrow) {
        if (pressed(I::moveKeys[size_t(arrow)])) I::paintMoveTouch(g, arrow);
    }
}

void paintSkillButtons(mGraphics& g, bool ghost) {
    for (int32_t i = 0; i < 6; ++i) {
        const I::Point& place = I::skillButtonPos[size_t(i)];
        // The vector is in hundredths of a pixel per slide step. A vector of 2000 at step 5 moves
        // the button 2000 * 5 / 100 = 100 pixels; at step 0 it stands on its resting place.
        const int32_t x = place.x + I::slideVector[size_t(i)].x * I::slideStep / 100;
        const int32_t y = place.y + I::slideVector[size_t(i)].y * I::slideStep / 100;
        if (!touch() && I::slideStep == 0) {
            if (mFont* font = I::barFont()) {
                font->setTypePaint(g, std::to_string(I::skillKeyNumbers[size_t(i)]), place.x - I::buttonSize / 2 + 9,
                                   place.y, 0, 0);
            }
        }
        if (ghost) {
            pieces::image(g, AvMainImages::hotkey, x, y, kCentre);
        } else if (touch()) {
            paintTouchButton(g, i, x, y, pressed(I::skillKeyNumbers[size_t(i)]));
        } else {
            paintKeyboardButton(g, i, x, y);
        }
    }
}

void paintSecondRow(mGraphics& g) {
    // routeSecondRow refuses taps under the same three conditions. Change them together, or a
    // hidden row takes taps and a visible one ignores them.
    if (Player::onVillageMap() || !touch() || !GameScreen::isShowSkillBuff) return;
    for (int32_t i = 0; i < 6; ++i) {
        const Hotkey* slot = secondRowSlot(i);
        if (!slot || (!slot->skill && !slot->item)) continue;
        const I::Point& p = I::secondRowPos[size_t(i)];
        if (slot->skill) {
            Skill_Info::paintIcon(g, p.x, p.y, slot->skill->iconId, slot->skill->badge);
        } else {
            slot->item->paintHotkey(g, p.x, p.y, kHotKeySize, 0);
        }
        // The cooldown is placed by its top-left corner, hence 10 pixels back from the centre for
        // a size of 20. It goes over the icon and under the frame.
        DelaySkill::getDelay(slot->getIndexDelay()).paint(g, p.x - 10, p.y - 10, kHotKeySize);
        buttonFrame(g, 2, pressed(I::kSecondRowCode + i), p.x, p.y);
    }
}

void paintCornerButtons(mGraphics& g, bool dead) {
    for (int32_t i = 1; i < 6; ++i) {
        if (i == 5 && !Player::myClan) continue;
        // Button 2 starts the page slide, which startSlide refuses for a dead player, so it is not
        // offered then.
        if (i == 2 && dead) continue;
        const I::Point& size = I::topButtonSize[size_t(i)];
        int32_t y = I::topButtonPos[size_t(i)].y;
        const int32_t x = I::topButtonPos[size_t(i)].x;
        const bool crewNews = i == 5 && GameScreen::crewNews;
        if (crewNews) y += I::crewBadge.offsetY;
        const bool down = pressed(I::kCornerCode + i);
        pieces::region(g, pieces::at(I::otherImages, size_t(i)), 0, down ? size.y : 0, size.x, size.y, 0, x, y, 0);
        if (crewNews && GameCanvas::canvasFrameCounter % 10 < 5) {
            pieces::image(g, MainEventImages::newMark, x, y + 3, 0);
        }
    }
}

// The cell frame: the first, a middle or the last third of the combo frame.
void paintComboFrame(mGraphics& g, int32_t i, int32_t n, int32_t x, int32_t y) {
    const int32_t c = I::kComboCell;
    // With three cells the source offsets are 0, c and 2 * c. The first test wins for a lone cell,
    // which therefore gets the left end.
    const int32_t sx = i == 0 ? 0 : i == n - 1 ? 2 * c : c;
    pieces::region(g, AvMainImages::combo, sx, 0, c, c, 0, x - c / 2, y - c / 2, 0);
}

int16_t comboIcon(int32_t i) { return Player::comboSkills[size_t(i)]; }

// Plays the end of a combo, one step per paint: cells 0 to comboValue blink while comboValue grows
// to n. Started from a comboBlink of 0, three cells take nine calls, since the end comes at n + 6.
void paintComboEnding(mGraphics& g, int32_t n, int32_t y) {
    const int32_t c = I::kComboCell;
    if (I::comboBlink % 4 < 2) {
        for (int32_t i = 0; i <= std::min(I::comboValue, n - 1); ++i) {
            hudpaint::fill(g, kComboFill, I::comboCellX(i, n) - c / 2 + 2, y - c / 2 + 2, c - 4, c - 4);
        }
    }
    I::comboBlink += 1;
    I::comboValue = std::min(I::comboValue + 1, n);
    if (I::comboBlink < n + 6) return;
    I::comboBlink = 0;
    I::comboValue = -1;
    I::comboActive = true;
    // Emptying the list keeps paintInGame from coming back here, and comboActive is already true
    // again for the next combo. From this point n no longer matches the list.
    Player::comboSkills.clear();
    Player::comboProgress = -1;
}

// Reveals the cells from the left: the cell at comboValue is white and those before it show their
// icons. Started from -1 with three cells, the calls see -1, 0, 1, 2 and 3; the last shows all
// icons and ends the intro.
void paintComboIntro(mGraphics& g, int32_t n, int32_t y) {
    const int32_t c = I::kComboCell;
    I::comboCountdown -= 1;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = I::comboCellX(i, n);
        if (i == I::comboValue) hudpaint::fill(g, 0xFFFFFF, x - c / 2, y - c / 2, c, c);
        if (i < I::comboValue) Skill_Info::paintIcon(g, x, y, comboIcon(i), 0);
    }
    I::comboValue += 1;
    if (I::comboValue <= n) return;
    I::comboCountdown = 0;
    I::comboValue = -1;
}

// Here comboValue names the cell that flashes, or is -1 for none. The flash replaces that cell's
// icon and marks until its timer runs out.
void paintComboRunning(mGraphics& g, int32_t n, int32_t y) {
    const int32_t c = I::kComboCell;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = I::comboCellX(i, n);
        if (i == I::comboValue) {
            if (const Sheet& flash = AvMainImages::g0) {
                flash->drawFrame(I::comboTimer / 2, float(x), float(y), 0, kCentre, g);
            }
            continue;
        }
        Skill_Info::paintIcon(g, x, y, comboIcon(i), 0);
        // A progress of 1 overlays cells 0 and 1 and puts the border on cell 2. At -1 no cell is
        // overlaid and cell 0 has the border.
        if (i <= Player::comboProgress) {
            pieces::region(g, AvMainImages::delayskill, 0, 0, c, c, 0, x - c / 2, y - c / 2, 0);
        }
        if (i == Player::comboProgress + 1) pieces::image(g, AvMainImages::bordercombo, x, y, kCentre);
    }
    if (I::comboValue < 0) return;
    I::comboTimer += 1;
    // A flash frame lasts two paints: timer values 0 to 7 give frames 0 to 3, and at 8 the flash
    // ends.
    if (I::comboTimer / 2 <= kComboFlashFrames) return;
    I::comboValue = -1;
    I::comboTimer = 0;
}

void paintIncomingButton(mGraphics& g, int32_t i, int32_t x, int32_t y) {
    const Hotkey* slot = pageSlot(i);
    I::paintHotKey(g, slot, x, y, kHotKeySize, false);
    if (!touch()) {
        pieces::image(g, AvMainImages::hotkey, x, y, kCentre);
    } else if (framed(slot, false)) {
        buttonFrame(g, skillFramePicture(i), false, x, y);
    }
}

bool cooldownRuns(const MainItem& item) { return DelaySkill::getDelay(item.cooldownId).delayRemain > 0; }

void paintEffectEntry(mGraphics& g, MainItem& item, int32_t x, int32_t y) {
    if (item.typeObject == kPotionKind) {
        // paintVecBuffCurrent clears both flags before it paints the entries, so a flag stays set
        // only while such a potion is among those painted.
        if (item.potionKind == kHpPotion) I::hpShine = true;
        if (item.potionKind == kMpPotion) I::mpShine = true;
        item.paintHotkey(g, x, y - 4, kHotKeySize, -4);
        DelaySkill::getDelay(item.cooldownId).paint(g, x - 10, y - 14, kHotKeySize);
        return;
    }
    if (item.typeObject != kBuffKind) return;
    item.paintHotkey(g, x, y - 4, kHotKeySize, 0);
    pieces::image(g, AvMainImages::bgnum, x, y + 10, kCentre);
    DelaySkill::getDelay(item.cooldownId).paintOnlytime(g, x - 11, y - 1, 22, item.color);
}
}  // namespace

// Centres a row of n cells on comboX and returns the middle of cell i. With c = 20, three cells
// stand at comboX - 20, comboX and comboX + 20; two stand at comboX - 10 and comboX + 10.
int32_t Interface_Game::comboCellX(int32_t i, int32_t n) {
    const int32_t c = kComboCell;
    const int32_t half = c * (n / 2);
    const int32_t odd = c * (n % 2) / 2;
    return comboX + c * i + c / 2 - half - odd;
}

void Interface_Game::paintInGame(mGraphics& g) {
    // The open crew table takes the place of the whole HUD in touch mode. A page slide pauses
    // meanwhile, because its step is advanced in paintChangTab, which is not reached.
    if (touch() && crewTableOffset < kCrewTableClosed && !crewDamage.empty()) {
        paintInfoClanDam(g);
        return;
    }
    const auto& player = GameScreen::player;
    const bool dead = !player || player->action == MainObject::kDead;
    if (!dead) {
        if (touch() && layoutType == kMovePadLayout) paintMovePad(g);
        if (HudWorld::hideSkillsCountdown() <= 0) paintSkillButtons(g, Player::isGhost != 0);
        paintSecondRow(g);
        if (!Player::comboSkills.empty() && !Player::isGhost && !Player::onVillageMap()) paintComboSkill(g);
    }
    if (touch()) paintCornerButtons(g, dead);
    if (GameCanvas::currentScreen == GameCanvas::gameScreen.get()) {
        paintVecBuffCurrent(g);
        if (!touch()) paintInfoClanDam(g);
    }
    // This comes after paintSkillButtons because it advances slideStep: both rows must be placed
    // with the same step in one frame.
    if (slideStep >= 1) paintChangTab(g);
}

void Interface_Game::paintMoveTouch(mGraphics& g, int32_t arrow) {
    struct Source {
        int32_t x, y, w, h;
    };
    // The order matches arrowPos, moveKeys and the numbers from arrowOfAngle; reorder them
    // together.
    static constexpr std::array<Source, 4> kArrows{
        {{0, 34, 38, 34}, {63, 34, 38, 34}, {34, 0, 34, 38}, {34, 63, 34, 38}}};
    if (arrow < 0 || arrow >= int32_t(kArrows.size())) return;
    const Source& s = kArrows[size_t(arrow)];
    const Point& p = arrowPos[size_t(arrow)];
    pieces::region(g, pieces::at(moveImages, 1), s.x, s.y, s.w, s.h, 0, p.x, p.y, kCentre);
}

void Interface_Game::paintHotKey(mGraphics& g, const Hotkey* slot, int32_t x, int32_t y, int32_t size, bool talk) {
    if (talk) {
        const int32_t f = GameCanvas::canvasFrameCounter;
        if (const Sheet& icon = AvMainImages::quest) {
            // The icon bobs by whole pixels: the offset is -2, -1 and 0 for five frames each, then
            // starts over. Frame 12 gives 2 - 0 - 2 = 0, frame 15 gives 3 - 3 - 2 = -2.
            icon->drawFrame(kTalkFrame, float(x), float(y + f / 5 - (f / 15) * 3 - 2), 0, kCentre, g);
        }
        return;
    }
    if (!slot) return;
    if (slot->skill) {
        Skill_Info::paintIcon(g, x, y, slot->skill->iconId, slot->skill->badge);
    } else if (slot->item) {
        slot->item->paintHotkey(g, x, y, size, 0);
    } else {
        return;
    }
    DelaySkill::getDelay(slot->getIndexDelay()).paint(g, x - 10, y - 10, size);
}

// Decides whether button 2 shows the talk icon in place of its slot: on a village map, without a
// player, or when setFightPk turns down the focused object.
bool Interface_Game::isPaintIconGiaotiep() {
    if (Player::onVillageMap()) return true;
    const auto& player = GameScreen::player;
    return !player || !player->setFightPk(GameScreen::focusObject);
}

void Interface_Game::paintComboSkill(mGraphics& g) {
    const auto n = int32_t(Player::comboSkills.size());
    if (n == 0) return;
    const int32_t y = comboY + (checkPaintWatch() ? kComboCell : 0);
    for (int32_t i = 0; i < n; ++i) paintComboFrame(g, i, n, comboCellX(i, n), y);
    if (!comboActive) return paintComboEnding(g, n, y);
    if (comboCountdown > 0) return paintComboIntro(g, n, y);
    paintComboRunning(g, n, y);
}

void Interface_Game::paintChangTab(mGraphics& g) {
    for (int32_t i = 0; i < 6; ++i) {
        const Point& from = offPagePos[size_t(i)];
        const Point& v = slideVector[size_t(i)];
        // The shared vector is subtracted here and added in paintSkillButtons, so the incoming row
        // travels the opposite way to the outgoing one.
        paintIncomingButton(g, i, from.x - v.x * slideStep / 100, from.y - v.y * slideStep / 100);
    }
    slideStep += 1;
    // The slide is timed in paints. With slideFrames at 10 and a start at step 1, the ninth paint
    // ends it and flips the row while the buttons return to their resting places.
    if (slideStep < slideFrames) return;
    slideStep = 0;
    Player::hotKeyRow = Player::hotKeyRow == 0 ? 1 : 0;
}

void Interface_Game::paintVecBuffCurrent(mGraphics& g) {
    hpShine = mpShine = false;
    int32_t slot = 0;
    const size_t shown = std::min(vecBuffCurrent.size(), size_t(kEffectSlotsShown));
    for (size_t i = 0; i < shown && slot < int32_t(effectSlotPos.size()); ++i) {
        const auto& item = vecBuffCurrent[i];
        if (!item || !cooldownRuns(*item)) continue;
        const Point& p = effectSlotPos[size_t(slot++)];
        paintEffectEntry(g, *item, p.x, p.y);
    }
}

void Interface_Game::paintVecEffKickAn(mGraphics& g) {
    if (!hiddenSkillIcons) return;
    const int32_t top = HudWorld::topOffset();
    for (size_t i = 0; i < hiddenSkillIcons->size(); ++i) {
        const auto& item = (*hiddenSkillIcons)[i];
        // An empty entry ends the whole list, not just its own turn.
        if (!item) return;
        const auto k = int32_t(i);
        const bool row = GameScreen::pvpMatch;
        // In a match the icons stand in a row 28 pixels apart, otherwise in a column 12 pixels
        // apart. For k = 2 the row has the icon at x = 12 + 56 = 68, the column at y = top + 33.
        const int32_t y = row ? top + messageIconY + 22 : top + 12 * k + 9;
        const int32_t backX = row ? 22 + 28 * k : 112;
        const int32_t iconX = row ? 12 + 28 * k : 102;
        const int32_t countX = row ? 25 + 28 * k : 115;
        pieces::image(g, AvMainImages::bgnum, backX, y, kCentre);
        item->paintHotkey(g, iconX, y, 11, 0);
        AvMain::FontBorderSmall(g, std::to_string(item->quantity), countX, y - 5, 2, item->color);
    }
}
