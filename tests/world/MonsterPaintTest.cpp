// How monsters are drawn: frames from their strip by look type, lifted and
// mirrored, the blink before a dead monster vanishes, towers, the
// placeholder figure, and the boss aura.
#include <gtest/gtest.h>

#include "world/CharacterFixture.h"
#include "world/MonsterSupport.h"

using namespace chartest;
using montest::putTemplate;

namespace {

constexpr int32_t kMonsterImages = 1000;
constexpr int16_t kImage = 40;
// One colour per frame, frames 10 × 10.
const std::vector<uint32_t> kFrameColours{kRed, kGreen, kBlue, kYellow, kCyan, kMagenta, kOrange};

class MonsterPaint : public CharacterTest {
protected:
    MonsterPaint() {
        ObjectData::tableOf(kMonsterImages).clear();
        ObjectData::monsterTemplates = {};
        GameCanvas::lowGraphics = false;
        AvMainImages::effboss.reset();
        AvMainImages::hinhnhan.reset();
        MainObjectImages::shadow.reset();
    }
    ~MonsterPaint() override { GameScreen::vecObject.removeAllElements(); }

    // A walking monster of a look type at (80, 100) whose strip has
    // `frames` bands of 10 pixels.
    std::shared_ptr<MonsterWalk> monster(int8_t type, int frames, int16_t image = kImage) {
        putPicture(kMonsterImages, image,
                   bands(10, 10, std::vector<uint32_t>(kFrameColours.begin(), kFrameColours.begin() + frames)));
        auto m = std::make_shared<MonsterWalk>(3, 80, 100, putTemplate(40, type, image));
        GameScreen::vecObject.addElement(m);
        return m;
    }
};

// Look type 12 is drawn 30 pixels up, its shadow on the ground.
TEST_F(MonsterPaint, ALiftedMonsterFloatsAboveItsShadow) {
    MainObjectImages::shadow = flat(4, 2, kWhite);
    auto m = monster(12, 6);
    m->paint(g);
    EXPECT_EQ(at(80, 100 - 30 - 5), kRed);
    EXPECT_FALSE(painted(80, 100 - 5));
    EXPECT_EQ(at(80, 100), kWhite);
    EXPECT_EQ(m->w, 10);
    EXPECT_EQ(m->hone, 10);
}

// Look type 14 (table 13) plays its one sequence whatever it does.
TEST_F(MonsterPaint, TheFrameFollowsTheTableOfTheLookType) {
    auto m = monster(14, 4);
    struct Step {
        int action, tick;
        uint32_t colour;
    };
    for (const Step& s : {Step{0, 0, kRed}, Step{0, 4, kGreen}, Step{1, 8, kBlue}, Step{2, 10, kYellow},
                          Step{0, 99, kRed}}) {
        reset();
        m->action = s.action;
        m->frameTick = s.tick;
        m->paint(g);
        EXPECT_EQ(at(80, 95), s.colour) << s.tick;
    }
    // Past the row's end the index starts again.
    EXPECT_EQ(m->frameTick, 0);
}

// Every look type but the tower's is drawn mirrored while moving right.
TEST_F(MonsterPaint, TowersAreNeverMirrored) {
    for (int8_t type : {int8_t{3}, int8_t{19}}) {
        reset();
        const int frames = type == 19 ? 2 : 5;
        putPicture(kMonsterImages, kImage, halves(10, 10 * frames, kRed, kGreen));
        auto m = std::make_shared<MonsterWalk>(3, 80, 100, putTemplate(40, type, kImage));
        m->dir = MainObject::kRight;
        m->paint(g);
        EXPECT_EQ(at(77, 95), type == 19 ? kRed : kGreen) << int(type);
    }
}

// A monster of flyTicks 10 blinks from dead tick 4 on: not drawn on odd
// ticks; once its flight is done it is gone.
TEST_F(MonsterPaint, ADeadMonsterBlinksBeforeItVanishes) {
    auto m = monster(3, 5);
    m->action = MainObject::kDead;
    for (int tick = 3; tick <= 9; ++tick) {
        reset();
        m->deadTicks = tick;
        m->paint(g);
        const bool shown = tick < 4 || tick % 2 == 0;
        EXPECT_EQ(painted(80, 95), shown) << tick;
        if (shown) {
            EXPECT_EQ(at(80, 95), kCyan) << tick;
        }
    }
    reset();
    m->dieDone = true;
    m->paint(g);
    EXPECT_FALSE(painted(80, 95));
}

// A dead tower keeps showing its dead frame.
TEST_F(MonsterPaint, ADeadTowerShowsItsDeadFrame) {
    auto tower = monster(19, 2);
    tower->beginDie(nullptr);
    ASSERT_TRUE(tower->dieDone);
    tower->paint(g);
    EXPECT_EQ(at(80, 95), kGreen);
}

// Before its template has loaded, and for a look type without a table, a
// walking monster shows the placeholder figure; a strip without a whole
// frame draws nothing.
TEST_F(MonsterPaint, ThePlaceholderAndStripsWithoutAWholeFrame) {
    AvMainImages::hinhnhan = flat(6, 12, kGrey);
    MainMonster::getCatalogyMonster(41);
    MonsterWalk waiting(3, 80, 100, MainMonster::getCatalogyMonster(41));
    waiting.paint(g);
    EXPECT_EQ(at(80, 95), kGrey);
    reset();
    auto untabled = monster(7, 5);
    untabled->paint(g);
    EXPECT_EQ(at(80, 95), kGrey);
    reset();
    auto tiny = monster(3, 5);
    putPicture(kMonsterImages, kImage, flat(1, 1, kRed));
    tiny->w = tiny->hone = -1;
    tiny->paint(g);
    EXPECT_FALSE(painted(80, 99));
    EXPECT_EQ(tiny->w, -1);
}

// The aura is drawn centred 4 pixels below the feet; a human-drawn
// monster facing right shifts it 2 pixels left.
TEST_F(MonsterPaint, TheBossAuraAndItsShift) {
    AvMainImages::effboss = std::make_shared<FrameImage>(flat(4, 22 * 6, kMagenta), 4, 22);
    struct Case {
        int8_t kind;
        int face;
        int left;  // first painted column
    };
    for (const Case& c : {Case{0, MainObject::kFaceRight, 78}, Case{1, MainObject::kFaceRight, 76},
                          Case{1, MainObject::kFaceLeft, 80}}) {
        reset();
        MainMonster m(3, 80, 60);
        m.bossLevel = 2;
        m.monsterKind = c.kind;
        m.face = c.face;
        m.paintEffBoss(g, -4);
        EXPECT_FALSE(painted(c.left - 1, 56)) << int(c.kind) << c.face;
        EXPECT_EQ(at(c.left, 56), kMagenta) << int(c.kind) << c.face;
        EXPECT_EQ(at(c.left + 3, 56), kMagenta) << int(c.kind) << c.face;
        EXPECT_FALSE(painted(c.left + 4, 56)) << int(c.kind) << c.face;
    }
    reset();
    MainMonster plain(3, 80, 60);
    plain.bossLevel = 3;
    plain.paintEffBoss(g, -4);
    GameCanvas::lowGraphics = true;
    plain.bossLevel = 1;
    plain.paintEffBoss(g, -4);
    EXPECT_FALSE(painted(80, 56));
}

}  // namespace
