/*
 * Turns a short secret into prefixed Base64 text and back, using AES-256-GCM under a key file
 * owned by the current user. Protecting loads the key, creating it on first use, then seals and
 * encodes; unprotecting checks the prefix, decodes, loads an existing key and opens the box. Both
 * directions must agree on the box layout of nonce, cipher text and tag, and on the context
 * string. Each failing step ends in an empty result, and the key copies held here are wiped on
 * every way out.
 */
#include "platform/SecretBox.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/Crypto.h"
#include "platform/PosixIo.h"

namespace {
constexpr const char* kClientFolder = "game-client";
constexpr const char* kKeyFile = "secret.key";
constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// Binds the cipher text to its use, so it cannot be passed off elsewhere.
constexpr std::string_view kContext = "MAIN_user_pass";

using Key = std::array<unsigned char, kKeyBytes>;

// Wipes the key when it goes out of scope.
struct KeyHolder {
    Key key{};
    ~KeyHolder() { Crypto::wipe(key.data(), key.size()); }
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Only absolute paths count: a relative XDG_DATA_HOME or HOME is passed over, then the account's
// passwd entry is tried, and an empty string means no folder was found.
std::string dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    return std::string(home) + "/.local/share";
}

// Creates each level in turn, since mkdir makes only one. Starting at 1 skips the leading slash:
// "/a/b" gives "/a", then "/a/b". Levels that already exist are accepted, and new ones are open to
// this user alone.
bool makeFolders(const std::string& path) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string prefix = path.substr(0, at);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The key is used only when the file is a plain file of this user that no
// one else can read or write.
bool readKey(const std::string& path, Key& key) {
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The checks use the open descriptor, so they describe the very file that is read next, even
    // if the path is replaced meanwhile. Mode 0600 passes the 077 mask; 0640 leaves 040 and is
    // refused.
    const bool trusted = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         info.st_uid == ::getuid() && (info.st_mode & 077) == 0 &&
                         info.st_size == static_cast<off_t>(kKeyBytes);
    const bool read = trusted && PosixIo::readAll(fd, key.data(), key.size());
    ::close(fd);
    return read;
}

// Several client processes may start at once: the key is written under a
// temporary name and linked into place, so a reader never sees half a key
// and an existing key is never replaced.
bool createKey(const std::string& folder, const std::string& path) {
    KeyHolder fresh;
    if (RAND_bytes(fresh.key.data(), static_cast<int>(fresh.key.size())) != 1) return false;
    const std::string temporary = folder + "/." + kKeyFile + "." + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The bytes are flushed to disk before the link below gives them their final name.
    bool ok = PosixIo::writeAll(fd, fresh.key.data(), fresh.key.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even when the write failed.
    ok = ::close(fd) == 0 && ok;
    // EEXIST counts as success: another process linked its key first, and that one is to be used.
    ok = ok && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temporary.c_str());
    return ok;
}

bool loadOrCreateKey(Key& key) {
    const std::string path = SecretBox::keyFilePath();
    if (path.empty()) return false;
    // A key file that exists but fails the checks is not replaced: createKey then meets EEXIST,
    // the second read fails as well, and no key is returned.
    if (readKey(path, key)) return true;
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!makeFolders(folder) || !createKey(folder, path)) return false;
    // Reads the file back instead of keeping the generated bytes, so that processes starting
    // together all end up with the key that was linked first.
    return readKey(path, key);
}

// Never creates a key, because a new one could not open text sealed under an earlier one.
bool loadExistingKey(Key& key) {
    const std::string path = SecretBox::keyFilePath();
    return !path.empty() && readKey(path, key);
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 33 bytes that is 44 + 1; the resize below drops the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::vector<unsigned char>> sealBox(const Key& key, std::string_view secret) {
    // One buffer holds nonce, cipher text and tag in that order. GCM keeps the length of its
    // input, so a 5-byte secret takes 12 + 5 + 16 = 33 bytes.
    std::vector<unsigned char> box(kNonceBytes + secret.size() + kTagBytes);
    // GCM must not reuse a nonce under the same key, so each call draws a new one.
    if (RAND_bytes(box.data(), static_cast<int>(kNonceBytes)) != 1) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The update with a null output feeds in the context as authenticated data: it is covered by
    // the tag but not stored in the box. The tag can be fetched only after the final call.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), box.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(kContext.data()),
                          static_cast<int>(kContext.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), box.data() + kNonceBytes, &length,
                          reinterpret_cast<const unsigned char*>(secret.data()),
                          static_cast<int>(secret.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), box.data() + kNonceBytes + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            box.data() + kNonceBytes + secret.size()) == 1;
    if (!ok) return std::nullopt;
    return box;
}

std::optional<std::string> openBox(const Key& key, std::vector<unsigned char> box) {
    // Keeps the subtraction below from wrapping round. A box of exactly 28 bytes holds an empty
    // secret.
    if (box.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const size_t size = box.size() - kNonceBytes - kTagBytes;
    std::string secret(size, '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The same context must be fed in before the cipher text, or the tag will not match. The tag
    // is checked only in the final call, so the text written by then is still unverified.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), box.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(kContext.data()),
                          static_cast<int>(kContext.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(secret.data()), &length,
                          box.data() + kNonceBytes, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                            box.data() + kNonceBytes + size) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(secret.data()) + length,
                            &length) == 1;
    if (ok) return secret;
    // A failed check may leave unverified plain text in the buffer, so it is wiped and not handed
    // out.
    Crypto::wipe(secret.data(), secret.size());
    return std::nullopt;
}
}  // namespace

std::optional<std::string> SecretBox::protect(std::string_view secret) {
    KeyHolder holder;
    if (!loadOrCreateKey(holder.key)) return std::nullopt;
    std::optional<std::vector<unsigned char>> box = sealBox(holder.key, secret);
    if (!box) return std::nullopt;
    return std::string(kPrefix) + base64Encode(*box);
}

std::optional<std::string> SecretBox::unprotect(std::string_view text) {
    if (!isProtectedForm(text)) return std::nullopt;
    std::optional<Crypto::Bytes> box = Crypto::base64Decode(text.substr(kPrefix.size()));
    if (!box) return std::nullopt;
    KeyHolder holder;
    if (!loadExistingKey(holder.key)) return std::nullopt;
    return openBox(holder.key, std::vector<unsigned char>(box->begin(), box->end()));
}

// substr shortens its count to fit, so text shorter than the prefix simply compares unequal.
bool SecretBox::isProtectedForm(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }

std::string SecretBox::keyFilePath() {
    const std::string home = dataHome();
    if (home.empty()) return {};
    return home + "/" + kClientFolder + "/" + kKeyFile;
}
