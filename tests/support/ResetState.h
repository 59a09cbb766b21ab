#pragma once
// The game keeps its state in static fields (the canvas and its screens and
// dialogs, the world's lists, the own player's tables, the map, the data
// tables, the bot, the record store, the clocks). Every case starts where a
// new process starts, whatever ran before it in the same process: fixtures
// call these from SetUp (and TearDown, so that nothing is left pointing at
// an object the fixture owned). Each sets the static fields of one folder
// back to the values they hold when the process starts.

// The base (platform and net): the window's and input's state, the sound
// and font tables, the record store's request, the test clocks.
void resetBaseState();

// The game's folders, one each.
void resetUiState();
void resetWorldState();
void resetMapsState();
void resetMessagesState();
void resetHudState();
void resetItemsState();
void resetSocialState();
void resetEventsState();
void resetEffectsState();
void resetAccountState();
void resetAutomationState();
void resetAppState();

// The whole game and the base, in an order that closes the screens and
// dialogs before the state they read, then wired again as a process that
// links the game is wired before its main runs.
void resetGameState();
