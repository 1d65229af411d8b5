#include "platform/linux/menus.h"

#include "platform/linux/key_codes.h"
#include "platform/linux/user_answer.h"
#include "platform/linux/widget.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <array>

namespace qorn::platform {

namespace {

struct StandardEntry {
    MenuRole role;
    std::string_view keys;
    char const* editing_command = nullptr;
};

constexpr std::array<StandardEntry, 12> standard_entries{{
    {MenuRole::HideApplication, "Control+H"},
    {MenuRole::HideOthers, "Control+Alt+H"},
    {MenuRole::Quit, "Control+Q"},
    {MenuRole::CloseWindow, "Control+W"},
    {MenuRole::Undo, "Control+Z", WEBKIT_EDITING_COMMAND_UNDO},
    {MenuRole::Redo, "Control+Shift+Z", WEBKIT_EDITING_COMMAND_REDO},
    {MenuRole::Cut, "Control+X", WEBKIT_EDITING_COMMAND_CUT},
    {MenuRole::Copy, "Control+C", WEBKIT_EDITING_COMMAND_COPY},
    {MenuRole::Paste, "Control+V", WEBKIT_EDITING_COMMAND_PASTE},
    {MenuRole::SelectAll, "Control+A", WEBKIT_EDITING_COMMAND_SELECT_ALL},
    {MenuRole::FullScreen, "F11"},
    {MenuRole::Minimize, "Control+M"},
}};

StandardEntry const* standard_entry(MenuItem const& item)
{
    auto const* const standard = std::get_if<StandardMenuItem>(&item);
    if (!standard)
        return nullptr;
    auto const* const entry = std::ranges::find(standard_entries, standard->role, &StandardEntry::role);
    return entry == standard_entries.end() ? nullptr : entry;
}

std::optional<Accelerator> accelerator_of(MenuItem const& item)
{
    if (auto const* const action = std::get_if<MenuAction>(&item))
        return action->accelerator;
    auto const* const entry = standard_entry(item);
    return entry ? parse_accelerator(entry->keys) : std::nullopt;
}

GdkModifierType modifiers_of(Accelerator const& keys)
{
    return static_cast<GdkModifierType>((keys.control ? GDK_CONTROL_MASK : 0) | (keys.alt ? GDK_MOD1_MASK : 0)
        | (keys.shift ? GDK_SHIFT_MASK : 0) | (keys.super ? GDK_MOD4_MASK : 0));
}

// The keys are written as the settings and the pages write them ("Ctrl+Shift+N", "Ctrl+\"), where GTK's own label
// would read "Shift+Ctrl+N" and "Ctrl+Backslash"; dimmed and at the right edge, as GTK sets them.
GtkWidget* create_entry(MenuItem const& item)
{
    if (std::holds_alternative<MenuSeparator>(item))
        return gtk_separator_menu_item_new();
    auto const* const action = std::get_if<MenuAction>(&item);
    auto const& label = action ? action->label : std::get<StandardMenuItem>(item).label;
    auto const keys = accelerator_of(item);
    if (!keys)
        return gtk_menu_item_new_with_label(label.c_str());

    constexpr int gap_before_keys = 16;
    auto* const entry = gtk_menu_item_new();
    auto* const row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, gap_before_keys);
    auto* const name = gtk_label_new(label.c_str());
    gtk_label_set_xalign(GTK_LABEL(name), 0);
    auto* const shown_keys = gtk_label_new(accelerator_label(*keys).c_str());
    gtk_style_context_add_class(gtk_widget_get_style_context(shown_keys), GTK_STYLE_CLASS_DIM_LABEL);
    gtk_box_pack_start(GTK_BOX(row), name, TRUE, TRUE, 0);
    gtk_box_pack_end(GTK_BOX(row), shown_keys, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(entry), row);
    gtk_widget_show_all(row);
    return entry;
}

GtkWidget* create_menu(
    std::vector<MenuItem> const& items, ItemChosen const& chosen, std::vector<Subscription>& connections)
{
    auto* const menu = gtk_menu_new();
    for (auto const& item : items) {
        auto* const entry = create_entry(item);
        connections.push_back(connect(entry, "activate", [chosen, item] { chosen(item); }));
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
        gtk_widget_show(entry);
    }
    return menu;
}

// GTK wants the click that asked for the menu, but that went to the page some time ago, or was a key.
void popup(GtkMenu* menu, GdkWindow* window, std::optional<GdkRectangle> const& spot)
{
    auto* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    Handle<GdkEvent, gdk_event_free> const click(gdk_event_new(GDK_BUTTON_PRESS));
    click->button.window = retain(window).release();
    gdk_event_set_device(click.get(), pointer);
    if (spot)
        gtk_menu_popup_at_rect(menu, window, &*spot, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, click.get());
    else
        gtk_menu_popup_at_pointer(menu, click.get());
}

}

std::vector<Subscription> fill_menu_bar(GtkWidget* bar, std::vector<Menu> const& menus, ItemChosen const& chosen)
{
    gtk_container_foreach(
        GTK_CONTAINER(bar), [](GtkWidget* title, gpointer) { gtk_widget_destroy(title); }, nullptr);
    std::vector<Subscription> connections;
    for (auto const& menu : menus) {
        auto* const title = gtk_menu_item_new_with_label(menu.label.c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), create_menu(menu.items, chosen, connections));
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
    }
    gtk_widget_show_all(bar);
    return connections;
}

std::optional<MenuItem> find_item_for_key(std::vector<Menu> const& menus, GdkEventKey const& key)
{
    auto const held = key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SHIFT_MASK | GDK_MOD4_MASK);
    for (auto const& menu : menus) {
        for (auto const& item : menu.items) {
            auto const keys = accelerator_of(item);
            if (keys && modifiers_of(*keys) == held && x11_key_code(keys->code) == key.hardware_keycode)
                return item;
        }
    }
    return std::nullopt;
}

char const* editing_command(MenuItem const& item)
{
    auto const* const entry = standard_entry(item);
    return entry ? entry->editing_command : nullptr;
}

Task<std::optional<MenuItem>> show_popup_menu(
    Ref<GtkWidget> window, std::vector<MenuItem> items, std::optional<GdkRectangle> spot)
{
    std::optional<MenuItem> choice;
    ItemChosen const remember = [&choice](MenuItem const& item) { choice = item; };
    std::vector<Subscription> connections;
    auto const menu = own(create_menu(items, remember, connections));
    gtk_menu_attach_to_widget(GTK_MENU(menu.get()), window.get(), nullptr);

    // The menu hides before it tells the choice, but within the same turn of the loop.
    UserAnswer<bool> closed;
    auto const hidden = connect(menu.get(), "hide", [&closed] { closed.give(true); });
    auto const orphaned = connect(window.get(), "destroy", [&closed] { closed.give(true); });
    popup(GTK_MENU(menu.get()), gtk_widget_get_window(window.get()), spot);
    // It does not open while another program holds the pointer.
    if (gtk_widget_get_mapped(menu.get()))
        co_await closed.given();
    co_return choice;
}

}
