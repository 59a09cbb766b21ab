#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnityEngine {

// One HTTP(S) GET in the background, polled by the frame loop:
//
//   auto www = std::make_unique<WWW>(url);     // starts at once
//   ... each frame: if (www->isDone()) use www->error() / www->text();
//
// Only a 2xx answer is a success. Any failure (bad address, no connection,
// time-out, an error status, a body over kMaxBodyBytes) leaves text and
// bytes empty and sets `error`. The result fields are complete once
// `isDone` is seen true. Destroying the object does not stop the download;
// the background task keeps what it needs alive.
class WWW {
public:
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    // Limits of every download; tests shorten them.
    struct Limits {
        long connectTimeoutMs;
        long totalTimeoutMs;
    };
    static inline Limits limits{5000, 15000};

    const std::string url;

    explicit WWW(std::string url);
    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    bool isDone() const;
    // Valid once isDone is true.
    const std::string& text() const;
    const std::vector<uint8_t>& bytes() const;
    // The failure's text; nothing after a success.
    const std::optional<std::string>& error() const;
    // Response header name to its values joined with ",".
    const std::map<std::string, std::string>& responseHeaders() const;
    // 1 after a successful download, else 0.
    float progress() const;

    // Does nothing: a running download is not cancelled.
    void Dispose() {}

    struct Result;

private:
    const Result& visible() const;

    std::shared_ptr<Result> result_;
};

}  // namespace UnityEngine
