#include "main/session/token_store.h"
#include "support/app_fixture.h"

namespace qorn {

namespace {

namespace fs = std::filesystem;

class TokenStore : public test::AppFixture {
protected:
    TokenStore() { launch(); }

    void put_in_keychain(std::string token) { system.keychain.secrets[{"ai.qorn.desktop", "session"}] = token; }
    // A folder in the place of the temporary file stops even the superuser.
    void make_writes_fail() { fs::create_directory(data_path("session.tmp")); }
    Result<std::string> stored() { return read_file(data_path("session")); }
};

TEST_F(TokenStore, KeepsTheTokenPrivatelyUntilSignOut)
{
    put_in_keychain("old");
    write_data_file("folders.json", "[]");

    call("token_set", {{"token", "secret\n"}});
    EXPECT_EQ(call("token_get"), "secret");
    EXPECT_EQ(fs::status(data_path("session")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    call("token_clear");
    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_FALSE(exists(data_path("folders.json")));
    EXPECT_EQ(system.keychain.reads, 0);
}

TEST_F(TokenStore, AsksAnEmptyKeychainOnlyOnce)
{
    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_EQ(system.keychain.reads, 1);
}

TEST_F(TokenStore, LetsTheKeychainEntryGoOnlyWhenTheFileHoldsIt)
{
    put_in_keychain("old");
    make_writes_fail();
    EXPECT_EQ(call("token_get"), "old");
    EXPECT_EQ(system.keychain.secrets.size(), 1);

    remove(data_path("session.tmp"));
    EXPECT_EQ(call("token_get"), "old");
    EXPECT_EQ(stored(), "old");
    EXPECT_TRUE(system.keychain.secrets.empty());
}

TEST_F(TokenStore, NeverEmptiesAFileThatItCannotRead)
{
    fs::create_directory_symlink(system.application.root.path(), data_path("session"));

    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_TRUE(is_symlink(data_path("session")));
}

TEST_F(TokenStore, SignInDuringAKeychainPromptWins)
{
    put_in_keychain("old");
    system.keychain.locked = true;
    test::Pending reading(token_get(*app));

    call("token_set", {{"token", "new"}});
    system.keychain.unlocking.give(true);
    EXPECT_EQ(reading.outcome(), "new");
    EXPECT_EQ(stored(), "new");
    EXPECT_TRUE(system.keychain.secrets.empty());
}

TEST_F(TokenStore, WithoutADataFolderKeepsNothingAnywhere)
{
    put_in_keychain("old");
    system.application.lose_data_folder();

    EXPECT_EQ(refusal("token_set", {{"token", "secret"}}),
        "Вход не сохранён: нет папки данных. Он действует, пока Тевло открыт");
    EXPECT_EQ(call("token_get"), "secret");
    call("token_clear");
    EXPECT_EQ(call("token_get"), nullptr);
    window("main").close_requested.emit();

    EXPECT_EQ(system.keychain.reads, 0);
    EXPECT_TRUE(system.notifications.shown.empty());
    EXPECT_FALSE(exists(Path("ai.qorn.desktop")));
}

TEST_F(TokenStore, ReportsAFailedWriteInTheUsersWordsKeepsTheSignInForTheRunAndStillSignsOut)
{
    call("token_set", {{"token", "secret"}});
    make_writes_fail();

    EXPECT_EQ(refusal("token_set", {{"token", "other"}}),
        "Вход не сохранён: не удаётся записать " + data_path("session").string() + ". Он действует, пока Тевло открыт");
    EXPECT_EQ(stored(), "secret");
    EXPECT_EQ(call("token_get"), "other");
    call("token_clear");
    EXPECT_EQ(call("token_get"), nullptr);
}

TEST_F(TokenStore, ASessionThatIsAFolderIsLeftAsItIsAndTheSignInHoldsForTheRun)
{
    fs::create_directories(data_path("session") / "inside");

    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_THAT(refusal("token_set", {{"token", "secret"}}), testing::StartsWith("Вход не сохранён: "));
    EXPECT_EQ(page("quick").value("token_get"), "secret");
    EXPECT_TRUE(fs::is_directory(data_path("session") / "inside"));
    EXPECT_FALSE(exists(data_path("session.tmp")));
}

TEST_F(TokenStore, NeverHandsOutALinkedFileOrAnUnusableOneWhichIsKeptAside)
{
    auto const key = system.application.root.path() / "id_rsa";
    ASSERT_TRUE(write_private_file(key, "-----BEGIN OPENSSH PRIVATE KEY-----"));
    for (auto const& target : {key, system.application.root.path() / "nowhere"}) {
        fs::create_symlink(target, data_path("session"));
        EXPECT_EQ(call("token_get"), nullptr);
        EXPECT_TRUE(fs::is_symlink(data_path("session")));
        remove(data_path("session"));
    }

    for (auto const& unusable : {std::string("token\xff"), std::string(65 << 10, 't')}) {
        write_data_file("session", unusable);
        EXPECT_EQ(call("token_get"), nullptr);
        EXPECT_EQ(read_file(data_path("session.unreadable")), unusable);
        remove(data_path("session.unreadable"));
    }
}

}

}
