#include "platform/linux/launcher.h"

#include "platform/linux/session_bus.h"

#include <fmt/core.h>

namespace qorn::platform {
namespace {

using KeyFile = Handle<GKeyFile, g_key_file_unref>;

constexpr auto entry_group = G_KEY_FILE_DESKTOP_GROUP;

// One argument of an Exec line. The key file then doubles the backslashes once more.
std::string quote_argument(std::string_view argument)
{
    std::string quoted;
    for (char const c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    // Quotes only where they are needed: xdg-open on a plain window manager does not understand them.
    bool const is_plain =
        !argument.empty() && argument.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string_view::npos;
    return is_plain ? quoted : '"' + quoted + '"';
}

KeyFile desktop_entry(LauncherEntry const& entry, std::string const& arguments)
{
    KeyFile file(g_key_file_new());
    g_key_file_set_string(file.get(), entry_group, "Type", "Application");
    g_key_file_set_string(file.get(), entry_group, "Name", entry.name.c_str());
    g_key_file_set_string(file.get(), entry_group, "Icon", entry.identifier.c_str());
    g_key_file_set_string(
        file.get(), entry_group, "Exec", (quote_argument(entry.executable.native()) + arguments).c_str());
    return file;
}

// The desktop watches these folders, so a start that changes nothing writes nothing.
Result<void> save(KeyFile const& file, Path const& path)
{
    OwnedText const content(g_key_file_to_data(file.get(), nullptr, nullptr));
    return write_private_file_if_changed(path, content.get());
}

Result<void> set_default_handler(Path const& list_path, std::string const& type, std::string const& desktop_id)
{
    KeyFile const list(g_key_file_new());
    GlibError error;
    g_key_file_load_from_file(list.get(), list_path.c_str(), G_KEY_FILE_KEEP_COMMENTS, error.out());
    // The user's other choices are in there: never replace a list that we could not read.
    if (error && !error.is(G_FILE_ERROR, G_FILE_ERROR_NOENT))
        return failure("the list of default applications is unreadable");
    g_key_file_set_string(list.get(), "Default Applications", type.c_str(), desktop_id.c_str());

    // Where the list is a link, as into a folder of dot files, it stays one.
    std::error_code unresolved;
    auto const real_path = std::filesystem::canonical(list_path, unresolved);
    return save(list, unresolved ? list_path : real_path);
}

}

XdgLauncher::XdgLauncher(LauncherEntry entry)
    : m_entry(std::move(entry))
{
}

void XdgLauncher::set_badge(uint32_t count)
{
    auto const bus = session_bus();
    if (!bus)
        return;
    auto const application = "application://" + desktop_id();
    auto* const update = g_variant_new_parsed(
        "(%s, {'count': <%x>, 'count-visible': <%b>})", application.c_str(), gint64{count}, gboolean{count > 0});
    g_dbus_connection_emit_signal(bus.get(), nullptr, "/com/canonical/unity/launcherentry",
        "com.canonical.Unity.LauncherEntry", "Update", update, nullptr);
}

Result<void> XdgLauncher::register_scheme(std::string const& scheme)
{
    auto const type = "x-scheme-handler/" + scheme;
    auto const entry = desktop_entry(m_entry, " %u");
    g_key_file_set_string(entry.get(), entry_group, "MimeType", (type + ';').c_str());
    g_key_file_set_string(entry.get(), entry_group, "Categories", "Network;Chat;");
    if (auto const* const window_class = g_get_prgname())
        g_key_file_set_string(entry.get(), entry_group, "StartupWMClass", window_class);

    auto const icon = m_entry.data_home / fmt::format("icons/hicolor/128x128/apps/{}.png", m_entry.identifier);
    return save(entry, m_entry.data_home / "applications" / desktop_id())
        .and_then([&] { return set_default_handler(m_entry.config_home / "mimeapps.list", type, desktop_id()); })
        .and_then([&] { return write_private_file_if_changed(icon, m_entry.icon_png); });
}

bool XdgLauncher::starts_at_login() const
{
    // A desktop's own settings switch an entry off by marking it as hidden.
    KeyFile const entry(g_key_file_new());
    return g_key_file_load_from_file(entry.get(), autostart_file().c_str(), G_KEY_FILE_NONE, nullptr)
        && !g_key_file_get_boolean(entry.get(), entry_group, "Hidden", nullptr);
}

Result<void> XdgLauncher::start_at_login(std::vector<std::string> const& arguments)
{
    std::string quoted;
    for (auto const& argument : arguments)
        quoted += ' ' + quote_argument(argument);
    return save(desktop_entry(m_entry, quoted), autostart_file());
}

Result<void> XdgLauncher::stop_starting_at_login()
{
    std::error_code error;
    std::filesystem::remove(autostart_file(), error);
    if (error)
        return failure(system_error_text(error.value()));
    return {};
}

std::string XdgLauncher::desktop_id() const
{
    return m_entry.identifier + ".desktop";
}

Path XdgLauncher::autostart_file() const
{
    return m_entry.config_home / "autostart" / desktop_id();
}

}
