/*
 * Shows the invitation inbox and carries out the answers to its invitations. Opening a row or its
 * menu remembers it in rowObject; the dialog's answer later arrives in commandPointer, which looks
 * the id up in kAnswers and runs the entry on that remembered row. Some answers then take the row
 * out of Player::vecEvent, which is the list the screen paints from. Ids that belong to no answer
 * fall through to the base list screen.
 */
#include "social/MainEvent.h"

#include <algorithm>
#include <array>

#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MsgOtherCharInfo.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kPanelType = 1;
constexpr int32_t kPanelColours = 4;
constexpr int32_t kLineColour = 0xD8BA89;
constexpr int32_t kMessageKind = 2;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

using Row = std::shared_ptr<InfoMemList>;
using Answer = void (*)(MainEvent& inbox, const Row& row, int32_t subId);

GlobalService& service() { return GlobalService::gI(); }
// Keeps the low 16 bits, as the party, duel, trade and crew-challenge requests take them: 70000
// becomes 4464. The friend, crew and disciple requests pass the full id instead.
int16_t shortId(const Row& row) { return int16_t(row->id); }

// What each answer of an invitation's dialog does with its row.
struct AnswerRow {
    int32_t id;
    Answer run;
};

// The entries differ in what they leave behind. Delete removes its row and closes the dialog
// itself, a crew-challenge answer closes the dialog but keeps the row, and the answers named in
// leavesTheInbox have both done for them by commandPointer afterwards. The rest only send a
// request or open something.
const AnswerRow kAnswers[] = {
    {MainEvent::kAddFriend, [](MainEvent&, const Row& row, int32_t) { service().Friend(3, row->id); }},
    {MainEvent::kAcceptParty, [](MainEvent&, const Row& row, int32_t) { service().Party(4, shortId(row)); }},
    {MainEvent::kDelete,
     [](MainEvent& inbox, const Row& row, int32_t) {
         inbox.delMem(row);
         GameCanvas::end_Dialog();
     }},
    {MainEvent::kAcceptDuel,
     [](MainEvent&, const Row& row, int32_t) { service().Fight(1, shortId(row), row->option); }},
    {MainEvent::kAcceptTrade, [](MainEvent&, const Row& row, int32_t) { service().Trade(6, shortId(row), 0, 1, ""); }},
    {MainEvent::kAcceptJoin, [](MainEvent&, const Row& row, int32_t) { service().Party(6, shortId(row)); }},
    {MainEvent::kDuelInfo,
     [](MainEvent&, const Row& row, int32_t) {
         service().Show_Player_Info(row->name);
         // The row stays in the inbox and is also held here, so the duel can still be referred to
         // after the info request.
         MsgOtherCharInfo::pendingDuel = row;
     }},
    {MainEvent::kViewMessage, [](MainEvent&, const Row& row, int32_t) { InfoMemList::openChatOf(row->name); }},
    {MainEvent::kAcceptCrew, [](MainEvent&, const Row& row, int32_t) { service().Clan_CMD(12, "", row->id, 0); }},
    {MainEvent::kCrewFight,
     [](MainEvent&, const Row& row, int32_t subId) {
         // One command id serves both buttons: subId 0 (accept) is sent as 1 and subId 1 (refuse)
         // as 2.
         service().Clan_Fight(subId == 0 ? 1 : 2, shortId(row), row->option);
         GameCanvas::end_Dialog();
     }},
    {MainEvent::kAcceptDisciple,
     [](MainEvent&, const Row& row, int32_t) { service().Sudo_CMD(18, row->name, row->id, 0); }},
};

// The answers after which the row leaves the inbox and the dialog closes.
bool leavesTheInbox(int32_t id) {
    // kDelete is not listed because its own entry already removes the row and closes the dialog.
    return id == MainEvent::kAddFriend || id == MainEvent::kAcceptParty || id == MainEvent::kAcceptDuel ||
           id == MainEvent::kAcceptTrade || id == MainEvent::kAcceptJoin;
}

std::shared_ptr<iCommand> command(const std::string& caption, int32_t id, int32_t subId, AvMain* target) {
    return std::make_shared<iCommand>(caption, id, subId, target);
}
}  // namespace

MainEvent::MainEvent(int8_t type) : PaintListScreen(type, {}, T::eventsCaption, kSize, kSize) {
    // Leaves room under the list for the soft key row and a margin of 10.
    listHeight = height - GameCanvas::softKeyHeight - 10;
    cmdView = command(T::viewCaption, kView, -1, this);
    cmdAddFriend = command(T::addFriendCaption, kAddFriend, -1, this);
    cmdAcceptParty = command(T::acceptCaption, kAcceptParty, -1, this);
    cmdDelete = command(T::deleteCaption, kDelete, -1, this);
    // This command is static, unlike its neighbours: building another inbox replaces it, and the
    // new one targets that newer inbox.
    cmdAcceptDuel = command(T::acceptCaption, kAcceptDuel, -1, this);
    cmdAcceptTrade = command(T::acceptCaption, kAcceptTrade, -1, this);
    cmdAcceptJoin = command(T::acceptCaption, kAcceptJoin, -1, this);
    cmdDuelInfo = command(T::infoCaption, kDuelInfo, -1, this);
    cmdViewMessage = command(T::viewCaption, kViewMessage, -1, this);
    cmdAcceptCrew = command(T::acceptCaption, kAcceptCrew, -1, this);
    // The accept and refuse commands differ only in subId, which the kCrewFight entry turns into
    // the answer code.
    cmdAcceptCrewFight = command(T::acceptCaption, kCrewFight, 0, this);
    cmdRefuseCrewFight = command(T::cancelCaption, kCrewFight, 1, this);
    cmdAcceptDisciple = command(T::acceptCaption, kAcceptDisciple, -1, this);
    // The close command is the soft key: no command row.
    commands.removeAllElements();
    deleteOption = true;
    setPosCmdNew(0, &commands);
    keyboardEnterCommand = cmdView;
}

const PaintListScreen::Rows& MainEvent::listRows() const { return Player::vecEvent; }

// Picks from the commands made in the constructor, so every dialog shares the same objects and
// their target, this inbox. Kind 7 offers accept and refuse but no delete. Kind 2 and unknown
// kinds get an empty list.
MsgDialog::Commands MainEvent::commandsFor(int8_t kind) const {
    std::vector<std::shared_ptr<iCommand>> offered;
    switch (kind) {
        case 0: offered = {cmdAddFriend, cmdDelete}; break;
        case 1: offered = {cmdAcceptParty, cmdDelete}; break;
        case 3: offered = {cmdAcceptDuel, cmdDuelInfo, cmdDelete}; break;
        case 4: offered = {cmdAcceptTrade, cmdDelete}; break;
        case 5: offered = {cmdAcceptJoin, cmdDelete}; break;
        case 6: offered = {cmdAcceptCrew, cmdDelete}; break;
        case 7: offered = {cmdAcceptCrewFight, cmdRefuseCrewFight}; break;
        case 8: offered = {cmdAcceptDisciple, cmdDelete}; break;
        default: break;
    }
    MsgDialog::Commands commands;
    commands.list = std::move(offered);
    return commands;
}

void MainEvent::showOverGameScreen() {
    // Does nothing until both the inbox and the game screen exist.
    if (GameCanvas::inbox && GameCanvas::gameScreen) GameCanvas::inbox->Show(GameCanvas::gameScreen.get());
}

// The rows are in view: the HUD's summary of the newest one has done its job.
void MainEvent::beginShow() {
    setPosCmdNew(0, &commands);
    Interface_Game::eventNotice.reset();
}

void MainEvent::view() {
    // The selected row replaces the remembered one. When the selection yields no row, the row
    // remembered earlier is opened again, if there is one.
    if (const Row row = listRows().elementAt(selectedRow)) rowObject = row;
    if (rowObject) rowObject->setAction();
}

void MainEvent::removeAndClose(const Row& row) {
    // The row has to be gone before updateInfo runs, so that the screen is refreshed from the
    // shortened list.
    InfoMemList::removeEvent(row);
    updateInfo();
    GameCanvas::end_Dialog();
}

void MainEvent::commandPointer(int32_t id, int32_t subId) {
    if (id == kView) return view();
    // Refreshes the message count on the way out; the closing itself is left to the base class,
    // since kAnswers has no entry for kClose.
    if (id == kClose) GameScreen::setNumMess();
    const auto answer =
        std::find_if(std::begin(kAnswers), std::end(kAnswers), [id](const AnswerRow& a) { return a.id == id; });
    if (answer == std::end(kAnswers)) return PaintListScreen::commandPointer(id, subId);
    // A copy of the pointer keeps the row alive while the answer runs, even if it is taken out of
    // the inbox or rowObject changes meanwhile.
    const Row row = rowObject;
    if (!row) return;
    answer->run(*this, row, subId);
    // Removal comes after the answer has run, because the request is built from the row's id, name
    // and option.
    if (leavesTheInbox(id)) removeAndClose(row);
}

void MainEvent::doMenuTouchPlayer() { cmdView->perform(); }

void MainEvent::doMenu() {
    const Row row = listRows().elementAt(selectedRow);
    if (!row) return;
    rowObject = row;
    // A row carrying the own player's id is remembered but gets no menu.
    if (GameScreen::player && row->id == GameScreen::player->id) return;
    auto rows = std::make_shared<Menu::Commands>();
    rows->addElement(cmdView);
    // The first row is offered for viewing only; paintInfo likewise draws no delete icon on it.
    if (selectedRow != 0) rows->addElement(cmdDelete);
    if (GameCanvas::menu) GameCanvas::menu->startAt(rows, 2, row->name);
}

// Deletes a row along with what hangs on it: its unread state is cleared first, and a private
// message row also has the chat window check the tab of that name for removal. The list, the
// selection and the message count are brought up to date after that.
void MainEvent::delMem(const Row& row) {
    if (!row) return;
    row->markRead();
    if (row->kind == kMessageKind && GameCanvas::chatTabScreen) GameCanvas::chatTabScreen->checkRemoveTab(row->name);
    InfoMemList::removeEvent(row);
    // Counted after the removal, as the selection is clamped to what is left: with three rows and
    // row 2 selected, two remain and the selection becomes 1. An empty list gives -1.
    const int32_t count = listRows().size();
    // The selection stays on a row: the next one up when the last went.
    if (GameCanvas::isTouchNoOrPC()) selectedRow = count == 0 ? -1 : std::clamp(selectedRow, 0, count - 1);
    updateInfo();
    GameScreen::setNumMess();
}

void MainEvent::paintLine(mGraphics& g, int32_t x, int32_t y, int32_t w) {
    g.setColor(kLineColour);
    g.fillRect(x + 4, y + 36, w - 8, 2);
    g.fillRect(x + 5, y + 35, w - 10, 4);
}

void MainEvent::paintInfo(mGraphics& g, const Row& row, int32_t x, int32_t y, int32_t index, int32_t w) {
    if (!row) return;
    if (const Sheet& icons = MainEventImages::event) {
        icons->drawFrame(row->icon, float(x + 10), float(y + 17), 0, kCentre, g);
    }
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, row->name, x + 25, y, 0, 0);
    if (mFont* text = AvMain::setTextColor(7)) {
        text->setTypePaint(g, row->info, x + 30, y + GameCanvas::textLineHeight, 0, 0);
    }
    if (row->unread) pieces::image(g, MainEventImages::newMark, x + 18, y + 9, kCentre);
    if (index < listRows().size() - 1) paintLine(g, x, y - 6, w);
    if (index > 0) pieces::image(g, AvMainImages::icondel, x + w, y + 17, kCentre);
}

void MainEvent::paintShort(mGraphics& g, int32_t x, int32_t y, const InfoMemList& notice) {
    // x is the centre of the box: with a width of 120 the left edge is x - 60.
    const int32_t left = x - kShortWidth / 2;
    AvMain::paintRect(g, left, y, kShortWidth, kShortHeight, kPanelType, kPanelColours);
    // Names and texts are drawn unwrapped, so the clip cuts whatever is wider than the box.
    g.setClip(left, y, kShortWidth, kShortHeight);
    if (mFont* name = mFont::smallYellow.get()) name->setTypePaint(g, notice.name, x, y + 6, 2, 0);
    if (mFont* text = mFont::smallWhite.get()) text->setTypePaint(g, notice.info, x, y + 22, 2, 0);
    GameCanvas::resetTrans(g);
}
