#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "ui/MainScreen.h"

class FrameImage;
class iCommand;
class mGraphics;

// The journey board: twelve stations on a fixed path joined by red lines,
// each with its marker, the stone set into it and its caption. It only
// shows what the server sent; the world and the bot go on beneath it.
class HanhTrinhScreen : public MainScreen {
public:
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kWidth = 260;
    static constexpr int32_t kHeight = 215;
    static constexpr int32_t kStations = 12;
    static constexpr int16_t kEmpty = -1;
    // Stations this low show their caption below the marker.
    static constexpr int32_t kCaptionBelowFrom = 175;
    static constexpr std::array<std::array<int32_t, 2>, kStations> kStationPlaces{{{50, 55},
                                                                                     {60, 105},
                                                                                     {45, 155},
                                                                                     {90, 175},
                                                                                     {110, 125},
                                                                                     {100, 75},
                                                                                     {150, 45},
                                                                                     {210, 55},
                                                                                     {165, 95},
                                                                                     {210, 125},
                                                                                     {160, 155},
                                                                                     {210, 180}}};

    static inline std::shared_ptr<HanhTrinhScreen> instance;

    std::string title;
    // One entry per station; stations the server left out stay empty.
    std::array<std::string, kStations> stationNames{};
    std::array<int16_t, kStations> stationItems{};
    std::shared_ptr<FrameImage> markerStrip;
    std::shared_ptr<iCommand> cmdClose;
    mVector<std::shared_ptr<iCommand>> buttons;
    int32_t x = 0;
    int32_t y = 0;

    HanhTrinhScreen();

    // The stations in path order; entries past the twelfth are not shown.
    void setStations(const std::vector<std::string>& names, const std::vector<int16_t>& items);
    // The marker frame of a station: 1 empty, 0 holding a stone.
    int32_t markerFrame(int32_t station) const;
    // Where a station's caption is centred.
    std::array<int32_t, 2> captionPlace(int32_t station) const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatePointer() override;

private:
    void paintStation(mGraphics& g, int32_t station);
};
