/*
 * Seals short texts with a key stored on disk and checks which conditions make sealing or opening
 * fail. Each test points XDG_DATA_HOME into its own temporary folder before calling SecretBox, so
 * the key file appears where keyFile() expects it. Sealing creates the key; the tests then change
 * the sealed text, the key or its surroundings and expect an empty optional rather than wrong
 * text.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "platform/SecretBox.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

class SecretBoxHome : public BaseTest {
protected:
    TempDir dir;
    void SetUp() override { setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1); }
    fs::path keyFile() const { return dir.path() / "share" / "game-client" / "secret.key"; }
};

TEST_F(SecretBoxHome, ProtectsWithAKeyOnlyTheUserCanRead) {
    std::optional<std::string> sealed = SecretBox::protect("hunter2");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_TRUE(sealed->starts_with("pw1:"));
    EXPECT_EQ(sealed->find("hunter2"), std::string::npos);
    EXPECT_EQ(SecretBox::keyFilePath(), keyFile());
    struct stat info {};
    ASSERT_EQ(stat(keyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    EXPECT_EQ(SecretBox::unprotect(*sealed), "hunter2");
    // Sealing the same text twice must give different results, so sealed strings cannot be
    // compared to find equal passwords.
    EXPECT_NE(SecretBox::protect("hunter2"), sealed);
    EXPECT_EQ(SecretBox::unprotect(*SecretBox::protect("")), "");
}

TEST_F(SecretBoxHome, AlteredTextOrAnotherKeyOpensNothing) {
    const std::string sealed = *SecretBox::protect("mật khẩu");
    std::string altered = sealed;
    // Index 10 lies past the four-character "pw1:" prefix, so the payload changes and not the
    // marker. The choice between 'A' and 'B' guarantees a real difference.
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(SecretBox::unprotect(altered).has_value());
    EXPECT_FALSE(SecretBox::unprotect("pw1:").has_value());
    EXPECT_FALSE(SecretBox::unprotect("pw1:***").has_value());
    EXPECT_FALSE(SecretBox::unprotect("clear password").has_value());

    fs::remove(keyFile());
    EXPECT_FALSE(SecretBox::unprotect(sealed).has_value());
    // Opening must not create a replacement key.
    EXPECT_FALSE(fs::exists(keyFile()));
}

TEST_F(SecretBoxHome, AKeyOthersCanReadIsNotUsed) {
    const std::string sealed = *SecretBox::protect("secret");
    fs::permissions(keyFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(SecretBox::unprotect(sealed).has_value());
    EXPECT_FALSE(SecretBox::protect("secret").has_value());
}

TEST_F(SecretBoxHome, WithoutAPlaceForTheKeyThereIsNoProtection) {
    TempDir::write("share/game-client", "a file where the folder should be");
    EXPECT_FALSE(SecretBox::protect("secret").has_value());
}
