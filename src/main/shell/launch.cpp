/*
 * Brings the ways in which the system calls on the application down to two outcomes: a deep link
 * is followed, or the main window comes forward. listen_to_launches connects the handlers and
 * keeps their connections in app.subscriptions. The handlers hold the App by reference, so they
 * must not outlive it.
 */
#include "main/shell/launch.h"

#include "base/log.h"
#include "browser/tab_list.h"
#include "main/shell/deep_links.h"
#include "main/shell/main_window.h"
#include "main/shell/windows.h"

#include <algorithm>

namespace qorn {

namespace {

using Arguments = std::vector<std::string>;

// Only the first argument that begins with the scheme and its colon is followed. With the scheme
// "demo", "demo:chat" matches and "demolition" does not.
void on_second_instance(App& app, Arguments const& arguments)
{
    auto const prefix = app.runtime.settings().link_scheme + ':';
    auto const link = std::ranges::find_if(arguments, [&](auto const& text) { return text.starts_with(prefix); });
    if (link != arguments.end())
        handle_deep_link(app, *link);
    else
        show_main_window(app);
}

// A null window, as find_window answers for an unknown label, counts as out of sight.
bool is_on_screen(platform::Window const* window)
{
    return window && window->is_visible() && !window->is_minimized();
}

// The launcher asks for the application back only when none of its windows is in sight, the agent's own included.
void on_reopen(App& app)
{
    auto const labels = app.runtime.windows().labels();
    auto const own_on_screen =
        std::ranges::any_of(labels, [&](std::string const& label) { return is_on_screen(find_window(app, label)); });
    if (!own_on_screen && !is_on_screen(browser::agent_window(app.browser)))
        show_main_window(app);
}

}

bool is_hidden_start(Arguments const& arguments)
{
    return std::ranges::find(arguments, "--hidden") != arguments.end();
}

void listen_to_launches(App& app)
{
    // A failure here is only logged: the handlers below are connected all the same.
    if (auto const registered = app.platform.launcher.register_scheme(app.runtime.settings().link_scheme); !registered)
        log("deep-link", "links will not open the application: {}", registered.error());

    auto& application = app.platform.application;
    app.subscriptions.push_back(
        application.link_opened.connect([&app](std::string const& link) { handle_deep_link(app, link); }));
    app.subscriptions.push_back(
        application.launched_again.connect([&app](Arguments const& arguments) { on_second_instance(app, arguments); }));
    app.subscriptions.push_back(application.reopened.connect([&app] { on_reopen(app); }));

    // Unlike a second launch, no prefix is tested here: flags such as --hidden reach
    // handle_deep_link too.
    for (auto const& argument : application.arguments())
        handle_deep_link(app, argument);
}

}
