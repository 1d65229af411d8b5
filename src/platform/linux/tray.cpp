/*
 * Shows a tray icon with a menu through the AppIndicator library. Showing writes the icon to a
 * file, builds a new menu and publishes both; later label changes find their item in that menu by
 * its id.
 */
#include "platform/linux/tray.h"

#include "platform/linux/glib.h"

#include <libayatana-appindicator/app-indicator.h>

#include <map>

namespace qorn::platform {

struct IndicatorTray::Indicator {
    GtkWidget* create_item(MenuItem const& item, MenuHandler const& on_chosen)
    {
        auto const* const action = std::get_if<MenuAction>(&item);
        if (!action)
            return gtk_separator_menu_item_new();
        auto* const widget = gtk_menu_item_new_with_label(action->label.c_str());
        // Separators get no entry. With a duplicate id the first item stays, and later label
        // changes go to it.
        items.emplace(action->id, GTK_MENU_ITEM(widget));
        clicks.push_back(connect(widget, "activate", [on_chosen, id = action->id] { on_chosen(id); }));
        return widget;
    }

    Ref<GtkWidget> menu = retain(gtk_menu_new());
    Ref<AppIndicator> icon;
    std::map<std::string, GtkMenuItem*, std::less<>> items;
    // The last member is destroyed first, so the click handlers go before the menu.
    std::vector<Subscription> clicks;
};

IndicatorTray::IndicatorTray(Path icon_folder)
    : m_icon_folder(std::move(icon_folder))
{
}

// Defined here because the unique pointer needs the complete Indicator, which the header only
// declares.
IndicatorTray::~IndicatorTray() = default;

Result<void> IndicatorTray::show(TrayOptions options)
{
    auto const icon_file = m_icon_folder / (options.id + ".png");
    // A full disk costs the picture, not the menu.
    auto const written = write_private_file_if_changed(icon_file, options.icon_png).has_value();
    if (written && !gdk_pixbuf_get_file_info(icon_file.c_str(), nullptr, nullptr))
        return failure("the tray icon is not a picture");

    // An earlier indicator is dropped only now, so a failure above leaves it in place.
    m_indicator = std::make_unique<Indicator>();
    auto* const menu = m_indicator->menu.get();
    for (auto const& item : options.items)
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), m_indicator->create_item(item, options.on_chosen));
    gtk_widget_show_all(menu);

    auto* const icon = app_indicator_new(options.id.c_str(), written ? icon_file.c_str() : "application-x-executable",
        APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
    m_indicator->icon.reset(icon);
    app_indicator_set_title(icon, options.tooltip.c_str());
    app_indicator_set_menu(icon, GTK_MENU(menu));
    // A new indicator is passive, and so hidden, until this; its title and menu are set by then.
    app_indicator_set_status(icon, APP_INDICATOR_STATUS_ACTIVE);
    return {};
}

void IndicatorTray::set_item_label(std::string_view id, std::string const& label)
{
    if (!m_indicator)
        return;
    if (auto const item = m_indicator->items.find(id); item != m_indicator->items.end())
        gtk_menu_item_set_label(item->second, label.c_str());
}

}
