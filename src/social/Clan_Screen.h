#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "social/ChatTabScreen.h"

class ChatDetail;
class Clan_Chat;
class Clan_Cup;
class Clan_Info;
class Clan_Mem;
class InfoMemList;
class MainClan;
class TabScreen;
class iCommand;

// The own crew's window over the world: chat, members, information and log
// tabs, each showing the crew record's own lists, so that whatever the crew
// messages change shows at once. The tab strip shows icons; the only
// command is the close button.
//
// At most one exists (`instance`); it is made the first time the crew is
// shown and dropped when the player leaves the crew while it shows.
//
// Main thread only.
class Clan_Screen : public ChatTabScreen {
public:
    static constexpr int32_t kWidth = 240;
    static constexpr int32_t kHeight = 220;
    static constexpr int32_t kTabBar = 24;
    static constexpr int32_t kStripHeight = 28;
    static constexpr int32_t kTabCount = 4;
    static constexpr int32_t kCloseId = 5;
    // The crew gift countdown among the tabs' shared tickets.
    static constexpr int32_t kGiftTicket = 4;
    enum Tab : int32_t { kChatTab = 0, kMembersTab = 1, kInfoTab = 2, kLogTab = 3 };

    struct Layout {
        int32_t x = 0, y = 0, w = 0, h = 0;
        int32_t contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
        int32_t tabWidth = 1;
        int32_t visibleLines = 0;
    };
    // The window's place for a screen of that size; a tab is at least 1 px
    // wide however narrow the screen.
    static Layout layout(int32_t screenWidth, int32_t screenHeight);

    // The canvas's crew window slot.
    static inline std::shared_ptr<Clan_Screen> instance;

    std::shared_ptr<MainClan> clan;
    std::shared_ptr<Clan_Chat> tabChat;
    std::shared_ptr<Clan_Mem> tabMem;
    std::shared_ptr<Clan_Info> tabInfo;
    std::shared_ptr<Clan_Cup> tabCup;
    mVector<std::shared_ptr<iCommand>> vecCmd;
    // Each window's own: the master-disciple window is made anew each time,
    // and a shared button would keep pointing at a window gone.
    std::shared_ptr<iCommand> cmdClose;
    Layout box;

    explicit Clan_Screen(std::shared_ptr<MainClan> clan);

    // The window of the own crew, made once; none without a crew.
    static Clan_Screen* ensure();
    // Shows the window over the game screen.
    static void showOverGame();
    // The player left the crew: off the screen and out of the slot when it
    // or the store over it shows, the store going with it, and the crew
    // asked for again next time.
    static void dropWhenShown();
    // The store window (the crew chest, the badge store) while it stands
    // over the crew window; none else.
    static TabScreen* storeOverWindow();
    // That store window and its tab gone with the crew window they stood
    // over: nothing of them is left to act on.
    static void dropStore();

    void setData();
    void getCurTab(int32_t n) override;
    void commandPointer(int32_t id, int32_t subId) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // The tab under a tap at that x in the strip, -1 outside the tabs.
    int32_t tabAt(int32_t pointerX) const;
    // Marks that tab "new" unless it shows, raises the HUD's crew news, and
    // gives the current tab.
    std::shared_ptr<ChatDetail> setIsNewTab(const std::shared_ptr<ChatDetail>& tab);
    // Some tab of the crew window is marked "new".
    static bool hasNews();

    static std::shared_ptr<InfoMemList> getMemInCLan(int16_t id);
    static std::shared_ptr<InfoMemList> getMemInCLan(const std::string& name);
    static void getRemoveMemInCLan(const std::string& name);

protected:
    // The window's geometry and close button, with no tabs yet (the
    // master-disciple window lists its own).
    struct NoTabs {};
    explicit Clan_Screen(NoTabs);
    // Puts the tabs in the strip, in this order.
    void listTabs(std::initializer_list<std::shared_ptr<ChatDetail>> tabs);
    // The resting icon of a tab in "/interface/iconclan.png"; the next
    // frame is its chosen look.
    virtual int32_t iconFrame(int32_t tab) const;

private:
    void paintStrip(mGraphics& g);
};
