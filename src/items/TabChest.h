#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "items/ItemCommands.h"
#include "items/MainTabShop.h"

class InputDialog;

// The storage chest: an item grid over the player's chest list. Items come
// out one at a time, by a typed amount capped at the stack, or a whole stack;
// every material or every gem stone comes out at once; the chest can be
// extended. The chest changes only when the server's chest update arrives.
// Deleting from the chest is not offered: the bag's throw away is the way to
// discard. Main thread only.
class TabChest : public MainTabShop, public ItemCommandOwner, public std::enable_shared_from_this<TabChest> {
public:
    static constexpr int32_t kNoSub = ItemCommands::kNoSub;
    // Found by this icon among the shop window's tabs.
    static constexpr int8_t kChestIcon = 7;
    static constexpr int32_t kExtendId = 8;

    std::shared_ptr<InputDialog> inputDialog;
    // The left soft key while the tab strip has the focus.
    std::shared_ptr<iCommand> extendCommand;

    TabChest(std::string title, Items* items, int32_t cellCount, int32_t x);

    // The commands (extend is set by the opener); registers the tab as the
    // chest the items ask for commands.
    void initCmd();
    std::shared_ptr<iCommand> itemCommand(int32_t id, int32_t subId) override;

    void commandPointer(int32_t id, int32_t subId) override;
    std::shared_ptr<Commands> getMenuActionItem() override;
    std::shared_ptr<iCommand> setCmdEndInfo() override { return extendCommand; }

    std::shared_ptr<MainItem> selectedItem() const { return selected_; }

private:
    using Handler = void (TabChest::*)(int32_t subId);
    static const std::map<int32_t, Handler>& handlers();

    std::shared_ptr<MainItem> selected_;
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<iCommand>> commands_;

    void make(const std::string& caption, int32_t id);
    void takeOut(const MainItem& item, int32_t amount);
    void openMenu(std::shared_ptr<Commands> rows);

    void takeOne(int32_t subId);
    void askTyped(int32_t subId);
    void sendTyped(int32_t subId);
    void takeAllMaterials(int32_t subId);
    void extend(int32_t subId);
    void functionsMenu(int32_t subId);
    void actionMenu(int32_t subId);
    void askAmount(int32_t subId);
    void takeStack(int32_t subId);
    void takeAllGems(int32_t subId);
};
