/*
 * Serves a requested load before the active travel's step, so that step finds the links.
 */
#include "automation/MapTravelStep.h"

#include "automation/MapTravelController.h"
#include "automation/MapTravelData.h"

void MapTravelStep::Update() {
    MapTravelData& data = MapTravelData::Instance();
    if (data.loadRequested) data.LoadLinkMapBase();
    if (MapTravelController::travelActive) MapTravelController::Update();
}
