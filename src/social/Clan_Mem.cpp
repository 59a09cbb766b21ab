/*
 * Shows the crew's members as a scrolling list of cards, opens a member's card and asks the server
 * for a fresh list. The members belong to the crew record; the tab holds just the selection and
 * the scroll state. Keys and taps set the selected index, and the view command then opens the card
 * for it. A refresh starts the reloadFrames() countdown, which update() lowers by one per call;
 * while it runs, further requests are refused and paint() shows a spinner instead of the cards.
 */
#include "social/Clan_Mem.h"

#include <algorithm>

#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/CrewTabs.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemClan.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

namespace {
using namespace crewtabs;
constexpr int8_t kRefreshAction = 17;
constexpr int32_t kOwnCard = 5, kOtherCard = 4;
constexpr int32_t kMirrored = 2;
}  // namespace

Clan_Mem::Clan_Mem(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 4), clan(std::move(crew)) {}

MainClan::Members& Clan_Mem::members() { return clan->members; }

void Clan_Mem::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, rowH);
    updateLimCam();
    cmdView = std::make_shared<iCommand>(T::viewCaption, int8_t(kView), this);
    cmdRefresh = std::make_shared<iCommand>(T::updateCaption, int8_t(kRefresh), this);
    keyboardEnterCommand = cmdView;
}

// The limit follows from the number of members, so this has to be called again after the list
// grows or shrinks.
void Clan_Mem::updateLimCam() {
    maxScroll = std::max(0, members().size() * rowH - areaHeight);
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

// Returns false, sending nothing, while an earlier request is still counting down. The countdown
// is a fixed wait that is not tied to the answer: the cards come back when it reaches 0, whether
// or not new data has arrived.
bool Clan_Mem::refresh() {
    if (reloadFrames() > 0) return false;
    askAgain();
    reloadFrames() = kReloadFrames;
    return true;
}

void Clan_Mem::askAgain() { GlobalService::gI().Clan_CMD(kRefreshAction, "", 0, 0); }

void Clan_Mem::openCard(const std::shared_ptr<InfoMemList>& member) {
    GameCanvas::overlayDialog = std::make_shared<MsgInfoMemClan>(member);
}

void Clan_Mem::doMenuTouchPlayer() {
    const auto& list = members().list;
    // The list can shrink after a member was selected, so the index is checked at the moment of
    // use.
    if (selected < 0 || selected >= int32_t(list.size())) return;
    openCard(list[size_t(selected)]);
}

// Entering the tab ends any wait, so the cards show at once and a refresh is allowed straight
// away.
void Clan_Mem::beginFocus() { reloadFrames() = 0; }

void Clan_Mem::commandPointer(int32_t id, int32_t) {
    if (id == kView) doMenuTouchPlayer();
    if (id == kRefresh) refresh();
}

void Clan_Mem::update() {
    if (lineScroller) lineScroller->moveCamera();
    if (reloadFrames() > 0) --reloadFrames();
}

void Clan_Mem::setXCam() {
    if (!lineScroller) return;
    // Keeps the selected card a quarter of the view from the top where the range allows. With rows
    // of 50 px and an area of 200, member 6 gives 300 - 50 = 250.
    lineScroller->targetOffset = std::clamp(selected * rowH - areaHeight / 4, 0, lineScroller->maxOffset);
}

void Clan_Mem::updatekey() {
    const int32_t count = members().size();
    const int32_t before = selected;
    if (takeKey(kUpKey)) selected = std::max(0, selected - 1);
    else if (takeKey(kDownKey)) selected = std::min(count - 1, selected + 1);
    if (selected != before) setXCam();
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void Clan_Mem::updatePointer() {
    if (!lineScroller) return;
    lineScroller->update_Pos_UP_DOWN();
    const int32_t count = members().size();
    if (GameCanvas::pointerTap && count > 0 && GameCanvas::isPointer(areaX, areaY, areaWidth, areaHeight)) {
        // A tap inside the area is used up even when it falls below the last card and selects
        // nobody.
        GameCanvas::pointerTap = false;
        const int32_t index = (GameCanvas::pointerY + lineScroller->shownOffset - areaY) / rowH;
        if (index >= 0 && index < count) {
            // The selection has to be set first, because the view command reads it to find the
            // member.
            selected = index;
            cmdView->perform();
        }
    }
    // Pulling the list down past its top makes the offset negative. Letting go more than one row
    // beyond the top asks for a refresh: with 50 px rows, -60 does and -50 does not. The countdown
    // check keeps a second pull from asking again during the wait.
    if (GameCanvas::pointerReleased && lineScroller->shownOffset < -rowH && reloadFrames() <= 0) {
        cmdRefresh->perform();
        GameCanvas::pointerReleased = false;
    }
}

bool Clan_Mem::paintLoading(mGraphics& g) {
    if (reloadFrames() <= 0) return false;
    const auto& spinner = MsgDialogImages::waiting2;
    if (spinner && spinner->frameCount > 0) {
        spinner->drawFrame((GameCanvas::canvasFrameCounter / 6) % spinner->frameCount, float(areaX + areaWidth / 2),
                           float(areaY + areaHeight / 2), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    return true;
}

void Clan_Mem::paint(mGraphics& g) {
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 2);
    const int32_t shown = lineScroller ? lineScroller->shownOffset : 0;
    g.translate(0, -shown);
    const auto& list = members().list;
    const int32_t m = cornerInset;
    const bool loading = paintLoading(g);
    for (size_t i = 0; !loading && i < list.size(); ++i) {
        const InfoMemList& member = *list[i];
        const int32_t top = areaY + rowH * int32_t(i);
        const int32_t kindColour = member.isMe ? kOwnCard : kOtherCard;
        paintBorder(g, kindColour, -1, 0, top, kCardHeight, int32_t(i) == selected);
        pieces::image(g, AvMainImages::donateclan, areaX + areaWidth - 45, top + 1, 0);
        g.setColor(getColorBorderNumber(kindColour));
        // This plate in the frame's colour has to go down before the numdo figure. It runs from 49
        // to 27 px left of the area's right edge, so its middle is at 38, where that figure is
        // centred.
        g.fillRect(areaX + areaWidth - 49, top + 16, 22, 9);
        pieces::image(g, AvMainImages::lvclan, areaX + areaWidth - 26, top, 0);
        if (const auto& dots = AvMainImages::statusonline) {
            dots->drawFrame(member.status, float(areaX + 2 * m + 17), float(top + m + 15), 0,
                            mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
        MainObject::paintHeadEveryWhere(g, member.head, member.hair, member.extraPart, areaX + 2 * m + 2,
                                        top + m + 45, kMirrored);
        AvMain::FontBorderColor(g, member.name, areaX + 2 * m + 16, top + m / 2, kAlignLeft, 0, 7);
        text(g, mFont::fontBlack, InfoMemList::getCaptionClan(member.chucvu), areaX + 2 * m + 22, top + 14,
             kAlignLeft);
        text(g, mFont::smallWhite, std::to_string(member.numdo), areaX + areaWidth - 38, top + 15, kAlignCentre);
        text(g, mFont::fontWhite, std::to_string(member.lv), areaX + areaWidth - 13, top + 7, kAlignCentre);
    }
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
}
