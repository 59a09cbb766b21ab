// The crew window over the backdrop, for a captain of the crew "Song":
// the chat tab with a member's message, the player's own, a crew notice
// and a join request, and the gift box; the information tab with the
// crew's figures (the crew may be upgraded: the captain's level-up sign),
// three potential points, the attribute bars and a two-line announcement;
// the members tab with the cards of "Ta" and "Bo".
// The master-disciple window of a master on its information tab. Checked
// at chosen pixels by tests/e2e/test_crew_scenes.py.
#include <memory>
#include <string>

#include "messages/MainClan.h"
#include "messages/MainSudo.h"
#include "scene/UiScene.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "social/Sudo_Screen.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {

// 2024-01-01 06:00 UTC.
constexpr int64_t kSent = 1704088800000LL;

std::shared_ptr<InfoMemList> member(int32_t id, const std::string& name, int8_t rank, bool me) {
    auto m = std::make_shared<InfoMemList>(id);
    m->name = name;
    m->chucvu = rank;
    m->lv = 30;
    m->numdo = 12;
    m->isMe = me;
    m->status = 1;
    return m;
}

// The crew of captain "Ta" with the members "Ta" and "Bo", its window shown
// on that tab.
Clan_Screen& crewWindow(int32_t tab) {
    LoadImageStatic::LoadAllImage();
    auto me = std::make_shared<Player>();
    me->id = 1;
    me->name = "Ta";
    GameScreen::player = me;
    auto crew = std::make_shared<MainClan>(7, "Song");
    crew->captain = "Ta";
    crew->level = 4;
    crew->experience = 500;
    crew->experienceNeeded = 1000;
    crew->memberCount = 2;
    crew->memberLimit = 20;
    crew->rank = 9;
    crew->potentialPoints = 3;
    crew->attributes = {10, 20, 5, 0, 15};
    crew->state = 1;
    crew->announcement = "Tập trung ở làng lúc tám giờ tối, mang theo thuốc hồi máu và bản đồ kho báu";
    crew->members.addElement(member(1, "Ta", 0, true));
    crew->members.addElement(member(2, "Bo", 3, false));
    Player::myClan = crew;
    MainClan::myPosition = 0;
    Clan_Screen::instance = std::make_shared<Clan_Screen>(crew);
    Clan_Screen& window = *Clan_Screen::instance;
    window.Show(GameCanvas::currentScreen);
    window.getCurTab(tab);
    return window;
}

uiscene::Register crewChat("crew-chat", [] {
    Clan_Screen& window = crewWindow(Clan_Screen::kChatTab);
    Clan_Chat& chat = *window.tabChat;
    chat.addOneChat(1, 2, "Bo", "Ai đi săn cùng không?", Clan_Chat::kMemberLine, kSent);
    chat.addOneChat(2, 1, "Ta", "Có, chờ chút", Clan_Chat::kMemberLine, kSent);
    chat.addOneChat(3, 2, "Bo", "Chiều nay đánh băng Sóng", Clan_Chat::kNoticeLine, kSent);
    chat.addOneChat(4, 9, "Lạ", "Cho tôi vào băng", Clan_Chat::kJoinRequestLine, kSent);
    chat.beginFocus();
    // The view stands at the newest line from the first frame.
    chat.lineScroller->shownOffset = chat.lineScroller->targetOffset;
});

uiscene::Register crewInfo("crew-info", [] { crewWindow(Clan_Screen::kInfoTab); });

uiscene::Register crewMembers("crew-members", [] { crewWindow(Clan_Screen::kMembersTab); });

uiscene::Register masterInfo("master-info", [] {
    LoadImageStatic::LoadAllImage();
    auto me = std::make_shared<Player>();
    me->id = 1;
    me->name = "Ta";
    GameScreen::player = me;
    MainSudo::myPosition = 1;
    MainSudo::infoRows = {{"Chức danh: Sư phụ", 0}, {"Cấp độ sư đồ: ", 4}, {"Điểm sư đồ cá nhân: ", 0}, {"Lv: 120", 0}};
    MainSudo::experience = 35;
    Sudo_Screen::instance = std::make_shared<Sudo_Screen>(nullptr);
    Sudo_Screen& window = *Sudo_Screen::instance;
    window.Show(GameCanvas::currentScreen);
    window.getCurTab(Sudo_Screen::kInfoTab);
});

}  // namespace
