#pragma once

// The screen size that text drawing scales against, taken once at start-up
// after the host has set the surface size.
class ScaleGUI {
public:
    static inline float guiWidth = 0;
    static inline float guiHeight = 0;
    static inline bool guiScaled = false;

    static void initScaleGUI();
};
