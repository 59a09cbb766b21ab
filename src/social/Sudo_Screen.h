#pragma once
#include <memory>

#include "social/Clan_Screen.h"

class MainSudo;
class Sudo_Chat;
class Sudo_Info;
class Sudo_Mem;

// The master-disciple window: the group's members and the player's
// standing, as two tabs of a window built like the crew window. A chat
// tab and a log tab are laid out but never listed.
//
// The game screen's command makes a new one each time (`instance`), which
// asks for the members and the group information; the window shows only
// once that information names the player in a group.
class Sudo_Screen : public Clan_Screen {
public:
    enum Tab : int32_t { kMembersTab = 0, kInfoTab = 1 };
    static constexpr int8_t kAskMembers = 2, kAskGroupInfo = 3;

    // The canvas's master-disciple window slot.
    static inline std::shared_ptr<Sudo_Screen> instance;

    std::shared_ptr<MainSudo> sudo;
    std::shared_ptr<Sudo_Mem> sudoMem;
    std::shared_ptr<Sudo_Info> sudoInfo;
    std::shared_ptr<Sudo_Chat> sudoChat;

    explicit Sudo_Screen(std::shared_ptr<MainSudo> sudo);

    // The game screen's master-disciple command.
    static void open();
    // The group information arrived for a player in a group.
    static void showOverGame();
    // Off the screen and out of the slot when it shows; whether it did.
    static bool dropWhenShown();

protected:
    int32_t iconFrame(int32_t tab) const override;
};
