/*
 * Puts shell scripts named pkexec on the PATH to play its part, and checks how their exit status
 * and output become the error that the caller sees. The same large input is handed over each time,
 * whether the script reads it or not.
 */
#include "platform/linux/administrator.h"
#include "support/main_loop.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace qorn::test {
namespace {

TEST(Administrator, HandsOverTheInputAndTellsARefusalFromTheProgramsOwnFailure)
{
    TemporaryFolder const folder;
    // A copy, since the pointer from getenv may not survive the setenv below. The subscription is
    // declared after the folder, so the PATH is restored before the folder goes.
    std::string const path_before = std::getenv("PATH");
    Subscription const restoring([&] { setenv("PATH", path_before.c_str(), 1); });
    // Nothing else is on the PATH now, so the scripts name wc and cat by their full paths.
    setenv("PATH", folder.path().c_str(), 1);
    std::signal(SIGPIPE, SIG_IGN); // as the toolkit does

    // More than a pipe holds, so that a refusal breaks the pipe.
    std::string const input(1'000'000, 'x');
    auto const error = [&] {
        auto const outcome = run(platform::run_through_pkexec("/opt/a b", {"--option"}, input));
        return outcome ? "" : outcome.error();
    };
    // The folder is still empty: no pkexec at all counts as a refusal.
    EXPECT_EQ(error(), "Permission denied");

    // Status 126 is a refusal, and the script's own words give way to a fixed text. Status 1 is
    // the program's failure, told by its output, which also shows that the path with a space
    // arrived as one argument and the input in full. Success gives no error.
    std::vector<std::pair<std::string, std::string>> const cases{
        {"echo 'Отказано' >&2; exit 126", "Permission denied: Authentication failed or was cancelled"},
        {R"sh(echo "$2|$3|$(/usr/bin/wc -c)"; exit 1)sh", "/opt/a b|--option|1000000"},
        {"/bin/cat >/dev/null", ""},
    };
    for (auto const& [script, expected] : cases) {
        write_private_file(folder.path() / "pkexec", "#!/bin/sh\n" + script);
        // The script needs the execute bit to be started.
        permissions(folder.path() / "pkexec", std::filesystem::perms::owner_all);
        EXPECT_EQ(error(), expected);
    }
}

}
}
