/*
 * Paints the group's members as a column of cards and supplies what differs from the crew member
 * list: where the rows live, how they are asked for and which dialog a card opens. The rows are
 * MainSudo::groupMembers itself, not a copy, so a change made there shows at the next paint.
 */
#include "social/Sudo_Mem.h"

#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/MainSudo.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/CrewTabs.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemSudo.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/MainObject.h"

namespace {
using namespace crewtabs;
constexpr int8_t kMemberList = 2;
constexpr int32_t kCardColours = 3, kStripColours = 1;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
}  // namespace

// No crew record is passed, since members() supplies the rows. rowH takes the step that paint
// uses, so base code measuring by rowH agrees with the cards drawn.
Sudo_Mem::Sudo_Mem(const std::string& name) : Clan_Mem(name, nullptr) { rowH = kCardRow; }

MainClan::Members& Sudo_Mem::members() { return MainSudo::groupMembers; }

void Sudo_Mem::askAgain() { GlobalService::gI().Send_Sudo(kMemberList); }

void Sudo_Mem::openCard(const std::shared_ptr<InfoMemList>& member) {
    GameCanvas::overlayDialog = std::make_shared<MsgInfoMemSudo>(member);
}

void Sudo_Mem::paint(mGraphics& g) {
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 2);
    g.translate(0, -(lineScroller ? lineScroller->shownOffset : 0));
    const auto& list = members().list;
    // The strip's width c2 also places the level: an area 200 wide gives c = 204 and c2 = 152, and
    // 152 / 5 * 4 is 120 in whole numbers, so the badge stands at a + 170.
    const int32_t a = areaX - 2, c = areaWidth + 4, c2 = c - 52;
    const bool loading = paintLoading(g);
    // While the loading mark is up no card is painted. Entries are dereferenced unchecked, so the
    // list must hold no null row.
    for (size_t i = 0; !loading && i < list.size(); ++i) {
        const InfoMemList& member = *list[i];
        // Cards are 40 high in steps of 48, which leaves 8 between them; the third starts at areaY
        // + 96.
        const int32_t r = areaY + kCardRow * int32_t(i);
        AvMain::paintRect(g, a, r, c - 1, kCardHeight, 1, kCardColours);
        AvMain::paintRect(g, a + 45, r + 2, c2, 14, 1, kStripColours);
        pieces::image(g, AvMainImages::bordericon, a + 20, r + 20, kCentre);
        MainObject::paintHeadEveryWhere(g, member.head, member.hair, member.extraPart, a + 18, r + 54, 0);
        if (const auto& dots = AvMainImages::statusonline) {
            dots->drawFrame(member.status, float(a + 45 + c2 / 10), float(r + 28), 0, kCentre, g);
        }
        pieces::image(g, AvMainImages::lvclan, a + c2 / 5 * 4 + 50, r + 17, 0);
        if (mFont::smallBlack) {
            mFont::smallBlack->setTypePaint(g, member.altName, a + 45 + c2 / 2, r + 3, kAlignCentre, 0);
            mFont::smallBlack->setTypePaint(g, std::to_string(member.lv), a + c2 / 5 * 4 + 63, r + 24, kAlignCentre,
                                            0);
        }
        if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, member.name, a + 45 + c2 / 2, r + 22, kAlignCentre, 0);
    }
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
}
