#pragma once
// The input format of the message fuzz targets: records of one command
// selector byte (an index into the target's command list), one length byte
// and that many payload bytes (fewer at the end of the input), each handed
// to the dispatcher as one received message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "messages/GlobalMessageHandler.h"
#include "net/Message.h"

namespace fuzzrecords {

template <size_t N>
void feed(const uint8_t* data, size_t size, const int8_t (&commands)[N]) {
    size_t offset = 0;
    while (offset + 2 <= size) {
        const int8_t command = commands[data[offset] % N];
        const size_t length = data[offset + 1];
        offset += 2;
        const size_t take = std::min(length, size - offset);
        Message message(command, std::vector<int8_t>(data + offset, data + offset + take));
        offset += take;
        GlobalMessageHandler::gI().onMessage(message);
    }
}

}  // namespace fuzzrecords
