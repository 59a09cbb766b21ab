/*
 * Wraps Base64 decoding, MD5 and TripleDES decryption so that the two decoders report bad input as
 * an empty optional. The MD5 digest has the 16 bytes that the decryption key takes. Decrypted
 * bytes are wiped from the parts of the work buffer that are not returned.
 */
#include "platform/Crypto.h"

#include <memory>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {
bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '+' || c == '/';
}
}  // namespace

std::optional<Crypto::Bytes> Crypto::base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        compact.push_back(c);
    }
    if (compact.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!compact.empty() && compact.back() == '=') padding = 1;
    if (compact.size() >= 2 && compact[compact.size() - 2] == '=') padding = 2;
    // Only the counted padding is left out of this check, so an "=" earlier in the text is
    // refused.
    for (size_t i = 0; i < compact.size() - padding; ++i) {
        if (!isBase64Char(compact[i])) return std::nullopt;
    }
    Bytes out(compact.size() / 4 * 3);
    // Empty text is valid and decodes to no bytes, which differs from the failure result.
    if (compact.empty()) return out;
    int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                 static_cast<int>(compact.size()));
    if (length < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" reports 3, and taking off 2 leaves the
    // single real byte.
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

std::array<uint8_t, 16> Crypto::md5(std::string_view data) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

std::optional<Crypto::Bytes> Crypto::tripleDesEcbDecrypt(const std::array<uint8_t, 16>& key,
                                                         const Bytes& cipherText) {
    // DES works in 8-byte blocks, and padded text has at least one.
    if (cipherText.empty() || cipherText.size() % 8 != 0) return std::nullopt;
    // The smart pointer frees the context on every return below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr) != 1) {
        return std::nullopt;
    }
    // The update call may need room for one block beyond its input.
    Bytes plain(cipherText.size() + 8);
    int written = 0;
    int last = 0;
    // Update holds back the last block; the final call checks its padding and writes after the
    // bytes already there, so the order matters.
    bool ok = EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipherText.data(),
                                static_cast<int>(cipherText.size())) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) == 1;
    if (!ok) {
        wipe(plain.data(), plain.size());
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(written + last);
    // Wiped before the resize, which would drop the tail from the vector's size without clearing
    // it.
    wipe(plain.data() + size, plain.size() - size);
    plain.resize(size);
    return plain;
}

void Crypto::wipe(void* data, size_t size) {
    // Unlike a plain memset, this call is not optimised away when the memory is freed next.
    if (data && size) OPENSSL_cleanse(data, size);
}
