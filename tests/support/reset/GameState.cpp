// The whole game's static state, as a process that links the game starts.
// A static field added to the game joins its folder's reset (the files
// beside this one), set to the value it starts with; one that only a new
// process can give back (a private field, a function's own static) is put
// right by the fixtures that change it.
#include "support/ResetState.h"

#include "app/GameWiring.h"
#include "automation/BotClock.h"
#include "ui/GameCanvas.h"
#include "ui/TField.h"

void resetGameState() {
    // The screens and dialogs first: closing one may still read the world.
    GameCanvas::currentDialog.reset();
    GameCanvas::overlayDialog.reset();
    GameCanvas::currentScreen = nullptr;
    resetUiState();
    resetAccountState();
    resetItemsState();
    resetSocialState();
    resetEventsState();
    resetHudState();
    resetWorldState();
    resetEffectsState();
    resetMapsState();
    resetMessagesState();
    resetAutomationState();
    resetAppState();
    resetBaseState();
    TField::clockTenths = nullptr;
    BotClock::source = nullptr;
    GameWiring::install();
}
