/*
 * Runs the character list as a small state machine. Show() places the characters and returns to
 * browsing, and a key, a tap or a slot carried by the login sets selectIndex and calls choose().
 * The first choose() starts the cheer; update() then drives the character through cheer, walk and
 * jump, and calls choose() a second time when the cheer ends, which sends the request. Input is
 * ignored from the first choice until the next Show(). Painting reads the same slots and
 * selection.
 */
#include "account/ListChar_Screen.h"

#include <algorithm>

#include "account/CreateChar_Screen.h"
#include "account/LoginScreen.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/SaveRms.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/GameScreen.h"

namespace {
constexpr int8_t kSkillsKind = 3;
constexpr int8_t kCancelDeletion = 1;
constexpr int32_t kLabelPeriod = 100;
constexpr int32_t kLabelSkip = 90;
constexpr int32_t kChatDy = 14;
constexpr int32_t kArrivalDistance = 12;
// Names of the list are drawn as previews: always, without PK icons.
constexpr int32_t kPreviewName = -1;

// Gives null for an index outside the list, so callers can pass an empty slot or the -1 of
// selectedCharSlot without checking it first.
std::shared_ptr<Other_Player> characterAt(int32_t index) {
    if (index < 0 || index >= ListChar_Screen::vecChar.size()) return nullptr;
    return ListChar_Screen::vecChar.elementAt(index);
}

int32_t nameColour(int8_t deleteState) {
    if (deleteState == 1) return 6;
    if (deleteState == 2) return 3;
    return 0;
}

void waitForTheWorld() { GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, false); }
}  // namespace

ListChar_Screen& ListChar_Screen::gI() {
    if (!instance) instance = std::make_unique<ListChar_Screen>();
    return *instance;
}

void ListChar_Screen::Show() {
    leftCommand = rightCommand = centerCommand = keyboardEnterCommand = nullptr;
    chooseMode = kBrowsing;
    deleteLabelTimer = 0;
    const int32_t cx = GameCanvas::canvasHalfWidth;
    const int32_t h = GameCanvas::canvasHeight;
    // Slot 0 stands in the middle, 1 to its left and 2 to its right. On a 320 by 240 canvas they
    // are (160, 190), (100, 200) and (220, 200).
    slots = {Slot{cx, h - 50}, Slot{cx - 60, h - 40}, Slot{cx + 60, h - 40}};
    setCmd();
    for (int32_t i = 0; i < vecChar.size() && i < kSlots; ++i) {
        const auto character = vecChar.elementAt(i);
        if (!character) continue;
        // Position and target are set together and the speeds cleared, so a character left at the
        // ship by an earlier choice stands still in its slot again.
        character->x = character->toX = slots[size_t(i)].x;
        character->y = character->toY = slots[size_t(i)].y;
        character->vx = character->vy = character->dy = 0;
        character->action = MainObject::kStand;
        character->frameTick = 0;
        character->speed = kWalkSpeed;
    }
    GameScreen::player = nullptr;
    MainScreen* current = GameCanvas::currentScreen;
    // This is taken before the base Show() runs, because the steps below depend on which screen
    // was left.
    const bool fromLogin = current && current == GameCanvas::loginScreen.get();
    if (!GameCanvas::loginBackground) GameCanvas::loginBackground = std::make_shared<MapBackGround>();
    // Coming from the login or the creation screen keeps the backdrop as it stands; from elsewhere
    // it is set up anew.
    if (!fromLogin && current != CreateChar_Screen::instance.get()) GameCanvas::loginBackground->setBGLogin();
    if (fromLogin) selectIndex = 0;
    if (!ship) {
        ship = std::make_shared<Boat>(0, (GameCanvas::canvasWidth / 7) * 4, h - 105, 0, MainObject::kFaceRight);
    }
    shipVisible = true;
    if (LoadMap::isMapSky) {
        LoadMap::isMapSky = false;
        LoadImageStatic::loadImageEffBoat();
    }
    MainScreen::Show();
    GameCanvas::clearAll();

    // The list that answers a login carrying a slot: the bot enters with
    // that character.
    const auto wanted = characterAt(selectedCharSlot);
    // Entering by itself needs a filled slot among the three and a character without a delete
    // mark. In other cases the list stays in browsing and waits for the player.
    if (fromLogin && wanted && selectedCharSlot < kSlots && wanted->deleteMark == 0) {
        selectIndex = selectedCharSlot;
        choose();
    }
}

void ListChar_Screen::Show(MainScreen* previous) {
    if (previous) backScreen = previous;
    Show();
}

void ListChar_Screen::setCmd() {
    // With the commands gone, the select command cannot start a second choice while the character
    // is on its way.
    if (chooseMode == kChosen) {
        leftCommand = rightCommand = centerCommand = nullptr;
        return;
    }
    chooseCommand = std::make_shared<iCommand>(T::selectCaption, kChoose, -1, this);
    centerCommand = chooseCommand;
}

void ListChar_Screen::commandPointer(int32_t id, int32_t) {
    if (id == kChoose) choose();
}

// Called twice for one entry. The first call records the character, starts the cheer and sets
// kChosen; the second comes from updateCharacter() after the cheer and goes on to sendChoice().
// The checks for an empty slot and for delete mark 1 come first, so neither of these starts the
// cheer.
void ListChar_Screen::choose() {
    const auto character = characterAt(selectIndex);
    if (!character) {
        CreateChar_Screen::gI().Show(this);
        return;
    }
    if (character->deleteMark == 1) {
        // For a character with delete mark 1, choosing it withdraws the deletion and the list
        // stays in browsing.
        GlobalService::gI().Del_Char(kCancelDeletion, character->id);
        return;
    }
    if (chooseMode == kChosen) return sendChoice();
    selectedCharSlot = static_cast<int8_t>(selectIndex);
    mainCharId = character->id;
    character->action = MainObject::kFire;
    character->frameTick = 0;
    chooseMode = kChosen;
    setCmd();
}

void ListChar_Screen::sendChoice() {
    const auto character = characterAt(selectIndex);
    if (!character) return;
    GlobalService::gI().Select_Char(mainCharId, 1, character->id);
    GlobalService::gI().get_DATA(kSkillsKind);
    waitForTheWorld();
    if (LoginScreen* login = GameCanvas::loginScreen.get()) {
        // The stored name and password are the texts in the login screen's fields, whichever
        // account the login request carried.
        SaveRms::saveUserPass(login->tfUser->text, login->tfPass->text, GameCanvas::serverIndex);
    }
}

void ListChar_Screen::updatekey() {
    if (chooseMode == kChosen) return;
    const bool several = vecChar.size() >= 2;
    // Direction 0 steps 0, 1, 2 and then 3, which resetSelect() below brings back into range;
    // direction 2 steps 0, 2, 1, 0. With fewer than two characters the moves stay between slots 0
    // and 1, because slot 2 is not offered yet.
    if (GameCanvas::keyMove(0)) {
        if (selectIndex == 0) {
            selectIndex = 1;
        } else if (several) {
            selectIndex += 1;
        }
        GameCanvas::ClearkeyMove(0);
    } else if (GameCanvas::keyMove(2)) {
        if (selectIndex == 1) {
            selectIndex = 0;
        } else if (several) {
            selectIndex = selectIndex == 0 ? 2 : 1;
        }
        GameCanvas::ClearkeyMove(2);
    }
    selectIndex = resetSelect(selectIndex, kSlots - 1, true);
    AvMain::updatekey();
}

void ListChar_Screen::updatePointer() {
    if (chooseMode == kChosen) return;
    if (GameCanvas::pointerTap) {
        for (int32_t i = 0; i < kSlots; ++i) {
            const Slot& slot = slots[size_t(i)];
            // The touch area is 40 wide and 80 high, reaching from 70 above the slot's foot point
            // to 10 below it.
            if (!GameCanvas::isPointSelect(slot.x - 20, slot.y - 70, 40, 80)) continue;
            // The first free slot also counts, as it opens character creation. With one character,
            // slots 0 and 1 react while a tap on slot 2 is used up without effect.
            if (i <= vecChar.size()) {
                selectIndex = i;
                choose();
            }
            GameCanvas::pointerTap = false;
            break;
        }
    }
    AvMain::updatePointer();
}

void ListChar_Screen::update() {
    LoginScreen::updateYPaintLogo(LoginScreen::logoRestY());
    shipX = (GameCanvas::canvasWidth / 7) * 4;
    shipY = GameCanvas::canvasHeight - 105;
    // The wave runs from -52 to 4, so the integer division moves the ship by -5 to 0 pixels.
    if (ship) ship->updateXY(shipX, shipY, wave / 10, ship->dir);
    updateDySea();
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->updateCloudLogin();
    updateDeleteLabels();
    for (int32_t i = 0; i < vecChar.size(); ++i) {
        if (const auto character = vecChar.elementAt(i)) updateCharacter(*character);
    }
    deleteLabelTimer += 1;
}

void ListChar_Screen::updateDeleteLabels() {
    // One slot gets its turn per 100 ticks: 0 at tick 0, 1 at 100, 2 at 200, then 0 again.
    if (deleteLabelTimer % kLabelPeriod != 0) return;
    const auto character = characterAt((deleteLabelTimer / kLabelPeriod) % kSlots);
    if (!character) return;
    const std::string duration = CRes::getDay(character->deleteMinutes);
    if (character->deleteMark == 1) {
        character->pendingChat = T::characterDeletedAfterText + " " + duration;
    } else if (character->deleteMark == 2) {
        character->pendingChat = T::characterLockedText + " " + duration;
    } else {
        // A character without a mark shortens its turn. At tick 0 the timer becomes 90, update()
        // makes it 91, and slot 1 is reached after ten frames instead of a hundred.
        deleteLabelTimer += kLabelSkip;
    }
}

void ListChar_Screen::updateCharacter(Other_Player& c) {
    c.updateChatPopup(kChatDy);
    c.updateDirPaint();
    // The cases below work with the tick before the increment, so a case that sets frameTick to 0
    // makes the next frame begin at tick 0.
    const int32_t tick = c.frameTick;
    c.frameTick += 1;
    switch (c.action) {
        case MainObject::kStand:
            c.frame = c.seqStand[size_t(tick) % c.seqStand.size()];
            if (c.frameTick >= int32_t(c.seqStand.size())) c.frameTick = 0;
            return;
        case MainObject::kFire:
            // The cheer covers ticks 0 to 14; the update at tick 15 starts the walk and sends the
            // request.
            if (tick < int32_t(kCheerFrames.size())) {
                c.frame = kCheerFrames[size_t(tick)];
                return;
            }
            c.frameTick = 0;
            c.action = MainObject::kMove;
            c.toX = shipX - 10;
            c.toY = shipY + 24;
            if (chooseMode == kChosen) choose();
            return;
        case MainObject::kMove:
            c.frame = c.seqRun[size_t(tick) % c.seqRun.size()];
            c.x += c.vx;
            c.y += c.vy;
            // Being closer than 12 pixels counts as arrival, so the walk need not hit the target
            // exactly.
            if (CRes::sqrt((c.x - c.toX) * (c.x - c.toX) + (c.y - c.toY) * (c.y - c.toY)) < kArrivalDistance) {
                c.action = MainObject::kJump;
                // The jump speed is a sixth of the way to the deck, cut to whole pixels. From 24
                // below the ship's point, vy is (-24 - 2) / 6 = -4.
                c.vx = (shipX - c.x - 10) / 6;
                c.vy = (shipY - c.y - 2) / 6;
                c.frameTick = 0;
                c.face = MainObject::kFaceRight;
            } else {
                c.move_to_XY_Normal();
            }
            return;
        case MainObject::kJump:
            c.x += c.vx;
            c.y += c.vy;
            c.frame = kJumpFrame;
            if (tick < 4) {
                // The height above the path is 10, 12, 12 and 7 for ticks 0 to 3; at tick 4 the
                // character lands.
                c.dy = tick == 0 ? 10 : (tick <= 2 ? 12 : 22 - 5 * tick);
                return;
            }
            c.dy = 0;
            c.action = MainObject::kStand;
            c.vx = c.vy = 0;
            // Five steps of a truncated sixth do not reach the deck exactly, so the landing place
            // is set outright.
            c.x = shipX - 30;
            c.y = shipY - 2;
            // When the list holds one character, another selection request goes out on landing,
            // with 0 where sendChoice() passes 1.
            if (vecChar.size() == 1) {
                GlobalService::gI().Select_Char(mainCharId, 0, c.id);
                GlobalService::gI().get_DATA(kSkillsKind);
                waitForTheWorld();
            }
            return;
        default:
            return;
    }
}

void ListChar_Screen::updateDySea() {
    // A new direction is drawn about once in 40 frames. The limits are tested afterwards, so a
    // draw cannot push the wave further out: at 4 the next step is always -4, at -52 always 4.
    if (CRes::random(40) == 0) waveStep = CRes::random(2) == 0 ? -4 : 4;
    if (waveStep == 4 && wave > 0) {
        waveStep = -4;
    } else if (waveStep == -4 && wave < -50) {
        waveStep = 4;
    }
    wave += waveStep;
}

void ListChar_Screen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const auto& backdrop = GameCanvas::loginBackground;
    if (backdrop) {
        backdrop->paintBgLogin(g);
        backdrop->paintObjFristLogin(g);
    }
    LoginScreen::paintLogo(g, GameCanvas::canvasHalfWidth);
    if (shipVisible && ship) {
        ship->paintFrist(g);
        ship->paintBuom(g, ship->clanIcon);
        ship->paintLast(g, GameCanvas::dayNight);
    }
    for (int32_t j = 0; j < kSlots; ++j) paintSlot(g, j);
    if (backdrop) backdrop->paintObjLastLogin(g);
    // Names and chat texts come last so that no body or foreground object covers them.
    for (int32_t i = 0; i < vecChar.size(); ++i) {
        const auto character = vecChar.elementAt(i);
        if (!character) continue;
        character->paintName(g, nameColour(character->deleteMark), kPreviewName);
        character->paintLV(g, nameColour(character->deleteMark));
        character->paintChatPopup(g);
    }
}

void ListChar_Screen::paintSlot(mGraphics& g, int32_t j) {
    const Slot& slot = slots[size_t(j)];
    const auto& shadow = MainObjectImages::shadow;
    if (const auto character = characterAt(j)) {
        const int32_t shadowX = character->face == MainObject::kFaceRight ? character->x - 2 : character->x + 2;
        if (shadow) g.drawImage(shadow, shadowX, character->y, mGraphics::HCENTER | mGraphics::VCENTER);
        character->updateEye();
        // Subtracting dy lifts the body while the shadow stays at character->y, which makes the
        // jump visible.
        character->paintBody(g, character->x, character->y - character->dy, character->frame, character->face,
                             true);
    } else {
        if (shadow) g.drawImage(shadow, slot.x + 1, slot.y, mGraphics::HCENTER | mGraphics::VCENTER);
        // The third slot shows its caption once two characters exist.
        if (j < 2 || vecChar.size() >= 2) {
            paintRect(g, slot.x - 18, slot.y - 32, 36, 16, 1, 4);
            Font3dSmall(g, T::createCaption, slot.x, slot.y - 30, 2, 0);
        }
    }
    if (j == selectIndex) paintFocus(g, slot.x, slot.y - 52);
}

void ListChar_Screen::paintFocus(mGraphics& g, int32_t x, int32_t y) {
    const auto& arrow = AvMainImages::iconfocus;
    if (!arrow) return;
    constexpr int32_t kAnchor = mGraphics::HCENTER | mGraphics::VCENTER;
    // A strip with a single frame is moved up by 0 to 4 pixels instead of being animated.
    if (arrow->frameCount <= 1) {
        arrow->drawFrame(0, float(x), float(y - GameCanvas::canvasFrameCounter % 5), 0, kAnchor, g);
        return;
    }
    // The frame index is static and outlives the screen, so it is brought into the strip's range
    // before use.
    arrowFrame = std::clamp(arrowFrame, 0, arrow->frameCount - 1);
    if (GameCanvas::canvasFrameCounter % 3 == 0) {
        if (arrowRising) {
            // Every third frame the index moves one step and turns at both ends. Four frames give
            // 0, 1, 2, 3, 2, 1, 0.
            if (++arrowFrame >= arrow->frameCount - 1) arrowRising = false;
        } else if (--arrowFrame <= 0) {
            arrowRising = true;
        }
    }
    arrow->drawFrame(arrowFrame, float(x), float(y - 3), 0, kAnchor, g);
}
