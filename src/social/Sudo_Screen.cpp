/*
 * Builds the two-tab window and keeps it in `instance`. Opening and showing are separate steps:
 * open() makes the window, whose constructor sends both requests, and showOverGame() puts it on
 * the screen later. dropWhenShown() takes it off again and frees the slot.
 */
#include "social/Sudo_Screen.h"

#include <iterator>

#include "messages/GlobalService.h"
#include "messages/MainSudo.h"
#include "platform/T.h"
#include "social/Sudo_Chat.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

Sudo_Screen::Sudo_Screen(std::shared_ptr<MainSudo> record) : Clan_Screen(NoTabs{}), sudo(std::move(record)) {
    sudoMem = std::make_shared<Sudo_Mem>(T::crewMembersTab);
    sudoInfo = std::make_shared<Sudo_Info>(T::infoCaption);
    sudoChat = std::make_shared<Sudo_Chat>(T::chatCaption);
    sudoMem->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    sudoInfo->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    sudoChat->setPos(contentX, contentY, contentWidth, contentHeight, margin, visibleLines);
    listTabs({sudoMem, sudoInfo});
    GlobalService::gI().Send_Sudo(kAskMembers);
    GlobalService::gI().Send_Sudo(kAskGroupInfo);
}

void Sudo_Screen::open() {
    // The window before goes first, so the canvas never shows one freed.
    dropWhenShown();
    const auto& player = GameScreen::player;
    // Without an own player the window is still made, with a null record.
    instance = std::make_shared<Sudo_Screen>(player ? player->sudo : nullptr);
}

void Sudo_Screen::showOverGame() {
    if (instance) instance->Show(GameCanvas::gameScreen.get());
}

bool Sudo_Screen::dropWhenShown() {
    // A window that was made but is not the current screen stays in the slot; open() then simply
    // replaces it.
    if (!instance || GameCanvas::currentScreen != instance.get()) return false;
    GameCanvas::end_Dialog();
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
    instance.reset();
    return true;
}

int32_t Sudo_Screen::iconFrame(int32_t tab) const {
    // Members, then the information tab's own icon.
    static constexpr int32_t kFrames[] = {2, 8};
    // Tab 0 gives frame 2 and tab 1 frame 8; an index outside the table falls back to frame 0.
    return tab >= 0 && tab < int32_t(std::size(kFrames)) ? kFrames[tab] : 0;
}
