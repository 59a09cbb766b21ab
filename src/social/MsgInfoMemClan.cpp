/*
 * Shows the card of one crew member and runs the commands offered on it. The buttons depend on
 * whether the card is the player's own, and the own crew rank in MainClan::myPosition decides the
 * own card's buttons, the extra talk menu rows and the ranks that can be given. Buttons, menu rows
 * and confirmations are all built with this card as target, so each choice comes back to
 * commandPointer. That method opens the follow-up menus, questions and input itself and looks up
 * the remaining ids in kRequests.
 */
#include "social/MsgInfoMemClan.h"

#include <algorithm>
#include <string>

#include "items/TabInventory.h"
#include "items/TabShop.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {

using Id = MsgInfoMemClan::Command;

constexpr int8_t kCaptain = 0, kViceCaptain = 1;
// Action codes passed as the first argument of Clan_CMD.
constexpr int8_t kKickAction = 1, kGiftAction = 2, kPromoteAction = 3, kLeaveAction = 4, kDonateAction = 15;
constexpr int8_t kWorldLine = 1;
constexpr int8_t kBadgeCommand = -95, kBadgeStoreType = 1;
// The ranks a promotion can give. Each travels as the subId of a kPromoteTo command and is sent
// unchanged as the request's value.
constexpr int8_t kNewOfficer = 1, kNewNavigator = 2, kNewMember = 10;
constexpr int32_t kTitleBar = 0xF3B74E;
constexpr int32_t kMenuLayout = 2;
constexpr int32_t kAlignLeft = 0, kAlignCentre = 2;
constexpr int32_t kButtonsBottom = 15;

// What the player's own crew rank allows on the member cards.
struct RankRow {
    // Buttons on the player's own card, in the order they are added.
    std::vector<int32_t> ownCard;
    // Rows added to the talk menu after the three that every rank gets.
    std::vector<int32_t> talkExtras;
    // Ranks the player may give; empty means the promotion menu does not open.
    std::vector<int8_t> promotions;
};

// The rows are built once, on first use, and returned by reference. The captain's card has the
// badge store but no leave button, the vice captain's has leave but no badge store, and the vice
// captain cannot give rank 1. Every rank other than 0 and 1 uses the last row, which allows
// leaving and donating only.
const RankRow& rankRow(int8_t rank) {
    static const RankRow kCaptainRow{{Id::kCrewStore, Id::kWorldChannel, Id::kBadgeStore, Id::kDonate},
                                     {Id::kPromote, Id::kAskKick},
                                     {kNewOfficer, kNewNavigator, kNewMember}};
    static const RankRow kViceRow{{Id::kCrewStore, Id::kAskLeave, Id::kWorldChannel, Id::kDonate},
                                  {Id::kPromote, Id::kAskKick},
                                  {kNewNavigator, kNewMember}};
    static const RankRow kOthersRow{{Id::kAskLeave, Id::kDonate}, {}, {}};
    if (rank == kCaptain) return kCaptainRow;
    if (rank == kViceCaptain) return kViceRow;
    return kOthersRow;
}

const RankRow& ownRank() { return rankRow(MainClan::myPosition); }

// Tests the player's own rank, not that of the member shown, so an officer gets the taller card
// for every member.
bool isOfficerCard() { return MainClan::myPosition == kCaptain || MainClan::myPosition == kViceCaptain; }

GlobalService& service() { return GlobalService::gI(); }

// The caption of each command; a promotion choice is captioned by the
// rank it gives.
const std::string& captionOf(int32_t id, int32_t subId) {
    // The table holds addresses of the texts, so a caption is read from T when it is asked for,
    // not when the table is built.
    static const struct {
        int32_t id;
        const std::string* caption;
    } kCaptions[] = {
        {Id::kClose, &T::closeCaption},         {Id::kTalk, &T::talkCaption},
        {Id::kKick, &T::kickCaption},           {Id::kGift, &T::sendGiftCaption},
        {Id::kPersonal, &T::personalInfoCaption}, {Id::kChatWith, &T::conversationCaption},
        {Id::kAddFriend, &T::addFriendCaption}, {Id::kPromote, &T::promoteCaption},
        {Id::kLeave, &T::leaveCrewCaption},     {Id::kAskKick, &T::kickCaption},
        {Id::kAskLeave, &T::leaveCrewCaption},  {Id::kDonate, &T::donateCaption},
        {Id::kCrewStore, &T::crewStoreCaption}, {Id::kWorldChannel, &T::worldChannelCaption},
        {Id::kWorldSend, &T::chatCaption},      {Id::kBadgeStore, &T::badgeStoreTitle},
    };
    static const std::string kNone;
    if (id == Id::kPromoteTo) {
        static const std::string* const kRanks[] = {&T::crewOfficerTitle, &T::crewNavigatorTitle};
        // Ranks 1 and 2 map to array places 0 and 1; any other value, such as 10, gets the plain
        // member title.
        if (subId == kNewOfficer || subId == kNewNavigator) return *kRanks[subId - 1];
        return T::crewMemberTitle;
    }
    for (const auto& row : kCaptions)
        if (row.id == id) return *row.caption;
    return kNone;
}

using Routine = void (*)(const InfoMemList& mem, int32_t subId);

// The crew inventory, shown over the crew window; the card closes first.
void openCrewStore() {
    GameCanvas::end_Dialog();
    // The tab geometry comes with the character window.
    if (!GameCanvas::tabScreen) GameCanvas::addTabStart();
    const auto store = TabInventory::crewStore(T::crewStoreCaption);
    // The same inventory object is registered as the second bag and shown as the window's single
    // tab.
    TabShop::secondBag = store;
    mVector<std::shared_ptr<MainTab>> tabs;
    tabs.addElement(store);
    TabShop::showWindow(std::make_unique<TabScreen>(MainTab::tabAreaX, 0), tabs, 0, 1, Clan_Screen::instance.get());
}

// The request goes out before the card closes. The name is taken by reference, which holds because
// commandPointer keeps its own pointer to the member.
void sendAndClose(int8_t action, const std::string& name, int8_t value = 0) {
    service().Clan_CMD(action, name, 0, value);
    // Closing drops this card: nothing may touch it afterwards.
    GameCanvas::end_Dialog();
}

// The requests and closings of the card; the menus and confirmations are
// the card's own steps.
const struct {
    int32_t id;
    Routine run;
} kRequests[] = {
    {Id::kClose, [](const InfoMemList&, int32_t) { GameCanvas::end_Dialog(); }},
    {Id::kKick, [](const InfoMemList& m, int32_t) { sendAndClose(kKickAction, m.name); }},
    {Id::kGift, [](const InfoMemList& m, int32_t) { service().Clan_CMD(kGiftAction, m.name, 0, 0); }},
    {Id::kPersonal, [](const InfoMemList& m, int32_t) { service().Show_Player_Info(m.name); }},
    {Id::kChatWith, [](const InfoMemList& m, int32_t) { GameScreen::ShowChatTab(m.name); }},
    {Id::kAddFriend, [](const InfoMemList& m, int32_t) { service().Friend(0, m.id); }},
    {Id::kLeave, [](const InfoMemList&, int32_t) { sendAndClose(kLeaveAction, ""); }},
    {Id::kDonate, [](const InfoMemList&, int32_t) { sendAndClose(kDonateAction, ""); }},
    {Id::kPromoteTo,
     [](const InfoMemList& m, int32_t rank) { service().Clan_CMD(kPromoteAction, m.name, 0, int8_t(rank)); }},
    {Id::kBadgeStore, [](const InfoMemList&, int32_t) { service().Send_Type(kBadgeCommand, kBadgeStoreType); }},
    {Id::kCrewStore, [](const InfoMemList&, int32_t) { openCrewStore(); }},
};

}  // namespace

// Prepares the card without buttons or layout. The close command is made but not yet added to the
// commands, since layout adds it after the others have been placed.
MsgInfoMemClan::MsgInfoMemClan(std::shared_ptr<InfoMemList> member, NoCommands) : mem(std::move(member)) {
    fullWidth = kWidth;
    commands.removeAllElements();
    if (mem) cmdClose = command(kClose);
}

MsgInfoMemClan::MsgInfoMemClan(std::shared_ptr<InfoMemList> member) : MsgInfoMemClan(std::move(member), NoCommands{}) {
    // Without a member there is no close command either, and layout would dereference it.
    if (!mem) return;
    for (const int32_t id : offered()) commands.addElement(command(id));
    layout(isOfficerCard() ? kOfficerExtra : 0);
}

// Compared by name, not by id; while there is no player object, no card counts as the own one.
bool MsgInfoMemClan::isOwn() const { return mem && GameScreen::player && mem->name == GameScreen::player->name; }

std::vector<int32_t> MsgInfoMemClan::offered() const {
    if (!mem) return {};
    // Another member's card shows the same two buttons for every rank. What the rank adds appears
    // one step later, in the talk menu.
    if (!isOwn()) return {kGift, kTalk};
    return ownRank().ownCard;
}

// A captain or vice captain gets five rows, the three common ones plus promote and kick; other
// ranks get three.
std::vector<int32_t> MsgInfoMemClan::talkMenu() const {
    std::vector<int32_t> rows{kPersonal, kChatWith, kAddFriend};
    const auto& extras = ownRank().talkExtras;
    rows.insert(rows.end(), extras.begin(), extras.end());
    return rows;
}

std::vector<int8_t> MsgInfoMemClan::promotions() { return ownRank().promotions; }

const std::string& MsgInfoMemClan::captionFor(int32_t id, int32_t subId) const { return captionOf(id, subId); }

std::shared_ptr<iCommand> MsgInfoMemClan::command(int32_t id, int32_t subId) {
    return std::make_shared<iCommand>(captionFor(id, subId), id, subId, this);
}

// Sizes the card, centres it on the canvas and places the buttons. It expects the offered commands
// to be in the list already and cmdClose to exist.
void MsgInfoMemClan::layout(int32_t extra) {
    width = kWidth;
    height = kHeight + extra;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    // The buttons are placed before the close command joins the list, so close takes no place
    // among them and gets its own position near the top right corner.
    setPosCmdNew(kButtonsBottom, false);
    commands.addElement(cmdClose);
    cmdClose->setPos(GameCanvas::canvasHalfWidth + (kWidth - 50) / 2, y - 12, MainTabImages::closetab, "");
    keyboardRightCommand = cmdClose;
}

// The question's yes is a second command on this card: kAskKick leads to kKick and kAskLeave to
// kLeave, and only those send the request.
void MsgInfoMemClan::confirm(const std::string& text, int32_t id) {
    GameCanvas::Start_Normal_DiaLog(text, command(id), true);
}

void MsgInfoMemClan::openTalkMenu() {
    auto rows = std::make_shared<Menu::Commands>();
    for (const int32_t id : talkMenu()) rows->addElement(command(id));
    if (GameCanvas::menu) GameCanvas::menu->startAt(rows, kMenuLayout, mem->name);
}

void MsgInfoMemClan::openPromotionMenu() {
    auto rows = std::make_shared<Menu::Commands>();
    // All choices share the id kPromoteTo; the rank in subId tells them apart and also selects the
    // caption.
    for (const int8_t rank : promotions()) rows->addElement(command(kPromoteTo, rank));
    if (rows->size() > 0 && GameCanvas::menu) GameCanvas::menu->startAt(rows, kMenuLayout, mem->name);
}

void MsgInfoMemClan::openWorldChannel() {
    // The input is made on first use and kept. Later openings only empty its field, so the
    // previous message does not reappear.
    if (!inputWorld) {
        inputWorld = std::make_shared<InputDialog>();
        inputWorld->setinfo(T::contentLabel, command(kWorldSend), false, T::worldChannelCaption);
    } else if (inputWorld->field) {
        inputWorld->field->setText("");
    }
    // Above this card, which stays in its slot to take the input's OK.
    GameCanvas::currentDialog = inputWorld;
}

void MsgInfoMemClan::commandPointer(int32_t id, int32_t subId) {
    if (!mem) return;
    // The card may be closed by the step it runs.
    const std::shared_ptr<InfoMemList> member = mem;
    switch (id) {
        case kTalk: return openTalkMenu();
        case kPromote: return openPromotionMenu();
        case kAskKick:
            return confirm(T::doYouWantText + member->name + " " + T::leaveCrewQuestion, kKick);
        case kAskLeave: return confirm(T::doYouWantText + T::leaveCrewQuestion, kLeave);
        case kWorldChannel: return openWorldChannel();
        case kWorldSend: {
            // The text is copied before the dialog closes, and a missing input or field gives an
            // empty message.
            const std::string text = inputWorld && inputWorld->field ? inputWorld->field->text : std::string();
            service().World_Chanel(kWorldLine, text);
            GameCanvas::end_Dialog();
            return;
        }
        default: break;
    }
    // Each id occurs once in the table, and the method returns right after running its entry,
    // without touching the card again. An id found nowhere does nothing.
    for (const auto& row : kRequests) {
        if (row.id != id) continue;
        row.run(*member, subId);
        return;
    }
}

// Draws the parts above the statistics: paper, title bar, portrait and name. It reads mem
// unchecked, so the caller must have made sure there is one, as paint does.
void MsgInfoMemClan::paintCard(mGraphics& g) {
    GameCanvas::resetTrans(g);
    // The paper is larger than the card: 5 wider on each side, 32 above it to hold the title, and
    // 12 below it (44 - 32).
    AvMain::paintPaper_UpDown(g, x - 5, y - 32, width + 10, height + 44, 0);
    g.setColor(kTitleBar);
    g.fillRect(x + width / 2 - kTitleWidth / 2, y - 20, kTitleWidth, 16);
    AvMain::FontBorderColor(g, T::infoCaption, x + width / 2, y - 18, kAlignCentre, 6, 5);
    MainObject::paintHeadEveryWhere(g, mem->head, mem->hair, mem->extraPart, x + 25, y + 54, 2);
    AvMain::FontBorderColor(g, mem->name, x + 41, y + 6, kAlignLeft, 0, 7);
}

void MsgInfoMemClan::paint(mGraphics& g) {
    if (!mem) return;
    paintCard(g);
    if (const std::shared_ptr<mFont>& font = mFont::smallBlack) {
        font->setTypePaint(g, InfoMemList::getCaptionClan(mem->chucvu), x + 41, y + 18, kAlignLeft, 0);
    }
    if (const std::shared_ptr<mFont>& font = mFont::fontBlack) {
        const std::string lines[] = {
            T::levelWord + ": " + std::to_string(mem->lv),
            T::sendGiftCaption + ": " + std::to_string(mem->numdo),
            T::questCaption + ": " + std::to_string(mem->numq),
            T::donateCaption + ": " + std::to_string(mem->numruby) + " " + T::rubyLabel,
            T::contributionWord + ": " + std::to_string(mem->congHien) + " " + T::pointWord,
        };
        for (size_t i = 0; i < std::size(lines); ++i) {
            font->setTypePaint(g, lines[i], x + 15, y + 33 + 15 * int32_t(i), kAlignLeft, 0);
        }
    }
    // Drawn last, so the buttons lie over the paper and the text.
    paintCommands(g);
}
