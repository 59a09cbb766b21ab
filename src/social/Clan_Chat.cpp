/*
 * Shows a crew's chat as framed messages and handles selecting them, sending text and answering
 * join requests. The lines live in one flat list owned by the MainClan object, where a message is
 * a run of lines sharing a messageId: its first line has a positive lineCount and its last holds
 * the time. Selection, trimming and painting all rely on that layout. New messages are wrapped,
 * appended, trimmed to a limit and then followed by the scroller. setPos must run before messages
 * are added, since it sets the wrap width.
 */
#include "social/Clan_Chat.h"

#include <algorithm>

#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/CrewTabs.h"
#include "social/InfoMemList.h"
#include "social/MainTextChat.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/PaintPieces.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {

using namespace crewtabs;

constexpr int32_t kFieldOffset = 60;
constexpr int32_t kFieldRise = 28;
constexpr int8_t kOwnEntry = 1, kOtherEntry = 0, kOneLineEntry = 2, kNoticeEntry = 3, kOtherKindEntry = 5;
constexpr int8_t kOwnArrow = 1, kOtherArrow = 2;
// Painting treats an extra of 0 or more as having a View button, so kNoExtra has to stay negative.
constexpr int8_t kJoinRequest = 1, kNoExtra = -1;
constexpr int8_t kOwnColour = 4;
constexpr int32_t kOutlineColour = 7;
constexpr int8_t kAcceptAction = 7, kDeclineAction = 16;

std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }
// Cast to 16 bits so that it compares equal with the sender ids of chat lines; -1 stands for no
// player.
int16_t ownId() { return GameScreen::player ? int16_t(GameScreen::player->id) : int16_t(-1); }

// Framing of one line type: entryType is handed to paintBorder, extra marks a message that can be
// opened, and rankLabel puts the sender's rank at the right of the first line.
struct LineKind {
    int8_t entryType;
    int8_t extra;
    bool rankLabel;
};

// How each line type of the server's crew chat is framed.
const LineKind* lineKind(int32_t lineType) {
    // Static, so the pointer returned into it stays valid after the call.
    static const struct {
        int32_t type;
        LineKind kind;
    } kinds[] = {
        {Clan_Chat::kMemberLine, {kOtherEntry, kNoExtra, true}},
        {Clan_Chat::kOneLine, {kOneLineEntry, kNoExtra, false}},
        {Clan_Chat::kNoticeLine, {kNoticeEntry, kNoExtra, false}},
        {Clan_Chat::kOtherLine, {kOtherKindEntry, kNoExtra, true}},
        {Clan_Chat::kJoinRequestLine, {kNoticeEntry, kJoinRequest, false}},
    };
    for (const auto& row : kinds)
        if (row.type == lineType) return &row.kind;
    return nullptr;
}

}  // namespace

// The crew must not be null: chatLines and the scroll computations use it without a test.
Clan_Chat::Clan_Chat(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 3), clan(std::move(crew)) {}

MainClan::Lines& Clan_Chat::chatLines() { return clan->chat; }

void Clan_Chat::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, lineH());
    // At full window size this is 167 - 12 = 155 pixels. Lines are wrapped when they are added, so
    // a later change does not rewrap those already in the list.
    messageWidth = ChatTabScreen::geometry().contentWidth - 12;
    // The field leaves 60 pixels free at its left, where paintGiftBox draws with the same two
    // constants. Another call makes a new field, so text typed into the old one is lost.
    inputField = std::make_shared<TField>(x + kFieldOffset, y + h - kFieldRise, w - kFieldOffset);
    inputField->hint = T::conversationCaption;
    inputField->setFocus(true);
    cmdView = std::make_shared<iCommand>(T::viewCaption, int8_t(kView), this);
    cmdAccept = std::make_shared<iCommand>(T::acceptCaption, int8_t(kAccept), this);
    cmdDecline = std::make_shared<iCommand>(T::declineCaption, int8_t(kDecline), this);
    cmdChat = std::make_shared<iCommand>(T::chatCaption, int8_t(kChat), this);
}

// A line type missing from the table is dropped. A name not found among the members gives an empty
// rank, and so no label.
void Clan_Chat::addOneChat(int16_t messageId, int16_t senderId, const std::string& name, const std::string& text,
                           int32_t lineType, int64_t time) {
    const LineKind* kind = lineKind(lineType);
    if (!kind) return;
    const auto member = Clan_Screen::getMemInCLan(name);
    const std::string rank = member ? InfoMemList::getCaptionClan(member->chucvu) : std::string();
    int8_t entryType = kind->entryType;
    if (lineType == kMemberLine && senderId == ownId()) entryType = kOwnEntry;
    if (lineType == kNoticeLine) {
        // A notice has the fixed title in place of the name and its author as the label, so the
        // stored sender of such a message is the title.
        addStringClan(messageId, text, T::crewNoticeTitle, name, entryType, kind->extra, senderId, time);
        return;
    }
    addStringClan(messageId, text, name, kind->rankLabel ? rank : std::string(), entryType, kind->extra, senderId,
                  time);
}

// A one-line entry joins name and text before wrapping; other entries put the name on a line of
// its own above the text. An empty text adds nothing, not even a time line.
void Clan_Chat::addStringClan(int16_t messageId, const std::string& text, const std::string& name,
                              const std::string& label, int8_t entryType, int8_t extra, int16_t senderId,
                              int64_t time) {
    if (text.empty()) return;
    std::vector<std::string> pieces;
    if (entryType == kOneLineEntry) {
        pieces = wrapMessage(name + " " + text, messageWidth);
    } else {
        pieces = wrapMessage(name, messageWidth);
        for (std::string& piece : wrapMessage(text, messageWidth)) pieces.push_back(std::move(piece));
    }
    auto made = addChatNew(pieces, 0);
    if (made.empty()) return;
    MainTextChat& first = *made.front();
    if (entryType != kOneLineEntry) first.label = label;
    if (entryType == kOwnEntry) first.mark = kOwnArrow;
    if (entryType == kOtherEntry) first.mark = kOtherArrow;
    // The extra one counts the time line added below: a name and three text lines give 4 + 1 = 5.
    // The cap keeps the count within int8_t, where a larger value could turn negative and the
    // message would lose its start.
    first.lineCount = int8_t(std::min<size_t>(made.size() + 1, 127));
    first.entryType = entryType;
    first.extra = extra;
    first.sender = name;
    first.senderId = senderId;
    // Changes just the displayed name. sender keeps the real one, which a join request needs
    // later.
    if (first.text == ownName()) {
        first.text = T::youName;
        first.colour = kOwnColour;
    }
    MainClan::Lines& lines = chatLines();
    for (auto& line : made) {
        // The time line gets the same id further down, so RemoveChat can take the whole run at
        // once.
        line->messageId = messageId;
        lines.addElement(std::move(line));
    }
    auto timeLine = std::make_shared<MainTextChat>("", 0);
    timeLine->sentAt = time;
    timeLine->messageId = messageId;
    timeLine->setTimePaint();
    lines.addElement(std::move(timeLine));
    // Trimming comes before following, so that the new limit is computed from the lines that
    // remain. made still has its full size here, although its pointers were moved into the list.
    checkRemoveChat();
    followNewLines(int32_t(made.size()));
}

int32_t Clan_Chat::visibleHeight() const { return areaHeight - (inputField ? inputField->height : 0); }

// Forty lines of 12 pixels with 130 visible give 480 - 130 = 350; a chat that fits gives 0.
int32_t Clan_Chat::scrollLimit() const { return std::max(0, clan->chat.size() * lineH() - visibleHeight()); }

void Clan_Chat::setLimit() {
    maxScroll = scrollLimit();
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

// For added lines, where the view may move along with them. Removals use setLimit, which updates
// the limit without applying the follow rule.
void Clan_Chat::followNewLines(int32_t added) {
    maxScroll = scrollLimit();
    if (lineScroller) ChatTabScreen::followLines(*lineScroller, maxScroll, added, visibleHeight());
}

// Finds the first line with this id and erases up to the first line with another. An unknown id
// gives an empty range at the end of the list, so neither lines nor selection change.
void Clan_Chat::RemoveChat(int16_t messageId) {
    auto& list = chatLines().list;
    const auto first = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l->messageId == messageId; });
    const auto end = std::find_if(first, list.end(), [&](const auto& l) { return l->messageId != messageId; });
    const int32_t from = int32_t(first - list.begin());
    const int32_t count = int32_t(end - first);
    list.erase(first, end);
    // The selection stays on its message, or goes with it.
    if (selected >= from + count) selected -= count;
    else if (selected >= from) selected = -1;
    setLimit();
}

// Counts message starts from the newest line backwards and, at the kMaxMessages-th, drops whatever
// lies before it. The cut thus falls on the start of a message and leaves no headless lines.
void Clan_Chat::checkRemoveChat() {
    const auto& list = chatLines().list;
    int32_t messages = 0;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->lineCount <= 0) continue;
        if (++messages < kMaxMessages) continue;
        if (i > 0) dropOldest(int32_t(i));
        return;
    }
}

void Clan_Chat::dropOldest(int32_t count) {
    auto& list = chatLines().list;
    list.erase(list.begin(), list.begin() + count);
    selected = selected >= count ? selected - count : -1;
    // The scroller is shifted first, because linesDropped works from the old limit; setLimit then
    // sets the exact one.
    if (lineScroller) ChatTabScreen::linesDropped(*lineScroller, count);
    setLimit();
}

void Clan_Chat::updateTime() {
    for (const auto& line : chatLines().list)
        if (line->sentAt > 0) line->setTimePaint();
}

// Walks back from a line to the start of its message, so a tap on the text or the time selects the
// whole message. An index outside the list gives -1.
int32_t Clan_Chat::messageStart(int32_t line) const {
    const auto& list = clan->chat.list;
    if (line < 0 || line >= int32_t(list.size())) return -1;
    for (int32_t i = line; i >= 0; --i)
        if (list[size_t(i)]->lineCount > 0) return i;
    return -1;
}

void Clan_Chat::takeJoinRequest(int32_t first) {
    // Cleared first, so that moving to an ordinary message takes the View command away.
    leftCommand.reset();
    if (first < 0 || !MainClan::isPhongChuc()) return;
    const MainTextChat& line = *clan->chat.list[size_t(first)];
    if (line.extra != kJoinRequest) return;
    // Sender and message id are copied out of the line, because the line may be trimmed away
    // before the dialog is answered.
    memEvent = std::make_shared<InfoMemList>(line.senderId);
    memEvent->name = line.sender;
    memEventMessage = line.messageId;
    leftCommand = cmdView;
}

void Clan_Chat::openJoinRequest() {
    GameCanvas::Commands answers;
    answers.addElement(cmdAccept);
    answers.addElement(cmdDecline);
    // Reads memEvent without a test; the kView case checks it before calling.
    GameCanvas::Start_Normal_DiaLog(memEvent->name + T::joinCrewRequestText, answers, true);
}

void Clan_Chat::setEvent(int32_t line) {
    const int32_t first = messageStart(line);
    if (first < 0) return;
    selected = first;
    takeJoinRequest(first);
    // A tap on a join request opens the dialog at once, whereas moving the selection with the keys
    // just makes View available.
    if (leftCommand == cmdView) commandPointer(kView, 0);
}

// Selects the newest message before trimming, so that dropOldest can shift the selection with its
// line. The limit must be up to date before the target is set to it.
void Clan_Chat::beginFocus() {
    const auto& list = chatLines().list;
    selected = -1;
    for (int32_t i = int32_t(list.size()) - 1; i >= 0; --i) {
        if (list[size_t(i)]->lineCount > 0) {
            selected = i;
            break;
        }
    }
    checkRemoveChat();
    setLimit();
    if (lineScroller) lineScroller->targetOffset = lineScroller->maxOffset;
    updateTime();
}

void Clan_Chat::commandPointer(int32_t id, int32_t) {
    switch (id) {
        case kView:
            if (!memEvent) return;
            openJoinRequest();
            return;
        case kAccept:
        case kDecline:
            GameCanvas::end_Dialog();
            if (!memEvent) return;
            // Both answers send the same command, with the requester's name and the request's
            // message id, and differ in the action number alone.
            GlobalService::gI().Clan_CMD(id == kAccept ? kAcceptAction : kDeclineAction, memEvent->name, memEventMessage, 0);
            return;
        case kChat:
            sendChat();
            return;
        default:
            return;
    }
}

void Clan_Chat::update() {
    if (lineScroller) lineScroller->moveCamera();
    if (inputField) inputField->update();
    if (GameCanvas::canvasFrameCounter % kTimeRefreshFrames != 0) return;
    updateTime();
    // This periodic trim waits until the view rests at the newest lines, so it does not pull lines
    // from under someone scrolled back. Adding a message trims without waiting.
    if (lineScroller && lineScroller->shownOffset == lineScroller->maxOffset) checkRemoveChat();
}

void Clan_Chat::updatekey() {
    const auto& list = chatLines().list;
    const int32_t before = selected;
    // takeKey comes first in the condition, so the key is used up even when the selection cannot
    // move.
    if (takeKey(kUpKey) && selected > 0) {
        selected = messageStart(selected - 1);
    } else if (takeKey(kDownKey) && selected < int32_t(list.size()) - 1) {
        int32_t next = selected + 1;
        while (next < int32_t(list.size()) && list[size_t(next)]->lineCount <= 0) ++next;
        if (next < int32_t(list.size())) selected = next;
    }
    if (selected != before && selected >= 0) {
        takeJoinRequest(selected);
        const int32_t span = list[size_t(selected)]->lineCount;
        if (lineScroller) {
            // Puts the end of the message a quarter of the area below the top: start 20, 5 lines
            // of 12 pixels and an area of 160 give 300 - 40 = 260, kept within the limit.
            lineScroller->targetOffset =
                std::clamp((selected + span) * lineH() - areaHeight / 4, 0, lineScroller->maxOffset);
        }
    }
    AvMain::updatekey();
}

void Clan_Chat::updatePointer() {
    if (lineScroller) lineScroller->update_Pos_UP_DOWN();
    if (inputField) inputField->setTextBox(0);
    const auto& list = chatLines().list;
    if (!GameCanvas::pointerTap || list.empty()) return;
    if (!GameCanvas::isPointer(areaX, areaY, areaWidth, areaHeight)) return;
    GameCanvas::pointerTap = false;
    const int32_t shown = lineScroller ? lineScroller->shownOffset : 0;
    const int32_t line = (GameCanvas::pointerY + shown - areaY) / lineH();
    if (line >= 0 && line < int32_t(list.size())) setEvent(line);
}

// This is drawing only: a tap on any line of the message opens the request through updatePointer
// and setEvent.
void Clan_Chat::paintViewButton(mGraphics& g, int32_t lineY) const {
    const int32_t m = cornerInset;
    AvMain::paintRect(g, areaX + m + 2, lineY - 2, 30, 10, 3, 1);
    if (!mFont::smallWhite) return;
    mFont::smallWhite->setTypePaint(g, T::viewCaption, areaX + m + 17, lineY - 2, kAlignCentre, 0);
}

void Clan_Chat::paintGiftBox(mGraphics& g) const {
    const int32_t m = cornerInset;
    const int32_t bottom = areaY + areaHeight;
    AvMain::paintRect(g, areaX, bottom - kFieldRise, kFieldOffset - m, 29, 0, 1);
    pieces::image(g, AvMainImages::donateclan, areaX + 30 - m / 2, bottom - 19,
                  mGraphics::HCENTER | mGraphics::VCENTER);
    if (!mFont::smallWhite) return;
    const CountDownTicket& gift = MainTab::countDownTickets[Clan_Screen::kGiftTicket];
    // The countdown takes the caption's place while seconds are left on the gift ticket.
    if (gift.secondsLeft > 0) {
        gift.paintCountDownTicketHour(g, *mFont::smallWhite, areaX + 18 - m / 2, bottom - 11, kAlignLeft);
    } else {
        mFont::smallWhite->setTypePaint(g, T::sendGiftCaption, areaX + 30 - m / 2, bottom - 11, kAlignCentre, 0);
    }
}

void Clan_Chat::paintLineText(mGraphics& g, const MainTextChat& line, int32_t lineY) const {
    const int32_t x = areaX + cornerInset + 2;
    // A set sentAt marks the time line, whose text is timeText at the right edge; the ordinary
    // text of that line is empty.
    if (line.sentAt != -1) {
        if (mFont::smallBlack) mFont::smallBlack->setTypePaint(g, line.timeText, areaX + areaWidth - cornerInset, lineY - 2, kAlignRight, 0);
    } else if (line.lineCount > 0 && line.entryType != kOneLineEntry) {
        // A message's first line stands out, one pixel lower.
        AvMain::FontBorderColor(g, line.text, x, lineY + 1, kAlignLeft, line.colour, kOutlineColour);
    } else if (mFont* font = AvMain::setTextColorName(line.colour)) {
        font->setTypePaint(g, line.text, x, lineY, kAlignLeft, 0);
    }
    if (!line.label.empty() && mFont::smallWhite) {
        mFont::smallWhite->setTypePaint(g, line.label, areaX + areaWidth - cornerInset, lineY + 1, kAlignRight, 0);
    }
}

// The input field and gift box are painted before the clip and translation are set, so they stay
// put while the messages scroll.
void Clan_Chat::paint(mGraphics& g) {
    if (inputField) inputField->paint(g);
    paintGiftBox(g);
    const int32_t m = cornerInset;
    const int32_t fieldHeight = inputField ? inputField->height : 0;
    g.setClip(areaX - m, areaY - 2, areaWidth + 2 * m, areaHeight - fieldHeight + 2);
    const int32_t shown = lineScroller ? lineScroller->shownOffset : 0;
    g.translate(0, -shown);
    const auto& list = chatLines().list;
    const int32_t firstLine = std::max(0, shown / lineH() - 4);
    const int32_t lastLine = std::min(int32_t(list.size()), firstLine + 4 + areaHeight / lineH() + 2);
    for (int32_t i = firstLine; i < lastLine; ++i) {
        const MainTextChat& line = *list[size_t(i)];
        const int32_t lineY = areaY + lineH() * i;
        if (line.lineCount > 0) {
            // The frame spans the whole message and must come before the text of its lines. Five
            // lines of 12 pixels give a height of 58, which leaves a 2-pixel gap before the next
            // message.
            paintBorder(g, line.entryType, line.mark, m, lineY, line.lineCount * lineH() - 2, i == selected);
        }
        paintLineText(g, line, lineY);
        if (line.lineCount > 0 && line.extra >= 0 && MainClan::isPhongChuc()) {
            paintViewButton(g, lineY + lineH() * (line.lineCount - 1));
        }
    }
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
}
