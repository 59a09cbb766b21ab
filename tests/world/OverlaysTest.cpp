// What is drawn over and under a world object: the perfect stars, the
// bounty icon, the PK, flag and protection icons with the badges, names and
// their switches, the focus marker, the focus bar and the focus panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/HudTestSupport.h"
#include "items/Potion.h"
#include "maps/LoadMap.h"
#include "messages/MainClan.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "world/CharacterFixture.h"
#include "world/Player.h"

using namespace chartest;

namespace {

constexpr uint32_t kPalette[] = {kRed,  kGreen, kBlue, kYellow, kCyan,
                                 kMagenta, kWhite, kGrey, kOrange, 0xFF804000u};

// A strip of `frames` frames of w x h, frame i in colour i of the palette
// (or all in one colour).
std::shared_ptr<FrameImage> strip(int w, int h, int frames, uint32_t only = 0) {
    std::vector<uint32_t> colours;
    for (int i = 0; i < frames; ++i) colours.push_back(only != 0 ? only : kPalette[i % 10]);
    return std::make_shared<FrameImage>(bands(w, h, colours), w, h);
}

class Overlays : public CharacterTest {
protected:
    Overlays() {
        LoadMap::mapType = 0;
        GameScreen::showAllNames = true;
        GameScreen::showNames = true;
        GameScreen::viewType = 0;
    }

    // Pixels of the name's text: anything drawn in the box above the head
    // where the name line goes.
    int nameInk(const MainObject& o) {
        const int ny = o.y - o.dy - o.hone - 18;
        int ink = 0;
        for (int y = ny + 2; y < ny + 14; ++y) {
            for (int x = o.x - 12; x <= o.x + 12; ++x) ink += painted(x, y);
        }
        return ink;
    }
};

// perfectMark stars are centred on x, 6 pixels apart; the star whose turn
// it is twinkles (the next frame of its pair).
TEST_F(Overlays, PerfectStarsAreARowCentredOnXWithATwinkle) {
    AvMainImages::effitem = strip(3, 3, 4);
    auto o = character(80, 100);
    o->perfectMark = 3;
    GameCanvas::canvasFrameCounter = 4;  // pair 0, the second star twinkles
    o->paintIconPerfect(g, 80, 60);
    EXPECT_EQ(at(74, 60), kRed);
    EXPECT_EQ(at(80, 60), kGreen);
    EXPECT_EQ(at(86, 60), kRed);
    EXPECT_FALSE(painted(77, 60));
    EXPECT_FALSE(painted(72, 60));
    EXPECT_FALSE(painted(88, 60));
    // Twenty frames on the row shows the next pair.
    reset();
    GameCanvas::canvasFrameCounter = 20;
    o->paintIconPerfect(g, 80, 60);
    EXPECT_EQ(at(74, 60), kBlue);
    // A strip without a whole pair draws nothing.
    reset();
    AvMainImages::effitem = strip(3, 3, 1);
    o->paintIconPerfect(g, 80, 60);
    EXPECT_FALSE(painted(74, 60));
}

TEST_F(Overlays, TheBountyIconFrameFollowsItsValue) {
    AvMainImages::iconwanted = strip(2, 2, 10);
    struct Case {
        int32_t wanted;
        int32_t t;  // (frame counter / 6) mod 10
        int32_t frame;
    } cases[] = {{0, 2, 2}, {0, 5, 0}, {1, 1, 5}, {1, 6, 4}, {2, 0, 7}, {5, 3, 8}, {9, 9, 8}, {10, 1, 9}, {99, 4, 9}};
    for (const Case& c : cases) {
        reset();
        auto o = character(80, 100);
        o->wantedIcon = c.wanted;
        GameCanvas::canvasFrameCounter = 6 * c.t + 60;
        o->paintIconWanted(g, 80, 60);
        EXPECT_EQ(at(80, 60), kPalette[c.frame]) << c.wanted << " at " << c.t;
    }
}

// The icon row starts at x + 8 and moves left for each icon it holds: the
// flag, the PK icon (9 for the second strip) and the protection icon.
TEST_F(Overlays, PkFlagAndProtectionIconsShareARowAboveTheHead) {
    AvMainImages::iconpirate = strip(2, 2, 3, kRed);
    AvMainImages::iconpk = strip(2, 2, 33, kGreen);
    AvMainImages::iconpk2 = strip(2, 2, 9, kYellow);
    MainObject::safeIcon = flat(2, 2, kBlue);
    struct Icon {
        int dx;
        int dy;  // from the row
        uint32_t colour;
    };
    struct Case {
        const char* name;
        int8_t pkFlag;
        int8_t pkType;
        int32_t safe;
        std::vector<Icon> icons;
    } cases[] = {
        {"PK and protection", -1, 2, 5, {{-8, 1, kGreen}, {8, 0, kBlue}}},
        {"flag alone", 1, -1, 0, {{0, 0, kRed}}},
        {"flag, PK and protection", 0, 3, 5, {{-16, 0, kRed}, {0, 1, kGreen}, {16, 0, kBlue}}},
        {"second PK strip", -1, 12, 0, {{-1, -1, kYellow}}},
        {"protection alone", -1, -1, 5, {{0, 0, kBlue}}},
    };
    for (const Case& c : cases) {
        reset();
        auto o = character(80, 100);
        o->pkFlag = c.pkFlag;
        o->pkType = c.pkType;
        o->safeSeconds = c.safe;
        o->paintIconPk_ThanhTich(g);
        const int row = 100 - 52 - 25;
        for (const Icon& icon : c.icons) EXPECT_EQ(at(80 + icon.dx, row + icon.dy), icon.colour) << c.name;
        int drawn = 0;
        for (int x = 50; x < 110; ++x) drawn += painted(x, row) || painted(x, row + 1) || painted(x, row - 1);
        EXPECT_EQ(drawn, 2 * int(c.icons.size())) << c.name;
    }
}

// Badge A sits above the icon row (14 higher with icons, 2 without), badge
// B above it; a row the strip does not hold draws nothing.
TEST_F(Overlays, BadgesStackAboveTheIconRow) {
    AvMainImages::thanhtich = {bands(63, 15, {kRed, kGreen, kBlue, kYellow, kCyan, kMagenta}),
                               bands(52, 15, {kWhite, kGrey, kOrange, kRed, kGreen, kBlue})};
    auto o = character(80, 110);
    o->badgeA = 1;  // row 3
    o->badgeB = 2;  // row 4
    o->paintIconPk_ThanhTich(g);
    const int row = 110 - 52 - 25;
    const int yA = row - 0 - 2;
    EXPECT_EQ(at(80, yA), kYellow);
    EXPECT_EQ(at(80 - 31, yA), kYellow);
    EXPECT_FALSE(painted(80 - 32, yA));
    EXPECT_EQ(at(80, yA - 12 - 6), kGreen);
    reset();
    o->badgeA = 4;  // row 6: beyond the strip
    o->paintIconPk_ThanhTich(g);
    // Badge B takes badge A's place.
    EXPECT_EQ(at(80, yA), kGreen);
    EXPECT_FALSE(painted(80, yA - 8));
}

// With showAllNames off only the own player and the focus keep their names;
// every object keeps its PK icons. A preview always shows its name and no
// icons.
TEST_F(Overlays, WithoutAllNamesOnlyThePlayerAndTheFocusAreNamed) {
    mFont::loadmFont();
    AvMainImages::iconpk = strip(2, 2, 33, kMagenta);
    GameScreen::showAllNames = false;
    auto own = character<Player>(30, 100);
    auto focus = character(80, 100);
    auto other = character(130, 100);
    const std::vector<MainObject*> all{own.get(), focus.get(), other.get()};
    for (MainObject* o : all) {
        o->name = "Mmmm";
        o->pkType = 1;
    }
    GameScreen::player = own;
    GameScreen::focusObject = focus;
    for (MainObject* o : all) o->paintName(g, 0, 0);
    const int row = 100 - 52 - 25 + 1;
    EXPECT_GT(nameInk(*own), 10);
    EXPECT_GT(nameInk(*focus), 10);
    EXPECT_EQ(nameInk(*other), 0);
    for (MainObject* o : all) EXPECT_EQ(at(o->x, row), kMagenta) << o->x;
    reset();
    other->paintName(g, 0, -1);
    EXPECT_GT(nameInk(*other), 10);
    EXPECT_FALSE(painted(130, row));
}

// On map type 11 another crew's player shows its crew icon but not its
// name; a player of the own crew is named.
TEST_F(Overlays, OnTheCrewWarMapOtherCrewsAreNotNamed) {
    mFont::loadmFont();
    LoadMap::mapType = 11;
    putPicture(Potion::kCrewIcons, 5, flat(4, 4, kCyan));
    auto own = character<Player>(30, 100);
    own->clan = std::make_shared<MainClan>(1, 5, 0);
    GameScreen::player = own;
    auto ally = character(40, 100);
    ally->clan = std::make_shared<MainClan>(1, 5, 0);
    auto rival = character(130, 100);
    rival->clan = std::make_shared<MainClan>(2, 5, 0);
    for (auto* o : {&ally, &rival}) (*o)->name = "Mmmm";
    ally->paintName(g, 0, 0);
    rival->paintName(g, 0, 0);
    EXPECT_GT(nameInk(*ally), 10);
    const int ny = 100 - 52 - 18;
    EXPECT_EQ(at(130, ny + 5 + 1), kCyan);  // no name: the icon at x
    int rivalInk = 0;
    for (int y = ny + 2; y < ny + 14; ++y) {
        for (int x = 117; x <= 143; ++x) rivalInk += painted(x, y) && at(x, y) != kCyan;
    }
    EXPECT_EQ(rivalInk, 0);
}

// The focus marker is drawn under the focus only, 2 pixels toward its back,
// and not in player-view mode.
TEST_F(Overlays, TheFocusMarkerIsUnderTheFocusOnly) {
    AvMainImages::shadowfocus = strip(2, 2, 2, kGreen);
    auto o = character(80, 100);
    o->paintshadowFocus(g, 0);
    EXPECT_FALSE(painted(82, 100));
    GameScreen::focusObject = o;
    o->paintshadowFocus(g, 0);
    EXPECT_EQ(at(82, 100), kGreen);
    EXPECT_FALSE(painted(79, 100));
    reset();
    o->face = MainObject::kFaceRight;
    o->paintshadowFocus(g, 3);
    EXPECT_EQ(at(78, 103), kGreen);
    reset();
    GameScreen::viewType = 1;
    o->paintshadowFocus(g, 0);
    EXPECT_FALSE(painted(78, 100));
}

// The focus bar: 30 wide at (x - 15, y - 4 - dy - hone), 4 lower with
// perfect stars, in the colour row of barColour; the mastery bar from level
// 100 has its lit top line.
TEST_F(Overlays, TheFocusBarStandsAboveTheHead) {
    auto o = character(80, 100);
    o->hp = 50;
    o->maxHp = 100;
    o->barColour = 10;  // row 1
    o->paintHPFocus(g);
    const int top = 100 - 4 - 52;
    EXPECT_EQ(at(65, top), hudtest::shade(0x6DA704));
    EXPECT_EQ(at(94, top + 3), hudtest::shade(0x253801));
    EXPECT_FALSE(painted(64, top));
    EXPECT_FALSE(painted(95, top));
    EXPECT_FALSE(painted(80, top + 4));
    reset();
    o->perfectMark = 1;
    o->level = 100;
    o->paintHPFocus(g);
    EXPECT_EQ(at(65, top + 4), hudtest::shade(0xF5FB54));
    EXPECT_EQ(at(65, top + 5), hudtest::shade(0x6DA704));
    reset();
    o->hidden = true;
    o->paintHPFocus(g);
    EXPECT_FALSE(painted(65, top + 5));
}

// The focus panel's bar row shows a fighter's hit points; an NPC of kind 0
// shows the map name's lines instead.
class Npc : public MainObject {
public:
    explicit Npc(int32_t kind) : kind_(kind) { category = kNpc; }
    int32_t isNPC_Area() override { return kind_; }

private:
    int32_t kind_;
};

TEST_F(Overlays, TheFocusPanelShowsHitPointsOrTheMapName) {
    mFont::loadmFont();
    T::loadT();
    GameCanvas::canvasWidth = 160;
    auto monster = character(0, 0);
    monster->category = MainObject::kMonster;
    monster->name = "Mmm";
    monster->hp = monster->hpShown = 30;
    monster->maxHp = 100;
    monster->paintInfoFocus(g, 100, 10);
    const int c = 160 - monster->nameBoxW / 2;
    const int barY = 10 + GameCanvas::textLineHeight + 1;
    EXPECT_EQ(at(c - 22, barY + 2), hudtest::shade(0xD00020));
    EXPECT_EQ(at(c + 21, barY + 2), hudtest::shade(0x502A26));
    reset();
    LoadMap::mapNameLines = {"Mmmm"};
    Npc guide(0);
    guide.paintInfoFocus(g, 100, 10);
    EXPECT_NE(at(c + 21, barY + 2), hudtest::shade(0x502A26));
    int ink = 0;
    for (int x = 117; x < 140; ++x) {
        for (int y = 10; y < 24; ++y) ink += at(x, y) != hudtest::shade(0xD00020) && painted(x, y);
    }
    EXPECT_GT(ink, 10);
}

}  // namespace
