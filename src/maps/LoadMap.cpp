// The map model: the tile block, the item block and the lookups on them.
#include "maps/LoadMap.h"

#include <algorithm>

#include "effects/EffectAuto.h"
#include "maps/ItemMap.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "net/myReader.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"

namespace {
// Width, height and tileset, one byte each, ahead of the tile ids.
constexpr int32_t kTileBlockHeader = 3;
// Three shorts: template id, column and row.
constexpr int32_t kItemEntryBytes = 6;
// The least a decoration can take: two texts, each with its own length.
constexpr int32_t kDecorationBytes = 2;
constexpr int8_t kAlwaysPlacedLayer = 2;
constexpr int32_t kMapItemImages = 0;
constexpr int8_t kMapItemTemplate = 98;
constexpr int32_t kNpcSampleInset = 13;
// Tileset pictures are the shared pictures from this id on.
constexpr int32_t kTilesetPictureOffset = 20;

bool skyTileset(int32_t tileset) {
    return std::find(std::begin(LoadMap::kSkyTilesets), std::end(LoadMap::kSkyTilesets), tileset) !=
           std::end(LoadMap::kSkyTilesets);
}

// One text of a decoration: a signed length, then one character per byte.
// Only digits, signs, blanks and ";" matter to a decoration line, so the
// bytes are kept as they are.
std::string readDecorationText(myReader& r) {
    const int32_t length = MessageLimits::readByteCount(r, 1);
    std::string text;
    for (int32_t i = 0; i < length; ++i) text.push_back(char(r.readSByte()));
    return text;
}

void requestPicture(int16_t imageId) {
    // The returned entry is not used; the call is made so that the picture is asked for when the
    // item is placed, not first when it is painted.
    ObjectData::getImageAll(imageId, ObjectData::tableOf(kMapItemImages), kMapItemImages);
}
}  // namespace

LoadMap::LoadMap() {
    // One more than the whole tiles that fit, to cover a part tile at the edge.
    visibleColumns = GameCanvas::canvasWidth / kTileSize + 1;
    visibleRows = GameCanvas::canvasHeight / kTileSize + 1;
}

// Every check comes before the first write, so a false return leaves the current map as it was. A
// map of 4 by 3 needs at least 15 bytes. Width and height are signed bytes, so above 127 they read
// as negative and are refused.
bool LoadMap::loadmap(const std::vector<int8_t>& block) {
    if (block.size() < kTileBlockHeader) return false;
    const int32_t width = block[0];
    const int32_t height = block[1];
    const int32_t newTileset = block[2];
    if (width < 1 || height < 1) return false;
    if (block.size() < size_t(kTileBlockHeader + width * height)) return false;
    const auto& limits = ObjectData::tileLimits;
    const bool tilesetChanges = newTileset != tileset;
    // Each tileset has two limits in a row: tileset 3 uses entries 6 and 7, so the list needs at
    // least 8. An unchanged tileset keeps the limits already held and needs no check.
    if (tilesetChanges && (newTileset < 0 || size_t(2 * newTileset + 1) >= limits.size())) return false;

    if (tilesetChanges) {
        tileset = newTileset;
        firstLimit = limits[size_t(2 * newTileset)];
        secondLimit = limits[size_t(2 * newTileset + 1)];
        ObjectData::getImageOther(newTileset, kTilesetPictureOffset);
        const bool sky = skyTileset(newTileset);
        // The boat pictures are loaded again only when the map changes between sky and not sky,
        // not for every new tileset.
        if (sky != isMapSky) {
            isMapSky = sky;
            LoadImageStatic::loadImageEffBoat();
        }
    }
    mapW = width;
    mapH = height;
    tileCount = width * height;
    // The limits turn negative when the map is smaller than the canvas.
    cameraLimitX = pixelWidth() - GameCanvas::canvasWidth;
    cameraLimitY = pixelHeight() - GameCanvas::canvasHeight;
    const auto& player = GameScreen::player;
    const int32_t playerX = player ? player->x : 0;
    const int32_t playerY = player ? player->y : 0;
    // Aims the camera so that the player is in the middle of the canvas; without a player it is
    // centred on the point (0, 0).
    GameScreen::cameraMain.setAll(cameraLimitX, cameraLimitY, playerX - GameCanvas::canvasWidth / 2,
                                  playerY - GameCanvas::canvasHeight / 2);
    tileIds.assign(block.begin() + kTileBlockHeader, block.begin() + kTileBlockHeader + tileCount);
    // Types start afresh here, which wipes the cells blocked by items and NPCs. Those have to be
    // applied after this method, not before.
    tileTypes.assign(size_t(tileCount), kFree);
    searchGrid.assign(size_t(tileCount), 0);
    for (int32_t i = 0; i < tileCount; ++i) {
        const int32_t id = tileIds[size_t(i)];
        // With limits of 50 and 80, ids 1 to 49 stay free, 50 to 79 become kFreeSecond, and 0 or
        // anything from 80 up is blocked.
        if (id == 0 || id >= secondLimit) {
            tileTypes[size_t(i)] = kBlocked;
        } else if (id >= firstLimit) {
            tileTypes[size_t(i)] = kFreeSecond;
        }
    }
    return true;
}

// Every point outside the map counts as blocked, so callers need no edge check of their own.
int32_t LoadMap::getTile(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return kBlocked;
    const size_t index = size_t(getIndex(x, y));
    return index < tileTypes.size() ? tileTypes[index] : kBlocked;
}

// Takes pixels and does no range check; callers test the point first. On a map 30 tiles wide, a
// point in column 2 of row 1 gives 32.
int32_t LoadMap::getIndex(int32_t x, int32_t y) const { return (y / kTileSize) * mapW + x / kTileSize; }

void LoadMap::Block_TileMap_Item(int32_t column, int32_t row, const std::vector<std::pair<int8_t, int8_t>>& cells) {
    for (const auto& [dx, dy] : cells) {
        const int32_t c = column + dx;
        const int32_t r = row + dy;
        // The column needs its own test: on a map 30 wide, column 30 of row 0 would give index 30,
        // which is the first tile of row 1.
        if (c < 0 || r < 0 || c >= mapW || r >= mapH) continue;
        const size_t index = size_t(r * mapW + c);
        if (index < tileTypes.size()) tileTypes[index] = kBlocked;
    }
}

// Takes the box by its centre and blocks the tile under one sample point for each whole tile of
// its size. The divisions round down, so a box narrower or lower than one tile blocks nothing.
void LoadMap::setBlockNPC(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t left = x - w / 2 + kNpcSampleInset;
    const int32_t top = y - h / 2 + kNpcSampleInset;
    for (int32_t i = 0; i < w / kTileSize; ++i) {
        for (int32_t j = 0; j < h / kTileSize; ++j) {
            const int32_t px = left + i * kTileSize;
            const int32_t py = top + j * kTileSize;
            if (px < 0 || py < 0 || px >= pixelWidth() || py >= pixelHeight()) continue;
            const size_t index = size_t(getIndex(px, py));
            if (index < tileTypes.size()) tileTypes[index] = kBlocked;
        }
    }
}

// Empties the placed and the waiting items; templates and already blocked tiles stay.
void LoadMap::clearItems() {
    for (auto& layer : itemLayers) layer.removeAllElements();
    pendingItems.removeAllElements();
}

bool LoadMap::keptWhenReduced(const ItemMap& item) {
    // An item whose template has not arrived is kept because its layer and cells are not known
    // yet; checkSetItemMap decides again once they are.
    return !item.loaded || item.layer == kAlwaysPlacedLayer || !item.blockedCells.empty();
}

// Used both when the block is read and when a late template arrives. An item without its template
// only joins pendingItems, and comes through here again with the real data.
void LoadMap::placeItem(const ItemMap& item, int32_t column, int32_t row, int32_t index) {
    auto placed = ItemMap::placed(item, column, row, index);
    Block_TileMap_Item(column, row, item.blockedCells);
    if (!item.loaded) {
        pendingItems.addElement(std::move(placed));
        return;
    }
    requestPicture(item.imageId);
    // Layer 6, and a template that came with layer -1, only block cells.
    if (item.layer < 0 || item.layer >= kLayerCount) return;
    itemLayers[size_t(item.layer)].addElement(std::move(placed));
}

void LoadMap::load_ItemMap(const std::vector<int8_t>& block) {
    clearItems();
    myReader r(block);
    try {
        // The entry size lets the count be checked against the bytes in the message.
        const int32_t count = MessageLimits::readShortCount(r, kItemEntryBytes);
        const bool reduced = GameCanvas::isLowGraOrWP_PvP();
        for (int32_t i = 0; i < count; ++i) {
            // get_Item returns a placeholder for an unknown id and never null, so the item can be
            // dereferenced below.
            const std::shared_ptr<ItemMap> item = get_Item(r.readShort());
            const int32_t column = r.readShort();
            const int32_t row = r.readShort();
            // The skip comes after the whole entry has been read, or the next one would start in
            // the wrong place. The position i counts skipped items too, so the blinking of
            // sparkles does not depend on what was left out.
            if (reduced && !keptWhenReduced(*item)) continue;
            placeItem(*item, column, row, i);
        }
        if (!reduced) readDecorations(r);
    } catch (const std::exception&) {
        // What was placed stays.
    }
}

void LoadMap::readDecorations(myReader& r) {
    const int32_t count = MessageLimits::readShortCount(r, kDecorationBytes);
    for (int32_t i = 0; i < count; ++i) {
        // The first text is read only to move past it; the second holds the decoration line.
        readDecorationText(r);
        auto decoration = EffectAuto::fromLine(readDecorationText(r));
        // A line that is no decoration ends the decorations.
        if (!decoration) return;
        itemLayers[kObjectLayer].addElement(std::move(decoration));
    }
}

std::shared_ptr<ItemMap> LoadMap::get_Item(int16_t id) {
    const std::string key = std::to_string(id);
    if (auto found = ObjectData::itemMapTemplates.get(key)) return found;
    auto placeholder = ItemMap::placeholder(id);
    // Storing the placeholder under the id means that further items of this template find it, and
    // the request below is not sent again.
    ObjectData::itemMapTemplates.put(key, placeholder);
    GlobalService::gI().GetTemplate(kMapItemTemplate, id);
    // Zero means that nothing was asked for. The first request therefore gives the base plus 1,
    // the second the base plus 2.
    if (pendingTemplates == 0) pendingTemplates = kPendingTemplatesBase;
    pendingTemplates += 1;
    return placeholder;
}

// Items still in pendingItems stay; when checkSetItemMap next looks up their ids, get_Item makes
// new placeholders and asks for the templates again.
void LoadMap::clearItemTemplates() {
    ObjectData::itemMapTemplates.table.clear();
    pendingTemplates = 0;
}

void LoadMap::checkSetItemMap() {
    const bool reduced = GameCanvas::isLowGraOrWP_PvP();
    // The index moves on only past items still waiting. Removing an entry brings the next one to
    // the same index, so stepping then would skip it.
    for (int32_t i = 0; i < pendingItems.size();) {
        const std::shared_ptr<ItemMap> pending = pendingItems.elementAt(i);
        const std::shared_ptr<ItemMap> item = pending ? get_Item(pending->templateId) : nullptr;
        if (item && !item->loaded) {
            i += 1;
            continue;
        }
        // The reduced test is repeated because the item was let through earlier without its layer
        // and cells being known.
        if (item && (!reduced || keptWhenReduced(*item))) {
            // x and y were made as column and row times the tile size, so the divisions give back
            // the exact cell. The template is loaded here, so placeItem adds nothing to the list
            // being walked.
            placeItem(*item, pending->x / kTileSize, pending->y / kTileSize, pending->blockIndex);
        }
        pendingItems.removeElementAt(i);
    }
}

bool LoadMap::mapLang() const {
    const auto& villages = ObjectData::villageMapIds;
    return std::find(villages.begin(), villages.end(), mapID) != villages.end();
}

std::string LoadMap::getNameMap(int32_t mapId) {
    // An id outside the table, such as one before the names are filled in, gives an empty name.
    if (mapId < 0 || size_t(mapId) >= ObjectData::mapNames.size()) return {};
    return ObjectData::mapNames[size_t(mapId)];
}
