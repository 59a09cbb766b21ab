#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class InfoMemList;
class InputDialog;
class iCommand;
class mGraphics;

// The card of one crew member, opened from the member tab: the member's
// crew figures and what the player may do with that member or, on the own
// card, with the crew. What is offered follows the player's own crew rank,
// never the member's.
class MsgInfoMemClan : public MsgDialog {
public:
    enum Command : int32_t {
        kClose = 1,
        kTalk = 2,
        kKick = 3,
        kGift = 4,
        kPersonal = 5,
        kChatWith = 6,
        kAddFriend = 7,
        kPromote = 8,
        kLeave = 9,
        kAskKick = 10,
        kAskLeave = 11,
        kDonate = 12,
        kPromoteTo = 13,
        kCrewStore = 14,
        kWorldChannel = 15,
        kWorldSend = 16,
        kBadgeStore = 17,
    };
    static constexpr int32_t kWidth = 160;
    static constexpr int32_t kHeight = 140;
    // Officers' cards are taller.
    static constexpr int32_t kOfficerExtra = 35;
    static constexpr int32_t kTitleWidth = 120;

    std::shared_ptr<InfoMemList> mem;
    std::shared_ptr<iCommand> cmdClose;
    // The world-channel input, made once and emptied at each opening.
    std::shared_ptr<InputDialog> inputWorld;

    explicit MsgInfoMemClan(std::shared_ptr<InfoMemList> mem);

    // The card's own commands ("Đóng" aside), in their order.
    virtual std::vector<int32_t> offered() const;
    // The talk menu's rows, and the promotion menu's new ranks, by the
    // player's own rank.
    virtual std::vector<int32_t> talkMenu() const;
    static std::vector<int8_t> promotions();

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;

    // One command of the card, the menus or the confirmations.
    std::shared_ptr<iCommand> command(int32_t id, int32_t subId = -1);
    virtual const std::string& captionFor(int32_t id, int32_t subId) const;

protected:
    // A card whose commands the derived card lists and lays out itself.
    struct NoCommands {};
    MsgInfoMemClan(std::shared_ptr<InfoMemList> mem, NoCommands);
    bool isOwn() const;
    // Places the card, its buttons and "Đóng", `extra` px taller.
    void layout(int32_t extra);
    void confirm(const std::string& text, int32_t id);
    // The paper, title, portrait and name every member card shows.
    void paintCard(mGraphics& g);

private:
    void openTalkMenu();
    void openPromotionMenu();
    void openWorldChannel();
};
