// The weather's skies: snow, dark and thunder with its bolts and the shared
// flash, and the loading sequence's and the weather message's calls.
#include "BackGroundFixture.h"

namespace {
// Puts a MapBackGround through its weather calls and reads the outcome from plain fields: the sky
// colour, the bolt list and the widths of the loaded pictures. The fixture gives its sky and cloud
// pictures different widths, so a width tells which file was chosen. Most tests first call
// setBackGround for the base sky and then a weather call on top, because the second changes what
// the first left. The flash counter, the weather kind, the tileset and the login background are
// shared by all skies, so tests set the ones they depend on.
class WeatherTest : public BackGroundTest {
protected:
    WeatherTest() {
        // Sky picture n is n + 2 wide; cloud picture i of a set base + i.
        for (int n : {0, 4, 6, 10, 11}) picture("sky" + std::to_string(n), n + 2, 1, 0xFFFFFFFFu);
        // The bases lie 3 apart, one per picture of a set, so the widths 20 to 31 never overlap.
        // Sky widths end at 13 and cannot be taken for a cloud.
        for (const auto& [set, base] : {std::pair{"cloud", 20}, std::pair{"cloud1", 23}, std::pair{"cloud2", 26},
                                        std::pair{"cloud3", 29}}) {
            for (int i = 0; i < 3; ++i) picture(set + std::to_string(i), base + i, 1, 0xFFFFFFFFu);
        }
    }
    // Undoes the n + 2 of the constructor. The offset keeps sky picture 0, which is 2 wide, apart
    // from a width of 0.
    static int skyOf(const MapBackGround& bg) { return widthOf(bg.skyPicture) - 2; }
    // The first cloud picture's set: 20 plain, 23 thunder, 26 evening, 29
    // sky maps; 0 none.
    static int cloudsOf(const MapBackGround& bg) {
        return bg.cloudPictures.empty() ? 0 : widthOf(bg.cloudPictures[0]);
    }
};
}  // namespace

TEST_F(WeatherTest, ThunderAddsBoltsByScreenWidthAndNeverMoreThanThree) {
    // The widths sit on both sides of each step. They fit one bolt plus one per whole 150 px: 149
    // gives 1, 299 gives 2, and 1000 would give 7 but stops at 3.
    for (const auto& [width, bolts] : {std::pair{149, 1u}, std::pair{150, 2u}, std::pair{299, 2u},
                                       std::pair{300, 3u}, std::pair{1000, 3u}}) {
        screen(width, 120);
        MapBackGround bg;
        bg.setBackGround(0, 0);
        bg.setSkyDragon();
        ASSERT_EQ(bg.bolts.size(), bolts) << width;
        for (const auto& bolt : bg.bolts) {
            EXPECT_GE(bolt.x, 0);
            EXPECT_LT(bolt.x, width);
            EXPECT_LE(bolt.y, 0);
            EXPECT_GT(bolt.y, -40);
            EXPECT_TRUE(bolt.transform == 0 || bolt.transform == 2);
            EXPECT_GE(bolt.life, 100);
            EXPECT_LT(bolt.life, 200);
            // A starting frame is at most 99 and a life at least 100, so no new bolt is already
            // past its life.
            EXPECT_GE(bolt.frame, 0);
            EXPECT_LT(bolt.frame, 100);
        }
    }
    // Every thunder message adds bolts up to the cap.
    MapBackGround bg;
    bg.setBackGround(0, 0);
    // The screen is still 1000 wide from the last row, so the first call reaches the cap and the
    // other four must add nothing.
    for (int call = 0; call < 5; ++call) bg.setSkyDragon();
    EXPECT_EQ(bg.bolts.size(), MapBackGround::kMaxBolts);
    // Setting the base sky again drops the bolts, so they do not carry over into the next
    // background.
    bg.setBackGround(0, 0);
    EXPECT_TRUE(bg.bolts.empty());
}

TEST_F(WeatherTest, ThunderDarkensTheSkyExceptOnItsOwnTypesAndMap113) {
    struct Case {
        int8_t type;
        int mapId;
        int32_t sky;
        // Types 0 and 12 take the thunder colour and picture 10. Types 1, 16, 18 and 35 keep the
        // sky that setBackGround gave them, and so does type 0 on map 113.
        int skyPicture;
    } cases[] = {{0, 1, 0x77A0C2, 10},  {12, 1, 0x77A0C2, 10}, {1, 1, 0x9DD2FF, 0},  {16, 1, 0x9DD2FF, 0},
                 {18, 1, 0x467078, 4},  {35, 1, 0x467078, 4},  {0, 113, 0x9DD2FF, 0}};
    for (const Case& c : cases) {
        map(c.mapId, 50, 20);
        MapBackGround bg;
        bg.setBackGround(c.type, 0);
        bg.setSkyDragon();
        // The cast to int makes a failure print the type as a number; an int8_t would be streamed
        // as a character.
        EXPECT_EQ(bg.skyColor, c.sky) << int(c.type) << " on " << c.mapId;
        EXPECT_EQ(skyOf(bg), c.skyPicture) << int(c.type) << " on " << c.mapId;
        // The bolts come even where the sky keeps its own colour.
        EXPECT_FALSE(bg.bolts.empty());
    }
}

TEST_F(WeatherTest, SnowExceptOnMaps69And113) {
    for (const auto& [mapId, snows] : {std::pair{1, true}, std::pair{69, false}, std::pair{113, false}}) {
        map(mapId, 50, 20);
        MapBackGround bg;
        bg.setBackGround(0, 0);
        bg.setSkySnow();
        // On the two excepted maps the colour and picture of type 0 must survive the snow call
        // unchanged.
        EXPECT_EQ(bg.skyColor, snows ? 0xA2C9ED : 0x9DD2FF) << mapId;
        EXPECT_EQ(skyOf(bg), snows ? 6 : 0) << mapId;
    }
}

TEST_F(WeatherTest, DarkSkyTakesTheThunderCloudsOnlyWithAWeatherObject) {
    for (const int kind : {9, -1}) {
        setWeatherKind(kind);
        MapBackGround bg;
        bg.setBackGround(0, 0);
        bg.setDark();
        EXPECT_EQ(bg.skyColor, 0x283541);
        EXPECT_EQ(skyOf(bg), 11);
        ASSERT_EQ(bg.cloudPictures.size(), 3u);
        // The list keeps three entries either way. With kind 9 they are 23, 24 and 25 wide, the
        // thunder set; without a weather object each has width 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(widthOf(bg.cloudPictures[size_t(i)]), kind == 9 ? 23 + i : 0) << kind;
    }
}

TEST_F(WeatherTest, NoFlashRightAfterThunderAndOnlyAfterTheCounterPassed50) {
    MapBackGround bg;
    bg.setBackGround(0, 0);
    // The counter is static, so a value left by another sky would still count here. The thunder
    // call must overwrite it with 10.
    MapBackGround::flashCounter = 2;  // a flash of an earlier sky
    bg.setSkyDragon();
    EXPECT_EQ(MapBackGround::flashCounter, 10);
    int flashes = 0;
    for (int f = 0; f < 5000; ++f) {
        const int before = MapBackGround::flashCounter;
        bg.update();
        if (MapBackGround::flashCounter == 0) {
            // The counter is already back at 0 here, so before + 1 is the value it had reached
            // when the flash came.
            EXPECT_GT(before + 1, 50);
            ++flashes;
        } else {
            EXPECT_EQ(MapBackGround::flashCounter, before + 1);
        }
        // Counting from 10, frame f ends at 11 + f, so f = 39 ends at 50. A flash needs more than
        // 50, hence none can fall within these 40 frames.
        if (f < 40) {
            ASSERT_GT(MapBackGround::flashCounter, 10);
        }
    }
    // Flashes are at least 51 frames apart, which allows at most 98 here. The low bound leaves
    // open how long the counter runs past 50.
    EXPECT_GT(flashes, 10);
}

TEST_F(WeatherTest, ABoltShowsOnceItsLifeIsOverAndStrikesAgainLater) {
    screen(400, 120);
    MapBackGround bg;
    bg.setBackGround(0, 0);
    // With the camera at 500, a screen x (0 to 399) and a map x (500 or more) cannot be confused.
    camera(500, 0);
    bg.setSkyDragon();
    const auto start = bg.bolts;
    std::vector<int> shownAfter(start.size(), 0);
    std::vector<int> restarts(start.size(), 0);
    std::vector<int> restartedAt(start.size(), 0);
    for (int f = 1; f <= 2000; ++f) {
        std::vector<int> before;
        for (const auto& bolt : bg.bolts) before.push_back(bolt.frame);
        bg.update();
        for (size_t b = 0; b < bg.bolts.size(); ++b) {
            const auto& bolt = bg.bolts[b];
            // Frame 0 marks a restart: the bolt has drawn a new, shorter life and a new x, which
            // is a screen position again.
            if (bolt.frame == 0) {
                ++restarts[b];
                restartedAt[b] = f;
                EXPECT_GE(bolt.life, 50);
                EXPECT_LT(bolt.life, 150);
                EXPECT_GE(bolt.x, 0);
                EXPECT_LT(bolt.x, 400);
                continue;
            }
            if (bolt.frame == bolt.life + 1) {
                const int after = restarts[b] == 0 ? f : f - restartedAt[b];
                if (restarts[b] == 0) {
                    shownAfter[b] = after;
                    // A life of 100 begun at frame 99 shows after 2 updates, and a life of 199
                    // begun at frame 0 after 200; these are the two bounds below.
                    EXPECT_EQ(after, start[b].life - start[b].frame + 1);
                    EXPECT_GE(after, 2);
                    EXPECT_LE(after, 200);
                } else {
                    // A restarted bolt counts from 0, so it shows life + 1 frames later: 51 for a
                    // life of 50, 150 for a life of 149.
                    EXPECT_GE(after, 51);
                    EXPECT_LE(after, 150);
                }
            }
            // From the frame before it shows, it stands on the map.
            if (bolt.frame == bolt.life - 1 && before[b] == bolt.life - 2) {
                EXPECT_GE(bolt.x, 500);
            }
        }
    }
    for (size_t b = 0; b < start.size(); ++b) {
        EXPECT_GT(shownAfter[b], 0) << b;
        EXPECT_GT(restarts[b], 5) << b;
    }
}

TEST_F(WeatherTest, CloudPicturesSuitTheWeatherTypeAndTileset) {
    struct Case {
        const char* what;
        int8_t type;
        int weather;
        int tileset;
        bool flag;
        int clouds;
    } cases[] = {
        {"plain", 0, -1, 0, false, 20},       {"thunder", 0, 8, 0, false, 23},   {"thunder on a backdrop", 0, 8, 0, true, 23},
        {"evening", 28, -1, 0, false, 26},    {"after 42", 42, -1, 0, false, 26}, {"sky map", 0, -1, 11, false, 29},
        {"backdrop on a sky map", 29, -1, 11, true, 20},
    };
    for (const Case& c : cases) {
        // The base sky is set under neutral weather and tileset, so the case's own values first
        // count in loadImgCloud.
        setWeatherKind(-1);
        LoadMap::tileset = 0;
        MapBackGround bg;
        bg.setBackGround(c.type, 0);
        setWeatherKind(c.weather);
        LoadMap::tileset = c.tileset;
        bg.loadImgCloud(c.flag);
        EXPECT_EQ(cloudsOf(bg), c.clouds) << c.what;
    }
    // With reduced graphics no cloud pictures are loaded at all, and the list stays empty.
    GameCanvas::lowGraphics = true;
    MapBackGround reduced;
    reduced.loadImgCloud(false);
    EXPECT_TRUE(reduced.cloudPictures.empty());
}

TEST_F(WeatherTest, TheLoadingSequenceSnowsAgainAfterTheMapsOwnSky) {
    // Without an existing background, setUpForMap has to create one itself.
    GameCanvas::loginBackground.reset();
    setWeatherKind(1);
    MapBackGround::setUpForMap(0, 0);
    ASSERT_TRUE(GameCanvas::loginBackground);
    EXPECT_EQ(GameCanvas::loginBackground->skyColor, 0xA2C9ED);
    EXPECT_EQ(GameCanvas::loginBackground->layerTops.size(), 3u);

    // Thunder comes back only with a new weather message.
    GameCanvas::loginBackground.reset();
    setWeatherKind(8);
    MapBackGround::setUpForMap(0, 0);
    EXPECT_EQ(GameCanvas::loginBackground->skyColor, 0x9DD2FF);
    EXPECT_TRUE(GameCanvas::loginBackground->bolts.empty());
    MapBackGround::applyWeather(8);
    EXPECT_EQ(GameCanvas::loginBackground->skyColor, 0x77A0C2);
    MapBackGround::applyWeather(9);
    EXPECT_EQ(GameCanvas::loginBackground->skyColor, 0x283541);
    // Kind 3 has no sky of its own here, so the dark colour of the call before stays.
    MapBackGround::applyWeather(3);
    EXPECT_EQ(GameCanvas::loginBackground->skyColor, 0x283541);

    // Without a game background the message changes nothing.
    GameCanvas::loginBackground.reset();
    MapBackGround::applyWeather(9);
    EXPECT_FALSE(GameCanvas::loginBackground);
}
