#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Where the client connects: the operator's game servers, download servers
// and announcement pages. Every row of the table is one setting of
// "Data/client.ini" (names below); a row without a setting, or with one that
// does not parse, uses its default on 127.0.0.1.
//
//   game      server.1                 world 1, any server      127.0.0.1:2228
//             server.0.0 .. server.0.3 world 0, servers 0 to 3  :2228 :2228 :2239 :2228
//             server.0.other           world 0, any other index 127.0.0.1:2220
//   download  download.1               world 1                  127.0.0.1:2229
//             download.0.even/odd      world 0, by attempt      127.0.0.1:2229
//   notice    notice.1                 world 1                  http://127.0.0.1/notice/world.txt
//             notice.0.0               world 0, server 0        http://127.0.0.1/notice/s0.txt
//             notice.0.other           world 0, other servers   http://127.0.0.1/notice/s1.txt
class ServerChoice {
public:
    struct Endpoint {
        std::string host;
        int32_t port = 0;
        bool operator==(const Endpoint&) const = default;
    };

    // "host<separator>port", split at the last separator so that a host name
    // may hold the separator too. The host is made of letters, digits, "."
    // and "-" and does not start with "-"; the port is 1 to 65535 in plain
    // decimal. Nothing when either part is missing or malformed.
    static std::optional<Endpoint> parse(const std::string& text, char separator);

    static Endpoint gameServer(int32_t world, int32_t serverIndex);
    // The lowest bit of the attempt counter alternates the two world-0 hosts.
    static Endpoint downloadServer(int32_t world, int32_t attempt);
    // An http or https address.
    static std::string announcementUrl(int32_t world, int32_t serverIndex);
};
