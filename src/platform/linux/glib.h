#pragma once

#include "base/subscription.h"

#include <glib-object.h>

#include <functional>
#include <memory>
#include <string>

namespace qorn::platform {

template<auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// The one owner of a C handle.
template<typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

template<typename T>
using Ref = Handle<T, g_object_unref>;
using OwnedText = Handle<char, g_free>;

// Takes a reference of our own, sinking a floating one.
template<typename T>
Ref<T> retain(T* object)
{
    return Ref<T>(static_cast<T*>(g_object_ref_sink(object)));
}

inline std::string text_or_empty(char const* text)
{
    return text ? text : "";
}

// Receives the error of a GLib call: `call(..., error.out())`.
class GlibError {
public:
    GlibError() = default;
    GlibError(GlibError const&) = delete;
    GlibError& operator=(GlibError const&) = delete;
    ~GlibError() { g_clear_error(&m_error); }

    GError** out() { return &m_error; }
    explicit operator bool() const { return m_error != nullptr; }
    bool is(GQuark domain, int code) const { return g_error_matches(m_error, domain, code); }
    std::string message() const { return m_error ? m_error->message : ""; }

private:
    GError* m_error = nullptr;
};

namespace detail {

template<typename R, typename... Args>
Subscription connect(gpointer instance, char const* signal, std::function<R(Args...)> handler)
{
    using Handler = std::function<R(Args...)>;
    auto const call = +[](gpointer, Args... args, gpointer data) { return (*static_cast<Handler*>(data))(args...); };
    auto const release = +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); };
    auto const id = g_signal_connect_data(
        instance, signal, G_CALLBACK(call), new Handler(std::move(handler)), release, GConnectFlags{});
    return Subscription([object = g_object_ref(instance), id] {
        // Destroying a widget has already disconnected its handlers.
        if (g_signal_handler_is_connected(object, id))
            g_signal_handler_disconnect(object, id);
        g_object_unref(object);
    });
}

}

// The handler takes all of the signal's arguments after the instance, and answers its exact type (gboolean, not bool).
template<typename Handler>
Subscription connect(gpointer instance, char const* signal, Handler handler)
{
    return detail::connect(instance, signal, std::function(std::move(handler)));
}

}
