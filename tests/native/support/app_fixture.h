#pragma once

#include "main/app.h"
#include "support/fake_platform.h"
#include "support/scripted_page.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorn::test {

// The whole application on the fake platform. A test prepares `system`, launches, and then acts as a page or the user.
class AppFixture : public testing::Test {
protected:
    // Ends the run before, if there is one. Its files stay.
    void launch(std::vector<std::string> const& arguments = {});

    FakeWindow& window(std::string_view label);
    FakeWebView& view(std::string_view label);
    // Lets the time pass that a floating window's page waits before it loads.
    ScriptedPage page(std::string_view label = "main");

    // The answer to the main page's call of a command that must succeed, and the error of one that must fail.
    Json call(std::string const& command, Json const& arguments = Json::object());
    std::string refusal(std::string const& command, Json const& arguments = Json::object());

    Path data_path(std::string_view name) const { return system.application.folders().data / name; }
    void write_data_file(std::string_view name, std::string_view content);

    FakePlatform system;
    std::shared_ptr<App> app;

private:
    runtime::PageWindow& page_window(std::string_view label);
    Result<Json> invoke(std::string const& command, Json const& arguments);
};

}
