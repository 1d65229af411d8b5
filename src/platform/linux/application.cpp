/*
 * Makes the process the single instance through a GApplication: it registers on the session bus,
 * then either listens for later launches or forwards its arguments to the process that is already
 * there. `hand_over` has to come before `run`, since it connects the handlers that `run`
 * dispatches. The loop turns until `quit` or `restart` sets `m_ending`, and the termination
 * signals end it the same way. The destructor gives the bus name back.
 */
#include "platform/linux/application.h"

#include "platform/linux/administrator.h"

#include <fmt/core.h>
#include <glib-unix.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace qorn::platform {

namespace {

// With the identifier "app" and the data home "/home/u/.local/share", `data` is
// "/home/u/.local/share/app", while `keyrings` is "/home/u/.local/share/keyrings", outside the
// application's own folder.
Folders xdg_folders(std::string const& identifier)
{
    Path const data_home = g_get_user_data_dir();
    return {
        .config = Path(g_get_user_config_dir()) / identifier,
        .data = data_home / identifier,
        .cache = Path(g_get_user_cache_dir()) / identifier,
        .log = Path(g_get_user_state_dir()) / identifier,
        .home = g_get_home_dir(),
        .temporary = g_get_tmp_dir(),
        .keyrings = data_home / "keyrings",
    };
}

// The pointers reach into `arguments`, which must outlive the result and stay unchanged. The
// closing null is for `execv`; it is not part of the count given to `g_application_run`.
std::vector<char*> to_argv(std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

Subscription quit_on_signal(int number, Application& application)
{
    auto const quit = +[](gpointer data) -> gboolean {
        static_cast<Application*>(data)->quit();
        // Keeps the source in place, so that the subscription still has one to remove.
        return G_SOURCE_CONTINUE;
    };
    return Subscription([source = g_unix_signal_add(number, quit, &application)] { g_source_remove(source); });
}

}

BusApplication::BusApplication(std::string const& identifier, Path executable, std::vector<std::string> arguments)
    : m_executable(std::move(executable))
    , m_arguments(std::move(arguments))
    , m_folders(xdg_folders(identifier))
    , m_application(g_application_new(identifier.c_str(),
          static_cast<GApplicationFlags>(G_APPLICATION_HANDLES_COMMAND_LINE | G_APPLICATION_HANDLES_OPEN)))
{
}

BusApplication::~BusApplication()
{
    // A process that never registered, or that found another instance, does not own the name and
    // has nothing to release.
    if (g_application_get_is_registered(m_application.get()) && !g_application_get_is_remote(m_application.get()))
        release_name();
}

Result<bool> BusApplication::hand_over()
{
    GlibError error;
    if (!g_application_register(m_application.get(), nullptr, error.out()))
        return failure(error.message());
    if (!g_application_get_is_remote(m_application.get())) {
        listen();
        return false;
    }
    auto argv = to_argv(m_arguments);
    // In a remote instance this sends the command line to the first process and returns the status
    // of its "command-line" handler. `listen` answers EXIT_SUCCESS there, so another value means
    // failure.
    if (g_application_run(m_application.get(), static_cast<int>(m_arguments.size()), argv.data()) != 0)
        return failure("уже запущенная копия не отвечает");
    return true;
}

Result<void> BusApplication::create_folders() const
{
    for (auto const& folder : {m_folders.config, m_folders.data, m_folders.cache, m_folders.log}) {
        // An existing folder keeps its mode in `g_mkdir_with_parents`, so `chmod` narrows it to
        // the owner as well.
        if (g_mkdir_with_parents(folder.c_str(), S_IRWXU) != 0 || chmod(folder.c_str(), S_IRWXU) != 0)
            return failure(fmt::format("{}: {}", folder.string(), system_error_text(errno)));
    }
    return {};
}

void BusApplication::run()
{
    // TRUE blocks until there is an event, so waiting costs no processor time. An ending set
    // before the call skips the loop.
    while (m_ending == Ending::NotYet)
        g_main_context_iteration(nullptr, TRUE);
}

Task<Result<void>> BusApplication::run_as_administrator(std::vector<std::string> arguments, std::string input)
{
    return run_through_pkexec(m_executable, std::move(arguments), std::move(input));
}

void BusApplication::listen()
{
    auto* const application = m_application.get();
    m_subscriptions.push_back(connect(application, "command-line", [this](GApplicationCommandLine* line) {
        int count = 0;
        Handle<char*, g_strfreev> const words(g_application_command_line_get_arguments(line, &count));
        launched_again.emit({words.get(), words.get() + count});
        return EXIT_SUCCESS;
    }));
    m_subscriptions.push_back(connect(application, "activate", [this] { reopened.emit(); }));
    m_subscriptions.push_back(connect(application, "open", [this](GFile** files, int count, char const*) {
        for (auto* const file : std::span(files, count))
            link_opened.emit(OwnedText(g_file_get_uri(file)).get());
    }));
    for (auto const number : {SIGTERM, SIGINT, SIGHUP})
        m_subscriptions.push_back(quit_on_signal(number, *this));
}

// Waits for the bus's answer: a restarted process must not find the name still taken, and hand over to nobody.
void BusApplication::release_name()
{
    auto* const bus = g_application_get_dbus_connection(m_application.get());
    if (!bus)
        return;
    Handle<GVariant, g_variant_unref> const reply(
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "ReleaseName", g_variant_new("(s)", g_application_get_application_id(m_application.get())), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
}

Result<void> replace_process(Path const& executable, std::vector<std::string> arguments)
{
    // The engine's processes end when their sockets close, so none may be inherited.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Returns only on failure. The descriptors were marked and not closed, so they are still open
    // in that case.
    execv(executable.c_str(), to_argv(arguments).data());
    return failure(fmt::format("{}: {}", executable.string(), system_error_text(errno)));
}

}
