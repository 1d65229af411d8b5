/*
 * Exercises the writing, reading and setting aside of private files on the real file system,
 * inside a temporary folder for each test. The tests plant links, FIFOs, folders and leftovers,
 * call one function and then look at the disk as well as at the result; failures are compared by
 * their exact text. The creation mask and the alarm belong to the whole process, so the tests that
 * change them put them back.
 */
#include "base/file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace qorn {

namespace {

namespace fs = std::filesystem;

// Does not follow a link: one left at the path would show its own mode, not that of the file
// behind it, so a comparison with the private mode also catches a link.
fs::perms permissions(Path const& path)
{
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

TEST(PrivateFile, ReplacesTheFileWholeAndForTheOwnerAlone)
{
    struct Case {
        char const* name;
        std::string content;
        // Left where the file goes, by a crash or by someone else.
        std::function<void(Path const& target, Path const& temporary)> before;
    };
    test::TemporaryFolder const folder;
    auto const victim = folder.path() / "victim";
    auto const private_mode = fs::perms::owner_read | fs::perms::owner_write;
    std::vector<Case> const cases{
        {"an empty file", "", [](Path const&, Path const&) {}},
        {"in folders still to make", "a", [](Path const&, Path const&) {}},
        {"over an old one", "new",
            [](Path const& target, Path const&) { ASSERT_TRUE(write_private_file(target, "old")); }},
        {"over a crash's wide temporary", "b",
            [](Path const&, Path const& temporary) {
                ASSERT_TRUE(write_private_file(temporary, "half"));
                fs::permissions(temporary, fs::perms::all);
            }},
        {"past a link planted as the temporary", "c",
            [&](Path const&, Path const& temporary) {
                ASSERT_TRUE(write_private_file(victim, "untouched"));
                // A link needs its folder to exist, and nothing has been written in this case's
                // folder yet that would have made it.
                fs::create_directories(temporary.parent_path());
                fs::create_symlink(victim, temporary);
            }},
    };

    // Nothing may rely on the creation mask to keep the file private.
    auto const mask = umask(0);
    for (int i = 0; auto const& [name, content, before] : cases) {
        SCOPED_TRACE(name);
        auto const target = folder.path() / std::to_string(i++) / "deeper" / "session";
        // The name has no extension, so this gives session.tmp beside the target, which must be
        // the name the writer itself uses for the planted leftovers to matter.
        auto const temporary = Path(target).replace_extension("tmp");
        before(target, temporary);

        ASSERT_TRUE(write_private_file(target, content));
        EXPECT_EQ(read_file(target), content);
        EXPECT_EQ(permissions(target), private_mode);
        // The status of the link itself is asked for, because a dangling link would otherwise pass
        // as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    umask(mask);

    EXPECT_EQ(read_file(victim), "untouched");
    EXPECT_EQ(permissions(victim), private_mode);
}

TEST(PrivateFile, AFolderThatCannotBeMadeIsTheSystemsError)
{
    test::TemporaryFolder const folder;
    ASSERT_TRUE(write_private_file(folder.path() / "plain", "a file"));

    EXPECT_EQ(write_private_file(folder.path() / "plain" / "session", "token"), failure("Not a directory"));
    EXPECT_EQ(read_file(folder.path() / "plain"), "a file");
}

TEST(PrivateFile, AFailedWriteLeavesNoTemporaryBehind)
{
    test::TemporaryFolder const folder;
    auto const target = folder.path() / "session";
    // A folder that holds something cannot be replaced by a file.
    fs::create_directories(target / "inside");

    EXPECT_EQ(write_private_file(target, "token"), failure("Is a directory"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "session.tmp")));
}

TEST(OwnFile, IsReadOnlyWhenItIsARegularFileOfItsOwnWithinTheLimit)
{
    test::TemporaryFolder const folder;
    auto const at = [&](std::string_view name) { return folder.path() / name; };
    ASSERT_TRUE(write_private_file(at("plain"), "1234"));
    ASSERT_TRUE(write_private_file(at("outside"), "the user's key"));
    fs::create_symlink(at("outside"), at("link"));
    fs::create_symlink(at("nowhere"), at("dangling"));
    fs::create_directory(at("folder"));
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);

    using Read = Result<std::optional<std::string>>;
    std::vector<std::pair<std::string, Read>> const cases{
        {"plain", std::optional<std::string>("1234")},
        {"missing", std::optional<std::string>()},
        {"link", failure("a symbolic link")},
        {"dangling", failure("a symbolic link")},
        {"folder", failure("a folder")},
        // Opened, it would wait for a writer for ever.
        {"fifo", failure("a FIFO")},
        {"/dev/null", failure("not a regular file")},
    };
    // Joining an absolute path drops the folder before it, so the last case really reads
    // /dev/null. The limit is inclusive: the four bytes of "1234" pass with 4 and fail with 3
    // below.
    for (auto const& [name, expected] : cases)
        EXPECT_EQ(read_own_file(at(name), 4), expected) << name;
    EXPECT_EQ(read_own_file(at("plain"), 3), failure("larger than 3 bytes"));

    // Its size says 0, as a file's says less while it grows.
    auto const grown = read_own_file("/proc/self/status", 1 << 20);
    ASSERT_TRUE(grown && *grown);
    EXPECT_TRUE((*grown)->starts_with("Name:")) << **grown;
    EXPECT_TRUE((*grown)->ends_with("\n")) << **grown;
    // The reported size of 0 is under the limit, so only counting the bytes actually read can
    // refuse this.
    EXPECT_EQ(read_own_file("/proc/self/status", 10), failure("larger than 10 bytes"));
}

TEST(OwnFile, AnUnusableOneIsKeptAsideUnderAFreeNameAndOtherKindsStay)
{
    test::TemporaryFolder const folder;
    auto const file = folder.path() / "folders.json";
    for (auto const* kept : {"folders.json.unreadable", "folders.json.unreadable-2"}) {
        ASSERT_TRUE(write_private_file(file, kept));
        // The second round finds the first name taken by the file of the first round, so it must
        // get the -2. Each content is the name expected for it, which ties the kept file to its
        // round.
        EXPECT_EQ(keep_unusable_file(file, "not JSON"), folder.path() / kept);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(read_file(folder.path() / kept), kept);
    }

    fs::create_symlink(folder.path() / "elsewhere", file);
    EXPECT_EQ(keep_unusable_file(file, "a symbolic link"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST(PrivateFile, IsRewrittenOnlyWhenItIsNotAlreadyARegularFileWithThatContent)
{
    test::TemporaryFolder const folder;
    auto const at = [&](std::string_view name) { return folder.path() / name; };
    ASSERT_TRUE(write_private_file(at("same"), "icon"));
    ASSERT_TRUE(write_private_file(at("other"), "old"));
    // The content behind the link is the one about to be written: a check that followed the link
    // would find nothing to change and leave the link in place.
    ASSERT_TRUE(write_private_file(at("elsewhere"), "icon"));
    fs::create_symlink(at("elsewhere"), at("link"));
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    struct stat before = {};
    ASSERT_EQ(stat(at("same").c_str(), &before), 0);

    // Opened, the FIFO would wait for a writer for ever.
    alarm(60);
    for (auto const* name : {"same", "other", "link", "fifo", "missing"}) {
        ASSERT_TRUE(write_private_file_if_changed(at(name), "icon")) << name;
        EXPECT_EQ(fs::symlink_status(at(name)).type(), fs::file_type::regular) << name;
        EXPECT_EQ(read_file(at(name)), "icon") << name;
    }
    // Without this the pending alarm could end the whole test program during some later test.
    alarm(0);
    struct stat after = {};
    ASSERT_EQ(stat(at("same").c_str(), &after), 0);
    // A write that replaces the file gives it another inode, so the same number shows that this
    // one was left alone.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(read_file(at("elsewhere")), "icon");
}

// However late the process is killed, the file is either the old one or the new one, never a part of either.
TEST(PrivateFile, AKillAtAnyMomentLeavesAWholeFile)
{
    test::TemporaryFolder const folder;
    auto const target = folder.path() / "folders.json";
    // The old version is 1,048,576 bytes of one letter and the new one 1,572,864 of another, so a
    // cut file or a mixture equals neither.
    std::string const versions[] = {std::string(1 << 20, 'o'), std::string(3 << 19, 'n')};
    ASSERT_TRUE(write_private_file(target, versions[0]));

    for (int round = 0; round < 12; ++round) {
        auto const writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must not return into the test runner, so it writes until it is killed.
            // Turn 1 writes the new version first, as the old one is already there.
            for (size_t turn = 1;; ++turn)
                (void)write_private_file(target, versions[turn % 2]);
        }
        // From 500 µs in the first round to 8,200 µs in the last, to hit different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 700));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto const content = read_file(target);
        ASSERT_TRUE(content);
        EXPECT_TRUE(*content == versions[0] || *content == versions[1]) << "round " << round << ": " << content->size();
    }
}

}

}
