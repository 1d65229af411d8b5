#pragma once

#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {

using Variant = Handle<GVariant, g_variant_unref>;

// The connection that the whole process shares; null when the session has no bus.
inline Ref<GDBusConnection> session_bus()
{
    return Ref<GDBusConnection>(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
}

}
