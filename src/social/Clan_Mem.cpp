#include "social/Clan_Mem.h"

#include <algorithm>

#include "messages/GlobalService.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/CrewTabs.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int8_t kRefreshAction = 17;
constexpr int32_t kAlignLeft = 0;
}  // namespace

Clan_Mem::Clan_Mem(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 4), clan(std::move(crew)) {}

MainClan::Members& Clan_Mem::members() { return clan->members; }

void Clan_Mem::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, kRowHeight);
    updateLimCam();
}

void Clan_Mem::updateLimCam() {
    maxScroll = std::max(0, members().size() * kRowHeight - areaHeight);
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

bool Clan_Mem::refresh() {
    if (reloadCount > 0) return false;
    GlobalService::gI().Clan_CMD(kRefreshAction, "", 0, 0);
    reloadCount = kReloadFrames;
    return true;
}

void Clan_Mem::update() {
    if (lineScroller) lineScroller->moveCamera();
    if (reloadCount > 0) --reloadCount;
}

void Clan_Mem::updatePointer() {
    if (!lineScroller) return;
    lineScroller->update_Pos_UP_DOWN();
    if (GameCanvas::pointerReleased && lineScroller->shownOffset < kPullToRefresh) refresh();
}

void Clan_Mem::paint(mGraphics& g) {
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 4);
    const int32_t shown = lineScroller ? lineScroller->shownOffset : 0;
    g.translate(0, -shown);
    const auto& list = members().list;
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t rowY = areaY + kRowHeight * int32_t(i);
        AvMain::paintRect(g, areaX - 2, rowY, areaWidth + 3, kRowHeight - 4, 1, list[i]->isMe ? 5 : 4);
        if (!mFont::smallBlack) continue;
        mFont::smallBlack->setTypePaint(g, list[i]->name, areaX + 41, rowY + 6, kAlignLeft, 0);
        mFont::smallBlack->setTypePaint(g, InfoMemList::getCaptionClan(list[i]->chucvu), areaX + 41, rowY + 18,
                                        kAlignLeft, 0);
    }
    GameCanvas::resetTrans(g);
}
