#pragma once
#include <cstdint>
#include <string>

// One line of a chat tab. The fields after `colour` belong to the crew and
// master-disciple chat, whose tabs fill them; the chat window only draws
// `text` in `colour`.
class MainTextChat {
public:
    std::string text;
    // Crew chat: the sender's rank title on a message's first line.
    std::string label;
    // The elapsed-time text of setTimePaint.
    std::string timeText;
    std::string sender;
    // When the message was sent, in milliseconds of the canvas clock.
    int64_t sentAt = -1;
    int16_t senderId = -1;
    // Shared by all lines of one message.
    int16_t messageId = 0;
    // Colour code for AvMain::setTextColor.
    int8_t colour = 0;
    int8_t mark = -1;
    int8_t entryType = 0;
    int8_t extra = 0;
    // On a message's first line: its line count plus 1.
    int8_t lineCount = 0;

    MainTextChat(std::string line, int8_t lineColour) : text(std::move(line)), colour(lineColour) {}

    // "1 phút trước" up to a minute, then minutes, hours and minutes, days,
    // and "1 tuần trước" from the seventh day on, by the canvas clock.
    void setTimePaint();
};
