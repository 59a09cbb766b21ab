// The chat window over the backdrop with three tabs (the incoming tab, the
// chosen private tab with its lines and input field, and a private tab
// whose unread line makes it blink), the invitation inbox with a read row
// and two unread invitations, the party screen (one member at half his hit
// points, one without a maximum), a server player list with two medals and
// a rank number, and another player's sheet with its first cell chosen.
// Checked at chosen pixels by tests/e2e/test_social_scenes.py.
#include <memory>
#include <string>

#include "platform/T.h"
#include "scene/UiScene.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "social/MsgOtherCharInfo.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace {
std::shared_ptr<InfoMemList> member(int32_t id, const std::string& name, int32_t order) {
    auto row = std::make_shared<InfoMemList>(id);
    row->name = name;
    row->status = 1;
    row->order = order;
    row->info = "Lv 30";
    return row;
}

uiscene::Register chatWindow("chat-window", [] {
    LoadImageStatic::LoadAllImage();
    auto chat = std::make_shared<ChatTabScreen>();
    GameCanvas::chatTabScreen = chat;
    chat->addNewChat(T::incomingMessagesTitle, T::announcementTitle + ": ", "Chào mừng đến Đảo Hải Tặc", 1, false, -1);
    chat->addNewChat("Lan", "Lan: ", "Đi săn Boss Kravel không?", 0, true, -1);
    chat->addNewChat("Lan", "Lan: ", "Tập trung ở làng nhé", 0, false, -1);
    chat->addNewChat("Minh", "Minh: ", "Có ai ở đây không", 0, false, -1);
    chat->Show(GameCanvas::currentScreen);
});

uiscene::Register inbox("inbox", [] {
    LoadImageStatic::LoadAllImage();
    GameCanvas::inbox = std::make_shared<MainEvent>(MainEvent::kListType);
    InfoMemList::setTypeEvent(-1, 2, T::incomingMessagesTitle, T::announcementTitle, 0, 0);
    InfoMemList::setTypeEvent(7, 0, "Lan", T::friendInviteText, 0, 0);
    InfoMemList::setTypeEvent(8, 3, "Minh", T::duelInviteText, 50, 0);
    GameCanvas::inbox->Show(GameCanvas::currentScreen);
});
uiscene::Register partyScreen("party-screen", [] {
    LoadImageStatic::LoadAllImage();
    auto lan = member(7, "Lan", 0);
    lan->lv = 30;
    lan->hp = 50;
    lan->maxHp = 100;
    lan->leader = 1;
    auto minh = member(8, "Minh", 1);
    minh->hp = 40;
    Player::vecPartyMember.addElement(lan);
    Player::vecPartyMember.addElement(minh);
    PartyScreen::gI().Show(GameCanvas::currentScreen);
});

uiscene::Register playerList("player-list", [] {
    LoadImageStatic::LoadAllImage();
    PaintListScreen::Rows rows;
    rows.addElement(member(7, "Lan", 0));
    rows.addElement(member(8, "Minh", 1));
    rows.addElement(member(9, "Hoa", 10));
    PlayerListServer::instance = std::make_shared<PlayerListServer>(4, rows, "Top", 0);
    PlayerListServer::instance->Show(GameCanvas::currentScreen);
});

uiscene::Register characterSheet("character-sheet", [] {
    LoadImageStatic::LoadAllImage();
    auto lan = std::make_shared<Other_Player>(0, MainObject::kPlayer, "Lan", 0, 0);
    lan->name = "Lan";
    lan->level = 42;
    lan->exp = 500;
    lan->hp = lan->maxHp = 1000;
    lan->mp = lan->maxMp = 500;
    auto sheet = std::make_shared<MsgOtherCharInfo>(lan);
    sheet->select(0);
    GameCanvas::currentDialog = sheet;
});
}  // namespace
