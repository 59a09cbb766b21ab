/*
 * Draws the dungeon ready check and sends the player's answer. The constructor replaces the base
 * screen's commands with a ready and a cancel button that target this screen, so both arrive in
 * commandPointer, which sends the matching answer code. The member rows come from the static
 * vecList through listRows, and paintInfo reads a row's status each time it draws it.
 */
#include "social/ListDungeon.h"

#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/FrameImage.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/SocialRows.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int8_t kReadyAnswer = 1;
constexpr int8_t kCancelAnswer = 2;
constexpr int32_t kReadyFrame = 2;
constexpr int32_t kNotReadyFrame = 1;
}  // namespace

ListDungeon::ListDungeon(int8_t type, std::string title)
    : PaintListScreen(type, {}, std::move(title), kSize, kSize) {
    // isLeader is read here for the caption, so it has to be set before the screen is built.
    // Leader and member share the same command id and answer code.
    cmdReady = std::make_shared<iCommand>(isLeader ? T::startCaption : T::readyCaption, kReady, 0, this);
    cmdCancel = std::make_shared<iCommand>(T::cancelCaption, kCancel, 0, this);
    commands.removeAllElements();
    commands.addElement(cmdReady);
    commands.addElement(cmdCancel);
    rightCommand.reset();
    setPosCmdNew(0, &commands);
}

void ListDungeon::commandPointer(int32_t id, int32_t subId) {
    if (id == kReady) return GlobalService::gI().Check_List_Pho_Bang(kReadyAnswer);
    if (id != kCancel) return PaintListScreen::commandPointer(id, subId);
    GlobalService::gI().Check_List_Pho_Bang(kCancelAnswer);
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
}

void ListDungeon::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y,
                            int32_t /*index*/, int32_t /*width*/) {
    if (!row) return;
    pieces::image(g, AvMainImages::chat2, x + 8, y + 6, kCentre);
    // Status and frame numbers run opposite ways: status 1 takes frame 2, status 2 takes frame 1,
    // and other values give -1.
    const int32_t mark = row->status == kReadyMark ? kReadyFrame : row->status == kNotReadyMark ? kNotReadyFrame : -1;
    if (const Sheet& check = AvMainImages::check) check->drawFrame(mark, float(x + 8), float(y + 6), 0, kCentre, g);
    AvMain::Font3dColor(g, socialrows::nameWithBareLevel(*row), x + 20, y, 0, 0, 7);
    if (mFont* line = AvMain::setTextColor(7)) line->setTypePaint(g, LoadMap::getNameMap(row->mapId), x, y + 17, 0, 0);
}
