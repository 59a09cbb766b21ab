#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "net/myReader.h"
#include "net/myWriter.h"

// One protocol message: a request being built (writer) or a received
// message (reader over its payload).
class Message {
public:
    int8_t command = 0;
    std::optional<myWriter> writer;
    std::optional<myReader> reader;
    // Set by the handler of command 2 before it queues the message for the
    // world: that layout lacks one 32-bit field that command 100 carries.
    bool oldFireLayout = false;

    // A request: the command and an empty writer.
    explicit Message(int8_t command) : command(command), writer(std::in_place) {}
    // A received message: the command and a reader at the payload's start.
    Message(int8_t command, std::vector<int8_t> payload)
        : command(command), reader(std::in_place, std::move(payload)) {}
};
