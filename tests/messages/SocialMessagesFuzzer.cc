// Feeds arbitrary social messages (party, speech, chat lines, quick chat,
// the chat window, friends, the server's lists, duels, the dungeon ready
// list, another player's sheet, PK modes and lists, the PvP lobby, the
// arena table and points, the crew, master-disciple and crew-war
// messages, the crew damage ranking, the island crew, the bounty room, its
// chests and the bounty order lists and posters) through the
// dispatcher, and now and then
// opens the first row of the invitation inbox and takes its first answer,
// or works the list or sheet on show (its row menus, commands, keys and
// frames) and the crew and master-disciple member cards, so that every
// kind of damaged payload meets the inbox, the chat window, the lists, the
// sheet, the cards and their bounds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ReadyWorld.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/MainEvent.h"
#include "social/MsgInfoMemClan.h"
#include "social/MsgOtherCharInfo.h"
#include "social/PvPScreen.h"
#include "social/RoomWantedScreen.h"
#include "social/Sudo_Mem.h"
#include "social/Sudo_Screen.h"
#include "social/WantedList.h"
#include "social/WantedPoster.h"
#include "social/WantedScreen.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/PaintListScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCrewCommand = 40;
constexpr std::array<int8_t, 27> kCommands{-25, 17,  18, 52, 50, -29, -30, -35, -74, -42, 14,  15, -45, -66,
                                           36,  -63, 38, 39, 53, -52, -108, 101, 62, 63, -85, -86, -89};

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    T::loadT();
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    GameCanvas::canvasHalfWidth = 120;
    GameCanvas::canvasHalfHeight = 110;
    GameCanvas::touchMode = true;
    GameCanvas::menu = std::make_unique<Menu>();
    GameCanvas::activeMenu = GameCanvas::menu.get();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    GameCanvas::inbox = std::make_shared<MainEvent>(MainEvent::kListType);
    // The master-disciple window exists only once its command ran.
    Sudo_Screen::open();
}

// Opens the inbox's first row and takes the first answer of its dialog.
void answerFirst() {
    MainEvent& inbox = *GameCanvas::inbox;
    inbox.selectedRow = 0;
    inbox.commandPointer(MainEvent::kView, -1);
    if (const MsgDialog* box = GameCanvas::currentDialog.get()) {
        if (const auto command = box->commands.elementAt(0)) command->perform();
    }
}
// The first entry of the menu on show, if any.
void takeMenuEntry() {
    Menu& menu = *GameCanvas::menu;
    if (!menu.showing || !menu.items) return;
    const auto entry = menu.items->elementAt(0);
    menu.showing = false;
    if (entry) entry->perform();
}

// The first two member cards of a crew or master-disciple member tab, and
// every command of each with the first entry of any menu it opens.
void workCards(Clan_Mem& tab) {
    for (int32_t index = 0; index < 2; ++index) {
        tab.selected = index;
        tab.doMenuTouchPlayer();
        const auto card = std::dynamic_pointer_cast<MsgInfoMemClan>(GameCanvas::overlayDialog);
        if (!card) continue;
        for (int32_t id = MsgInfoMemClan::kClose + 1; id <= MsgInfoMemClan::kBadgeStore; ++id) {
            card->commandPointer(id, 1);
            takeMenuEntry();
        }
        card->commandPointer(MsgInfoMemClan::kClose, 0);
        GameCanvas::end_Dialog();
    }
}

// The list on show: its first row's menu and first entry, its key menu
// and first entry, each of its own commands, a frame; the sheet on show:
// ten frames and a key step over its cells.
void workWhatShows() {
    if (auto* list = dynamic_cast<PaintListScreen*>(GameCanvas::currentScreen)) {
        list->selectedRow = 0;
        list->doMenuTouchPlayer();
        takeMenuEntry();
        list->doMenu();
        takeMenuEntry();
        for (int32_t id = 0; id <= 17 && GameCanvas::currentScreen == list; ++id) list->commandPointer(id, 0);
        if (GameCanvas::currentScreen == list) list->update();
    }
    if (auto sheet = std::dynamic_pointer_cast<MsgOtherCharInfo>(GameCanvas::currentDialog.dialog())) {
        for (int32_t cell = -1; cell <= MsgOtherCharInfo::kCells; ++cell) sheet->select(cell);
        for (int32_t i = 0; i < 10; ++i) sheet->update();
        sheet->keyTarget(sheet->selectedCell, MsgOtherCharInfo::kDown);
    }
    if (auto* list = dynamic_cast<WantedList*>(GameCanvas::currentScreen)) {
        list->commandPointer(WantedList::kOrderInfo, 0);
    }
    if (auto* room = dynamic_cast<RoomWantedScreen*>(GameCanvas::currentScreen)) {
        for (int32_t i = 0; i < 40; ++i) room->update();
        room->selectedSlot = 1;
        room->openCommand->perform();
        const auto shown = room->commands.list;
        for (const auto& command : shown) command->perform();
    }
    if (auto* poster = dynamic_cast<WantedPoster*>(GameCanvas::currentScreen)) {
        // The first command may leave the poster; it stays alive in its slot.
        if (const auto first = poster->commands.elementAt(0)) first->perform();
    }
    if (auto* bounties = dynamic_cast<WantedScreen*>(GameCanvas::currentScreen)) {
        for (int32_t i = 0; i < 3; ++i) {
            GameCanvas::holdKeys[6] = true;
            bounties->updatekey();
        }
        GameCanvas::holdKeys[6] = false;
    }
    if (Clan_Screen* crew = Clan_Screen::instance.get()) workCards(*crew->tabMem);
    if (Sudo_Screen* group = Sudo_Screen::instance.get()) workCards(*group->sudoMem);
    if (auto* lobby = dynamic_cast<PvPScreen*>(GameCanvas::currentScreen)) {
        for (int32_t i = 0; i < 40; ++i) lobby->update();
        const auto shown = lobby->commands.list;
        for (const auto& command : shown) command->perform();
    }
}
}  // namespace

// Input: records of one control byte (low six bits: the message kind; bit
// 7: answer the inbox's first row afterwards; bit 6: work the list or sheet
// on show), one length byte and that many payload bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    fuzzworld::readyWorld();
    GameCanvas::currentScreen = GameCanvas::gameScreen.get();
    // The crew command, so that the crew information builds the window.
    GameCanvas::gameScreen->commandPointer(kCrewCommand, 0);
    size_t offset = 0;
    while (offset + 2 <= size) {
        const uint8_t control = data[offset];
        const size_t length = data[offset + 1];
        offset += 2;
        const size_t take = std::min(length, size - offset);
        Message message(kCommands[(control & 0x3F) % kCommands.size()],
                        std::vector<int8_t>(data + offset, data + offset + take));
        offset += take;
        GlobalMessageHandler::gI().onMessage(message);
        if (control & 0x80) answerFirst();
        if (control & 0x40) workWhatShows();
    }
    GameCanvas::currentDialog.reset();
    GameCanvas::menu->showing = false;
    return 0;
}
