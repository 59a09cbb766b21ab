#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// What the friend, black, party, server and dungeon lists share: who the
// own row is, the row a command acts on, the row menus, and the friend-style
// row with its online mark and portrait.
namespace socialrows {

using Row = std::shared_ptr<InfoMemList>;

// The row of the own player (by id): it opens no menu.
bool isOwn(const Row& row);
// The row at the list's selected index, or none.
Row selectedRow(const PaintListScreen& list);
// The row the list's commands act on while it is still one of its rows: a
// row the server took away since the menu opened is acted on no more.
Row actedOn(const PaintListScreen& list);
// The canvas menu (vertical form) with the commands given that are set; an
// empty menu is not opened.
void openMenu(const std::vector<std::shared_ptr<iCommand>>& commands, const std::string& title);
// "name - Lv n", or the name alone for a negative level.
std::string nameWithLevel(const InfoMemList& row);
// "name - n", or the name alone for a negative level.
std::string nameWithBareLevel(const InfoMemList& row);
// The friend and black list row: online mark, name and level, second line,
// head portrait.
void paintStatusRow(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);
// The head portrait of a row standing at (x, y).
void paintPortrait(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);

}  // namespace socialrows
