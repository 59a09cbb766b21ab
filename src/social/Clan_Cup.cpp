/*
 * Fills and draws the crew log, whose lines live in the crew record and not in the tab. Each entry
 * comes in through addStringClan(), which splits it into lines, puts the line count and frame kind
 * on the first and closes the entry with a time line; paint() reads those fields back to frame it.
 * setPos() has to run before entries are added, since they are wrapped to the width it works out.
 * Keys move a selected line and the scroller follows it.
 */
#include "social/Clan_Cup.h"

#include <algorithm>

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/CrewTabs.h"
#include "social/MainTextChat.h"
#include "ui/GameCanvas.h"

using namespace crewtabs;

namespace {
constexpr int32_t kOutlineColour = 7;
}  // namespace

Clan_Cup::Clan_Cup(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 5), clan(std::move(crew)) {}

MainClan::Lines& Clan_Cup::logLines() { return clan->log; }

void Clan_Cup::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, lineH());
    messageWidth = ChatTabScreen::geometry().contentWidth - 12;
}

void Clan_Cup::addStringClan(const std::string& text, const std::string& name, int8_t entryType, int64_t time) {
    if (text.empty()) return;
    std::vector<std::string> pieces = wrapMessage(name, messageWidth);
    for (std::string& piece : wrapMessage(text, messageWidth)) pieces.push_back(std::move(piece));
    auto made = addChatNew(pieces, 0);
    if (made.empty()) return;
    // The count includes the time line added below: three text lines give 4, and paint() frames
    // them 4 * lineH() - 3 px high. It is held at 127, the most an int8_t takes.
    made.front()->lineCount = int8_t(std::min<size_t>(made.size() + 1, 127));
    made.front()->entryType = entryType;
    MainClan::Lines& lines = logLines();
    for (auto& line : made) lines.addElement(std::move(line));
    auto timeLine = std::make_shared<MainTextChat>("", 0);
    timeLine->sentAt = time;
    timeLine->setTimePaint();
    lines.addElement(std::move(timeLine));
    maxScroll = std::max(0, lines.size() * lineH() - areaHeight);
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

void Clan_Cup::setXCam() {
    if (!lineScroller) return;
    const int32_t wanted = selected * lineH();
    lineScroller->targetOffset = std::clamp(wanted, 0, lineScroller->maxOffset);
    if (wanted > lineScroller->maxOffset) selected = lineScroller->maxOffset / lineH() + 1;
}

void Clan_Cup::beginFocus() {
    if (lineScroller) lineScroller->targetOffset = lineScroller->shownOffset = 0;
    selected = 0;
    for (const auto& line : logLines().list)
        if (line->sentAt > 0) line->setTimePaint();
}

void Clan_Cup::update() {
    if (lineScroller) lineScroller->moveCamera();
    if (GameCanvas::canvasFrameCounter % kTimeRefreshFrames != 0) return;
    for (const auto& line : logLines().list)
        if (line->sentAt > 0) line->setTimePaint();
}

void Clan_Cup::updatekey() {
    const int32_t count = logLines().size();
    if (takeKey(kUpKey) && selected > 0) {
        --selected;
        setXCam();
    } else if (takeKey(kDownKey) && selected < count - 1) {
        ++selected;
        setXCam();
    }
    AvMain::updatekey();
}

void Clan_Cup::updatePointer() {
    if (lineScroller) lineScroller->update_Pos_UP_DOWN();
}

void Clan_Cup::paintLineText(mGraphics& g, const MainTextChat& line, int32_t lineY) const {
    const int32_t x = areaX + cornerInset + 2;
    const int32_t right = areaX + areaWidth - cornerInset;
    if (line.sentAt != -1) {
        if (mFont::smallBlack) mFont::smallBlack->setTypePaint(g, line.timeText, right, lineY - 2, kAlignRight, 0);
    } else if (line.lineCount > 0) {
        AvMain::FontBorderColor(g, line.text, x, lineY + 1, kAlignLeft, line.colour, kOutlineColour);
    } else if (mFont::fontBlack) {
        mFont::fontBlack->setTypePaint(g, line.text, x, lineY + 1, kAlignLeft, 0);
    }
}

void Clan_Cup::paint(mGraphics& g) {
    const int32_t m = cornerInset;
    g.setClip(areaX - m, areaY - 2, areaWidth + 2 * m, areaHeight + m + 2);
    const int32_t shown = lineScroller ? lineScroller->shownOffset : 0;
    g.translate(0, -shown);
    const auto& list = logLines().list;
    const int32_t first = std::max(0, shown / lineH() - 8);
    const int32_t last = std::min(int32_t(list.size()), first + areaHeight / lineH() + 10);
    for (int32_t i = first; i < last; ++i) {
        const MainTextChat& line = *list[size_t(i)];
        const int32_t lineY = areaY + lineH() * i;
        if (line.lineCount > 0) paintBorder(g, line.entryType, -1, 0, lineY, line.lineCount * lineH() - 3, false);
        paintLineText(g, line, lineY);
    }
    GameCanvas::resetTrans(g);
}
