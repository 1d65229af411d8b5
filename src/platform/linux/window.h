#pragma once

#include "platform/linux/widget.h"
#include "platform/window.h"

namespace qorn::platform {

class X11Display;

Rect to_rect(GdkRectangle const&);

class X11Window final : public Window {
public:
    X11Window(X11Display&, WindowOptions);
    ~X11Window() override;

    void set_content(WebView&) override;
    Result<void> add_overlay(WebView&) override;
    void place_overlay(WebView&, Rect area, bool visible) override;
    void set_title(std::string const&) override;
    void set_appearance(Appearance) override;

    void show() override;
    void hide() override;
    void focus() override;
    void set_minimized(bool) override;
    void set_maximized(bool) override;
    void set_fullscreen(bool) override;
    bool is_visible() const override { return gtk_widget_get_visible(m_widget.get()); }
    bool is_focused() const override { return m_focused; }
    bool is_minimized() const override { return m_state & GDK_WINDOW_STATE_ICONIFIED; }
    bool is_maximized() const override { return m_state & GDK_WINDOW_STATE_MAXIMIZED; }
    bool is_fullscreen() const override { return m_state & GDK_WINDOW_STATE_FULLSCREEN; }

    Rect frame() const override;
    Size content_size() const override;
    std::optional<Monitor> monitor() const override;
    void move_frame(Point) override;
    void resize_content(Size) override;
    void start_dragging() override;

    Task<std::vector<Path>> choose_files(FileDialog) override;
    Task<bool> ask(MessageDialog) override;
    Task<std::optional<std::string>> popup_menu(std::vector<MenuItem>, std::optional<Point> at) override;
    bool has_dialog() const override;

private:
    GtkWindow* window() const { return GTK_WINDOW(m_widget.get()); }
    void make_floating();
    void fill_menus();
    int menu_bar_height() const;
    Size inner_size() const;
    void listen();
    void handle_key(GdkEventKey*);
    void update_focus();
    void change_state(unsigned mask, unsigned values);
    void request_state(GdkWindowState, bool on, void (*enter)(GtkWindow*), void (*leave)(GtkWindow*));

    X11Display& m_display;
    WindowOptions m_options;
    OwnedWidget m_widget;
    GtkWidget* m_menu_bar = nullptr;
    // Holds the page, and whatever is laid over it.
    GtkWidget* m_overlay;

    // X11 forgets the place, frame and state of a hidden window, so we keep them.
    Point m_position;
    Size m_decoration;
    unsigned m_state = 0;

    bool m_focused = false;
    Subscription m_focus_check;
    std::vector<Subscription> m_menu_connections;
    std::vector<Subscription> m_subscriptions;
};

}
