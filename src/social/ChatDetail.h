#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "ui/AvMain.h"
#include "ui/ListNew.h"
#include "ui/Scroll.h"

class MainTextChat;
class TField;
class mFont;
class mGraphics;

// One tab of a tabbed chat window: its name, kind and lines, its short
// titles for the tab bar, an input field for a private conversation and a
// scroll bar. The chat window draws the lines; the crew and master-disciple
// windows derive their tabs from it and use its own area, scroller, framed
// row boxes and colour tables.
//
// Kinds: 0 private conversation (with an input field), 1 read-only channel,
// 2 friend request, 3 crew or master-disciple chat, 4 member list,
// 5 information. Only kinds 0 to 2 own their lines; the others show a list
// their window shares, which is never trimmed here.
class ChatDetail : public AvMain {
public:
    using Lines = mVector<std::shared_ptr<MainTextChat>>;

    // A tab that owns its lines keeps the newest kKeepLines once it holds
    // more than kMaxLines.
    static constexpr int32_t kMaxLines = 40;
    static constexpr int32_t kKeepLines = 30;
    // Room the input field takes below the lines.
    static constexpr int32_t kFieldRoom = 30;

    Lines lines;
    // The key lines and tabs are matched by; "Kết bạn" for kind 2.
    std::string tabName;
    // Kind 2: the name given.
    std::string partnerName;
    // Up to 5 characters for the tab bar; up to 9 and "..." for the header.
    std::string shortTitle;
    std::string headerTitle;
    std::shared_ptr<TField> inputField;
    Scroll scrollBar;
    // The derived tabs' own scroller and line area.
    std::optional<ListNew> lineScroller;
    int32_t areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    int32_t cornerInset = 5;
    // Height of the lines beyond the window's line area.
    int32_t maxScroll = 0;
    // Counts messages of a group tab for its alternating colours.
    int32_t colourToggle = 0;
    // Random phase of the unread blink; -1 before the first.
    int8_t blinkPhase = -1;
    bool unread = false;
    int8_t kind = 0;
    // "Bang hội", "Tin đến" and "Bang chủ": messages alternate colours.
    bool isGroupTab = false;

    ChatDetail(const std::string& name, int8_t kind);

    // Wraps the text to the line area and appends it; colour -1 colours it
    // by sender. A tab not shown becomes unread ("Tin đến" never blinks).
    void addString(const std::string& text, const std::string& sender, int32_t colour);
    // Sends the input field's line to this tab's player (request 18) and
    // shows it as own name + ": " + text; the field is emptied either way.
    void addStartChat(const std::string& ownName);
    // Crew chat: sends the input field's line (request -52) and empties it.
    void sendChat();
    void setLim();
    // One line per piece in that colour.
    static std::vector<std::shared_ptr<MainTextChat>> addChatNew(const std::vector<std::string>& pieces,
                                                                 int8_t colour);
    int8_t setColorText(const std::string& sender);
    // A framed row box of the derived tabs.
    // Its width comes from the tab's area: areaWidth - 2 x + 4.
    void paintBorder(mGraphics& g, int32_t colourKind, int32_t arrowType, int32_t x, int32_t y, int32_t h,
                     bool blink) const;
    static int32_t getColorBg(int32_t colourKind);
    static int32_t getColorBorderBg(int32_t colourKind);
    static int32_t getColorBorderNumber(int32_t colourKind);

    // Kinds 0 to 2.
    bool ownsLines() const { return kind >= 0 && kind <= 2; }
    // The text wrapped to `width` in the default small font; the whole text
    // when no font is loaded or the width is not positive.
    static std::vector<std::string> wrap(const std::string& text, int32_t width);
    // The same in the font the lines are drawn in.
    static std::vector<std::string> wrap(const std::string& text, int32_t width, const mFont* font);

    void updatePointer() override {}
    virtual void beginFocus() {}

private:
    // Appends the pieces, keeps the tab bounded, and moves the shown
    // window's view on.
    void appendPieces(const std::vector<std::string>& pieces, int8_t colour);
    // The oldest lines beyond kKeepLines once past kMaxLines; how many went.
    int32_t trim();
    bool shownInWindow() const;
};
