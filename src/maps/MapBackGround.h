#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameImage;
class mGraphics;
class mImage;

// The scenery behind a map and the seaside backdrop of the account and
// loading screens.
//
// A map's background: a sky colour, a sky picture strip, one to three picture
// layers stacked up from the ground line that repeat sideways and scroll
// slower than the camera, drifting clouds, and extras by background type
// (windmills, boats, grass, towers, creatures, props). setBackGround builds
// the layout of a type; paint draws it in map coordinates (the caller has
// translated by minus the camera); update and updateCloud animate it. Only
// the offline maps paint and animate it; every map load builds it and the
// weather changes its sky.
//
// The backdrop (setBGLogin, setBGLoading): sky, two coast rows, a moving sea
// strip, clouds by day or stars at night and a few coast objects, drawn in
// screen coordinates.
//
// Pictures go through mImage::createImage by names made here from constants
// and integers only ("/bg/b" + number + ".png"). Main thread only.
class MapBackGround {
public:
    // A small moving record: a cloud, a star, a coast object, a thunder
    // bolt, the type-17 boat or a mark of the type-18 placement rows.
    struct BgPoint {
        int32_t x = 0;
        int32_t y = 0;
        int32_t vx = 0;
        int32_t vy = 0;
        int32_t frame = 0;      // frame counter
        int32_t type = 0;       // picture index; a star's first frame
        int32_t life = 0;       // a bolt's frames before it shows
        int32_t transform = 0;  // 0, or 2 mirrored
        int32_t exactX = 0;     // object 0: x in hundredths of a pixel
        bool flag = false;      // a twinkling star; a hidden mark
    };
    // A grass tuft of types 15 and 41.
    struct Tuft {
        int32_t x = 0;
        int32_t y = 0;
        int32_t baseRow = 0;  // even, 0 to 10
        int32_t tick = 0;
        int32_t sway = 0;  // 0 still, 1 swaying
    };
    // A small creature of types 40 and 42.
    struct Creature {
        int16_t x = 0;
        int16_t yOffset = 0;  // 0 to 2
        int16_t column = 0;   // sprite column 0 to 5
        int16_t state = 0;    // 0 idle, 1 and 2 animating
        int16_t tick = 0;
        int16_t transform = 0;
    };
    // A prop of a placement table: picture, transform, offsets.
    struct Prop {
        int16_t picture = 0;
        int16_t transform = 0;
        int16_t x = 0;
        int16_t y = 0;
    };

    // The previous type of an instance without a completed set-up; no
    // signed 8-bit type equals it, not even -1.
    static constexpr int16_t kNoType = 255;
    // 99 creatures and the closing empty slot.
    static constexpr size_t kMaxCreatures = 99;
    // One call's worth on the widest screens; further thunder adds none.
    static constexpr size_t kMaxBolts = 3;
    static constexpr int32_t kMaxWave = 12;

    static constexpr int32_t kDaySky = 0x9DD2FF;
    static constexpr int32_t kNightSky = 0x467078;

    // --- the map background ---
    int8_t typeBg = 0;
    int16_t previousType = kNoType;
    int32_t groundY = 0;
    int32_t skyHeight = 0;
    int32_t skyOffset = 0;
    int32_t cloudAdjust = 0;
    int32_t cloudBandY = 0;
    int32_t skyColor = 0;
    int32_t lowerColor = 0;
    // Layer 0 nearest; each height is how far the layer's top lies above
    // the previous one's (the first above the ground line).
    std::vector<int32_t> layerHeights;
    std::vector<int32_t> layerWidths;
    std::vector<int32_t> layerDivisors;
    std::vector<int32_t> layerTops;
    // Layer i uses picture i; higher indexes hold the type's extras.
    std::vector<std::shared_ptr<mImage>> pictures;
    std::shared_ptr<mImage> skyPicture;
    std::shared_ptr<mImage> iceFloor;
    // Empty: load on the next paint that needs them.
    std::vector<std::shared_ptr<mImage>> cloudPictures;
    std::vector<std::shared_ptr<mImage>> nightCloudPictures;
    // Clouds in three rows, x in hundredths of a pixel; on a night
    // backdrop one row of stars. Empty: none.
    std::vector<std::vector<BgPoint>> cloudRows;
    std::vector<BgPoint> bolts;
    std::shared_ptr<mImage> thunderPicture;
    std::vector<Tuft> tufts;
    std::optional<BgPoint> movingBoat;
    std::shared_ptr<FrameImage> splash;
    std::vector<BgPoint> frontRow;
    std::vector<BgPoint> backRow;
    std::vector<Prop> props;
    std::vector<Prop> nearProps;
    std::vector<Creature> creatures;
    int32_t verticalShift = 0;
    int32_t waveOffset = 0;
    bool waveFalling = false;
    int32_t waveStepPeriod = 3;
    int32_t waveTurnPeriod = 150;
    bool windy = false;
    // Type 18: ships take their night look.
    bool nightSea = false;
    // Type 62: kept within one period of the scrolling rows.
    int64_t autoScroll = 0;

    // Shared by every instance; a flash shows while it is 0 to 6 except 4.
    static inline int32_t flashCounter = 10;
    static inline std::shared_ptr<FrameImage> bigWindmill;
    static inline std::shared_ptr<FrameImage> smallWindmill;
    static inline std::shared_ptr<FrameImage> waterStrip;

    // --- the backdrop ---
    // 0 day, 2 night: the front coast picture; the back one is look + 1.
    int8_t look = 0;
    std::vector<BgPoint> objects;
    // 11 slots or empty; the other look's slots stay empty.
    std::vector<std::shared_ptr<mImage>> loginPictures;
    std::shared_ptr<mImage> seaStrip;
    std::shared_ptr<FrameImage> starStrip;

    MapBackGround() = default;

    // The layout of a background type with its value (ground line).
    void setBackGround(int8_t type, int16_t value);

    void paint(mGraphics& g);
    void paintSky(mGraphics& g);
    void paintCloud(mGraphics& g);
    void paintCloudNight(mGraphics& g);
    // flag true: the backdrop's plain clouds whatever the type.
    void loadImgCloud(bool flag);
    void loadImageCloudNight();
    // Once per frame: bolts and flash, the type's animation, the shift.
    void update();
    void updateCloud();

    void setBGLogin();
    void setBGLoading();
    void addObj();
    void loadBGLogin();
    void loadImgStar();
    void updateCloudLogin();
    void updateBoat();
    void paintBgLogin(mGraphics& g);
    void paintBgLoading(mGraphics& g);
    void paintObjFristLogin(mGraphics& g);
    void paintObjLastLogin(mGraphics& g);
    void paintObjLoading(mGraphics& g);
    void paintCloudLogin(mGraphics& g);
    void paintStarLogin(mGraphics& g);

    void setSkySnow();
    void setSkyDragon();
    void setDark();

    // --- the loading screen's and the weather message's calls ---
    // The loading screen calls these from its Show, update, paint and
    // background step, the weather message's handler applyWeather.
    // The loading backdrop is shown while drawing is not reduced and the
    // device type is neither 0 nor 4.
    static bool loadingBackdropShown();
    // The loading screen is shown: the game background is dropped and the
    // loading backdrop made when missing and set up.
    static void showLoading();
    // Its update and paint while it settles.
    static void updateLoading(bool settling);
    static void paintLoading(mGraphics& g, bool settling);
    // The loading sequence's background step: the game background of the
    // map, snowing again when the weather is snow.
    static void setUpForMap(int8_t type, int16_t value);
    // The weather message's change of the game background's sky: kind 9
    // dark, 8 thunder, 1 snow; any other kind nothing.
    static void applyWeather(int32_t kind);

    // Reduced painting: low graphics, or the background switched off.
    static bool reduced();
    // "/bg/" + name + ".png"
    static std::shared_ptr<mImage> picture(const std::string& name);

    std::shared_ptr<mImage> pictureAt(int32_t index) const;

    // A row of the type table.
    struct Row;

private:
    void reducedSetUp(int8_t type, int16_t value);
    void applyRow(const Row& row);
    void outsideTable();
    void placeLayers();
    void makeClouds();
    // A cloud row's height, wandering a little.
    int32_t cloudRowY(int32_t row) const;
    std::string cloudName(bool flag) const;
    void paintCloudsWith(mGraphics& g, const std::vector<std::shared_ptr<mImage>>& set, int32_t wave);
    void paintThunder(mGraphics& g);

    void updateBolts();
    void updateWave();
    void updateGrass();
    void updateMovingBoat();
    void updateCreatures();
    void updateShift();

    std::vector<std::vector<BgPoint>> cloudRowsAt(int32_t top, int32_t rowStep) const;
    std::vector<BgPoint> starRow(int32_t count, int32_t horizon) const;
    bool loginPicturesMissing() const;
    void paintObjects(mGraphics& g, size_t first, size_t last, bool loading);
    void paintSeaAndSky(mGraphics& g, int32_t y, int32_t rows);
};
