#pragma once

// The last action of every bot step: serves a pending load of the travel
// data, then runs one step of a travel under way.
class MapTravelStep {
public:
    static void Update();
};
