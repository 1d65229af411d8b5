#include "support/runtime_fixture.h"

#include <sys/stat.h>

namespace qorn::test {
namespace {

using std::filesystem::perms;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

class FilesTest : public RuntimeTest {
protected:
    bool allows(Path const& path) { return runtime->file_scope().check(path).has_value(); }
    std::string read(Path const& path) { return page.exchange("plugin:fs|read_file", {{"path", path}}); }
    std::string write(Path const& path) { return page.exchange("plugin:fs|write_file", {{"path", path}}, "new"); }

    ScriptedPage page = open();
    Path const& home = folders.home;
    Path const& temporary = folders.temporary;
};

TEST_F(FilesTest, JudgesAPathByWhereItLeads)
{
    put(home / "secret");
    create_symlink(home / "secret", folders.data / "link");
    create_symlink(home / "not-yet", folders.data / "dangling");
    create_symlink("loop", folders.data / "loop");
    create_symlink(folders.data, home / "into-data");

    for (auto const& path : {folders.data, folders.cache / ".a/b", folders.log / "a/../b/", home / "into-data/x",
             temporary / "qorn-1-a.txt", temporary / "qorn-shots/a.png"})
        EXPECT_TRUE(allows(path)) << path;
    for (auto const& path : {home / "secret", folders.data / "../x", Path(folders.data) += "2", folders.data / "link",
             folders.data / "missing/../link", folders.data / "dangling", folders.data / "loop", temporary,
             temporary / "other/qorn-1", temporary / "qorn-1/../other", folders.data.relative_path(), Path(),
             folders.data / std::string("..\0x", 4)})
        EXPECT_FALSE(allows(path)) << path;
}

TEST_F(FilesTest, ADenialWinsOverEveryGrant)
{
    create_symlink(put(home / ".ssh/id"), home / "key");
    create_symlink(put(home / "dotfiles/aws/credentials").parent_path(), home / ".aws");
    runtime->file_scope().allow_folder(home);
    runtime->file_scope().allow_file(home / ".ssh/id");

    EXPECT_EQ(read(put(home / ".sshrc")), "content");
    for (auto const& path : {home / ".ssh", home / ".ssh/id", home / "key", home / "dotfiles/aws/credentials",
             home / ".gnupg/a/b", home / "Library/Keychains/a", folders.keyrings / "login.keyring"})
        EXPECT_THAT(read(path), StartsWith("forbidden path")) << path;
}

TEST_F(FilesTest, APageCannotLinkAFolderByWritingTheList)
{
    auto const list = put(folders.data / "folders.json");
    create_symlink(list, folders.cache / "link");

    for (auto const& path : {list, folders.cache / "link", folders.data / "folders.tmp"})
        EXPECT_THAT(write(path), StartsWith("forbidden path")) << path;
    EXPECT_EQ(read(list), "content");
}

TEST_F(FilesTest, AFolderIsGrantedByItsRealNameWhateverItHolds)
{
    create_symlink(put(home / "a*[1]/file").parent_path(), home / "project");
    runtime->file_scope().allow_folder(home / "project");
    EXPECT_TRUE(allows(home / "a*[1]/file"));
    EXPECT_FALSE(allows(home / "ab[1]/file"));
}

TEST_F(FilesTest, APickedSavedOrDroppedPathIsAllowedAndNothingNearIt)
{
    system.display.chosen_files.give({put(home / "picked")});
    page.post("plugin:dialog|open", {{"title", ""}});
    system.display.chosen_files.give({home / "saved"});
    page.post("plugin:dialog|save", {{"title", ""}, {"name", "../.bashrc"}});
    page.view.file_dragged.emit({platform::FileDrag::Phase::Drop, {put(home / "dropped/inner").parent_path()}});
    page.view.file_dragged.emit({platform::FileDrag::Phase::Enter, {home / "hovered"}});

    EXPECT_EQ(read(home / "picked"), "content");
    EXPECT_EQ(write(home / "saved"), "null");
    EXPECT_EQ(read_file(home / "saved"), "new");
    EXPECT_EQ(system.display.file_dialogs.back().proposed_name, ".bashrc");
    EXPECT_EQ(page.value("plugin:fs|stat", {{"path", home / "dropped"}})["isDirectory"], true);
    for (auto const& path : {home, home / "dropped/inner", home / "hovered"})
        EXPECT_FALSE(allows(path)) << path;
}

TEST_F(FilesTest, TemporaryFilesAreTheOwnersAloneAndFollowNoPlantedLink)
{
    auto const session = put(folders.data / "session");
    create_symlink(session, temporary / "qorn-file");
    create_symlink(folders.data, temporary / "qorn-folder");
    EXPECT_THAT(write(temporary / "qorn-file"), StartsWith("forbidden path"));
    EXPECT_THAT(write(temporary / "qorn-folder/session"), StartsWith("forbidden path"));

    create_hard_link(session, temporary / "qorn-hard");
    EXPECT_EQ(write(temporary / "qorn-hard"), "null");
    EXPECT_EQ(status(temporary / "qorn-hard").permissions(), perms(0600));
    EXPECT_EQ(read_file(session), "content");

    EXPECT_EQ(page.error("plugin:fs|mkdir", {{"path", temporary / "qorn-a/b"}}), "");
    EXPECT_EQ(status(temporary / "qorn-a").permissions(), perms(0700));
}

TEST_F(FilesTest, ListsAFolderAndReportsWhatCannotBeRead)
{
    auto const folder = put(folders.cache / "file").parent_path();
    create_directory(folder / "folder");
    create_symlink("file", folder / "link");
    mkfifo((folders.log / "pipe").c_str(), 0600);

    EXPECT_THAT(
        page.value("plugin:fs|read_dir", {{"path", folder}}).get<std::vector<Json>>(), UnorderedElementsAreArray(R"([
            {"name": "file", "isFile": true, "isDirectory": false},
            {"name": "folder", "isFile": false, "isDirectory": true},
            {"name": "link", "isFile": false, "isDirectory": false}])"_json.get<std::vector<Json>>()));
    EXPECT_EQ(page.value("plugin:fs|stat", {{"path", folder / "link"}})["size"], 7);
    EXPECT_EQ(page.error("plugin:fs|stat", {{"path", folder / "none"}}), "No such file or directory");
    EXPECT_EQ(page.error("plugin:fs|mkdir", {{"path", folder / "file"}}), "File exists");
    EXPECT_EQ(read(folder), "Is a directory");
    EXPECT_EQ(read(folders.log / "pipe"), "not a regular file");
}

TEST_F(FilesTest, TheOpenerTakesOnlyWebAddressesAndOurTemporaryFiles)
{
    for (auto const* url : {"mailto:a@b.test", "tel:+7900", "HTTP://A.test:81", "https://a.test/?q",
             "file:///etc/passwd", "javascript:1", "qorn://auth", "--help"})
        page.post("plugin:opener|open_url", {{"url", url}});
    EXPECT_THAT(
        system.opener.urls, ElementsAre("mailto:a@b.test", "tel:+7900", "http://a.test:81/", "https://a.test/?q"));

    runtime->file_scope().allow_folder(home);
    create_symlink(put(home / "run.sh"), temporary / "qorn-link");
    for (auto const& path :
        {temporary / "qorn-1.pdf", temporary / "qorn-a/b", temporary / "qorn-link", home / "run.sh"})
        page.post("plugin:opener|open_path", {{"path", path}});
    EXPECT_THAT(system.opener.paths, ElementsAre(temporary / "qorn-1.pdf"));
}

}
}
