#pragma once
#include <cstdint>
#include <memory>

#include "ui/MsgDialog.h"
#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The invitation inbox "Sự kiện": the own player's event list, each row
// with its kind's icon, the sender, the text and, while unread, the new
// mark. Opening a row shows the invitation's dialog, whose answers send the
// reply and take the row out (crew invitations, crew challenges and
// disciple requests stay until deleted); "Xóa" deletes it. The first row
// (normally the incoming messages' row) cannot be deleted. One instance
// lives in the canvas's inbox slot for the whole run.
class MainEvent : public PaintListScreen {
public:
    static constexpr int8_t kListType = -3;  // 253 as a byte
    static constexpr int32_t kSize = 180;
    static constexpr int32_t kShortWidth = 120;
    static constexpr int32_t kShortHeight = 40;

    // Command ids.
    static constexpr int32_t kView = 15;
    static constexpr int32_t kAddFriend = 16;
    static constexpr int32_t kAcceptParty = 17;
    static constexpr int32_t kDelete = 18;
    static constexpr int32_t kAcceptDuel = 19;
    static constexpr int32_t kAcceptTrade = 20;
    static constexpr int32_t kAcceptJoin = 21;
    static constexpr int32_t kDuelInfo = 22;
    static constexpr int32_t kViewMessage = 23;
    static constexpr int32_t kAcceptCrew = 24;
    static constexpr int32_t kCrewFight = 25;
    static constexpr int32_t kAcceptDisciple = 26;

    std::shared_ptr<iCommand> cmdView, cmdAddFriend, cmdAcceptParty, cmdDelete, cmdAcceptTrade, cmdAcceptJoin,
        cmdDuelInfo, cmdViewMessage, cmdAcceptCrew, cmdAcceptCrewFight, cmdRefuseCrewFight, cmdAcceptDisciple;
    static inline std::shared_ptr<iCommand> cmdAcceptDuel;

    explicit MainEvent(int8_t type);

    // The answers an invitation of that kind offers in its dialog.
    MsgDialog::Commands commandsFor(int8_t kind) const;
    // The inbox over the game screen (the HUD's message icon, the game
    // screen's command 23).
    static void showOverGameScreen();
    // The 120 x 40 box centred on x, its top at y: the sender and the text.
    static void paintShort(mGraphics& g, int32_t x, int32_t y, const InfoMemList& notice);

    const Rows& listRows() const override;
    void beginShow() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
    void delMem(const std::shared_ptr<InfoMemList>& row) override;
    static void paintLine(mGraphics& g, int32_t x, int32_t y, int32_t width);

private:
    // Takes the answered row out and closes its dialog.
    void removeAndClose(const std::shared_ptr<InfoMemList>& row);
    void view();
};
