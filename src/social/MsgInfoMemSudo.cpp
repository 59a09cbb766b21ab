/*
 * Builds the card for one member of a master-disciple group on top of the clan card, replacing
 * which commands it offers, their captions and what they send. Expelling and leaving take two
 * steps: a button or menu row raises a confirmation, and the confirmed command comes back to
 * commandPointer, which sends the request and closes the card. Without a member the card gets no
 * buttons, handles no commands and paints nothing.
 */
#include "social/MsgInfoMemSudo.h"

#include "messages/GlobalService.h"
#include "messages/MainSudo.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int8_t kMaster = 1, kDisciple = 2;
constexpr int8_t kKickAction = 16, kLeaveAction = 17;
constexpr int32_t kAlignLeft = 0;

bool isMaster() { return MainSudo::myPosition == kMaster; }

void sendAndClose(int8_t action, const std::string& name) {
    GlobalService::gI().Sudo_CMD(action, name, 0, 0);
    // Closing drops this card: nothing may touch it afterwards.
    GameCanvas::end_Dialog();
}
}  // namespace

// NoCommands leaves the list to this constructor, because a virtual call made while the base is
// being constructed would not reach this class's offered(). The buttons must be in the list before
// layout places them.
MsgInfoMemSudo::MsgInfoMemSudo(std::shared_ptr<InfoMemList> member)
    : MsgInfoMemClan(std::move(member), NoCommands{}) {
    if (!mem) return;
    for (const int32_t id : offered()) commands.addElement(command(id));
    layout(0);
}

std::vector<int32_t> MsgInfoMemSudo::offered() const {
    if (!mem) return {};
    if (!isOwn()) return {kTalk};
    if (MainSudo::myPosition == kDisciple) return {kAskLeave};
    return {};
}

std::vector<int32_t> MsgInfoMemSudo::talkMenu() const {
    std::vector<int32_t> rows{kPersonal, kChatWith, kAddFriend};
    if (isMaster()) rows.push_back(kAskKick);
    return rows;
}

const std::string& MsgInfoMemSudo::captionFor(int32_t id, int32_t subId) const {
    if (id == kLeave || id == kAskLeave) return T::leaveMasterCaption;
    return MsgInfoMemClan::captionFor(id, subId);
}

void MsgInfoMemSudo::commandPointer(int32_t id, int32_t subId) {
    if (!mem) return;
    switch (id) {
        case kKick: return sendAndClose(kKickAction, mem->name);
        case kLeave: return sendAndClose(kLeaveAction, "");
        // The confirmation carries kKick rather than kAskKick, so the request goes out only when
        // that second command returns to this switch.
        case kAskKick: return confirm(T::doYouWantText + mem->name + " " + T::leaveMasterQuestion, kKick);
        case kAskLeave: return confirm(T::doYouWantText + T::leaveMasterQuestion, kLeave);
        case kClose:
        case kTalk:
        case kPersonal:
        case kChatWith:
        case kAddFriend: return MsgInfoMemClan::commandPointer(id, subId);
        // Crew commands such as kPromote or kDonate stop here and do not reach the base handler.
        default: return;
    }
}

void MsgInfoMemSudo::paint(mGraphics& g) {
    if (!mem) return;
    paintCard(g);
    if (const std::shared_ptr<mFont>& font = mFont::smallBlack) {
        font->setTypePaint(g, mem->chucInSudo == kMaster ? T::masterLabel : T::discipleLabel, x + 41, y + 18,
                           kAlignLeft, 0);
        font->setTypePaint(g, T::levelWord + ": " + std::to_string(mem->lv), x + 15, y + 33, kAlignLeft, 0);
        font->setTypePaint(g, T::mdPointWord + ": " + mem->groupText, x + 15, y + 48, kAlignLeft, 0);
    }
    paintCommands(g);
}
