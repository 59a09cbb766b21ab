#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "world/MainObject.h"

// Base of the own player and of other players: steps on the tile grid
// (sliding round walls, escaping a blocked tile), ship collisions on sea
// maps, and boarding and leaving ships (the sea state).
class MainPlayer : public MainObject {
public:
    using TilePoints = std::array<std::array<int32_t, 2>, 3>;
    // Six rows of three (column, row) training spots.
    static constexpr std::array<TilePoints, 6> trainSpots{{
        {{{4, 11}, {16, 10}, {24, 10}}},
        {{{9, 9}, {16, 7}, {23, 8}}},
        {{{11, 9}, {20, 8}, {16, 7}}},
        {{{7, 9}, {15, 13}, {24, 10}}},
        {{{11, 11}, {16, 9}, {21, 12}}},
        {{{10, 11}, {17, 10}, {23, 12}}},
    }};

    // Sea states.
    static constexpr int8_t kOnLand = 0;
    static constexpr int8_t kBoard = 1;
    static constexpr int8_t kArriveDown = 2;
    static constexpr int8_t kBoardOtherSide = 3;
    static constexpr int8_t kArriveUp = 4;
    // The free-place search: first ring, ring step, angle step.
    static constexpr int32_t kFreeRingFirst = 24;
    static constexpr int32_t kFreeRingStep = 24;
    static constexpr int32_t kFreeAngleStep = 44;
    // Frames off a sea map after which a sea state ends.
    static constexpr int32_t kSeaStateFrames = 120;

    // Frames since a key move ended; 0 while it goes on, -1 idle.
    int32_t countKeyMove = -1;
    int32_t countTrainFire = 0;
    // The next entry of trainTable a simulated training fire plays.
    int32_t trainIndex = 0;
    // The next step of the path being walked.
    int32_t pathIndex = 0;
    // An exact end point of the path in pixels; 0 when none.
    int32_t pathEndX = 0;
    int32_t pathEndY = 0;
    // Frames since the sea state was set.
    int32_t countSeaState = 0;
    // nextMonster calls in a row that found none.
    int32_t countNoMonster = 0;
    // Boarding: 0 on the way, 1 landed; its frame counter and the frames
    // of the jump.
    int8_t boardStage = 0;
    int32_t boardTicks = 0;
    int32_t jumpFrame = 0;
    // Where this ship stood when the own ship last pushed it.
    int32_t pushedX = 0;
    int32_t pushedY = 0;
    // Hull, two sails and the front part of the player's ship.
    std::array<int16_t, 4> shipParts{4, 5, 6, 7};

    // --- the step on the tile grid (begin) ---
    // One step check of a walking player: blocked tiles stop it or, with
    // `slide`, turn it along the wall; on sea maps other ships stop it; a
    // player standing on a blocked tile moves to the nearest free place.
    void setMove(bool slide);
    void setMoveSea();
    void setAutoMoveNear();
    // Rings round the player until a free tile; the object stays put when
    // the ring passes the map's diagonal.
    void setFreePlace();
    // --- the step on the tile grid (end) ---

    // --- at sea (begin) ---
    void setActionSea(int32_t state, int32_t x, int32_t y) override;
    void updateActionUpBoat();
    void updateActionUp();
    void updateActionDown();
    void updateActionUp_2();
    void updateActionDown_2();
    void checkRemoveBoat();
    virtual void setPosDownBoat();
    virtual void setPosUpBoat();
    void setNextSea() override;
    // --- at sea (end) ---

    void resetAction() override;
    std::shared_ptr<iCommand> getCenterCmd() override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    // A player the training map simulates.
    void updateMapTrain();

protected:
    // Heads for a point: the own player along a path, others straight.
    virtual void headTo(int32_t px, int32_t py);
    // The tile type at a pixel position of the current map; blocked
    // without a map.
    static int32_t tileAt(int32_t px, int32_t py);
    static bool isFree(int32_t tile);
    // This player rides its own ship.
    bool ridesOwnShip() const;

private:
    struct BoardingRow;
    static const std::array<BoardingRow, 4> boardingRows;
    void runBoarding(const BoardingRow& row);
    void startJump(const BoardingRow& row);
    void land(const BoardingRow& row);
    void afterLanding(const BoardingRow& row);
    void stopStep();
};
