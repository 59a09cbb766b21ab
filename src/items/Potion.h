#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/MyHashTable.h"
#include "items/MainItem.h"

class MainImage;

// Consumables (kind 4) and crew items (kind 8). So far only the template
// that the potion and crew-item tables hold, and the description texts.
class Potion : public MainItem {
public:
    static constexpr int8_t kPotion = 4;
    static constexpr int8_t kCrewItem = 8;

    std::string name;
    // Potions fetch their description by this id; crew items carry it (-1).
    int16_t infoId = -1;
    std::string infoText;
    int32_t priceXu = 0;
    int16_t priceRuby = 0;
    int8_t lockState = 0;
    int8_t potionKind = 0;
    int16_t cooldownMs = 0;
    int16_t potionValue = 0;
    int16_t templateExtra = 0;
    std::string commandCaption;
    bool templateLoaded = false;

    // The item put aside by Use_Item while its use waits for confirmation.
    static inline std::shared_ptr<MainItem> itemUseAside;

    // Description texts by info id as decimal text (message -105).
    static inline MyHashTable<std::string, std::string> infoTexts;

    // Completes the potions that waited for a template. Seam: the waiting
    // list joins with the inventory.
    static void CheckAddDataTemplate() {}
    // Gives an arrived description to the potions waiting for it. Seam: as
    // above.
    static void checkVecNonInfo(int16_t /*infoId*/, const std::string& /*text*/) {}

    static constexpr int32_t kCrewIcons = 7000;
    static constexpr int32_t kLargeCrewIcons = 22000;
    // The small and the large crew icon of an icon id from the picture
    // cache; none for -1. The picture may still be missing while it loads.
    static std::shared_ptr<MainImage> getIconClan(int16_t iconId);
    static std::shared_ptr<MainImage> getIconClanBig(int16_t iconId);
};
