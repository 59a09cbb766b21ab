// Server notices (message -31): type, text, colour and display time. The
// automation sees the text first; then the notice joins the HUD's queue.
#include <memory>

#include "automation/Vantrel.h"
#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "ui/AvMain.h"

namespace {
constexpr int8_t kSmallColouredText = 0;
constexpr int8_t kNameColouredText = 1;

void readServerNotice(myReader& r) {
    const int8_t type = r.readSByte();
    auto notice = std::make_shared<InfoShowNotify>(r.readStringUTF(), type);
    const int8_t colour = r.readSByte();
    notice->serverTime = r.readShort();
    mFont* font = nullptr;
    if (type == kSmallColouredText) font = AvMain::setTextColor(colour);
    if (type == kNameColouredText) font = AvMain::setTextColorName(colour);
    notice->setFont(font);
    Vantrel::NotifySerVer(notice->text);
    Interface_Game::addInfoServer(std::move(notice));
}
}  // namespace

void ReadMessenge::Notify_Server(Message& m) { guarded(m, readServerNotice); }
