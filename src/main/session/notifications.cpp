#include "main/session/notifications.h"

#include "main/shell/main_window.h"

namespace qorn {

Result<void> show_notification(App& app, std::string title, std::string body, std::optional<std::string> action,
    std::optional<std::string> argument)
{
    auto click = action ? std::optional(AppAction{std::move(*action), std::move(argument)}) : std::nullopt;
    auto const id = app.notification_clicks.add(std::move(click));
    return app.platform.notifications.show({id, std::move(title), std::move(body)});
}

void listen_to_notification_clicks(App& app)
{
    app.subscriptions.push_back(app.platform.notifications.clicked.connect([&app](uint32_t id) {
        if (auto const click = app.notification_clicks.find(id))
            send_app_action(app, click->action, click->argument);
        else
            show_main_window(app);
    }));
}

}
