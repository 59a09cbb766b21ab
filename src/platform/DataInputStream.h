#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/myReader.h"

// The holder through which records, server data tables and packaged data
// files are read: users read through `r`.
class DataInputStream {
public:
    myReader r;

    explicit DataInputStream(std::vector<int8_t> bytes) : r(std::move(bytes)) {}

    // A reader over the packaged text or data file at `path`; nothing when
    // there is no such resource.
    static std::optional<DataInputStream> __getResourceAsStream(const std::string& path);

    // The fixed tick's hook for deferred resource loads. Nothing in the
    // client defers one, so there is nothing to serve.
    static void update() {}
};
