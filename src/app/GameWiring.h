#pragma once

// Connects the base to the game before the first frame: every hook through
// which the platform and the automation call out (the frame loop's game
// steps, the canvas and map sizes, the end of the game).
class GameWiring {
public:
    // Sets every hook; start-up ends when one is still unset.
    static void install();
};
