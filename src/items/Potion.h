#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/MainItem.h"
#include "net/MyHashTable.h"

class MainImage;
class PendingItems;

// Consumables (kind 4) and crew items (kind 8). A potion record carries only
// a template id and a quantity; the rest comes from the potion or crew-item
// template (tables kept by ObjectData), and a consumable's description is
// asked for on its own. Potions that arrive before their template or their
// description wait in two lists and are completed when the data come. Also
// the entries of the crew-icon shop.
class Potion : public MainItem {
public:
    static constexpr int8_t kPotion = kPotionKind;
    static constexpr int8_t kCrewItem = kCrewItemKind;
    // Consumable kinds.
    static constexpr int8_t kHpPotion = 1;
    static constexpr int8_t kMpPotion = 2;
    static constexpr int8_t kBox = 3;
    static constexpr int8_t kGiftBox = 4;
    static constexpr int8_t kChoiceItem = 12;
    static constexpr int8_t kCaptureBall = 40;
    static constexpr int16_t kCooldownBase = 500;
    static constexpr int32_t kImages = 2000;
    static constexpr int32_t kCrewIcons = 7000;
    static constexpr int32_t kLargeCrewIcons = 22000;
    // Template ids of the wheel tickets.
    static constexpr int16_t kWheelTicket = 232;
    static constexpr int16_t kWheelTicketAlt = 441;

    Potion() { typeObject = kPotion; }
    // An empty potion waiting for its template.
    Potion(int8_t kind, int16_t id, int16_t quantity, bool shopItem);
    // An entry of the crew-icon shop.
    Potion(int16_t id, int16_t iconId, const std::string& name, const std::string& description, int16_t priceRuby);

    // The template's values; the cooldown record is potionKind + 500.
    void setdata(int32_t priceXu, int16_t priceRuby, int16_t potionValue, int16_t templateExtra, int16_t cooldownMs,
                 int8_t potionKind, const std::string& commandCaption);
    // A loaded template.
    static std::shared_ptr<Potion> Update_Potion_Tem(int8_t kind, int16_t id, int16_t iconId, const std::string& name,
                                                     const std::string& infoText, int8_t lockState, int32_t priceXu,
                                                     int16_t priceRuby, int8_t potionKind, int16_t cooldownMs,
                                                     int16_t potionValue, int16_t templateExtra,
                                                     const std::string& commandCaption);
    // The potion template of an id; a missing one becomes a placeholder and
    // is asked for once (request 48, kind 4).
    static std::shared_ptr<Potion> getTemplatePotion(int16_t id);
    // The item a potion record makes: from its template when it is loaded,
    // else an empty potion that waits for it. A crew item needs its
    // template in the table (none without). Hot keys holding the same kind
    // and id take the new item.
    static std::shared_ptr<Potion> fromRecord(int8_t kind, int16_t templateId, int16_t quantity, bool shopItem);
    // Templates arrived: the waiting potions whose template is loaded are
    // completed.
    static void CheckAddDataTemplate();
    // A description arrived: the potions waiting for it take it.
    static void checkVecNonInfo(int16_t infoId, const std::string& text);
    static PendingItems& waitingForTemplate();
    static PendingItems& waitingForText();

    std::shared_ptr<MainImage> getImage() const override;
    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    void paintQuay(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    void paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t offset) override;
    void Use_Item() override;
    bool canSell() const;

    Commands getActionInven(int32_t bagType) override;
    Commands getActionShop(int32_t shopKind) override;
    Commands getActionChest() override;
    Commands getActionSplit() override;

    // The item put aside by Use_Item while its use waits for confirmation.
    static inline std::shared_ptr<MainItem> itemUseAside;
    // The box opened last (consumable kinds 3 and 4): the gift display
    // offers to open another while the bag holds two or more.
    static inline std::shared_ptr<MainItem> lastOpenedBox;
    // Raised when a wheel ticket's record is read: the wheel screens look
    // their ticket up again by it, so a refill shows at once.
    static inline bool wheelTicketsChanged = false;

    // Description texts by info id as decimal text (message -105); an empty
    // text marks a request in flight.
    static inline MyHashTable<std::string, std::string> infoTexts;

    // The small and the large crew icon of an icon id from the picture
    // cache; none for -1. The picture may still be missing while it loads.
    static std::shared_ptr<MainImage> getIconClan(int16_t iconId);
    static std::shared_ptr<MainImage> getIconClanBig(int16_t iconId);

private:
    // Copies a loaded template's values and takes its description.
    void fillFrom(const Potion& templ);
};
