// Requests of the login, character and data road, and the shared frame of
// every request.
#include "account/ListChar_Screen.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "net/RequestFields.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/MotherCanvas.h"

using namespace request;

namespace {
// Sent by Login as a text field of its own, after the zoom byte.
constexpr const char* kClientVersion = "1.2.4";
// Frames during which a second character choice is ignored.
constexpr int32_t kSelectCharWaitFrames = 100;
// The small-image category continues above 10000 at 26000.
constexpr int32_t kSmallImageBase = 10000;
constexpr int32_t kSmallImageHighBase = 26000;

// The zoom byte of the login and picture-pack requests: iOS builds send the
// zoom of the downloaded pictures, the others the drawing zoom level.
int32_t zoomByte() { return GameCanvas::isIos() ? GameMidlet::imageZoom : mGraphics::zoomLevel; }

// No count goes before the texts: a request whose body needs one writes it first, as InputServer
// does, while RegisterNew sends the strings alone.
void writeTexts(myWriter& w, const std::vector<std::string>& texts) {
    for (const auto& text : texts) w.writeUTF(text);
}
}  // namespace

// Runs the whole request in one call: begin() supplies the message, fill writes the body, and
// send() follows. A std::exception thrown by fill only ends the body early; an exception of
// another type would leave before send().
void GlobalService::build(int8_t command, const std::function<void(myWriter&)>& fill) {
    Message& message = begin(command);
    try {
        fill(*message.writer);
    } catch (const std::exception&) {
        // The request goes out with the fields written so far.
    }
    send();
}

void GlobalService::sendEmpty(int8_t command) {
    build(command, [](myWriter&) {});
}

// The order of the fields is the wire layout, so a field may not be moved or dropped on this side
// alone.
void GlobalService::Login(const std::string& account, const std::string& password, int8_t type) {
    build(-2, fields(B{type}, U{account}, U{password}, B{zoomByte()}, U{kClientVersion}, B{GameMidlet::deviceType},
                     B{ListChar_Screen::selectedCharSlot}, U{""}, U{GlobalService::kClientIdentity}));
}

void GlobalService::Register(const std::string& user, const std::string& password) {
    build(-26, fields(U{user}, U{password}));
}

void GlobalService::RegisterNew(const std::vector<std::string>& texts) {
    build(-103, [&](myWriter& w) { writeTexts(w, texts); });
}

void GlobalService::InputServer(int16_t dialogId, const std::vector<std::string>& texts) {
    build(-58, [&](myWriter& w) {
        w.writeShort(dialogId);
        writeByteCount(w, texts.size());
        writeTexts(w, texts);
    });
}

void GlobalService::Select_Char(int16_t charId, int8_t withSupport, int16_t supportCharId) {
    // While the countdown runs the choice is dropped without a message. It is set again only after
    // a request has been built, so a dropped choice doesn't lengthen the wait.
    if (GameCanvas::selectCharWait > 0) return;
    build(-9, fields(S{charId}, B{withSupport}, S{supportCharId}));
    GameCanvas::selectCharWait = kSelectCharWaitFrames;
}

void GlobalService::Create_Char(const std::string& name, int8_t charClass, int16_t head, int16_t hair) {
    build(-8, fields(U{name}, B{charClass}, S{head}, S{hair}));
}

void GlobalService::Del_Char(int8_t action, int16_t charId) { build(-37, fields(B{action}, S{charId})); }

void GlobalService::get_DATA(int8_t kind) { build(-7, fields(B{kind})); }

void GlobalService::Save_RMS_Server(int8_t action, int8_t record, const std::optional<std::vector<int8_t>>& data) {
    build(-33, [&](myWriter& w) {
        w.writeByte(action);
        w.writeByte(record);
        // Absent data ends the request after the two bytes, while an empty vector still sends a
        // count of 0.
        if (!data) return;
        // The count is a signed short on the server's side.
        if (data->size() > 32767) throw FieldError("settings record too long");
        // The size is at most 32767 here, so it fits the signed short exactly.
        w.writeShort(static_cast<int32_t>(data->size()));
        for (int8_t byte : *data) w.writeByte(byte);
    });
}

void GlobalService::GetTemplate(int8_t kind, int16_t id) { build(48, fields(B{kind}, S{id})); }

void GlobalService::getDataPart(int16_t partId) { build(-82, fields(S{partId})); }

void GlobalService::getDataInfoPotion(int16_t potionId) { build(-105, fields(S{potionId})); }

void GlobalService::getDataEffAuto(int16_t id) { build(-44, fields(S{id})); }

void GlobalService::getDataSkillEFf(int8_t value, int16_t id) { build(74, fields(B{value}, S{id})); }

void GlobalService::load_image(int16_t id, int16_t base) {
    // With base 10000, ids from 10000 up are moved: id 10005 gives 10005 - 10000 + 26000 = 26005,
    // while id 5 gives 10005. Any other base is just added, so id 7 with base 2000 gives 2007.
    const int32_t number = base == kSmallImageBase && id >= kSmallImageBase ? id - kSmallImageBase + kSmallImageHighBase
                                                                            : id + base;
    build(-51, fields(S{number}));
}

void GlobalService::Request_Image_Android() { build(-38, fields(B{zoomByte()})); }

void GlobalService::changeMapOk() {
    build(0, [](myWriter& w) {
        // Checked before the first write, so without a map no field is written and the null map is
        // not dereferenced.
        if (!MotherCanvas::loadMap) throw FieldError("no map loaded");
        w.writeShort(MotherCanvas::loadMap->mapID);
        w.writeByte(0);
    });
}
