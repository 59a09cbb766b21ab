#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/SubScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// A boxed, scrolling list of rows (friends, black list, party, player lists,
// invitations, rewards) drawn over the screen it was opened from, with a
// title, an empty-list text, a selected row, a command row and a per-row
// menu. Rows scroll by drag and by the up and down keys and are picked by a
// tap; subclasses draw the rows and open the row menus.
//
// A selection or a tap never reaches outside the rows: with no rows the
// keys select nothing and taps pick nothing.
class PaintListScreen : public SubScreen {
public:
    using Rows = mVector<std::shared_ptr<InfoMemList>>;
    using Commands = SubScreen::Commands;

    // Command ids.
    static constexpr int32_t kMenu = 0;
    static constexpr int32_t kTouchMenuAlias = 1;
    static constexpr int32_t kClose = 2;
    static constexpr int32_t kInfo = 4;
    static constexpr int32_t kChat = 5;
    static constexpr int32_t kFriend = 6;
    static constexpr int32_t kMove = -1;
    static constexpr int32_t kTouchMenu = 100;

    static constexpr int32_t kRowHeight = 34;
    static constexpr int32_t kTapCooldown = 5;

    bool loading = false;
    // A tap near a row's right end deletes the row (not the first row).
    bool deleteOption = false;
    std::string emptyText;
    Commands commands;
    std::optional<ListNew> scroller;
    // The row the row commands act on; set by the subclasses' row menus.
    std::shared_ptr<InfoMemList> rowObject;
    Rows rows;
    std::string title;
    std::shared_ptr<iCommand> menuCommand, closeCommand, infoCommand, chatCommand, friendCommand, moveCommand,
        touchMenuCommand;
    int32_t listHeight = 0;
    int32_t margin = 5;
    int32_t tapCooldown = 0;
    int32_t selectedRow = -1;
    int32_t commandIndex = 0;
    // Extra top offset of setClip.
    int32_t listTop = 0;

    PaintListScreen(int8_t type, Rows rows, std::string title, int32_t width, int32_t height);

    // --- for subclasses ---
    virtual void setCamera();
    virtual void beginShow() {}
    virtual void paintBg(mGraphics& g);
    virtual void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t width);
    virtual void paintInfo(mGraphics& /*g*/, const std::shared_ptr<InfoMemList>& /*row*/, int32_t /*x*/,
                           int32_t /*y*/, int32_t /*index*/, int32_t /*width*/) {}
    virtual void doMenuTouchPlayer() {}
    virtual void doMenu() {}
    virtual void delMem(const std::shared_ptr<InfoMemList>& /*row*/) {}
    // The rows shown: the screen's own, or a list it shows in place (the
    // inbox shows the own player's event list itself).
    virtual const Rows& listRows() const { return rows; }
    using AvMain::paintSelect;

    // Clip and scroll of the row area for a subclass's own row painting.
    void setClip(mGraphics& g) const;
    // The scroller for the rows; the selection kept inside the rows.
    void updateInfo();
    // The row under a pointer y, or -1.
    int32_t rowAt(int32_t pointerY) const;
    int32_t shownOffset() const { return scroller ? scroller->shownOffset : 0; }

    void Show(MainScreen* previous) override;
    using MainScreen::Show;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void updateCommandKeys();
    void updateRowKeys();
    void goBack();
};
