#pragma once
#include <cstdint>
#include <memory>

#include "maps/LoadMap.h"

// The base of the game canvas: the canvas geometry and the canvas settings
// that the drawing layer and the picture loaders read.
class MotherCanvas {
public:
    static inline int32_t canvasWidth = 0;
    static inline int32_t canvasHeight = 0;
    // Low-graphics mode: on at start; the login screen toggles it.
    static inline bool lowGraphics = true;
    static inline bool touchMode = true;
    // The tile map the canvas keeps (made when the game begins).
    static inline std::shared_ptr<LoadMap> loadMap;
    static inline int32_t canvasHalfWidth = 0;
    static inline int32_t canvasHalfHeight = 0;
    static inline int32_t canvasQuarterWidth = 0;
    static inline int32_t canvasQuarterHeight = 0;
    // Set again at every map load.
    static inline int32_t canvasThreeQuarterHeight = 0;

    virtual ~MotherCanvas() = default;

    // Zoom level 1 and the canvas size from the drawing surface.
    static void checkZoomLevel();

    // The desktop keys (F1, F2, Escape, 1 to 5, g h j k l, w a d s and the
    // letter shortcuts): sets their hold and pressed flags. True when the
    // key needs no further mapping.
    static bool keyPressPc(int32_t keyCode);
    // Clears both flags of a desktop key; the same continuation answer.
    static bool keyReleasedPc(int32_t keyCode);
};
