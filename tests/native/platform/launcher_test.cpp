#include "platform/linux/glib.h"
#include "platform/linux/launcher.h"
#include "support/main_loop.h"
#include "support/temporary_folder.h"

#include <gio/gdesktopappinfo.h>
#include <gmock/gmock.h>

namespace qorn::platform {
namespace {

using namespace testing;

struct LauncherTest : Test {
    test::TemporaryFolder home;
    Path executable = home.path() / R"(Мои "apps" $HOME \ `id` 'x')" / "app";
    XdgLauncher launcher{{"test.app", "Тевло", "png", executable, home.path() / "data", home.path() / "config"}};
    Path default_applications = home.path() / "config/mimeapps.list";
};

TEST_F(LauncherTest, TheAutostartEntryStartsTheExecutableWhateverItsPath)
{
    auto const record = home.path() / "arguments";
    ASSERT_TRUE(write_private_file(executable, "#!/bin/sh\nprintf '[%s]' \"$@\" > " + record.native()));
    permissions(executable, std::filesystem::perms::owner_all);

    EXPECT_FALSE(launcher.starts_at_login());
    ASSERT_TRUE(launcher.start_at_login({"--hidden", "100%u sure"}));
    EXPECT_TRUE(launcher.starts_at_login());

    auto const path = home.path() / "config/autostart/test.app.desktop";
    Ref<GDesktopAppInfo> const entry(g_desktop_app_info_new_from_filename(path.c_str()));
    ASSERT_TRUE(entry && g_app_info_launch(G_APP_INFO(entry.get()), nullptr, nullptr, nullptr));
    test::run_until([&] { return !read_file(record).value_or("").empty(); });
    EXPECT_EQ(read_file(record).value(), "[--hidden][100%u sure]");

    EXPECT_TRUE(launcher.stop_starting_at_login());
    EXPECT_FALSE(launcher.starts_at_login());
    EXPECT_TRUE(launcher.stop_starting_at_login());
}

TEST_F(LauncherTest, RegistersTheSchemeAndKeepsTheUsersOtherChoices)
{
    ASSERT_TRUE(write_private_file(default_applications, "[Default Applications]\ntext/html=browser.desktop\n"));
    ASSERT_TRUE(launcher.register_scheme("qorn"));
    EXPECT_EQ(read_file(default_applications).value(),
        "[Default Applications]\ntext/html=browser.desktop\nx-scheme-handler/qorn=test.app.desktop\n");
    EXPECT_THAT(read_file(home.path() / "data/applications/test.app.desktop").value(),
        AllOf(HasSubstr("/app\" %u\n"), HasSubstr("MimeType=x-scheme-handler/qorn;\n")));

    ASSERT_TRUE(write_private_file(default_applications, "not a list"));
    EXPECT_FALSE(launcher.register_scheme("qorn"));
    EXPECT_EQ(read_file(default_applications).value(), "not a list");
}

}
}
