// The bounty screens over the backdrop: the bounty player screen on its
// middle poster with the 18-piece wanted frame of device type 0 and both
// side frames ("wanted-frame"), an open order's poster ("wanted-poster"),
// and the bounty room searching, a chest whose time has run in slot 0 and
// slot 1 empty ("bounty-room"). Checked at chosen pixels by
// tests/e2e/test_bounty_scenes.py, which brings the pictures.
#include <memory>
#include <string>

#include "items/Item.h"
#include "scene/UiScene.h"
#include "social/InfoMemList.h"
#include "social/RoomWantedScreen.h"
#include "social/WantedPoster.h"
#include "social/WantedScreen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
std::shared_ptr<InfoMemList> wanted(int32_t id, const std::string& name) {
    auto row = std::make_shared<InfoMemList>(id);
    row->name = name;
    row->updateChar(1, 2, 3, 4, 5, 6);
    row->preview->name = name;
    row->preview->bounty = 25000;
    return row;
}

// The full pictures: the room's slot pictures and the frame pieces are not
// drawn in low-graphics mode.
void loadFullPictures() {
    GameCanvas::lowGraphics = false;
    LoadImageStatic::LoadAllImage();
}

uiscene::Register wantedFrame("wanted-frame", [] {
    GameMidlet::deviceType = 0;
    loadFullPictures();
    WantedScreen::Rows rows;
    for (const char* name : {"Lan", "Minh", "Hoa"}) rows.addElement(wanted(int32_t(rows.size()) + 1, name));
    WantedScreen::instance = std::make_shared<WantedScreen>(rows);
    WantedScreen::instance->current = 1;
    WantedScreen::instance->Show(GameCanvas::currentScreen);
});

uiscene::Register wantedPoster("wanted-poster", [] {
    loadFullPictures();
    WantedPoster::instance = std::make_shared<WantedPoster>(WantedPoster::kOpenOrder, wanted(9, "Minh"));
    WantedPoster::instance->Show(GameCanvas::currentScreen);
});

uiscene::Register bountyRoom("bounty-room", [] {
    loadFullPictures();
    auto chest = std::make_shared<Item>();
    chest->itemId = 77;
    chest->timeRemain = 0;
    Player::wantedChests[0] = chest;
    RoomWantedScreen& room = RoomWantedScreen::gI();
    room.Show(GameCanvas::currentScreen);
    room.setAction(1);
});
}  // namespace
