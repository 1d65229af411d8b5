/*
 * Picks project folders through a fake dialog and checks what follows: which files come into the
 * file scope, and which folders are written to folders.json, latest first.
 */
#include "base/file.h"
#include "support/app_fixture.h"

#include <fmt/core.h>

namespace qorn::test {
namespace {

class ProjectFolders : public AppFixture {
protected:
    // The dialog's answer has to be given before the call that opens it. An empty list stands for
    // a dialog that was cancelled.
    Json pick(std::vector<Path> chosen)
    {
        system.display.chosen_files.give(std::move(chosen));
        return call("project_folder_pick");
    }

    // A missing file reads as an empty text, which is how the tests see that nothing was stored.
    std::string stored() const { return read_file(data_path("folders.json")).value_or(""); }
};

TEST_F(ProjectFolders, OpensOnlyAChosenFolderAndNeverADeniedPlaceInIt)
{
    auto const home = system.application.folders().home;
    std::filesystem::create_directories(home);
    launch();

    EXPECT_EQ(pick({}), nullptr);
    EXPECT_FALSE(app->runtime.file_scope().check(home / "src/.env"));
    EXPECT_EQ(stored(), "");

    EXPECT_EQ(pick({home}), home.native());
    EXPECT_EQ(system.display.file_dialogs.back().title, "Папка проекта");
    EXPECT_TRUE(app->runtime.file_scope().check(home / "src/.env"));
    // Choosing a folder above it doesn't open this one: the denied places win over the choice.
    EXPECT_FALSE(app->runtime.file_scope().check(home / ".ssh/config"));
}

TEST_F(ProjectFolders, RemembersTheLatestFiftyOnceEach)
{
    // An object where a list is expected counts as no folders, and the next pick replaces it.
    write_data_file("folders.json", "{}");
    launch();
    // The fourth pick moves its folder to the front instead of adding it again, even though the
    // byte that isn't UTF-8 was stored as U+FFFD. "/a" and "/a/" count as two.
    for (auto const* folder : {"/a", "/b\xff", "/a/", "/b\xff"})
        pick({folder});
    EXPECT_EQ(stored(), "[\"/b\uFFFD\",\"/a/\",\"/a\"]");

    // With the three above this makes 51, so the oldest, "/a", drops out and "/a/" is the last.
    for (int number = 1; number <= 48; ++number)
        pick({fmt::format("/{}", number)});
    auto const folders = Json::parse(stored());
    EXPECT_EQ(folders.size(), 50);
    EXPECT_EQ(folders.front(), "/48");
    EXPECT_EQ(folders.back(), "/a/");
}

}
}
