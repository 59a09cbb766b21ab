/*
 * Shows the own party's members and sends the party requests: kick, leave and disband, next to
 * opening the party chat and the party points. The rows are read from the shared list
 * Player::vecPartyMember, so the screen holds no copy and draws whatever that list contains at the
 * moment. A menu method first stores the picked row in rowObject and then offers commands; the
 * chosen one comes back through commandPointer, which sends a request or opens a chat tab or
 * dialog. Meanwhile update refreshes the members' vitals from the world's player objects.
 */
#include "social/PartyScreen.h"

#include <vector>

#include "hud/Interface_Game.h"
#include "items/MainInfoItem.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int8_t kPlayerCategory = 0;
constexpr int8_t kHpBar = 1;
constexpr int32_t kNoBarText = -1;
constexpr int32_t kBarWidth = 66;
constexpr int32_t kBarHeight = 6;
constexpr int32_t kNameColour = 7;

std::string spaced(const std::string& a, const std::string& b) { return a + " " + b; }
}  // namespace

PartyScreen::PartyScreen(int8_t type) : PaintListScreen(type, {}, T::groupInfoTitle, kSize, kSize) {
    auto command = [this](const std::string& caption, int32_t id) {
        return std::make_shared<iCommand>(caption, id, 0, this);
    };
    cmdKick = command(T::kickFromGroupCaption, kKick);
    cmdLeave = command(spaced(T::leaveCaption, T::groupCaption), kLeave);
    cmdDisband = command(spaced(T::cancelCaption, T::groupCaption), kDisband);
    cmdPartyChat = command(spaced(T::conversationCaption, T::groupCaption), kPartyChat);
    cmdPartyPoints = command(T::partyPointsLabel, kPartyPoints);
}

PartyScreen& PartyScreen::gI() {
    // Created with new and never deleted, so the commands, which were given a raw this, keep a
    // valid target until the process ends.
    static PartyScreen* screen = new PartyScreen(kListType);
    return *screen;
}

const PaintListScreen::Rows& PartyScreen::listRows() const { return Player::vecPartyMember; }

bool PartyScreen::ownPlayerLeads() {
    if (!GameScreen::player) return true;
    const auto own = InfoMemList::getMem(GameScreen::player->id, Player::vecPartyMember);
    // Only a row that is found and whose leader field is not 1 gives false; a missing player or
    // row counts as leading.
    return !own || own->leader == 1;
}

void PartyScreen::copyVitals(InfoMemList& member) {
    const auto object = MainObject::get_Object(int16_t(member.id), kPlayerCategory);
    // A member without a player object keeps the values it already had, so its bar does not drop
    // to zero.
    if (!object) return;
    member.hp = object->hp;
    member.maxHp = object->maxHp;
    member.lv = object->level;
}

void PartyScreen::beginShow() { setPosCmdNew(0, &commands); }

void PartyScreen::update() {
    PaintListScreen::update();
    // The copy runs on frames 0, 100, 200 and so on, because each pass looks up every member among
    // the world's objects.
    if (GameCanvas::canvasFrameCounter % kVitalsFrames != 0) return;
    for (const auto& member : listRows().list) {
        if (member) copyVitals(*member);
    }
}

void PartyScreen::showPartyPoints() {
    if (!GameScreen::player) return;
    std::vector<infoShow> lines;
    for (const MainInfoItem& bonus : GameScreen::player->partyBonuses) lines.emplace_back(bonus.optionId, bonus.value);
    // With no bonuses the current overlay dialog stays as it is, instead of being replaced by an
    // empty box.
    if (lines.empty()) return;
    auto box = std::make_shared<MsgDialog>();
    box->setinfoParty(lines);
    GameCanvas::overlayDialog = box;
}

void PartyScreen::commandPointer(int32_t id, int32_t subId) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
        case kKick:
            // Kick and leave are the same request 2 and differ only in the id: the chosen member's
            // here, the own player's below.
            if (const auto row = socialrows::actedOn(*this)) service.Party(2, int16_t(row->id));
            return;
        case kLeave:
            if (GameScreen::player) service.Party(2, GameScreen::player->id);
            return;
        case kDisband:
            return service.Party(3, 0);
        case kPartyChat:
            if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) {
                chat->addNewChat(T::groupCaption, "", "", 0, true, -1);
                chat->Show(this);
            }
            return;
        case kPartyPoints:
            return showPartyPoints();
        default:
            return PaintListScreen::commandPointer(id, subId);
    }
}

void PartyScreen::doMenuTouchPlayer() {
    const auto row = socialrows::selectedRow(*this);
    // The own row gets no menu here, since these entries act on another player; doMenu offers the
    // actions on the own membership.
    if (!row || socialrows::isOwn(row)) return;
    rowObject = row;
    socialrows::openMenu({infoCommand, chatCommand, friendCommand, ownPlayerLeads() ? cmdKick : nullptr}, row->name);
}

void PartyScreen::doMenu() {
    const auto row = socialrows::selectedRow(*this);
    if (!row) return;
    rowObject = row;
    socialrows::openMenu({cmdLeave, cmdPartyChat, cmdPartyPoints, ownPlayerLeads() ? cmdDisband : nullptr}, row->name);
}

void PartyScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y,
                            int32_t index, int32_t /*width*/) {
    if (!row) return;
    const std::string text = socialrows::nameWithBareLevel(*row);
    if (index == 0) {
        AvMain::Font3dColor(g, text, x, y, 0, 0, kNameColour);
    } else if (mFont::fontBlue) {
        mFont::fontBlue->setTypePaint(g, text, x, y, 0, 0);
    }
    // The bar is placed at y + 12 with height 6, so it ends at y + 18, just above the place line
    // at y + 19.
    Interface_Game::PaintHPMP(g, kHpBar, row->hp, row->maxHp, x, y + 12, 0, kBarHeight, kBarWidth, kNoBarText, false,
                              0, false, 0);
    if (mFont* line = AvMain::setTextColor(7)) {
        // Zones count from zero, so zone 0 is shown as 1.
        const std::string where =
            LoadMap::getNameMap(row->mapId) + " " + T::areaLabel + " " + std::to_string(row->zone + 1);
        line->setTypePaint(g, where, x, y + 19, 0, 0);
    }
}
