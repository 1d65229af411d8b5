/*
 * Stands in for the running process: its arguments, folders, program path and ways to end. A test
 * sets the public fields before a launch and reads the counters and recorded runs afterwards.
 * Requests to quit or restart are only counted, so the test process goes on.
 */
#pragma once

#include "platform/application.h"
#include "support/answers.h"
#include "support/temporary_folder.h"

#include <string>
#include <vector>

namespace qorn::test {

// Its folders are real, and laid out as on a desktop, below a temporary one.
class FakeApplication final : public platform::Application {
public:
    FakeApplication()
    {
        auto const home = root.path() / "home";
        m_folders = {
            .config = home / ".config/ai.qorn.desktop",
            .data = home / ".local/share/ai.qorn.desktop",
            .cache = home / ".cache/ai.qorn.desktop",
            .log = home / ".local/state/ai.qorn.desktop",
            .home = home,
            .temporary = root.path() / "tmp",
            .keyrings = home / ".local/share/keyrings",
        };
        // The home folder comes into being as a parent of these. The keyrings folder is not made,
        // so a test that needs it has to create it.
        for (auto const& path : {m_folders.config, m_folders.data, m_folders.cache, m_folders.log, m_folders.temporary})
            std::filesystem::create_directories(path);
    }

    std::vector<std::string> const& arguments() const override { return command_line; }
    platform::Folders const& folders() const override { return m_folders; }
    Path const& executable() const override { return program; }
    Task<Result<void>> run_as_administrator(std::vector<std::string> arguments, std::string input) override
    {
        // Recorded at the call itself, before an outcome exists, so a test can look at the run
        // while the asker still waits.
        administrator_runs.emplace_back(std::move(arguments), std::move(input));
        return administrator_outcomes.next();
    }
    void quit() override { ++quits; }

    // As a desktop whose data folder is a relative path, which names no fixed place.
    void lose_data_folder() { m_folders.data = "ai.qorn.desktop"; }
    void restart() override { ++restarts; }

    // Has to stay declared above `program`, whose initializer uses it.
    TemporaryFolder root;
    // Starts with the program's name, which AppFixture::launch() keeps when it replaces the rest.
    std::vector<std::string> command_line{"qorn-desktop"};
    Path program = root.path() / "opt/qorn-desktop/qorn-desktop";
    std::vector<std::pair<std::vector<std::string>, std::string>> administrator_runs;
    Answers<Result<void>> administrator_outcomes;
    int quits = 0;
    int restarts = 0;

private:
    platform::Folders m_folders;
};

}
