/*
 * Runs one libcurl GET per WWW object on a detached thread and publishes the outcome through a
 * single atomic flag. The constructor creates a shared Result and starts `download`, which calls
 * `fetch`; curl hands body and headers to the two callbacks, which write straight into that
 * Result. Until `done` is set only the download thread touches the other fields, and the accessors
 * return a constant empty Result instead. Setting `done` must therefore stay the last write.
 */
#include "platform/unity/WWW.h"

#include <curl/curl.h>
#include <strings.h>

#include <mutex>
#include <thread>

namespace UnityEngine {

// Shared by the WWW object and its thread, so whichever ends last frees it. `tooLarge` is a note
// from takeBody to fetch and has no accessor.
struct WWW::Result {
    std::string text;
    std::vector<uint8_t> bytes;
    std::optional<std::string> error;
    std::map<std::string, std::string> responseHeaders;
    float progress = 0;
    std::atomic<bool> done{false};
    bool tooLarge = false;
};

namespace {
size_t takeBody(char* data, size_t size, size_t count, void* target) {
    auto* result = static_cast<WWW::Result*>(target);
    const size_t length = size * count;
    // Tested before the insert, so the buffer never grows past the limit: with 65000 bytes held, a
    // chunk of 1000 would make 66000, above 65536, and is refused whole.
    if (result->bytes.size() + length > WWW::kMaxBodyBytes) {
        result->tooLarge = true;
        return 0;  // stops the transfer
    }
    result->bytes.insert(result->bytes.end(), data, data + length);
    return length;
}

std::string trimmed(std::string text) {
    const char* white = " \t\r\n";
    const size_t first = text.find_first_not_of(white);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(white) - first + 1);
}

// Headers about the body rather than the response, which are not listed.
bool describesContent(const std::string& name) {
    static const char* const kContentHeaders[] = {"Allow", "Expires", "Last-Modified"};
    // The comparison covers the 8 characters of "Content-" in any case, so "content-type" and
    // "Content-Length" both match.
    if (strncasecmp(name.c_str(), "Content-", 8) == 0) return true;
    for (const char* header : kContentHeaders) {
        if (strcasecmp(name.c_str(), header) == 0) return true;
    }
    return false;
}

// "Name: value" lines of the final response; a status line starts a new
// response (after a redirect), so earlier headers are dropped.
size_t takeHeader(char* data, size_t size, size_t count, void* target) {
    // Curl calls this once per header line and treats any return value other than the line's
    // length as an error, so skipped lines return `length` too.
    auto* headers = static_cast<std::map<std::string, std::string>*>(target);
    const size_t length = size * count;
    const std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();
        return length;
    }
    const size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is dropped here.
    if (colon == std::string::npos) return length;
    const std::string name = trimmed(line.substr(0, colon));
    if (describesContent(name)) return length;
    const std::string value = trimmed(line.substr(colon + 1));
    auto [entry, inserted] = headers->emplace(name, value);
    // `emplace` leaves an existing entry alone, so a repeated header is joined in order of
    // arrival: "a" then "b" becomes "a,b".
    if (!inserted) entry->second += "," + value;
    return length;
}

// Global set-up has to precede the first curl handle. `call_once` makes simultaneous callers wait
// until it has finished.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Fills `result` from one GET; returns the failure text, or nothing.
std::optional<std::string> fetch(const std::string& url, WWW::Result& result, WWW::Limits limits) {
    CURL* curl = curl_easy_init();
    if (!curl) return "cannot start an HTTP client";
    // Curl writes here during the transfer, so the buffer must live until the handle is cleaned
    // up. It starts empty, which later shows whether curl left a message.
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols as the first address, so an answer cannot lead
    // to a file or another scheme.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its time-outs, which would affect the whole process when
    // transfers run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Refuses a body whose announced size is already too large. A body without an announced size
    // is caught by takeBody as it arrives.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WWW::kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.responseHeaders);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Comes before the general error test, since a transfer stopped by takeBody would otherwise be
    // reported as a plain write error.
    if (result.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "response body too large";
    if (code != CURLE_OK) return message[0] ? std::string(message) : std::string(curl_easy_strerror(code));
    // With redirects followed, this is the status of the last response: a 302 leading to a 200
    // succeeds, a final 404 fails.
    if (status < 200 || status > 299) return "HTTP status " + std::to_string(status);
    return std::nullopt;
}

void download(std::string url, std::shared_ptr<WWW::Result> result, WWW::Limits limits) {
    std::optional<std::string> failure = fetch(url, *result, limits);
    if (failure) {
        // An error page or a partial body is never a result.
        result->bytes.clear();
        // The response headers are kept on failure, so they can still be read after an error
        // status.
        result->error = std::move(failure);
    } else {
        result->text.assign(result->bytes.begin(), result->bytes.end());
        result->progress = 1;
    }
    // The release store pairs with the acquire load in isDone: a reader that sees true also sees
    // every field written above.
    result->done.store(true, std::memory_order_release);
}
}  // namespace

WWW::WWW(std::string address) : url(std::move(address)), result_(std::make_shared<Result>()) {
    initialiseCurlOnce();
    // The thread gets its own copies of the address, the shared pointer and the limits, so it
    // doesn't depend on this object's lifetime, and later changes to `limits` do not affect it.
    std::thread(download, url, result_, limits).detach();
}

// Until the download ends the fields belong to its thread; readers see the
// start values.
namespace {
const WWW::Result& startValues() {
    static const WWW::Result empty;
    return empty;
}
}  // namespace

// References taken before the end keep pointing at the empty start values, so callers must call
// the accessor again once isDone is true.
const WWW::Result& WWW::visible() const { return isDone() ? *result_ : startValues(); }
bool WWW::isDone() const { return result_->done.load(std::memory_order_acquire); }
const std::string& WWW::text() const { return visible().text; }
const std::vector<uint8_t>& WWW::bytes() const { return visible().bytes; }
const std::optional<std::string>& WWW::error() const { return visible().error; }
const std::map<std::string, std::string>& WWW::responseHeaders() const { return visible().responseHeaders; }
float WWW::progress() const { return visible().progress; }

}  // namespace UnityEngine
