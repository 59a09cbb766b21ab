#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"

class InfoMemList;
class MainClan;
class MainTextChat;
class iCommand;

// The crew window's chat tab: framed messages (a first line, wrapped lines
// and a time line), crew notices and join requests that officers answer,
// an input line to the crew and the gift box with its countdown. Its lines
// are the crew record's chat list.
//
// The tab keeps the newest kMaxMessages messages: older ones go as each new
// one arrives, so a long session stays bounded.
class Clan_Chat : public ChatDetail {
public:
    static constexpr int32_t kMaxMessages = 31;
    // Line types of the crew chat messages.
    static constexpr int32_t kMemberLine = 255;
    static constexpr int32_t kOneLine = 254;
    static constexpr int32_t kNoticeLine = 253;
    static constexpr int32_t kOtherLine = 252;
    static constexpr int32_t kJoinRequestLine = 1;
    // Command ids.
    enum : int32_t { kView = 0, kAccept = 1, kDecline = 2, kChat = 3 };

    std::shared_ptr<MainClan> clan;
    std::shared_ptr<iCommand> cmdView, cmdAccept, cmdDecline, cmdChat;
    // The join request in hand: its sender's name and id and the message id.
    std::shared_ptr<InfoMemList> memEvent;
    int32_t memEventMessage = 0;
    int32_t selected = -1;
    int32_t messageWidth = 0;

    Clan_Chat(const std::string& name, std::shared_ptr<MainClan> clan);

    MainClan::Lines& chatLines();
    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    void addOneChat(int16_t messageId, int16_t senderId, const std::string& name, const std::string& text,
                    int32_t lineType, int64_t time);
    void addStringClan(int16_t messageId, const std::string& text, const std::string& name,
                       const std::string& label, int8_t entryType, int8_t extra, int16_t senderId, int64_t time);
    // Takes out the first run of lines of that message.
    void RemoveChat(int16_t messageId);
    // Keeps the newest kMaxMessages messages.
    void checkRemoveChat();
    void updateTime();
    // Selects the message holding that line; a join request is answered at
    // once by an officer.
    void setEvent(int32_t line);

    void beginFocus() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    // The first line of the message holding that line; -1 none.
    int32_t messageStart(int32_t line) const;
    void takeJoinRequest(int32_t first);
    void openJoinRequest();
    // The height the lines show in, above the input line.
    int32_t visibleHeight() const;
    // The largest scroll offset over the crew's own lines.
    int32_t scrollLimit() const;
    void setLimit();
    // The chat window's follow rule after `added` new lines: a view at the
    // newest lines follows them, one scrolled back more than a screen
    // stays where it is.
    void followNewLines(int32_t added);
    // The oldest `count` lines go; the view and the selection stay on the
    // messages they showed.
    void dropOldest(int32_t count);
    // The officers' "Xem" on a join request's last line.
    void paintViewButton(mGraphics& g, int32_t lineY) const;
    // The gift box left of the input line: its picture over "Tặng quà", or
    // the countdown while it runs.
    void paintGiftBox(mGraphics& g) const;
    // A line's text in its colour (a first line outlined unless the
    // message is of one line), a time line's time, and a label.
    void paintLineText(mGraphics& g, const MainTextChat& line, int32_t lineY) const;
};
