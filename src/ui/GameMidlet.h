#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameCanvas;

// The application object: creates the game canvas once the window has its
// size, and fetches the server announcement.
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

    // The announcement address of the current world and server.
    static std::string getThongBao();
    // Starts fetching the announcement; its text becomes the canvas's
    // disconnect reason when it arrives. Returns the empty text.
    static std::string connectHTTP(const std::string& address);
    // Composite formatting: "{0}", "{1}" ... take the arguments, "{{" and
    // "}}" are braces. A malformed pattern or a missing argument gives "".
    static std::string format(const std::string& pattern, const std::string& argument);
    static std::string format(const std::string& pattern, const std::vector<std::string>& arguments);
};
