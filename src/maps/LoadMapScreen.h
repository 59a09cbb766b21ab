#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/MainScreen.h"

class MainObject;
class Player;

// The screen shown from the moment a map-change or zone-change message
// arrives until the new map is ready. The map messages call Show first and
// then fill the map; update waits for the map data and the monster table,
// lets the picture store catch up, settles for 11 frames, then places the
// map items, resets the player, builds the background, shows the in-game
// screen and confirms the load to the server (request 0, then -70).
//
// A change that never completes (the server's map data never arrives) asks
// for the map again after 30 seconds and is treated as a lost connection
// after 30 more. Main thread only.
class LoadMapScreen : public MainScreen {
public:
    static constexpr float kMusicVolume = 0.8f;
    // The set-up runs once the settle counter has passed this.
    static constexpr int32_t kSettleFrames = 10;
    // Pictures the store may still hold when the set-up starts, and how
    // long after Show it waits for more to be written.
    static constexpr size_t kPictureQueueLimit = 20;
    static constexpr int64_t kPictureWaitSeconds = 16;
    // Without map data: ask again after this long, give up after twice it.
    static constexpr int64_t kAskAgainMs = 30000;
    static constexpr int32_t kEntryWalkLimit = 20;
    static constexpr int32_t kTrainingWalkLimit = 200;
    static constexpr int32_t kEdgeMargin = 100;

    int32_t frameCounter = 0;
    int32_t settleCounter = 0;
    // Canvas clock at Show.
    int64_t startTime = 0;
    // The map's item block; placed again by a zone change.
    std::optional<std::vector<int8_t>> pendingItemData;
    int8_t pendingZone = 0;
    // The map the change goes to, asked for again when its data never comes.
    int32_t changeMapId = 0;
    // The time-out's two steps have run.
    bool askedAgain = false;
    bool gaveUp = false;

    // Set by Show; cleared after the settle frames. While set the loading
    // backdrop is animated and painted.
    static inline bool settleFlag = false;
    // +1 per Show; its parity picks which picture tables are swept.
    static inline int8_t showCounter = 0;

    // The canvas's instance.
    static LoadMapScreen& gI();

    // Starts (or restarts) the loading: clears the map's per-change state,
    // sweeps caches and lists, and makes this screen current.
    void Show();
    using MainScreen::Show;
    ScreenKind screenKind() const override { return ScreenKind::LoadMap; }
    void update() override;
    void paint(mGraphics& g) override;

    // Maps 157, 159 and 161 show no entry.
    static bool checkMapDontshow(int32_t mapId);
    // Hot keys for a sea map: the first learned sea skill takes the first
    // slot of each row that holds a land skill, and the other land skills
    // leave; without a sea skill every skill leaves.
    static void goToMapSea();
    // The player's arrival by sea from the sea-route table.
    static void setMapSea();
    // The village guide's next step for young players.
    static void CheckHuongDanVaoLang();
    // Stops every sound and plays the current map's track.
    static void PlayMusicLang();
    // The music track of a map id.
    static int32_t musicTrack(int32_t mapId);
    // Drops the cached screens that are built anew when next opened. The
    // dungeon list, party, server player list, PvP, upgrade, split, trade
    // and item-join screens join it as they are built.
    static void checkDelInstance();

private:
    // The waits of the sequence; false while they hold.
    bool waitsPassed();
    // Asks again, then gives up, while the map data does not come.
    void checkTimeOut();
    // The set-up, once: items, player, background, then the world.
    void setUp();
    void resetPlayer(Player& player);
    void enterMap(Player& player);
    void walkInFromEdge(Player& player);
    void walkToTrainingSpot(Player& player);
    static void setUpVoyages();
    // On a village map the climb's pictures go (the next climb loads them).
    static void dropClimbState();
    // The voyage ship of the last voyage is looked for anew.
    static void clearVoyageShip();
    static void storeNameLines();
    // The tutorial list is made on the first map after a login.
    static void startTutorial(int32_t mapId);

    // In low graphics the logo is never drawn here: it goes, and the
    // account screens load it again when they draw it.
    static void dropLowGraphicsPicture();
    // The HUD's event-map flag: 1 on the event maps 988 to 995, 0 on 997,
    // 999, 1000 and 1001, kept elsewhere.
    static void setEventMapFlag(int32_t mapId);
    // The canvas's three-quarter height, set again for the new map.
    static void layOutHudForMap();
    // On a village map the player forgets the spot its automatic attack
    // walks back to.
    static void clearAutoAttackSpot();
};
