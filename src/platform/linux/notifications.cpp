/*
 * Shows notifications by speaking to the desktop's daemon over the session bus, and reports clicks
 * on them. A request first checks that a daemon runs or can be started, then leaves the rest to a
 * coroutine that asks for the daemon's capabilities, sends the texts and records the number that
 * the daemon gave. The daemon's signals are looked up in that same record, so a click comes out
 * under the caller's own id.
 */
#include "platform/linux/notifications.h"

#include "base/log.h"
#include "platform/linux/async.h"
#include "platform/linux/session_bus.h"

#include <map>

namespace qorn::platform {
namespace {

constexpr auto service = "org.freedesktop.Notifications";
constexpr auto service_path = "/org/freedesktop/Notifications";
// Bounds each blocking call of `ask_bus`. `exists` can make two of them, so it may hold its thread
// for up to two seconds.
constexpr int bus_timeout_ms = 1000;

// Whether a reply that is one list of texts has this one.
bool lists(Variant const& reply, char const* text)
{
    if (!reply)
        return false;
    // A reply is a tuple, so the list of "(as)" is its child 0.
    Variant const list(g_variant_get_child_value(reply.get(), 0));
    // Only the array is freed here. The texts in it still belong to `list`, which must therefore
    // outlive it.
    Handle<char const*, g_free> const texts(g_variant_get_strv(list.get(), nullptr));
    return g_strv_contains(texts.get(), text);
}

OwnedText valid_utf8(std::string const& text)
{
    // D-Bus carries only valid UTF-8, so broken bytes become U+FFFD. The length of -1 reads up to
    // the first NUL.
    return OwnedText(g_utf8_make_valid(text.c_str(), -1));
}

}

// Speaks the protocol itself: libnotify waits for each answer, and a stuck daemon would freeze every window.
class DesktopNotifications::Daemon {
public:
    Daemon(Ref<GDBusConnection> bus, std::string application_name, std::string identifier, Signal<uint32_t>& clicked)
        : m_bus(std::move(bus))
        , m_application_name(std::move(application_name))
        , m_identifier(std::move(identifier))
        , m_clicked(clicked)
    {
        auto const heard =
            +[](GDBusConnection*, char const*, char const*, char const*, char const* signal, GVariant* arguments,
                 gpointer self) { static_cast<Daemon*>(self)->handle_signal(signal, arguments); };
        // GLib keeps a bare `this`, so the signals must be unsubscribed before this object is
        // gone; `m_signals` holds the call that does it.
        auto const id = g_dbus_connection_signal_subscribe(m_bus.get(), service, service, nullptr, service_path,
            nullptr, G_DBUS_SIGNAL_FLAGS_NONE, heard, this, nullptr);
        m_signals = Subscription([this, id] { g_dbus_connection_signal_unsubscribe(m_bus.get(), id); });
    }

    // Asks only the bus, which answers at once.
    bool exists() const
    {
        return lists(ask_bus("ListNames"), service) || lists(ask_bus("ListActivatableNames"), service);
    }

    void show(Notification notification) { m_tasks.spawn(deliver(std::move(notification))); }

private:
    // A call that fails or times out gives null, which `lists` takes for a list without the name.
    Variant ask_bus(char const* method) const
    {
        return Variant(g_dbus_connection_call_sync(m_bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", method, nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, bus_timeout_ms,
            nullptr, nullptr));
    }

    // Logs a failure and answers null, so callers need only test the reply. The call consumes
    // `arguments` if they are floating, as those of `deliver` are.
    Task<Variant> ask(char const* method, GVariant* arguments, char const* reply_type)
    {
        AsyncCall call;
        g_dbus_connection_call(m_bus.get(), service, service_path, service, method, arguments,
            G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NONE, -1, call.cancellable(), AsyncCall::ready, call.data());
        auto const result = co_await call.result();
        GlibError error;
        Variant reply(g_dbus_connection_call_finish(m_bus.get(), result.get(), error.out()));
        if (!reply)
            log("notification", "{}", error.message());
        co_return reply;
    }

    Task<> deliver(Notification notification)
    {
        auto const capabilities = co_await ask("GetCapabilities", nullptr, "(as)");
        if (!capabilities)
            co_return;
        auto const title = valid_utf8(notification.title);
        auto body = valid_utf8(notification.body);
        // The body may be a model's words, and such a daemon would make links and pictures of its tags.
        if (lists(capabilities, "body-markup"))
            body.reset(g_markup_escape_text(body.get(), -1));

        // In order: application, number of the notification to replace (0 for none), icon, title,
        // body, actions, hints and timeout, where -1 leaves the choice to the daemon. The action
        // `default` is a click on the notification itself.
        auto* const arguments = g_variant_new_parsed(
            "(%s, uint32 0, %s, %s, %s, ['default', %s], {'desktop-entry': <%s>}, -1)", m_application_name.c_str(),
            m_identifier.c_str(), title.get(), body.get(), "Открыть", m_identifier.c_str());
        auto const reply = co_await ask("Notify", arguments, "(u)");
        if (!reply)
            co_return;
        uint32_t daemon_id = 0;
        g_variant_get(reply.get(), "(u)", &daemon_id);
        // A signal names only the daemon's number: if it gave 7 to our 3, an action on 7 emits 3.
        m_shown[daemon_id] = notification.id;
    }

    // The daemon tells every program about every notification.
    void handle_signal(std::string_view signal, GVariant* arguments)
    {
        uint32_t daemon_id = 0;
        // The shape is checked first, because GLib requires the format of the read below to match
        // it.
        if (signal == "ActionInvoked" && g_variant_is_of_type(arguments, G_VARIANT_TYPE("(us)"))) {
            g_variant_get_child(arguments, 0, "u", &daemon_id);
            // The action's name is not read, since `default` is the only one offered.
            if (auto const shown = m_shown.find(daemon_id); shown != m_shown.end())
                m_clicked.emit(shown->second);
        } else if (signal == "NotificationClosed" && g_variant_is_of_type(arguments, G_VARIANT_TYPE("(uu)"))) {
            g_variant_get_child(arguments, 0, "u", &daemon_id);
            m_shown.erase(daemon_id);
        }
    }

    Ref<GDBusConnection> m_bus;
    std::string m_application_name;
    std::string m_identifier;
    Signal<uint32_t>& m_clicked;
    std::map<uint32_t, uint32_t> m_shown; // our ids by the daemon's
    Subscription m_signals;
    // Declared last and so destroyed first, while the members that `deliver` uses still exist.
    TaskScope m_tasks;
};

DesktopNotifications::DesktopNotifications(std::string application_name, std::string identifier)
{
    if (auto bus = session_bus())
        m_daemon =
            std::make_unique<Daemon>(std::move(bus), std::move(application_name), std::move(identifier), clicked);
}

// Defined here because `unique_ptr` needs the complete `Daemon` to delete it.
DesktopNotifications::~DesktopNotifications() = default;

// Success means that delivery has begun; a later failure reaches only the log.
Result<void> DesktopNotifications::show(Notification notification)
{
    if (!m_daemon || !m_daemon->exists())
        return failure("the desktop has no notification service");
    m_daemon->show(std::move(notification));
    return {};
}

}
