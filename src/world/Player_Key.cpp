// The own player's keyboard play and the game screen's soft keys that
// follow its state.
#include <array>

#include "hud/Interface_Game.h"
#include "items/TabInventory.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "ui/GameCanvas.h"
#include "ui/QuickMenu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Start_Skill.h"

namespace {
// The game screen's commands the keys and soft keys use.
constexpr int32_t kNextCommand = 0;
constexpr int32_t kReviveCommand = 1;
constexpr int32_t kVillageCommand = 2;
constexpr int32_t kTrainXpCommand = 3;
constexpr int32_t kMenuCommand = 6;
constexpr int32_t kChatCommand = 17;
constexpr int32_t kFriendsCommand = 21;
constexpr int32_t kEventsCommand = 23;
constexpr int32_t kTrainExitCommand = 27;
constexpr int32_t kViewSettingsCommand = 29;
constexpr int32_t kViewExitCommand = 30;

// Unified action keys.
constexpr int32_t kFocusButtonKey = 6;
constexpr int32_t kEventsKey = 8;
constexpr int32_t kChatKey = 10;
constexpr int32_t kQuickMenuKey = 4;
constexpr int32_t kFriendsKey = 15;
// Hot-key columns 0 to 4 by key; the first held wins.
constexpr std::array<int32_t, 5> kHotKeyKeys{1, 3, 5, 7, 9};
// The tab keys in the order they are tested, and the tab each selects.
constexpr std::array<int32_t, 5> kTabKeys{11, 12, 13, 14, 16};
struct TabOfKey {
    int32_t key;
    int32_t tab;
};
// The tab order differs from the order of testing: key 12 is tested second but selects tab 4. The
// quick-menu key has no entry, as actionPC handles it separately.
constexpr std::array<TabOfKey, 5> kTabOfKey{{{11, 0}, {16, 1}, {13, 2}, {14, 3}, {12, 4}}};
constexpr int32_t kSixthTab = 5;
// Raw soft keys: left (menu) and right (next target), with their touch
// alternates.
constexpr int32_t kLeftSoftKey = 40;
// An index into the raw key arrays, not the unified action of the same number in kTabKeys.
constexpr int32_t kLeftTouchKey = 12;
constexpr int32_t kRightSoftKey = 41;
constexpr int32_t kRightTouchKey = 13;
constexpr int8_t kCharacterTabsRequest = -45;

GameScreen* screen() { return GameCanvas::gameScreen.get(); }

// Does nothing without a game screen. The id must be one for which screenCommand yields a command,
// as the result is used unchecked.
void perform(int32_t id) {
    if (GameScreen* game = screen()) game->screenCommand(id)->perform();
}

bool held(int32_t key) { return GameCanvas::holdKeys[size_t(key)]; }

// Both arrays are cleared so that one press acts once, not again on the next frame.
void clearHeld(int32_t key) {
    GameCanvas::holdKeys[size_t(key)] = false;
    GameCanvas::pressedKeys[size_t(key)] = false;
}

}  // namespace

// On map types 1, 2, 10 and 11 setCmdGame offers no revive command.
bool Player::checkShowHoiSinh() {
    const int8_t type = LoadMap::mapType;
    return type != 1 && type != 2 && type != 10 && type != 11;
}

// Does nothing on the training map or off land. A ghost skips walking, the focus button and the
// events key, but its hot keys still work, because setActionHotKey has a branch for it.
void Player::updateKey() {
    if (LoadMap::mapType == LoadMap::kTrainingMap || onSea != kOnLand) return;
    if (!isGhost) {
        const bool free = action != kFire && action != kSpecial && action != kDead;
        // On the offline maps the arrows answer the prompts and the scene
        // steers the ship by its own velocities: the keys walk nobody.
        if (free && canControl && canMoveByKey && !autoMove && hp > 0 && LoadMap::tiledMap) {
            // Zeroed first, so releasing the keys stops the player; setKeyMoveNew writes a
            // velocity only while a direction is held.
            vx = vy = 0;
            setKeyMoveNew();
            // Walking by hand ends auto fire and drops the current fire. Without a direction
            // countKeyMove counts the frames since the last step, unless it is -1, which holds the
            // count off until the next step sets it to 0.
            if (vx != 0 || vy != 0) {
                countKeyMove = 0;
                setStart_EndAutoFire(false);
                currentFire.reset();
            } else if (countKeyMove != -1) {
                countKeyMove += 1;
            }
        }
        if (GameCanvas::keyActionUni(kFocusButtonKey) && GameScreen::focusObject) {
            GameCanvas::ClearActionUni(kFocusButtonKey);
            if (!onVillageMap()) Interface_Game::selectPointer(2);
        }
        if (GameCanvas::keyActionUni(kEventsKey)) {
            GameCanvas::ClearActionUni(kEventsKey);
            perform(kEventsCommand);
        }
    }
    // No key is cleared in this loop, since setActionHotKey begins with GameCanvas::clearAll.
    for (size_t col = 0; col < kHotKeyKeys.size(); ++col) {
        if (!GameCanvas::keyActionUni(kHotKeyKeys[col])) continue;
        setActionHotKey(int32_t(col));
        break;
    }
    if (GameCanvas::keyActionUni(kChatKey)) {
        GameCanvas::ClearActionUni(kChatKey);
        perform(kChatCommand);
    }
    const bool touch = MotherCanvas::touchMode;
    // Both keys are cleared whichever one triggered, so the alternate can't repeat the command.
    if (held(kLeftSoftKey) || (touch && held(kLeftTouchKey))) {
        clearHeld(kLeftSoftKey);
        clearHeld(kLeftTouchKey);
        perform(kMenuCommand);
    }
    if (held(kRightSoftKey) || (touch && held(kRightTouchKey))) {
        clearHeld(kRightSoftKey);
        clearHeld(kRightTouchKey);
        perform(kNextCommand);
    }
    if (GameCanvas::keyActionUni(kQuickMenuKey)) {
        GameCanvas::ClearActionUni(kQuickMenuKey);
        if (touch) {
            QuickMenu::gI().startAt();
        } else {
            actionPC(kQuickMenuKey);
        }
    }
    if (!GameCanvas::isTouchNoOrPC()) return;
    for (int32_t key : kTabKeys) {
        if (!GameCanvas::keyActionUni(key)) continue;
        GameCanvas::ClearActionUni(key);
        // Only one tab key is served per call, and the friends key is then not looked at.
        return actionPC(key);
    }
    if (GameCanvas::keyActionUni(kFriendsKey)) {
        GameCanvas::ClearActionUni(kFriendsKey);
        perform(kFriendsCommand);
    }
}

// The direction pressed last wins. Each gets a rising number when first seen held and loses it on
// release. Left held (0), then up pressed (1): up wins; release up, and left wins again with its
// 0.
void Player::setKeyMoveNew() {
    int32_t winner = -1;
    bool any = false;
    for (int32_t d = 0; d < 4; ++d) {
        int32_t& order = keyMoveOrder[size_t(d)];
        if (!GameCanvas::keyMove(d)) {
            order = -1;
            continue;
        }
        // Directions first seen in the same call are numbered in index order, so the higher index
        // wins.
        if (order == -1) order = keyMoveSeq++;
        any = true;
        if (winner == -1 || order > keyMoveOrder[size_t(winner)]) winner = d;
    }
    if (!any) {
        // Restarting at 0 whenever all directions are released keeps the numbers small.
        keyMoveSeq = 0;
        return;
    }
    setKeyMoveNew(winner);
}

// Sets one axis and zeroes the other, so there is no diagonal walk. Up and down leave dir alone,
// so the player keeps facing left or right. Only the vertical speed changes on the sea map.
void Player::setKeyMoveNew(int32_t direction) {
    action = kMove;
    const bool seaMap = LoadMap::mapType == LoadMap::kSeaMap;
    switch (direction) {
        case kLeft:
            vx = -speed;
            vy = 0;
            dir = kLeft;
            break;
        case kRight:
            vx = speed;
            vy = 0;
            dir = kRight;
            break;
        case kUp:
            vy = seaMap ? -speedSea : -speed;
            vx = 0;
            break;
        case kDown:
            vy = seaMap ? speedSea : speed;
            vx = 0;
            break;
        default: break;
    }
}

// Opens the tab screen and then selects the tab for the key. The character tabs request goes out
// first, whether or not the screen opens.
void Player::actionPC(int32_t key) {
    GlobalService::gI().sendEmpty(kCharacterTabsRequest);
    TabInventory::resetCharacterBag();
    TabScreen* tabs = GameCanvas::tabScreen.get();
    if (tabs) tabs->Show(screen());
    resetAction();
    GameCanvas::clearAll();
    // The index is touched only if Show really made the tab screen current.
    if (!tabs || GameCanvas::currentScreen != tabs) return;
    for (const TabOfKey& entry : kTabOfKey) {
        if (entry.key == key) tabs->tabIndex = entry.tab;
    }
    // The sixth tab is selected only when there are exactly six; with another count the previous
    // index stays.
    if (key == kQuickMenuKey && tabs->tabs.size() == kSixthTab + 1) tabs->tabIndex = kSixthTab;
    // Must follow the index changes above, so that the newly chosen tab is the one selected and
    // focused.
    tabs->setTabSelect();
    if (tabs->currentTab) tabs->currentTab->beginFocus();
}

// The states are tested by precedence and each returns: view mode, training map, death, then
// normal play. Another view type or another current screen leaves the commands as they are.
void Player::setCmdGame() {
    GameScreen* game = screen();
    if (!game) return;
    if (GameScreen::viewType == 1) {
        game->leftCommand = game->screenCommand(kViewSettingsCommand);
        game->rightCommand = game->screenCommand(kViewExitCommand);
        game->centerCommand.reset();
        return;
    }
    if (GameScreen::viewType != 0 || GameCanvas::currentScreen != game) return;
    const bool touch = MotherCanvas::touchMode;
    if (LoadMap::mapType == LoadMap::kTrainingMap) {
        const auto xp = game->screenCommand(kTrainXpCommand);
        const auto exit = game->screenCommand(kTrainExitCommand);
        if (game->leftCommand != xp || game->rightCommand != exit) {
            game->leftCommand = xp;
            game->rightCommand = exit;
        }
        game->centerCommand.reset();
        return;
    }
    const auto revive = game->screenCommand(kReviveCommand);
    if (action == kDead) {
        // Where reviving isn't offered, the commands from before the death stay.
        if (!checkShowHoiSinh()) return;
        if (!touch) {
            game->leftCommand = revive;
        } else if (game->centerCommand != revive) {
            game->centerCommand = AvMain::setPosCMD(revive, 0);
        }
        return;
    }
    if (!touch) {
        game->leftCommand = game->screenCommand(kMenuCommand);
        game->rightCommand = game->screenCommand(kNextCommand);
        return;
    }
    const auto& centre = game->centerCommand;
    // In touch mode a revive or village command left from the death must go once the player is
    // alive; any other centre command is kept.
    if (centre && (centre == revive || centre == game->screenCommand(kVillageCommand))) game->centerCommand.reset();
}
