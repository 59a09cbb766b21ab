/*
 * Helpers that read a list screen's rows, open the canvas menu for them and paint a row's text,
 * mark and head. They hold no state of their own: list, row and graphics come in as arguments,
 * while the own player, the menu, the fonts and the mark sheet are looked up at each call and
 * checked for null first.
 */
#include "social/SocialRows.h"

#include <algorithm>

#include "messages/FrameImage.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace socialrows {
namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kMenuForm = 2;
}  // namespace

bool isOwn(const Row& row) { return row && GameScreen::player && row->id == GameScreen::player->id; }

Row selectedRow(const PaintListScreen& list) { return list.listRows().elementAt(list.selectedRow); }

Row actedOn(const PaintListScreen& list) {
    const auto& rows = list.listRows().list;
    // The match is by pointer, not by id: a row sent again as a new object under the same id
    // counts as gone.
    if (!list.rowObject || std::find(rows.begin(), rows.end(), list.rowObject) == rows.end()) return nullptr;
    return list.rowObject;
}

void openMenu(const std::vector<std::shared_ptr<iCommand>>& commands, const std::string& title) {
    auto rows = std::make_shared<Menu::Commands>();
    for (const auto& command : commands) {
        if (command) rows->addElement(command);
    }
    // Counted after unset commands are dropped, so a list of nothing but null commands opens no
    // menu.
    if (rows->size() == 0 || !GameCanvas::menu) return;
    GameCanvas::menu->startAt(rows, kMenuForm, title);
}

std::string nameWithLevel(const InfoMemList& row) {
    // Level 0 still shows, as in "name - Lv 0"; only a level below zero is left out.
    if (row.lv < 0) return row.name;
    return row.name + " - " + T::levelAbbreviation + " " + std::to_string(row.lv);
}

std::string nameWithBareLevel(const InfoMemList& row) {
    if (row.lv < 0) return row.name;
    return row.name + " - " + std::to_string(row.lv);
}

void paintPortrait(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y) {
    MainObject::paintHeadEveryWhere(g, row.head, row.hair, row.extraPart, x, y, 0);
}

void paintStatusRow(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y) {
    if (const Sheet& marks = AvMainImages::statusonline) {
        marks->drawFrame(row.status, float(x + 25), float(y + 5), 0, kCentre, g);
    }
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, nameWithLevel(row), x + 30, y, 0, 0);
    if (mFont* text = AvMain::setTextColor(7)) {
        text->setTypePaint(g, row.info, x + 25, y + GameCanvas::textLineHeight, 0, 0);
    }
    paintPortrait(g, row, x + 10, y + 49);
}

}  // namespace socialrows
