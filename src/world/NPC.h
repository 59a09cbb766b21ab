#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/MainObject.h"

class MainImage;

// A non-player character of the current map. It stands on its footprint
// (blocked on the map for the map's life), animates from an image strip or
// is drawn from character parts, bobs on sea maps, shows a name plate with
// its quest and NPC icons and an event icon, and opens its talk menu or
// shop when tapped or talked to. Kind 98 stands for the island's owner
// crew, kind 99 shows the zone number and asks for the zones' player
// counts, and the NPC -993 shows the timing bar of an event.
class NPC : public MainObject {
public:
    static constexpr int8_t kTalkKind = 1;
    static constexpr int8_t kTalkKindToo = 2;
    static constexpr int8_t kIslandCrewKind = 98;
    static constexpr int8_t kZoneKind = 99;
    static constexpr int16_t kTimingBarNpc = -993;
    static constexpr int16_t kStillAtSeaNpc = -119;
    // The image category of NPC pictures in the image cache.
    static constexpr int32_t kNpcImages = 5000;
    static constexpr int32_t kFrameDivisor = 7;
    // Frames between two zone player-count requests while focused.
    static constexpr int32_t kZoneRequestPeriod = 100;
    // The name plate picture: 51 pixels wide, caps 4 and pieces 40 wide.
    static constexpr int32_t kPlateWidth = 51;

    // Where the event icon stands for an image, its icon row and whether it
    // bobs by a pixel.
    struct EventPlace {
        int32_t image;
        int32_t x;
        int32_t y;
        int32_t row;
        int32_t bob;
    };
    static const std::array<EventPlace, 31> npcEventPlaces;

    // Where the head portrait is cut from the first frame of the image.
    int32_t headCropY = 0;
    int32_t headCropX = 0;
    // The npcEventPlaces row of this NPC's image.
    int32_t eventRow = 0;
    // The animation of the island-crew icon.
    int32_t iconFrameTick = 0;
    int32_t iconFrame = 0;
    // 1 drawn from character parts, 0 from an image strip.
    uint8_t drawnWithParts = 0;
    // 0..6: offsets the animation.
    int8_t startFrame = 0;

    NPC(std::string name, std::string title, int16_t id, int32_t x, int32_t y, int8_t blockWidth,
        int8_t blockHeight, uint8_t drawnWithParts);

    void setDataFrame(int8_t imageId, int8_t frameCount);

    void update() override;
    void updateDySea() override;
    void paint(mGraphics& g) override;
    void paintName(mGraphics& g, int32_t colour, int32_t style = 0) override;
    void paintHead(mGraphics& g, int32_t x, int32_t y, int32_t flip) override;
    void paintNpcEvent(mGraphics& g);
    void Giaotiep() override;
    void setTouchPoint() override;
    void setFireObject(int32_t col) override;
    std::shared_ptr<iCommand> getCenterCmd() override;
    int32_t isNPC_Area() override { return npcKind; }
    void setPosEvent() override;

    // The image frame shown now: (startFrame + frame counter / divisor)
    // modulo the frame count (a count below 1 counts as 1).
    int32_t currentFrame() const;

private:
    int32_t frames() const { return nFrame < 1 ? 1 : nFrame; }
    std::shared_ptr<MainImage> image() const;
    void paintImage(mGraphics& g);
    void paintZone(mGraphics& g);
    void paintCrewIcon(mGraphics& g);
    void paintTimingBar(mGraphics& g);
    void paintPlate(mGraphics& g, int32_t plateY);
};
