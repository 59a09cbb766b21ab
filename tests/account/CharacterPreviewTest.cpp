// The account screens show real characters: creation dresses its previews
// in their class's look and draws them from their parts; the character
// list names its characters as previews, whatever the world's name switch;
// on both screens a speech bubble slides up into place.
#include <gtest/gtest.h>

#include <vector>

#include "account/CreateChar_Screen.h"
#include "account/ListChar_Screen.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/PopupChat.h"
#include "world/CharacterFixture.h"

using namespace chartest;

namespace {

// The fill 0xFFBE6C as the drawing API lays it down (each component
// x 255/256).
constexpr uint32_t kBubbleFill = 0xFFFEBD6Bu;

class CharacterPreview : public CharacterTest {
protected:
    CharacterPreview() {
        T::loadT();
        mFont::loadmFont();
        GameCanvas::canvasWidth = 160;
        GameCanvas::canvasHeight = 120;
        GameCanvas::canvasHalfWidth = 80;
        GameCanvas::canvasHalfHeight = 60;
    }

    // Paints the screen frame by frame and gives, per frame, how many
    // pixels the top of the bubble's fill lies below where it comes to rest.
    std::vector<int> bubbleDrops(MainScreen& screen, const MainObject& speaker, int frames) {
        const PopupChat& bubble = *speaker.chatBubble;
        const int rest = bubble.y - bubble.height - 2;
        EXPECT_GE(rest, 0) << "the bubble is on the canvas";
        std::vector<int> drops;
        for (int i = 0; i < frames; ++i) {
            reset();
            screen.paint(g);
            int top = -1;
            for (int py = 0; py < 120 && top < 0; ++py) {
                if (at(bubble.x, py) == kBubbleFill) top = py;
            }
            drops.push_back(top - rest);
        }
        return drops;
    }
};

TEST_F(CharacterPreview, TheListsBubbleSlidesUpIntoPlace) {
    auto c = std::make_shared<Other_Player>(7, 0, "Mmmm", 0, 0);
    ListChar_Screen::vecChar.removeAllElements();
    ListChar_Screen::vecChar.addElement(c);
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    GameCanvas::loginBackground.reset();
    c->pendingChat = "Hi";
    c->y = 110;
    screen.update();
    ASSERT_TRUE(c->chatBubble);
    EXPECT_EQ(bubbleDrops(screen, *c, 5), (std::vector<int>{6, 4, 2, 0, 0}));
}

TEST_F(CharacterPreview, TheCreationPreviewsBubbleSlidesUpIntoPlace) {
    CreateChar_Screen& screen = CreateChar_Screen::gI();
    screen.Show(nullptr);
    GameCanvas::loginBackground.reset();
    // A short speech low on the small canvas, so that all of it shows.
    screen.preview->pendingChat = "Hi";
    screen.preview->y = 110;
    screen.update();
    ASSERT_TRUE(screen.preview->chatBubble);
    EXPECT_EQ(bubbleDrops(screen, *screen.preview, 5), (std::vector<int>{6, 4, 2, 0, 0}));
}

TEST_F(CharacterPreview, EachClassWearsItsLook) {
    for (int8_t charClass = 1; charClass <= CreateChar_Screen::kClasses; ++charClass) {
        auto o = std::make_shared<Other_Player>(0, 0, "", 0, 0);
        o->classId = charClass;
        CreateChar_Screen::setCharClass(*o);
        const auto& look = CreateChar_Screen::kLooks[size_t(charClass - 1)];
        EXPECT_EQ(std::vector<int16_t>({o->head, o->hair, o->body, o->leg, o->weapon, o->facePart}),
                  std::vector<int16_t>({look.head, look.hair, look.body, look.leg, look.weapon, look.kind4}))
            << int(charClass);
    }
}

// The creation preview is drawn from its class's parts, facing left.
TEST_F(CharacterPreview, TheCreationPreviewIsDrawnFromItsParts) {
    putPicture(kPieces, 1, flat(4, 4, kRed));
    putPicture(kPieces, 2, flat(4, 4, kBlue));
    for (int16_t body : {3, 26, 30, 34, 38}) putPart(body, mPart::kBody, {{0, 1}});
    for (int16_t leg : {4, 27, 31, 35, 39}) putPart(leg, mPart::kLeg, {{0, 2}});
    CreateChar_Screen& screen = CreateChar_Screen::gI();
    screen.Show(nullptr);
    const int32_t x = screen.preview->x;
    const int32_t y = screen.preview->y;
    screen.paint(g);
    EXPECT_EQ(at(x - 8 + 1, y - 30 + 1), kRed);
    EXPECT_EQ(at(x - 11 + 1, y - 18 + 1), kBlue);
}

// With the world's names switched off the list still names its characters;
// list names carry no PK icons.
TEST_F(CharacterPreview, TheListNamesItsCharactersAsPreviews) {
    GameScreen::showAllNames = false;
    AvMainImages::iconpk = std::make_shared<FrameImage>(flat(4, 40, kMagenta), 4, 4);
    auto c = std::make_shared<Other_Player>(7, 0, "Mmmm", 0, 0);
    c->pkType = 1;
    ListChar_Screen::vecChar.removeAllElements();
    ListChar_Screen::vecChar.addElement(c);
    ListChar_Screen& screen = ListChar_Screen::gI();
    screen.Show();
    GameCanvas::loginBackground.reset();
    reset();
    screen.paint(g);
    const int ny = c->y - c->hone - 18;
    int ink = 0;
    for (int py = ny + 2; py < ny + 14; ++py) {
        for (int px = c->x - 12; px <= c->x + 12; ++px) ink += at(px, py) != kBackground;
    }
    EXPECT_GT(ink, 10);
    for (int py = 0; py < 120; ++py) {
        for (int px = 0; px < 160; ++px) ASSERT_NE(at(px, py), kMagenta);
    }
}

}  // namespace
