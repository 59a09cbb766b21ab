#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/MyHashTable.h"
#include "items/MainItem.h"

class mImage;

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
    // The small crew icon of an icon id from the image cache; none for -1.
    // Seam: none until the crew icon cache exists.
    static std::shared_ptr<mImage> getIconClan(int16_t /*iconId*/) { return nullptr; }
};
