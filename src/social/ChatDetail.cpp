/*
 * Keeps the lines, titles and unread state of one chat tab and draws the framed boxes used by
 * derived tabs. Incoming text enters through addString and typed private text through
 * addStartChat; both wrap it, pick a colour and pass the pieces to appendPieces. That method adds
 * the lines, trims the tab, recomputes the scroll limit and then moves the view if this tab is on
 * screen. The order matters, because the view depends on the trimmed line count. sendChat only
 * sends and adds no line.
 */
#include "social/ChatDetail.h"

#include <algorithm>
#include <array>

#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/TField.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr size_t kShortTitleWhole = 4;
constexpr size_t kShortTitleCut = 5;
constexpr size_t kHeaderWhole = 9;
constexpr int32_t kScrollColour = 0x866C4E;
constexpr int32_t kInputFieldRaise = 30;
constexpr int32_t kOwnColour = 5;
constexpr int32_t kOtherColour = 0;
constexpr int32_t kWorldOneColour = 1;
constexpr int32_t kBlinkKind = 10;
constexpr int32_t kCornerSide = 4;

// (background, border) by colour kind 0 to 9; kind 10 is the blink border.
constexpr std::array<std::array<int32_t, 2>, 10> kColours{{{0x6397CE, 0x285F99},
                                                           {0x83AEBF, 0x3D7287},
                                                           {0xE25B50, 0x9F2E26},
                                                           {0xE28C3D, 0xA15917},
                                                           {0xB88862, 0x8A5F39},
                                                           {0x85CA65, 0x589C3F},
                                                           {0xFADF61, 0xDEB02C},
                                                           {0xD5D2D1, 0x858382},
                                                           {0xC77A5F, 0x9B5034},
                                                           {0xF0F0F0, 0xB1B1B1}}};
constexpr int32_t kFallbackKind = 4;

int32_t lineHeight() { return GameCanvas::textLineHeight; }

std::string ownName() { return GameScreen::player ? GameScreen::player->name : std::string(); }

// Lengths and cuts go through Utf8Text, so accented letters are not split. `whole` is the longest
// name left alone and `cut` what remains of a longer one: with 9, 9 and "...", a name of 12 keeps
// 9 characters and gains the dots, while one of 9 stays as it is.
std::string shortened(const std::string& name, size_t whole, size_t cut, const char* tail) {
    return Utf8Text::length(name) > whole ? Utf8Text::prefix(name, cut) + tail : name;
}

bool groupTabName(const std::string& name) {
    return name == T::crewTabName || name == T::incomingMessagesTitle || name == T::captainTabName;
}
}  // namespace

// The titles and `isGroupTab` come from the name given, even for kind 2, whose `tabName` is
// replaced by the friend request caption.
ChatDetail::ChatDetail(const std::string& name, int8_t tabKind) : tabName(name), kind(tabKind) {
    shortTitle = shortened(name, kShortTitleWhole, kShortTitleCut, "");
    headerTitle = shortened(name, kHeaderWhole, kHeaderWhole, "...");
    const ChatTabScreen::Geometry area = ChatTabScreen::geometry();
    if (kind == 0) {
        inputField = std::make_shared<TField>(area.contentX, area.contentY + area.contentHeight - kInputFieldRaise,
                                              area.contentWidth);
    } else if (kind == 2) {
        partnerName = name;
        tabName = T::addFriendCaption;
    }
    isGroupTab = groupTabName(name);
    // A static of Scroll, so this sets the thumb height for every scroll bar and not just this
    // tab's.
    Scroll::scrollThumbHeight = 24;
    scrollBar.setInfo(area.contentX + area.contentWidth + 10, area.contentY, area.contentHeight, kScrollColour);
}

std::vector<std::string> ChatDetail::wrap(const std::string& text, int32_t width) {
    return wrap(text, width, AvMain::setTextColor(0));
}

std::vector<std::string> ChatDetail::wrap(const std::string& text, int32_t width, const mFont* font) {
    if (!font || width <= 0) return {text};
    std::vector<std::string> pieces = font->splitFontArray(text, width);
    // Guarantees at least one piece, so a message always takes up a line.
    if (pieces.empty()) pieces.push_back(text);
    return pieces;
}

std::vector<std::shared_ptr<MainTextChat>> ChatDetail::addChatNew(const std::vector<std::string>& pieces,
                                                                  int8_t colour) {
    std::vector<std::shared_ptr<MainTextChat>> out;
    out.reserve(pieces.size());
    for (const std::string& piece : pieces) out.push_back(std::make_shared<MainTextChat>(piece, colour));
    return out;
}

// In a group tab the sender is ignored and each call advances the toggle, so it must be called
// once per message, not once per piece. Three messages get 0, 5, 0, or 0, 1, 0 when serverIndex is
// 1. In other tabs the player's own lines get 5 and the rest 0, or 1 when serverIndex is 1.
int8_t ChatDetail::setColorText(const std::string& sender) {
    const int32_t other = GameCanvas::serverIndex == 1 ? kWorldOneColour : kOtherColour;
    if (isGroupTab) {
        const bool even = colourToggle % 2 == 0;
        colourToggle += 1;
        return int8_t(even ? kOtherColour : (GameCanvas::serverIndex == 1 ? kWorldOneColour : kOwnColour));
    }
    return int8_t(sender == ownName() ? kOwnColour : other);
}

void ChatDetail::setLim() {
    const int32_t room = kind == 0 ? kFieldRoom : 0;
    // With 20 lines of 14 pixels, kind 0 and a window 150 high, this gives 280 + 30 - 150 = 160.
    // Five lines would give -50, which becomes 0: nothing to scroll.
    maxScroll = std::max(0, lines.size() * lineHeight() + room - ChatTabScreen::geometry().contentHeight);
}

int32_t ChatDetail::trim() {
    if (!ownsLines() || lines.size() <= kMaxLines) return 0;
    // Cutting to 30 and not to 40 means trimming doesn't happen on every new line: the 41st line
    // drops the oldest 11, and the next cut comes after 11 more. Shared lists are left alone by
    // the test above.
    const int32_t dropped = lines.size() - kKeepLines;
    lines.list.erase(lines.list.begin(), lines.list.begin() + dropped);
    return dropped;
}

// True only if the chat window is the current screen and this is its selected tab. appendPieces
// relies on it before dereferencing the window.
bool ChatDetail::shownInWindow() const {
    const ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    return chat && GameCanvas::currentScreen == chat && chat->currentTab.get() == this;
}

void ChatDetail::appendPieces(const std::vector<std::string>& pieces, int8_t colour) {
    for (auto& line : addChatNew(pieces, colour)) lines.addElement(std::move(line));
    const int32_t dropped = trim();
    setLim();
    if (!shownInWindow()) return;
    ChatTabScreen& chat = *GameCanvas::chatTabScreen;
    // The scroller is told about lines removed from the front before the view moves on for the new
    // ones, as its position still refers to the longer list.
    if (dropped > 0) ChatTabScreen::linesDropped(chat.lineScroller, dropped);
    if (maxScroll > 0) chat.updateCameraNew(int32_t(pieces.size()), 1);
}

void ChatDetail::addString(const std::string& text, const std::string& sender, int32_t colour) {
    if (text.empty()) return;
    // Only the text is wrapped here; the sender merely decides the colour, so a name to be shown
    // must already be part of `text`.
    const std::vector<std::string> pieces = wrap(text, ChatTabScreen::geometry().contentWidth);
    const int8_t lineColour = colour == -1 ? setColorText(sender) : int8_t(colour);
    appendPieces(pieces, lineColour);
    const ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    const bool windowShown = chat && GameCanvas::currentScreen == chat;
    // A window that is open but has no selected tab yet counts as showing this one, so nothing is
    // marked unread.
    if (windowShown && (!chat->currentTab || chat->currentTab.get() == this)) return;
    if (tabName == T::incomingMessagesTitle) return;
    unread = true;
    blinkPhase = int8_t(CRes::random(1, 11));
}

void ChatDetail::addStartChat(const std::string& own) {
    const std::string text = inputField ? inputField->text : std::string();
    if (!text.empty()) {
        const std::vector<std::string> pieces = wrap(own + ": " + text, ChatTabScreen::geometry().contentWidth);
        // The wrapped copy carries the name in front, while the server gets the bare text below.
        // The line appears at once, without waiting for an answer.
        appendPieces(pieces, setColorText(own));
        GlobalService::gI().chatTab(tabName, text);
    }
    if (inputField) inputField->setText("");
}

// Does nothing unless the kind is 3 and a field is present. The constructor makes no field for
// that kind, so `inputField` has to be set from outside.
void ChatDetail::sendChat() {
    if (!inputField || inputField->text.empty() || kind != 3) return;
    GlobalService::gI().Clan_CMD(0, inputField->text, 0, 0);
    inputField->setText("");
}

int32_t ChatDetail::getColorBg(int32_t colourKind) {
    const bool known = colourKind >= 0 && colourKind < int32_t(kColours.size());
    // Kinds outside 0 to 9 use entry 4. That includes the blink kind 10, which has a border colour
    // but no background.
    return kColours[size_t(known ? colourKind : kFallbackKind)][0];
}

int32_t ChatDetail::getColorBorderBg(int32_t colourKind) {
    if (colourKind == kBlinkKind) return 0x000000;
    const bool known = colourKind >= 0 && colourKind < int32_t(kColours.size());
    return kColours[size_t(known ? colourKind : kFallbackKind)][1];
}

int32_t ChatDetail::getColorBorderNumber(int32_t colourKind) { return colourKind == 5 ? 0x40B034 : 0x98624B; }

void ChatDetail::paintBorder(mGraphics& g, int32_t colourKind, int32_t arrowType, int32_t x, int32_t y, int32_t h,
                             bool blink) const {
    const int32_t kindShown = colourKind >= 0 && colourKind <= 9 ? colourKind : kFallbackKind;
    // The box keeps equal margins within the area: with areaX 20, areaWidth 150 and x 10 it starts
    // at 28 and is 134 wide, ending at 162, so 8 pixels stay free on both sides.
    const int32_t left = x + areaX - 2;
    const int32_t boxWidth = areaWidth - 2 * x + 4;
    g.setColor(getColorBg(kindShown));
    g.fillRect(left, y - 1, boxWidth, h);
    // The border is black for 6 frames out of every 12, then normal for 6. Only the border
    // changes; the background keeps its own colour.
    const bool blinking = GameCanvas::isTouchNoOrPC() && blink && GameCanvas::canvasFrameCounter % 12 < 6;
    const int32_t border = blinking ? kBlinkKind : kindShown;
    g.setColor(getColorBorderBg(border));
    // The four edges stop 4 pixels short of each end, leaving room for the corner images.
    g.fillRect(left, y + 3, 1, h - 8);
    g.fillRect(left + boxWidth - 1, y + 3, 1, h - 8);
    g.fillRect(left + kCornerSide, y - 1, boxWidth - 8, 1);
    g.fillRect(left + kCornerSide, y + h - 2, boxWidth - 8, 1);
    // Without the image only the corners are missing; background and edges are already drawn.
    if (const auto& corners = AvMainImages::borderclan) {
        const int32_t right = left + boxWidth - cornerInset + 1;
        const int32_t bottom = y + h - 5;
        const std::array<std::array<int32_t, 2>, 4> at{{{left, y - 1}, {right, y - 1}, {left, bottom}, {right, bottom}}};
        for (int32_t corner = 0; corner < 4; ++corner) {
            const auto& [cx, cy] = at[size_t(corner)];
            // Each border kind has four consecutive frames, in the order top left, top right,
            // bottom left, bottom right: kind 3 uses 12 to 15 and the blink border 40 to 43.
            corners->drawFrame(border * 4 + corner, float(cx), float(cy), 0, 0, g);
        }
    }
    // Type 1 puts an arrow on the left side and type 2 on the right; other values draw none. Each
    // 7-pixel arrow overlaps the border by one pixel, so it joins the box without a gap.
    if (arrowType == 1) pieces::region(g, AvMainImages::tabclan, 0, 7, 7, 7, 0, left - 6, y + 11, 0);
    if (arrowType == 2) pieces::region(g, AvMainImages::tabclan, 0, 0, 7, 7, 0, left + boxWidth - 1, y + 11, 0);
}
