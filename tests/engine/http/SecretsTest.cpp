/*
 * Checks the crypto helpers against fixed answers, then follows a secret through saving, reopening
 * the data folder and losing its key file.
 */
#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    const std::string cipher = crypto::desEncrypt("token&42", "12345678");
    // Eight bytes of text give sixteen of cipher, as the padding adds a whole block to a text that
    // fills one.
    EXPECT_EQ(crypto::toHex(cipher), "b997aa2fb641f8d45eefc7d3e1941569");
    EXPECT_EQ(crypto::desDecrypt(cipher, "12345678"), "token&42");
    EXPECT_FALSE(crypto::fromHex("0g"));
}

TEST(Secrets, AreNeverOnDiskInClearAndGoWithTheirKey) {
    const fs::path folder = dataFolder::path() / "player";
    dataFolder::open(folder);
    prefs::setSecret("Token", "very-secret");
    prefs::setInt("coins", 7);
    prefs::commit();
    for (const fs::path& file : files::under(folder))
        EXPECT_THAT(files::read(file), testing::Not(testing::HasSubstr("very-secret"))) << file;
    EXPECT_EQ(fs::status(folder / "secrets.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Opening the folder again reads the preferences back from disk, so the secret must survive
    // being stored.
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getString("Token"), "very-secret");

    fs::remove(folder / "secrets.key");
    dataFolder::open(folder);
    // Without its key the secret counts as absent rather than failing the load, and plain values
    // such as coins are untouched.
    EXPECT_FALSE(prefs::has("Token"));
    EXPECT_EQ(prefs::getInt("coins"), 7);
}
