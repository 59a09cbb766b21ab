#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The few primitives the account file needs, on OpenSSL's libcrypto.
class Crypto {
public:
    using Bytes = std::vector<uint8_t>;

    // Standard Base64 with padding; white space is skipped. Nothing when the
    // text is not valid Base64.
    static std::optional<Bytes> base64Decode(std::string_view text);
    static std::array<uint8_t, 16> md5(std::string_view data);
    // Two-key TripleDES (EDE), ECB, PKCS#7 padding. Nothing on a bad length
    // or bad padding.
    static std::optional<Bytes> tripleDesEcbDecrypt(const std::array<uint8_t, 16>& key,
                                                    const Bytes& cipherText);
    // Overwrites memory that held a secret.
    static void wipe(void* data, size_t size);
};
