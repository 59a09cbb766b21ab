#pragma once
// The social game with the crew handlers installed: payload builders for
// the crew's wire records and the own crew "Song" with its window.
#include <memory>
#include <string>
#include <vector>

#include "items/TabShop.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "messages/MainSudo.h"
#include "social/Clan_Screen.h"
#include "social/MsgInfoMemClan.h"
#include "social/Sudo_Screen.h"
#include "social/SocialFixture.h"
#include "ui/iCommand.h"

namespace crewtest {

using msgtest::Bytes;
using msgtest::Payload;

class Crew : public socialtest::Social {
protected:
    void SetUp() override {
        Social::SetUp();
        GameCanvas::readMessenge = &handler;
    }
    void TearDown() override {
        GameCanvas::end_Dialog();
        // The crew chest's window, shown over the crew window.
        TabShop::shopWindow.reset();
        TabShop::secondBag.reset();
        GameCanvas::shopTabScreen = nullptr;
        GameCanvas::tabScreen.reset();
        Player::vecGroupChest.removeAllElements();
        Clan_Screen::instance.reset();
        Sudo_Screen::instance.reset();
        Player::myClan.reset();
        MainClan::resetOwnState();
        MainSudo::myPosition = 0;
        MainSudo::groupMembers.list.clear();
        MainSudo::infoRows.clear();
        GameCanvas::readMessenge = nullptr;
        Social::TearDown();
    }
    static void handle(int command, const Bytes& payload) {
        auto m = msgtest::received(static_cast<int8_t>(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // The own crew record, as -52 action 0 makes it.
    static MainClan& ownCrew() {
        handle(-52, Payload().b(0).s(7).utf("Song"));
        return *Player::myClan;
    }
    // The window off the screen and out of its slot, so that the next
    // case builds a new one.
    static void dropWindow() {
        GameCanvas::end_Dialog();
        GameCanvas::gameScreen->Show();
        Clan_Screen::instance.reset();
    }
    // The own crew and its window, shown on the chat tab.
    static Clan_Screen& window() {
        ownCrew();
        Clan_Screen::showOverGame();
        return *Clan_Screen::instance;
    }
    // A member entry: id, name, level 30, position, 1 gift, 2 ruby, 3
    // quests, 40 points, head 5, hair 6, part 7, online.
    static Payload& member(Payload& p, int id, const std::string& name, int position) {
        return p.s(id).utf(name).s(30).b(position).s(1).s(2).s(3).i(40).s(5).s(6).s(7).b(1);
    }
    // The own crew, its window and the members "Ta" (the player) and
    // "Bo", with the player at that rank.
    static Clan_Screen& windowWithMembers(int rank) {
        Clan_Screen& w = window();
        Payload p;
        p.b(3).b(2);
        member(p, 1, "Ta", rank);
        member(p, 2, "Bo", 3);
        handle(-52, p);
        return w;
    }
    // The captions of a member card's buttons; "Đóng" is the picture
    // button last.
    static std::vector<std::string> captions(const MsgInfoMemClan& card) {
        std::vector<std::string> out;
        for (const auto& c : card.commands.list) out.push_back(c == card.cmdClose ? "Đóng" : c->caption);
        return out;
    }
    // The rows of the menu on show; none while it is hidden.
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        if (!GameCanvas::menu->showing || !GameCanvas::menu->items) return out;
        for (const auto& c : GameCanvas::menu->items->list) out.push_back(c->caption);
        return out;
    }
    // A chat or log line of that type.
    static Payload& line(Payload& p, int type, int messageId, int senderId, const std::string& name,
                         const std::string& text, int64_t time = socialtest::kFixedClockMs) {
        return p.b(type).s(messageId).s(senderId).utf(name).utf(text).l(time);
    }
    // The crew information of -52 action 2.
    static Payload crewInfo() {
        Payload p;
        p.b(2).s(3).utf("Ta").s(4).i(500).i(1000).b(12).b(20).i(9).utf("Chào");
        return p;
    }

    ReadMessenge handler;
};

}  // namespace crewtest
