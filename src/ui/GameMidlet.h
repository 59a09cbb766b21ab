#pragma once
#include <cstdint>
#include <memory>

class GameCanvas;

// The application object: creates the game canvas once the window has its
// size.
class GameMidlet {
public:
    // Desktop; other device types belong to phone and store builds.
    static inline int8_t deviceType = 2;
    // Sent in place of the zoom level by phone builds only.
    static inline int8_t imageZoom = 4;
    static inline bool isPC = false;
    static inline GameMidlet* instance = nullptr;

    std::unique_ptr<GameCanvas> canvas;

    GameMidlet();
    ~GameMidlet();

    // Canvas size, then the canvas (whose constructor starts the game).
    void initGame();
};
