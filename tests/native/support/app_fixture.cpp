/*
 * Starts the application on the fakes and finds its windows, views and pages for the tests by
 * label. Commands go through the main page: one is posted, the loop turns once, and the reply is
 * read. The lookups and commands need a running application, so launch() comes first.
 */
#include "support/app_fixture.h"

#include "main/start.h"

#include <stdexcept>

namespace qorn::test {

void AppFixture::launch(std::vector<std::string> const& arguments)
{
    // The old run has to end before the new one starts, or both would use the same fakes and files
    // at once.
    app.reset();
    auto& command_line = system.application.command_line;
    // Keeps the program's name and drops the arguments of the launch before.
    command_line.resize(1);
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());
    app = start(system.platform, runtime::load_settings()).value();
    system.loop.advance();
}

ScriptedPage AppFixture::page(std::string_view label)
{
    // A page that has already loaded costs no fake time.
    if (view(label).loads.empty())
        system.loop.advance(std::chrono::seconds(1));
    return ScriptedPage(page_window(label));
}

FakeWindow& AppFixture::window(std::string_view label)
{
    return fake(*page_window(label).frame);
}

FakeWebView& AppFixture::view(std::string_view label)
{
    return fake(*page_window(label).view);
}

Json AppFixture::call(std::string const& command, Json const& arguments)
{
    auto const reply = invoke(command, arguments);
    EXPECT_TRUE(reply) << command << " failed: " << reply.error();
    // A failed command is reported above and yields null, so the test goes on.
    return reply.value_or(nullptr);
}

std::string AppFixture::refusal(std::string const& command, Json const& arguments)
{
    auto const reply = invoke(command, arguments);
    EXPECT_FALSE(reply) << command << " succeeded";
    return reply ? "" : reply.error();
}

void AppFixture::write_data_file(std::string_view name, std::string_view content)
{
    ASSERT_TRUE(write_private_file(data_path(name), content));
}

runtime::PageWindow& AppFixture::page_window(std::string_view label)
{
    auto* found = app->runtime.windows().find(label);
    if (!found)
        throw std::logic_error("there is no window " + std::string(label));
    return *found;
}

Result<Json> AppFixture::invoke(std::string const& command, Json const& arguments)
{
    auto const id = page().post(command, arguments);
    // Lets a window that the command opened load its page.
    system.loop.advance();
    return page().reply_to(id);
}

}
