#include "social/Clan_Info.h"

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/CrewTabs.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int32_t kAnnouncementInset = 6;
constexpr int32_t kRowHeight = 19;
constexpr int32_t kAlignLeft = 0;
}  // namespace

Clan_Info::Clan_Info(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 5), clan(std::move(crew)) {}

void Clan_Info::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, kRowHeight);
    wrapAnnouncement();
}

void Clan_Info::wrapAnnouncement() {
    announcementLines = clan->announcement.empty() ? std::vector<std::string>{}
                                                   : wrap(clan->announcement, areaWidth - kAnnouncementInset);
}

void Clan_Info::paint(mGraphics& g) {
    if (!mFont::smallBlack) return;
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 4);
    int32_t rowY = areaY + 4;
    mFont::smallBlack->setTypePaint(g, clan->name, areaX + 7, rowY, kAlignLeft, 0);
    for (const std::string& line : announcementLines) {
        rowY += kRowHeight;
        mFont::smallBlack->setTypePaint(g, line, areaX + 7, rowY, kAlignLeft, 0);
    }
    GameCanvas::resetTrans(g);
}
