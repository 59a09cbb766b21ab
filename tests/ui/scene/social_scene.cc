// The chat window over the backdrop with three tabs (the incoming tab, the
// chosen private tab with its lines and input field, and a private tab
// whose unread line makes it blink), and the invitation inbox with a read
// row and two unread invitations. Checked at chosen pixels by
// tests/e2e/test_social_scenes.py.
#include <memory>

#include "platform/T.h"
#include "scene/UiScene.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"

namespace {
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
}  // namespace
