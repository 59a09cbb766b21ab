#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The record store: one file per record in the folder "data", named "x",
// the zoom level and the record name, holding exactly the record's bytes.
//
// Callable from any thread. Off the main thread a save or load is handed to
// the frame loop through one request slot, which Rms::update serves at the
// start of the next tick while the asking thread polls every 5 ms.
//
// Record names are partly chosen by the server, so a name that could reach
// outside "data" is refused: nothing is written or read for it.
class Rms {
public:
    using Bytes = std::vector<int8_t>;

    static constexpr const char* kFolder = "data";
    static constexpr int kIdle = 0;
    static constexpr int kServing = 1;
    static constexpr int kSavePending = 2;
    static constexpr int kLoadPending = 3;
    static constexpr int kPollMillis = 5;
    static constexpr int kMaxPolls = 500;

    static void saveRMS(const std::string& name, const Bytes& data);
    // Nothing when the record is absent, unreadable or its name is refused.
    static std::optional<Bytes> loadRMS(const std::string& name);
    // Serves at most one handed-off request; main thread, every tick.
    static void update();
    static void deleteRecord(const std::string& name);
    // Removes the eight old-style table records.
    static void clearRMS();
    // Deletes every file directly inside "data"; folders stay.
    static void clearAll();

    // A name is stored only when it stays one plain file name inside "data".
    static bool isSafeName(const std::string& name);
    // "x" + zoom level + name.
    static std::string keyOf(const std::string& name);

    // The hand-off slot. The state alone is polled; the key, data and
    // ticket change only under the lock.
    static inline std::atomic<int32_t> requestState{kIdle};
    static inline std::string requestKey;
    static inline std::optional<Bytes> requestData;

private:
    static void _saveRMS(const std::string& key, const Bytes& data);
    static std::optional<Bytes> _loadRMS(const std::string& key);
    static bool __saveRMS(const std::string& key, const Bytes& data);
    static std::optional<Bytes> __loadRMS(const std::string& key);

    static bool actsDirectly();
    // Claims the idle slot for a request; false when another is pending.
    static bool post(int32_t state, const std::string& key, std::optional<Bytes> data,
                     uint64_t& ticket);
    static void waitForIdle();

    static inline std::mutex requestLock;
    // Counts posted requests, so a waiter whose load timed out never takes
    // the answer of a later request.
    static inline uint64_t requestTicket = 0;
};
