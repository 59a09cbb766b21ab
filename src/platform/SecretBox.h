#pragma once
#include <optional>
#include <string>
#include <string_view>

// Per-user protection of a short secret (the remembered password): AES-256-GCM
// under a random key kept in a file only this user can read, outside the data
// folder ($XDG_DATA_HOME/game-client/secret.key, else
// ~/.local/share/game-client/secret.key). The protected form is text:
// "pw1:" followed by Base64 of nonce, cipher text and tag.
class SecretBox {
public:
    static constexpr std::string_view kPrefix = "pw1:";

    // The protected text; nothing when no key can be had.
    static std::optional<std::string> protect(std::string_view secret);
    // The secret back; nothing when the text is not in protected form, the
    // key is missing or different, or the text was altered.
    static std::optional<std::string> unprotect(std::string_view text);
    static bool isProtectedForm(std::string_view text);

    // Where the key lives; empty when no home folder is known.
    static std::string keyFilePath();
};
