#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "items/ScreenUpgrade.h"
#include "net/mVector.h"

class InputDialog;
class MainItem;
class PopupChat;

// The trade window between the player and one partner: the bag on the left,
// two rows of four offer slots on the right (own above, partner below),
// each side's name, money, lock and confirm frames and chat bubble. Every
// choice goes to the server as request -49; every change of an offer or a
// side's state comes back as message -49 and is applied here.
class TradeScreen : public ScreenUpgrade {
public:
    // Command ids.
    static constexpr int32_t kPut = 0;
    static constexpr int32_t kLock = 1;
    static constexpr int32_t kMoney = 2;
    static constexpr int32_t kConfirmInput = 3;
    static constexpr int32_t kConfirmTrade = 4;
    static constexpr int32_t kCancel = 5;
    static constexpr int32_t kTalk = 6;
    static constexpr int32_t kChat = 7;
    static constexpr int32_t kMenuCommand = 8;
    // Sub-ids of the input OK command.
    static constexpr int32_t kMoneyInput = 0;
    static constexpr int32_t kQuantityInput = 1;

    // Requests -49.
    static constexpr int8_t kPutRequest = 1;
    static constexpr int8_t kChatRequest = 2;
    static constexpr int8_t kLockRequest = 3;
    static constexpr int8_t kConfirmRequest = 4;
    static constexpr int8_t kCancelRequest = 5;
    static constexpr int8_t kMoneyKind = 6;

    // Side states.
    static constexpr int8_t kOpen = 0;
    static constexpr int8_t kLocked = 1;
    static constexpr int8_t kConfirmed = 2;

    static constexpr int32_t kSlotsPerSide = 4;
    static constexpr size_t kMaxNameLength = 12;
    static constexpr size_t kShortNameLength = 8;
    // A side's offer list keeps at most this many items; the server sends
    // far fewer.
    static constexpr int32_t kMaxOffered = 64;

    struct Side {
        std::string name;
        int64_t money = 0;
        // In offer order; the first four are drawn.
        mVector<std::shared_ptr<MainItem>> items;
        std::optional<std::string> pendingChat;
        std::shared_ptr<PopupChat> bubble;
        int8_t state = kOpen;
    };

    // The one trade screen: the start message makes it, a map load empties it.
    static inline std::shared_ptr<TradeScreen> instance;
    // The instance to write to, made (not shown) when there is none.
    static TradeScreen& gI();
    // A new trade screen replaces the instance; the replaced one stays alive
    // until the next replacement (a command made for it may still point at
    // it).
    static TradeScreen& replace();
    static void clearInstance();

    // Side 0 own, 1 partner.
    std::array<Side, 2> sides;
    int32_t tradeX = 0;
    int32_t tradeY = 0;
    // Own name, own money, partner name, partner money.
    std::array<std::array<int32_t, 2>, 4> labelPos{};
    std::shared_ptr<InputDialog> inputDialog;
    // The server ended the trade (-49 action 5).
    bool ended = false;

    std::shared_ptr<iCommand> lockCommand;
    std::shared_ptr<iCommand> moneyCommand;
    std::shared_ptr<iCommand> tradeCommand;
    std::shared_ptr<iCommand> cancelCommand;
    std::shared_ptr<iCommand> talkCommand;
    std::shared_ptr<iCommand> chatCommand;
    std::shared_ptr<iCommand> tradeMenuCommand;

    TradeScreen();

    // A name longer than 12 characters shows its first 8 and "...".
    static std::string shortName(const std::string& name);
    // A typed amount: a whole signed 32-bit number, 0 for anything else or a
    // negative number.
    static int32_t amountFromText(const std::string& text);

    Side& own() { return sides[0]; }
    Side& partner() { return sides[1]; }

    // --- what the trade message applies ---
    void setNameObjTrade(const std::string& name);
    // Action 1 adds the item to the side's list, 0 removes every item of its
    // id and kind; other sides and actions change nothing.
    void setItem(int32_t side, int32_t action, std::shared_ptr<MainItem> item);
    void setLock();
    void setTrade();

    bool setCurrentInTrade(const MainItem& item) const;
    // Items and money may still be put: the own offer is open and the trade
    // has not ended. A quantity or money dialog left open sends nothing
    // otherwise.
    bool offerOpen() const { return !ended && sides[0].state == kOpen; }
    void addChat(const std::string& text, int32_t side);
    void updateChatPopup(int32_t side);
    void setSmallCmd();
    // The item drawn in a slot 0..7; none for an empty slot.
    std::shared_ptr<MainItem> slotOffer(int32_t slot) const;

    // --- ScreenUpgrade ---
    void setStart(int8_t mode, int8_t subMode) override;
    void paintTrade(mGraphics& g) override;
    void paintPosItem(mGraphics& g) override;
    void paintChat(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int32_t x, int32_t y, const MainItem& item) override;
    void paintlockTrade(mGraphics& g, const MainItem& item, int32_t x, int32_t y) override;
    void setPosInfo(const MainItem* item, int32_t x, int32_t y) override;
    void getItemCurNew() override;
    Commands getMenuActionItem() override;
    void setPosCmd(const Commands& commands) override;
    bool isGetItemUpgrade(int16_t, int8_t) const override { return false; }
    void updateNewUpgrade() override;
    void setStep() override {}
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int32_t id, int32_t subId) override;

private:
    void placeCommands();
    void addStateCommands(Commands& list);
    void keepOnlyClose();
    void askInput(const std::string& prompt, const std::string& title, bool numeric, int32_t okId, int32_t okSubId,
                  const std::string& okCaption);
    void confirmInput(int32_t subId);
    void sendChat();
    void openMenu();
    void moveOnGrid();
    void moveOnSlots();
    void finishInput();
};
