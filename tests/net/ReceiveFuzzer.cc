// Feeds arbitrary server bytes through the receive path: framing, the key
// exchange and the XOR stream, dispatch by command id, the handlers built so
// far (the world's on a ready map), and stand-in handlers that read every
// kind of field with myReader until the payload runs out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "../messages/ReadyWorld.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "ui/GameCanvas.h"

namespace {
// Reads fields in an order chosen by the payload itself.
void readEverything(Message& message) {
    myReader& r = *message.reader;
    while (r.available() > 0) {
        switch (static_cast<uint8_t>(r.readSByte()) % 6) {
            case 0: r.readShort(); break;
            case 1: r.readInt(); break;
            case 2: r.readLong(); break;
            case 3: r.readStringUTF(); break;
            case 4: {
                std::vector<int8_t> array(static_cast<uint8_t>(r.readSByte()) % 64);
                r.read(array);
                break;
            }
            default: r.readSByte(); break;
        }
    }
    r.readInt();  // always past the end: the dispatcher must take it
}

class FuzzHandlers : public ReadMessenge {
public:
    void Thanh_Toan(Message& m) override { readEverything(m); }
    void ChatTab(Message& m) override { readEverything(m); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzHandlers handlers;
    GameCanvas::readMessenge = &handlers;
    fuzzworld::readyWorld();
    size_t offset = 0;
    Session_ME::MessageCollector collector(
        [&](uint8_t* out, size_t count) {
            if (size - offset < count) return false;
            if (count) std::memcpy(out, data + offset, count);
            offset += count;
            return true;
        },
        [](std::shared_ptr<Message> message) { GlobalMessageHandler::gI().onMessage(*message); },
        nullptr);
    collector.run();
    return 0;
}
