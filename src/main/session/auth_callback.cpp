#include "main/session/auth_callback.h"

#include <utility>

namespace qorn {

void emit_auth_callback(App& app, std::string const& link)
{
    app.auth_callback = link;
    app.runtime.emit("auth-callback", link);
}

std::optional<std::string> auth_callback_take(App& app)
{
    return std::exchange(app.auth_callback, std::nullopt);
}

}
