// The own player's keys: directions, hot keys, ghost mode, the tab keys and
// the soft keys that follow the player's state.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "hud/Hotkey.h"
#include "maps/LoadMap.h"
#include "platform/T.h"
#include "ui/TabScreen.h"
#include "world/PlayerSupport.h"

using playertest::enterWorld;
using playertest::sentOf;

namespace {

// Game keys of the four directions: left, up, right, down.
constexpr int kDirectionKey[] = {4, 2, 6, 8};

void hold(int direction, bool down) { GameCanvas::holdKeys[size_t(kDirectionKey[direction])] = down; }

// Records the hot-key columns pressed on it.
class Target : public MainObject {
public:
    std::vector<int32_t> pressed;
    void setFireObject(int32_t col) override { pressed.push_back(col); }
};

class KeyControl : public GameTest {};

TEST_F(KeyControl, TheLatestPressedDirectionWins) {
    auto me = enterWorld();
    hold(MainObject::kLeft, true);
    me->updateKey();
    EXPECT_EQ(me->vx, -me->speed);
    EXPECT_EQ(me->dir, MainObject::kLeft);
    hold(MainObject::kUp, true);
    me->updateKey();
    EXPECT_EQ(me->vx, 0);
    EXPECT_EQ(me->vy, -me->speed);
    EXPECT_EQ(me->dir, MainObject::kLeft) << "up keeps the direction";
    hold(MainObject::kUp, false);
    me->updateKey();
    EXPECT_EQ(me->vx, -me->speed);
    EXPECT_EQ(me->vy, 0);
    hold(MainObject::kLeft, false);
    me->updateKey();
    EXPECT_EQ(me->vx, 0);
    EXPECT_EQ(me->keyMoveSeq, 0);
    EXPECT_EQ(me->keyMoveOrder, (std::array<int32_t, 4>{-1, -1, -1, -1}));
    // Two pressed in the same frame: the lower direction.
    hold(MainObject::kRight, true);
    hold(MainObject::kDown, true);
    me->updateKey();
    EXPECT_EQ(me->vy, me->speed);
}

// A stun keeps the facing it began with: the direction keys neither walk
// nor turn the player while it lasts, and do both once it is over.
TEST_F(KeyControl, AStunnedPlayerNeitherWalksNorTurns) {
    auto me = enterWorld();
    me->dir = MainObject::kRight;
    me->face = MainObject::kFaceRight;
    me->addEffSpec(Player::kStun, 30);
    const int32_t x0 = me->x;
    hold(MainObject::kLeft, true);
    for (int f = 0; f < 5; ++f) {
        me->updateKey();
        me->update();
        EXPECT_EQ(me->dir, MainObject::kRight) << f;
        EXPECT_EQ(me->face, MainObject::kFaceRight) << f;
    }
    EXPECT_EQ(me->x, x0);
    GameCanvas::clockMs += 3000;
    me->update();
    ASSERT_EQ(me->effSpecs.size(), 0);
    me->updateKey();
    me->update();
    EXPECT_EQ(me->face, MainObject::kFaceLeft);
    EXPECT_LT(me->x, x0);
    hold(MainObject::kLeft, false);
}

// At sea up and down take the sea speed; on the training map, at sea
// state, casting, dead or while a path is walked the keys do not move it.
TEST_F(KeyControl, DirectionsOnlyMoveAFreePlayer) {
    struct Case {
        const char* name;
        int8_t mapType;
        int8_t seaState;
        int action;
        int hp;
        bool path;
        int vy;
    } cases[] = {
        {"free", 0, 0, MainObject::kStand, 100, false, 7},
        {"sea map", LoadMap::kSeaMap, 0, MainObject::kStand, 100, false, 3},
        {"training map", LoadMap::kTrainingMap, 0, MainObject::kStand, 100, false, 0},
        {"boarding", 0, 1, MainObject::kStand, 100, false, 0},
        {"casting", 0, 0, MainObject::kFire, 100, false, 0},
        {"no hit points", 0, 0, MainObject::kStand, 0, false, 0},
        {"walking a path", 0, 0, MainObject::kStand, 100, true, 0},
    };
    for (const Case& c : cases) {
        auto me = enterWorld();
        me->speedSea = 3;
        LoadMap::mapType = c.mapType;
        me->onSea = c.seaState;
        me->action = c.action;
        me->hp = c.hp;
        if (c.path) me->autoMove = std::vector<int16_t>{int16_t(5 * 256 + 5)};
        hold(MainObject::kDown, true);
        me->updateKey();
        EXPECT_EQ(me->vy, c.vy) << c.name;
    }
}

// A key walk drops the pending skill and stops auto attack.
TEST_F(KeyControl, WalkingWithTheKeysDropsThePendingSkillAndAutoAttack) {
    auto me = enterWorld();
    auto monster = worldtest::object(5, MainObject::kMonster, 260, 240);
    GameScreen::vecObject.addElement(monster);
    GameScreen::focusObject = monster;
    Player::autoFireType = 1;
    ASSERT_TRUE(me->beginPlayerFire(playertest::learn(12, 1, 0, 1000)));
    EXPECT_EQ(Player::autoFireState, 1) << "a skill starts auto attack";
    hold(MainObject::kRight, true);
    me->updateKey();
    EXPECT_FALSE(me->currentFire);
    EXPECT_EQ(Player::autoFireState, 0);
    EXPECT_EQ(me->countKeyMove, 0);
}

// One hot key per frame: keys 1 and 3 together press column 0 only; the
// press goes to the focus.
TEST_F(KeyControl, OneHotKeyPerFrame) {
    auto me = enterWorld();
    auto target = std::make_shared<Target>();
    GameScreen::focusObject = target;
    GameCanvas::holdKeys[21] = true;  // unified key 1
    GameCanvas::holdKeys[23] = true;  // unified key 3
    me->updateKey();
    EXPECT_EQ(target->pressed, std::vector<int32_t>{0});
    GameCanvas::holdKeys[23] = true;
    me->updateKey();
    EXPECT_EQ(target->pressed, (std::vector<int32_t>{0, 1}));
    // Without a focus an attack slot does nothing.
    GameScreen::focusObject.reset();
    me->setActionHotKey(2);
    EXPECT_TRUE(sentOf(2).empty());
    // A column outside the row does nothing.
    GameScreen::focusObject = target;
    me->setActionHotKey(6);
    me->setActionHotKey(-1);
    EXPECT_EQ(target->pressed.size(), 2u);
}

// Ghost mode: every press goes to the server and the last four columns
// are kept.
TEST_F(KeyControl, GhostModePressesGoToTheServer) {
    auto me = enterWorld();
    Player::isGhost = 1;
    Player::ghostKeys.clear();
    for (int col : {0, 1, 2, 3, 4}) me->setActionHotKey(col);
    Player::isGhost = 0;
    const auto sent = sentOf(-55);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[4].payload, "04");
    EXPECT_EQ(Player::ghostKeys, (std::vector<int32_t>{1, 2, 3, 4}));
}

// A support skill in a hot key fires itself; one for enemies only while
// the focus may be attacked.
TEST_F(KeyControl, ASupportHotKeyFiresByItsTargetKind) {
    auto me = enterWorld();
    Player::vecSkill.removeAllElements();
    auto self = playertest::learn(20, 2, 0, 1000, 1, 1);
    auto enemy = playertest::learn(21, 2, 0, 1000, 1, 3);
    Player::hotKeyRow = 0;
    Player::setHotKey(0, std::make_shared<MainSkill>(20, 10), nullptr);
    Player::setHotKey(1, std::make_shared<MainSkill>(21, 10), nullptr);
    EXPECT_EQ(Player::hotKeys[0][0]->skill->isBuff, 1);
    EXPECT_EQ(Player::hotKeys[0][0]->skill->buffParam1, 46);
    me->setActionHotKey(0);
    EXPECT_EQ(sentOf(20).size(), 1u);
    auto npc = worldtest::object(9, MainObject::kNpc, 250, 240);
    GameScreen::focusObject = npc;
    me->setActionHotKey(1);
    EXPECT_EQ(sentOf(20).size(), 1u) << "an NPC may not be attacked";
    auto monster = worldtest::object(5, MainObject::kMonster, 250, 240);
    GameScreen::vecObject.addElement(monster);
    GameScreen::focusObject = monster;
    me->setActionHotKey(1);
    EXPECT_EQ(sentOf(20).size(), 2u);
    (void)self;
    (void)enemy;
}

// The buff row takes the learned support skills in list order.
TEST_F(KeyControl, TheBuffRowTakesTheLearnedSupportSkills) {
    enterWorld();
    Player::vecSkill.removeAllElements();
    playertest::learn(20, 2, 0, 1000);
    playertest::learn(21, 1, 0, 1000);
    auto unlearned = playertest::learn(22, 2, 0, 1000);
    unlearned->level = -1;
    playertest::learn(23, 2, 0, 1000);
    Player::setHotKeyBuff();
    ASSERT_EQ(Player::hotKeyBuff.size(), 6u);
    EXPECT_EQ(Player::hotKeyBuff[0]->skill->skillId, 20);
    EXPECT_EQ(Player::hotKeyBuff[1]->skill->skillId, 23);
    EXPECT_EQ(Player::hotKeyBuff[1]->skill->delayKey, 3);
    EXPECT_FALSE(Player::hotKeyBuff[2]->skill);
}

// A tab key sends -45 and opens the tab screen on its tab.
TEST_F(KeyControl, ATabKeyOpensTheCharacterTabs) {
    auto me = enterWorld();
    GameCanvas::tabScreen = std::make_unique<TabScreen>();
    mVector<std::shared_ptr<MainTab>> tabs;
    for (int i = 0; i < 5; ++i) tabs.addElement(std::make_shared<MainTab>("tab"));
    GameCanvas::tabScreen->addVecTab(tabs);
    GameCanvas::holdKeys[48] = true;  // unified key 13: tab 2
    me->updateKey();
    ASSERT_EQ(sentOf(-45).size(), 1u);
    EXPECT_EQ(sentOf(-45)[0].payload, "");
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::tabScreen.get());
    EXPECT_EQ(GameCanvas::tabScreen->currentTab, tabs.elementAt(2));
    GameCanvas::tabScreen.reset();
}

// The soft keys follow the player: the training map's two, the revive
// command while dead where reviving is offered.
TEST_F(KeyControl, SoftKeysFollowThePlayersState) {
    T::loadT();
    struct Case {
        const char* name;
        int8_t mapType;
        bool dead;
        int centre;
        int left;
    } cases[] = {
        {"training map", LoadMap::kTrainingMap, false, -1, 3},
        {"dead", 0, true, 1, -1},
        {"dead on map type 10", 10, true, -1, -1},
        {"alive", 0, false, -1, -1},
    };
    for (const Case& c : cases) {
        auto me = enterWorld();
        GameScreen& screen = *GameCanvas::gameScreen;
        LoadMap::mapType = c.mapType;
        if (c.dead) me->action = MainObject::kDead;
        me->setCmdGame();
        EXPECT_EQ(screen.centerCommand ? screen.centerCommand->id : -1, c.centre) << c.name;
        EXPECT_EQ(screen.leftCommand ? screen.leftCommand->id : -1, c.left) << c.name;
        if (c.left == 3) {
            EXPECT_EQ(screen.leftCommand->caption, T::receiveXpCaption);
            EXPECT_EQ(screen.rightCommand->id, 27);
        }
    }
    LoadMap::mapType = 10;
    EXPECT_FALSE(Player::checkShowHoiSinh());
    LoadMap::mapType = 0;
    EXPECT_TRUE(Player::checkShowHoiSinh());
}

}  // namespace
