/*
 * Starts the program, runs its main loop and, if asked, starts it again in place. `run` returns
 * early when the launch was handed over; otherwise it opens the display, builds the platform
 * services as locals, passes them to the caller's `start` and blocks in the application's loop.
 * `show_start_failure` depends on none of this and can report an error from any stage.
 */
#include "platform/linux/application.h"
#include "platform/linux/clipboard.h"
#include "platform/linux/display.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/global_shortcuts.h"
#include "platform/linux/http_client.h"
#include "platform/linux/keyboard.h"
#include "platform/linux/keychain.h"
#include "platform/linux/launcher.h"
#include "platform/linux/notifications.h"
#include "platform/linux/opener.h"
#include "platform/linux/screen_capture.h"
#include "platform/linux/tray.h"
#include "platform/linux/url_parser.h"
#include "platform/linux/web_engine.h"
#include "platform/platform.h"

#include <gtk/gtk.h>

namespace qorn::platform {

namespace {

// The engine reads these by itself. The first two would open the pages, and so the bridge, to whoever reaches a port.
void ignore_engine_debugging()
{
    // The third would switch off the sandbox of the page processes. All must go before the engine
    // starts, since its processes inherit the environment.
    for (auto const* const name :
        {"WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER", "WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"})
        g_unsetenv(name);
}

Result<void> open_display(LaunchOptions const& options)
{
    // Wayland lets no program place its windows, keep them on top or grab keys.
    gdk_set_allowed_backends("x11");
    // With `GDK_BACKEND=wayland` left in place, no backend would satisfy both it and the list
    // above, and GTK would not start.
    g_unsetenv("GDK_BACKEND");
    // Unlike `gtk_init`, this returns when there is no display instead of ending the process.
    if (!gtk_init_check(nullptr, nullptr))
        return failure("нет графического сеанса X11 (проверьте переменную DISPLAY)");
    // Docks find the desktop entry of a window by its class.
    gdk_set_program_class(options.identifier.c_str());
    return {};
}

Result<void> run_application(BusApplication& application, LaunchOptions const& options, Start const& start)
{
    // The folders are created only once the display is open, and before the tray below is given
    // one of them.
    if (auto ready = open_display(options).and_then([&] { return application.create_folders(); }); !ready)
        return ready;

    // The order matters: `web` and `http` take `urls`, and `platform` takes all the services. They
    // are destroyed in reverse, so each goes before what it was given.
    TrustedCertificate const stand_in{options.trusted_certificate, options.trusted_hosts};
    GlibEventLoop loop;
    WebKitUrlParser urls;
    X11Display display({options.name, options.version}, options.icon_png, application);
    display.refuses_child_views = options.refuses_child_views;
    WebKitEngine web(urls, {stand_in, options.automation ? options.package_name : ""});
    SoupHttpClient http(urls, options.package_name + '/' + options.version, stand_in);
    X11Shortcuts shortcuts;
    X11Clipboard clipboard;
    XTestKeyboard keyboard;
    IndicatorTray tray(application.folders().cache);
    DesktopNotifications notifications(options.name, options.identifier);
    SecretKeychain keychain;
    XdgOpener opener;
    XdgLauncher launcher({options.identifier, options.name, options.icon_png, application.executable(),
        g_get_user_data_dir(), g_get_user_config_dir()});
    MaimScreenCapture screen_capture;
    Platform platform{application, loop, urls, display, web, http, shortcuts, clipboard, keyboard, tray, notifications,
        keychain, opener, launcher, screen_capture};

    // Stays in a local while the loop runs, so whatever it holds is destroyed after the loop and
    // before the services.
    auto const started = start(platform);
    if (!started)
        return failure(started.error());
    application.run();
    return {};
}

}

void show_start_failure(std::string const& title, std::string const& reason)
{
    // The failure may have come before GTK was set up. Without a display nothing can be shown, so
    // this returns quietly.
    if (!gtk_init_check(nullptr, nullptr))
        return;
    // Passed through "%s", or a percent sign in the text would be read as a format.
    auto* const dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s", title.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", reason.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), "Закрыть", GTK_RESPONSE_CLOSE);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

Result<void> run(LaunchOptions const& options, Start const& start)
{
    // Noted now, because an update puts another file in its place and the link then names a deleted one.
    std::error_code error;
    auto const executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return failure(system_error_text(error.value()));

    if (!QORN_DEVELOPMENT)
        ignore_engine_debugging();
    g_set_prgname(options.package_name.c_str());
    g_set_application_name(options.name.c_str());
    {
        // The block destroys the application before the process is replaced below.
        BusApplication application(options.identifier, executable, options.arguments);
        auto const handed_over = application.hand_over();
        if (!handed_over)
            return failure(handed_over.error());
        if (*handed_over)
            return {};
        if (auto ended = run_application(application, options, start); !application.wants_restart())
            return ended;
    }
    // Reached only when a restart is wanted.
    return replace_process(executable, options.arguments);
}

}
