#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "world/MainObject.h"

class BigBossFeldmark;
class FrameImage;
class MainImage;

// An item lying on the map: tossed out in an arc when a monster or chest
// drops it, it lands, may count a protection down, expires after its life,
// is asked for by the own player, and flies to the player who picked it
// (or, on the giant-boss map, to a boss). A box drop opens as a gift list.
// The category is the item's kind; the reward dialogs use its icon drawing.
class Item_Drop : public MainObject {
public:
    using Gifts = mVector<std::shared_ptr<Item_Drop>>;

    // Categories with pictures of their own.
    static constexpr int8_t kItem = 3;
    static constexpr int8_t kPotion = 4;
    static constexpr int8_t kQuestItem = 5;
    static constexpr int8_t kMaterial = 7;
    static constexpr int8_t kExperience = 99;
    static constexpr int8_t kFashion = 105;
    static constexpr int8_t kShared = 109;
    // Drops stay this far inside the map's edges.
    static constexpr int32_t kEdgeMargin = 48;
    // Frames before the automatic pick-up may ask again.
    static constexpr int32_t kPickWait = 40;
    static constexpr int32_t kDefaultLife = 60;

    // A straight flight: start, velocity, end and length in frames.
    struct Flight {
        int32_t x = 0;
        int32_t y = 0;
        int32_t vx = 0;
        int32_t vy = 0;
        int32_t toX = 0;
        int32_t toY = 0;
        int32_t frames = 0;
    };

    // The drop the own player touched last.
    static inline std::weak_ptr<Item_Drop> lastTouched;

    // The colour code of the name.
    int8_t itemType = 0;
    // Frames of toss or straight flight left; 0 once landed.
    int32_t tossFrames = 0;
    int64_t created = 0;
    // Seconds of protection shown as "( n )" while positive.
    int32_t protectSeconds = -1;
    int64_t protectTime = 0;
    // The protection message gave the drop an owner text (dropText), which
    // may be empty.
    bool hasDropText = false;
    std::shared_ptr<MainObject> picker;
    // The contents of a box drop; none for any other drop.
    std::shared_ptr<Gifts> giftList;
    std::shared_ptr<BigBossFeldmark> bossTarget;
    bool flying = false;
    int32_t flightTicks = 0;
    int32_t flightFrames = 0;
    // x is in screen pixels (a flight to a boss).
    bool screenSpace = false;
    bool pickRequested = false;
    int32_t pickWait = 0;
    std::shared_ptr<FrameImage> frameStrip;
    bool stripExamined = false;
    // The shadow's drop under potions drawn lower.
    int32_t yOffset = 0;
    // How many of the item a gift entry gives.
    int32_t amount = 0;
    // A login-gift cell: 1 highlighted, 2 taken, other values plain.
    int8_t giftState = 0;

    // A dropped item, tossed from (x, y) kept inside the map.
    Item_Drop(int16_t id, int8_t category, std::string name, int32_t x, int32_t y, int16_t templateId,
              int8_t itemType);
    // A drop flying straight from (x, y), kept inside the map, to (toX, toY).
    Item_Drop(int16_t id, int8_t category, std::string name, int32_t x, int32_t y, int16_t templateId,
              int8_t itemType, int32_t toX, int32_t toY);

    // The straight flight over (dx, dy) at the drop's speed: into the
    // record when one is given, else the drop's own toss and velocity.
    void create_Speed(int32_t dx, int32_t dy, Flight* record = nullptr);
    void update() override;
    void updateDySea() override;
    void paint(mGraphics& g) override;
    void paintXY(mGraphics& g, int32_t x, int32_t y);
    // The colour argument is ignored; a non-zero skipName leaves the name out.
    void paintName(mGraphics& g, int32_t colour, int32_t skipName = 0) override;
    void paintInfoFocus(mGraphics& g, int32_t x, int32_t y) override;
    void setTouchPoint() override { setFireObject(0); }
    void setFireObject(int32_t col) override;
    void setOpenBox();
    // The picture of the drop's category and template; none for other
    // categories or a negative template.
    std::shared_ptr<MainImage> getImg() const;
    void setFraImageVip(const std::shared_ptr<MainImage>& picture);
    // Potions 10 and 286 show no name.
    bool checkXp() const;
    void setVx_Vy_Item();
    void setVx_Vy_ItemLittle();

private:
    // What both constructors set: identity, place inside the map, bobbing
    // step, shadow drop, birth, life and unknown size.
    void setUp(int16_t id, int8_t category, std::string name, int32_t x, int32_t y, int16_t templateId);
    void placeInsideMap(int32_t px, int32_t py);
    void flyTo(int32_t targetX, int32_t targetY);
    void paintCountdown(mGraphics& g, int32_t py);
    void paintPicture(mGraphics& g, const std::shared_ptr<MainImage>& picture, int32_t px, int32_t py);
};
