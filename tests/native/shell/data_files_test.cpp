#include "support/app_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qorn {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class DataFiles : public test::AppFixture {
protected:
    Path config_path(std::string_view name) const { return system.application.folders().config / name; }
    // Every file of ours that is read, as it is read.
    void read_them_all()
    {
        call("token_get");
        call("plugin:store|load", {{"name", "cache.json"}, {"autoSave", 100}});
    }
    bool is_grabbed(std::string_view accelerator) const
    {
        return system.shortcuts.grabs.contains(platform::parse_accelerator(accelerator).value());
    }
};

TEST_F(DataFiles, AFifoInPlaceOfAFileIsNotWaitedForAndStays)
{
    std::vector<Path> const fifos{data_path("session"), data_path("folders.json"), data_path("shortcuts.json"),
        data_path("cache.json"), config_path("window-state.json")};
    for (auto const& path : fifos)
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opened, any of them would wait for a writer for ever.
    alarm(60);
    launch();
    read_them_all();
    alarm(0);

    EXPECT_TRUE(is_grabbed("Alt+Space"));
    for (auto const& path : fifos)
        EXPECT_TRUE(fs::is_fifo(path)) << path;
}

TEST_F(DataFiles, ALinkInPlaceOfAFileIsNotFollowed)
{
    auto const outside = system.application.root.path() / "elsewhere";
    auto const plant = [&](std::string_view name, std::string_view content) {
        ASSERT_TRUE(write_private_file(outside / name, content));
        fs::create_symlink(outside / name, data_path(name));
    };
    auto const secrets = system.application.folders().home / "secrets";
    fs::create_directories(secrets);
    plant("session", "-----BEGIN OPENSSH PRIVATE KEY-----");
    plant("folders.json", json_text(Json::array({secrets.native()})));
    plant("shortcuts.json", R"({"quick": "Alt+Q"})");
    launch();

    EXPECT_EQ(call("token_get"), nullptr);
    EXPECT_FALSE(app->runtime.file_scope().check(secrets / "id_rsa"));
    EXPECT_TRUE(is_grabbed("Alt+Space"));
    EXPECT_FALSE(is_grabbed("Alt+Q"));
    for (auto const* name : {"session", "folders.json", "shortcuts.json"})
        EXPECT_TRUE(fs::is_symlink(data_path(name))) << name;
}

TEST_F(DataFiles, AnUnreadableChoiceIsKeptAsideBeforeItIsReplacedAndTheUserIsTold)
{
    auto const folder = system.application.folders().home / "project";
    fs::create_directories(folder);
    auto const folders = json_text(Json::array({folder.native()}));
    std::vector<std::pair<std::string, std::string>> const damages{
        {"cut short", folders.substr(0, folders.size() - 2)},
        {"mistyped", "{" + folders.substr(1)},
        {"not UTF-8", "[\"/home/\xff\"]"},
    };
    for (auto const& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        for (auto const* name : {"folders.json.unreadable", "shortcuts.json.unreadable"})
            remove(data_path(name));
        system.notifications.shown.clear();
        write_data_file("folders.json", content);
        write_data_file("shortcuts.json", R"({"quick": "Alt+Q",})");

        testing::internal::CaptureStderr();
        launch();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
            HasSubstr("[files] cannot use folders.json: not JSON; kept as folders.json.unreadable\n"));
        EXPECT_EQ(read_file(data_path("folders.json.unreadable")), content);
        EXPECT_EQ(read_file(data_path("shortcuts.json.unreadable")), R"({"quick": "Alt+Q",})");
        EXPECT_TRUE(is_grabbed("Alt+Space"));

        std::vector<std::string> titles;
        for (auto const& notification : system.notifications.shown)
            titles.push_back(notification.title);
        EXPECT_THAT(titles, ElementsAre("Папки проектов закрыты", "Сочетания клавиш сброшены"));
        EXPECT_THAT(system.notifications.shown.front().body,
            HasSubstr(
                "нужно выбрать заново. Прежний файл сохранён как " + data_path("folders.json.unreadable").string()));

        call("shortcut_set", {{"kind", "screen"}, {"accel", ""}});
        EXPECT_EQ(read_file(data_path("shortcuts.json")), R"({"screen":""})");
        EXPECT_EQ(read_file(data_path("shortcuts.json.unreadable")), R"({"quick": "Alt+Q",})");
    }
}

}

}
