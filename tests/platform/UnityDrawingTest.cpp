// The engine-style drawing and object classes: texture drawing with its
// tint, source rectangles, groups, colours and the small object model.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "DrawingFixture.h"
#include "platform/unity/AudioListener.h"
#include "platform/unity/AudioSource.h"
#include "platform/unity/CoroutineManager.h"
#include "platform/unity/GUIUtility.h"
#include "platform/unity/GameObject.h"
#include "platform/unity/Graphics.h"
#include "platform/unity/Matrix4x4.h"
#include "platform/unity/PlayerPrefs.h"

using namespace UnityEngine;

namespace {
// 2 × 2: red, green on top; blue, white below.
std::shared_ptr<Texture2D> quad() {
    // Four different colours make any flip, mirroring or turn visible in the pixel checks.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixels({Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 1, 1}});
    return texture;
}

class UnityDrawingTest : public DrawingTest {};
}  // namespace

TEST_F(UnityDrawingTest, DrawTextureStretchesAndTints) {
    // The temporary texture lives until the end of this statement, which is long enough for a draw
    // that finishes within the call. Stretched to 4 × 4, each source pixel becomes a 2 × 2 block,
    // so (1, 3) is still blue.
    GUI::DrawTexture(Rect{0, 0, 4, 4}, quad().get());
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(3, 0), 0xFF00FF00u);
    EXPECT_EQ(at(1, 3), 0xFF0000FFu);
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu);
    // The tint multiplies each channel: full green becomes 255 × 0.5 = 127.5, cut to 7F, and white
    // becomes FF7F00.
    GUI::color = Color{1, 0.5f, 0, 1};  // modulate
    GUI::DrawTexture(Rect{10, 0, 2, 2}, quad().get());
    // GUI::color is shared by all drawing, so it is set back to white before anything else is
    // drawn.
    GUI::color = Color{1, 1, 1, 1};
    EXPECT_EQ(at(10, 0), 0xFFFF0000u);
    EXPECT_EQ(at(11, 0), 0xFF007F00u);
    EXPECT_EQ(at(11, 1), 0xFFFF7F00u);
    GUI::color = Color{1, 1, 1, 0.5f};
    GUI::DrawTexture(Rect{20, 0, 2, 2}, quad().get());
    GUI::color = Color{1, 1, 1, 1};
    EXPECT_NEAR(static_cast<int>(gfx::redOf(at(20, 0))), 127, 1);
}

TEST_F(UnityDrawingTest, GraphicsSourceRectCountsFromTheBottom) {
    auto texture = quad();
    Graphics::DrawTexture(Rect{0, 0, 2, 2}, texture.get(), Rect{0, 0, 1, 1}, 0, 0, 0, 0);
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);
    // (0, 0.5, 1, 0.5) is the top half.
    Graphics::DrawTexture(Rect{10, 0, 2, 2}, texture.get(), Rect{0, 0.5f, 1, 0.5f}, 0, 0, 0, 0);
    // The lower of the two target rows is red as well, which shows that only the top row of the
    // source was stretched over the target.
    EXPECT_EQ(at(10, 1), 0xFFFF0000u);
    EXPECT_EQ(at(11, 1), 0xFF00FF00u);
    // A negative width moves the rectangle left without mirroring.
    Graphics::DrawTexture(Rect{30, 10, -2, 2}, texture.get(), Rect{0, 0, 1, 1}, 0, 0, 0, 0);
    // The target covers x from 30 - 2 = 28 up to, but not including, 30. Red remains on the left,
    // so the image was moved, not flipped.
    EXPECT_EQ(at(28, 10), 0xFFFF0000u);
    EXPECT_EQ(at(29, 10), 0xFF00FF00u);
    EXPECT_EQ(at(30, 10), kBackground);
    // A source partly outside is clamped; nothing positive left draws nothing.
    Graphics::DrawTexture(Rect{40, 0, 2, 2}, texture.get(), Rect{2, 0, 1, 1}, 0, 0, 0, 0);
    // The source starts at 2 in units where the texture ends at 1, so clamping leaves no width.
    EXPECT_EQ(at(40, 0), kBackground);
}

TEST_F(UnityDrawingTest, GroupClipsAndMovesAndEndGroupRestores) {
    auto texture = quad();
    GUI::BeginGroup(Rect{10, 10, 3, 3});
    // Inside the group (0, 0) means canvas point (10, 10). The 8 × 8 drawing is cut to the group's
    // 3 × 3, so 12 is the last inked column and 13 stays background.
    GUI::DrawTexture(Rect{0, 0, 8, 8}, texture.get());
    GUI::EndGroup();
    EXPECT_EQ(at(10, 10), 0xFFFF0000u);
    EXPECT_NE(at(12, 12), kBackground);
    EXPECT_EQ(at(13, 12), kBackground);
    EXPECT_EQ(at(9, 10), kBackground);
    GUI::BeginGroup(Rect{0, 0, 100, 50});  // clips without moving
    GUI::DrawTexture(Rect{40, 40, 20, 20}, texture.get());
    GUI::EndGroup();
    EXPECT_NE(at(41, 49), kBackground);
    EXPECT_EQ(at(41, 50), kBackground);
    GUI::DrawTexture(Rect{40, 52, 2, 2}, texture.get());  // clip restored
    EXPECT_NE(at(40, 52), kBackground);
    GUI::EndGroup();  // unmatched: nothing happens
    // Each BeginGroup saves the canvas state and EndGroup restores it. A count of zero shows that
    // the pairs balance and that the extra EndGroup did not go below it.
    EXPECT_EQ(canvas().saveCount(), 0);
}

TEST_F(UnityDrawingTest, RotationAboutAPivot) {
    auto texture = quad();
    // A quarter turn clockwise moves an offset (dx, dy) from the pivot to (-dy, dx). The centre of
    // the red pixel at (0.5, 0.5) goes to (-0.5, 0.5), which is pixel (19, 20); green goes to (19,
    // 21) and blue to (18, 20).
    GUIUtility::RotateAroundPivot(90, Vector2{20, 20});
    GUI::DrawTexture(Rect{20, 20, 2, 2}, texture.get());
    // Turned clockwise about (20, 20): now covers x 18..19, y 20..21.
    EXPECT_EQ(at(19, 20), 0xFFFF0000u);
    EXPECT_EQ(at(19, 21), 0xFF00FF00u);
    EXPECT_EQ(at(18, 20), 0xFF0000FFu);
}

TEST_F(UnityDrawingTest, NothingWithoutCanvasOrTexture) {
    GUI::DrawTexture(Rect{0, 0, 5, 5}, nullptr);
    Texture2D empty(1, 1);
    // A texture object can exist without pixel data; drawing it must be as harmless as drawing a
    // null pointer.
    empty.bitmap.reset();
    GUI::DrawTexture(Rect{0, 0, 5, 5}, &empty);
    Graphics::DrawTexture(Rect{0, 0, 5, 5}, &empty);
    GUI::canvas = nullptr;
    GUI::DrawTexture(Rect{0, 0, 5, 5}, quad().get());
    GUI::Label(Rect{0, 0, 50, 50}, "x", nullptr);
    // With no canvas there is no state to save, so this group needs no EndGroup. The saved count
    // below stays zero once the canvas is back.
    GUI::BeginGroup(Rect{0, 0, 1, 1});
    GUI::canvas = &canvas();
    EXPECT_EQ(at(0, 0), kBackground);
    EXPECT_EQ(canvas().saveCount(), 0);
}

class ColorTest : public BaseTest {};

TEST_F(ColorTest, ConversionsTruncateAndWrap) {
    EXPECT_EQ((Color{1, 0.5f, 0.25f, 1}).toArgb(), 0xFFFF7F3Fu);
    // This input is 255/256. Multiplied by 255 it gives about 254.004 and is cut to FE, while
    // rounding the input up or scaling by 256 would give FF.
    EXPECT_EQ((Color{0.99609375f, 0, 0, 1}).toArgb(), 0xFFFE0000u);
    EXPECT_EQ((Color{1.004f, 0, 0, 1}).toArgb(), 0xFF000000u);  // 256: low 8 bits
    EXPECT_EQ((Color{std::nanf(""), 0, 0, 1}).toArgb(), 0xFF000000u);
    const Color back = Color::fromArgb(0x80FF0033u);
    // The way back divides by 255: alpha 80 is 128/255, and blue 33 is 51/255 = 0.2.
    EXPECT_FLOAT_EQ(back.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
}

class ValueTypesTest : public BaseTest {};

TEST_F(ValueTypesTest, MatrixColumnsAndVectorLength) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    // Each element holds its own index, so the result 1, 5, 9, 13 shows that the array is stored
    // row by row and a column steps by four.
    EXPECT_EQ(m.GetColumn(1), (Vector4{1, 5, 9, 13}));
    // Valid columns are 0 to 3; a larger index gives a zero vector instead of reading past the
    // array.
    EXPECT_EQ(m.GetColumn(4), (Vector4{}));
    Matrix4x4 other = m;
    EXPECT_TRUE(m == other);
    other.m[15] = 0;
    EXPECT_FALSE(m == other);
    EXPECT_FLOAT_EQ((Vector2{3, 4}).magnitude(), 5);
}

class ObjectModelTest : public BaseTest {};

TEST_F(ObjectModelTest, GameObjectsAndComponents) {
    // Counts are compared with this starting value, as other objects may already be registered.
    const size_t before = GameObject::All().size();
    {
        // The inner block ends this object's life before the last count, which checks that
        // destruction takes it out of the list again.
        GameObject player("Audio Player");
        EXPECT_EQ(GameObject::All().size(), before + 1);
        EXPECT_EQ(player.tag, "Untagged");
        ASSERT_TRUE(player.transform);
        EXPECT_EQ(player.GetComponent<Transform>(), player.transform);
        EXPECT_FALSE(player.GetComponent<AudioSource>());
        player.AddComponent<AudioListener>();
        AudioSource* source = player.AddComponent<AudioSource>();
        EXPECT_EQ(player.GetComponent<AudioSource>(), source);
        EXPECT_EQ(source->gameObject, &player);
        EXPECT_EQ(source->transform, player.transform);
        EXPECT_FLOAT_EQ(source->volume, 1);
        EXPECT_TRUE(source->enabled);
        EXPECT_EQ(player.ToString(), "Audio Player");
    }
    EXPECT_EQ(GameObject::All().size(), before);
    Texture2D unnamed(1, 1);
    // An object without a name reports its type instead.
    EXPECT_EQ(unnamed.ToString(), "Texture2D");
}

TEST_F(ObjectModelTest, CoroutinesStepLastFirstAndLeaveWhenDone) {
    std::vector<std::string> steps;
    int left = 2;
    // Both functions hold references to local variables, so they must be finished before the test
    // returns. Returning true asks for another step; false removes the coroutine.
    CoroutineManager::StartCoroutine([&] {
        steps.push_back("first");
        return --left > 0;
    });
    CoroutineManager::StartCoroutine([&] {
        steps.push_back("second");
        return false;
    });
    // The first update runs "second", which leaves, then "first", which lowers left from 2 to 1
    // and stays. The second update runs "first" alone; left reaches 0 and it leaves too. Going
    // from last to first, a removal does not disturb the entries still to be visited.
    CoroutineManager::Update();
    CoroutineManager::Update();
    EXPECT_EQ(steps, (std::vector<std::string>{"second", "first", "first"}));
    EXPECT_EQ(CoroutineManager::Count(), 0u);
}

TEST_F(ObjectModelTest, PreferencesLiveInMemory) {
    PlayerPrefs::SetString("a", "1");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::DeleteAll();
    // A missing key returns the fallback passed by the caller.
    EXPECT_EQ(PlayerPrefs::GetString("b", "none"), "none");
}
