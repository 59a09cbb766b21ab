#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/mVector.h"

class ItemMap;
class MainItemMap;
class MainObject;
class Point;
class myReader;

// The map the player is on: its id, its size, the tile grid with one
// passability type per tile, the placed map items with their templates, the
// gates, and the map-wide values that the map-change messages set. The
// canvas keeps one instance for the whole run; every map change refills it.
// The server's map tables (tile limits, names, village maps, sea routes and
// the item templates) stay in ObjectData. Main thread only.
class LoadMap {
public:
    static constexpr int32_t kTileSize = 24;
    static constexpr int32_t kLayerCount = 6;
    // The layer drawn among the world objects.
    static constexpr int32_t kObjectLayer = 3;
    // Items of this layer block their cells and are in no list.
    static constexpr int8_t kBlockOnlyLayer = 6;
    // A template that has not arrived.
    static constexpr int8_t kPlaceholderLayer = -1;
    static constexpr int32_t kPendingTemplatesBase = 1000;
    // Tile types.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kBlocked = 1;
    static constexpr int32_t kFreeSecond = 2;
    // Map types this subsystem acts on.
    static constexpr int8_t kTrainingMap = 3;
    static constexpr int8_t kSeaMap = 4;
    static constexpr int8_t kClimbMap = 5;
    static constexpr int8_t kSkyVoyageMap = 8;
    static constexpr int8_t kAxeVoyageMap = 12;
    // Tilesets whose ships fly: the boat pictures follow them.
    static constexpr int8_t kSkyTilesets[] = {11, 14};
    // Path-search results hold tiles packed as column × 256 + row.
    using Path = std::vector<int16_t>;

    // --- the current map (instance) ---
    // Never changed.
    std::string name;
    int32_t mapID = 0;
    int32_t previousMapId = 0;
    int32_t mapW = 0;  // width in tiles
    int32_t mapH = 0;  // height in tiles
    int32_t tileCount = 0;
    // Pixel size less the screen size.
    int32_t cameraLimitX = 0;
    int32_t cameraLimitY = 0;
    // Tiles across the screen, from the canvas size when made.
    int32_t visibleColumns = 0;
    int32_t visibleRows = 0;
    // The current tileset's tile-id limits.
    int32_t firstLimit = 0;
    int32_t secondLimit = 0;
    // Tile ids and passability per tile, row by row: 0 free, 1 blocked, 2
    // free of a second kind.
    std::vector<int8_t> tileIds;
    std::vector<int32_t> tileTypes;
    // The path search's scratch grid, one signed byte per tile, column by
    // column (index column × height + row).
    std::vector<int8_t> searchGrid;

    // --- map-wide values (class-wide) ---
    // The tileset of the loaded tiles; -1 before the first map.
    static inline int32_t tileset = -1;
    // Set while the tileset's ships fly (11 or 14); the boat and sea
    // pictures follow it.
    static inline bool isMapSky = false;
    // The kind of the current map (3 training, 4 sea, 5 climb, 7 giant
    // bosses, 8 sky voyage, 10 arena, 12 axe voyage).
    static inline int8_t mapType = 0;
    // False while an offline scripted map runs instead of a tiled one.
    static inline bool tiledMap = true;
    // The change carried or reused map data.
    static inline bool hasMapData = false;
    // A map-change message has been read; the loading screen, the move and
    // combat queues wait for it.
    static inline bool mapDataReady = false;
    // The background of the map and how the player comes in (1 appears, 2
    // walks in from the near side edge).
    static inline int8_t bgType = 0;
    static inline int16_t bgParam = 0;
    static inline int8_t entryMode = 0;
    static inline int8_t currentZone = 0;
    // The zone's population (message -70): a bar value and the player count.
    static inline int8_t zoneBarValue = 0;
    static inline int8_t zonePlayerCount = 0;
    // The dark sky was applied; later weather waits for the next map.
    static inline bool darkWeatherShown = false;
    // Frames the world view still shakes (above 100: vertically only).
    static inline int32_t shakeCountdown = 0;
    // Placed map items by layer; ships and decorations join layer 3.
    static inline std::array<mVector<std::shared_ptr<MainItemMap>>, kLayerCount> itemLayers;
    // Placed items whose template has not arrived.
    static inline mVector<std::shared_ptr<ItemMap>> pendingItems;
    // The gates the player can walk to (x, y and name).
    static inline mVector<std::shared_ptr<Point>> gateList;
    // The map's name in lines of at most 70 pixels.
    static inline std::vector<std::string> mapNameLines;
    // Outstanding template requests (kPendingTemplatesBase + n while any),
    // and the frames of the template answer's placement countdown.
    static inline int32_t pendingTemplates = 0;
    static inline int32_t templateCountdown = 0;
    // The text sent with a training map.
    static inline std::string trainingText;
    // The training map's progress bar.
    static inline int32_t trainingProgress = 0;
    static inline int32_t trainingGoal = 0;

    LoadMap();

    int32_t pixelWidth() const { return mapW * kTileSize; }
    int32_t pixelHeight() const { return mapH * kTileSize; }

    // --- tiles ---
    // Reads a tile block and rebuilds the tiles. A block that cannot be a
    // map (a size below 1, fewer bytes than its tiles, a new tileset
    // without its limit pair) is refused before anything changes: false.
    bool loadmap(const std::vector<int8_t>& block);
    // The tile type at a pixel position; 1 anywhere outside the map.
    int32_t getTile(int32_t x, int32_t y) const;
    // The tile index of a pixel position.
    int32_t getIndex(int32_t x, int32_t y) const;
    // Marks the cells (column + dx, row + dy) inside the map blocked.
    void Block_TileMap_Item(int32_t column, int32_t row, const std::vector<std::pair<int8_t, int8_t>>& cells);
    // Marks the tiles under an NPC's footprint (centred on x, y) blocked.
    void setBlockNPC(int32_t x, int32_t y, int32_t w, int32_t h);

    // --- map items ---
    // Reads an item block and places its items; decorations are read only
    // while drawing is not reduced. Stops at the first error, keeping what
    // it placed.
    void load_ItemMap(const std::vector<int8_t>& block);
    // The template of an id; a missing one becomes a placeholder, stored
    // and asked of the server once.
    static std::shared_ptr<ItemMap> get_Item(int16_t id);
    // Places the pending items whose template has arrived.
    void checkSetItemMap();
    // A new login: the cached templates go (each is asked for again when a
    // map needs it) and no template request counts as outstanding.
    static void clearItemTemplates();

    // --- path search ---
    // A walk from the walker's tile to the destination over the tiles:
    // none when the two tiles touch or the destination lies outside the
    // map; on failure an array of more than `limit` zeros.
    std::optional<Path> updateFindRoad(int32_t destColumn, int32_t destRow, int32_t walkerColumn,
                                       int32_t walkerRow, int32_t limit, const MainObject* walker,
                                       bool ignoreShips);
    // One of the cell's neighbours inside the grid, tested right, left,
    // down, up, still holds 0.
    bool setContinue(int32_t column, int32_t row, const std::vector<int8_t>& grid) const;
    // Marks the search grid blocked under a box centred on (x, y).
    void setBlockPlayer(int32_t x, int32_t y, int32_t w, int32_t h);
    // Fills the search grid for a walker: -1 on blocked tiles (none while it
    // rides a ship), 0 elsewhere; on a sea map other ships block too unless
    // they are ignored.
    void prepareSearch(const MainObject* walker, bool ignoreShips);

    // --- lookups ---
    // The current map is one of the village maps.
    bool mapLang() const;
    // The name of a map by id from the map table; empty for an unknown or
    // negative id.
    static std::string getNameMap(int32_t mapId);

    // Empties the item layers and the pending list.
    static void clearItems();

private:
    // Makes the placed item of template `item` at (column, row): its cells
    // blocked, its picture asked for, and it joins its layer's list.
    void placeItem(const ItemMap& item, int32_t column, int32_t row, int32_t index);
    // Placed in reduced drawing: a placeholder, a layer-2 or a blocking
    // template.
    static bool keptWhenReduced(const ItemMap& item);
    void readDecorations(myReader& r);
};
