#pragma once

#include "platform/application.h"
#include "platform/linux/dialogs.h"
#include "platform/linux/theme.h"
#include "platform/window.h"

namespace qorn::platform {

// The desktop as GTK sees it, and what all windows share: the menus and the theme.
class X11Display final : public Display {
public:
    X11Display(About, std::string_view icon_png, Application&);

    std::unique_ptr<Window> create_window(WindowOptions) override;
    std::optional<Monitor> primary_monitor() const override;
    std::vector<Monitor> monitors() const override;
    std::optional<Point> cursor_position() const override;
    std::optional<WindowId> active_window() const override;
    void activate(WindowId) override;
    void set_menu_bar(std::vector<Menu>, MenuHandler) override;

    std::optional<Monitor> monitor_at(Point) const;
    Theme& theme() { return m_theme; }
    std::vector<Menu> const& menus() const { return m_menus; }
    // Does what the entry stands for, in the window where it was chosen.
    void perform(MenuItem const&, Window&, GtkWindow*);

    bool refuses_child_views = false;

    Signal<> menus_changed;
    Signal<> hiding_application;
    Signal<> active_window_changed;

private:
    void perform_role(MenuRole, Window&, GtkWindow*);

    About m_about;
    Application& m_application;
    Theme m_theme;
    // One blank title until the menus are set, so that a bar has its height from the start.
    std::vector<Menu> m_menus{Menu{}};
    MenuHandler m_menu_handler;
    Subscription m_active_window_watch;
    TaskScope m_tasks;
};

}
