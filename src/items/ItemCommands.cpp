/*
 * Builds the command lists an item offers, by locking the weak reference of an owner and asking it
 * for commands by id and sub-id. An owner that is gone locks to null, and the list then comes out
 * empty, so items need no check of their own.
 */
#include "items/ItemCommands.h"

#include "platform/T.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kShopChoice = 3;
constexpr int32_t kShopWear = 13;
}  // namespace

std::shared_ptr<ItemCommandOwner> ItemCommands::bag(int32_t type) {
    if (type < 0 || type >= kBagTypes) return nullptr;
    return bags[size_t(type)].lock();
}

ItemCommands::Commands ItemCommands::of(const std::shared_ptr<ItemCommandOwner>& owner,
                                        std::initializer_list<std::pair<int32_t, int32_t>> ids) {
    Commands list;
    for (const auto& [id, subId] : ids) add(list, owner, id, subId);
    return list;
}

ItemCommands::Commands ItemCommands::putOf(const std::shared_ptr<ItemCommandOwner>& owner) {
    Commands list;
    if (!owner) return list;
    if (auto command = owner->putCommand()) list.addElement(std::move(command));
    return list;
}

std::shared_ptr<iCommand> ItemCommands::add(Commands& list, const std::shared_ptr<ItemCommandOwner>& owner, int32_t id,
                                            int32_t subId) {
    if (!owner) return nullptr;
    auto command = owner->itemCommand(id, subId);
    // A command the owner lacks leaves no empty entry in the list.
    if (command) list.addElement(command);
    return command;
}

ItemCommands::Commands ItemCommands::shopSelect(int32_t shopKind) {
    const int32_t subId = shopKind == 113 || shopKind == 114 ? 3 : 1;
    return of(shop.lock(), {{kShopChoice, subId}});
}

ItemCommands::Commands ItemCommands::shopWear(bool takeOff) {
    Commands list;
    // The caption is set on the very object the list now holds, so it shows there. A closed shop
    // gives null and an empty list.
    if (auto command = add(list, shop.lock(), kShopWear))
        command->caption = takeOff ? T::takeOffCaption : T::useCaption;
    return list;
}
