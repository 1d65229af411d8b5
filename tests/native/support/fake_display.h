/*
 * Plays the screen and its window manager in memory. The display creates the windows and holds
 * what belongs to all of them: the monitors, the menu bar, and the dialogs with their scripted
 * answers. A window changes its fields at once and emits focus_changed or geometry_changed only
 * when a value really differs. Tests reach these fields through fake(), or write them directly to
 * change the state without a signal.
 */
#pragma once

#include "platform/window.h"
#include "support/answers.h"
#include "support/fake_web.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorn::test {

class FakeDisplay final : public platform::Display {
public:
    // Defined below FakeWindow, as it needs the complete type.
    std::unique_ptr<platform::Window> create_window(platform::WindowOptions) override;
    std::optional<platform::Monitor> primary_monitor() const override { return monitor; }
    std::vector<platform::Monitor> monitors() const override
    {
        // The primary monitor comes last, so code that takes the first of the list for the primary
        // one fails as soon as there are others. Without any monitor the list is empty.
        auto all = other_monitors;
        if (monitor)
            all.push_back(*monitor);
        return all;
    }
    std::optional<platform::Point> cursor_position() const override { return cursor; }
    std::optional<platform::WindowId> active_window() const override { return active; }
    void activate(platform::WindowId id) override { active = id; }
    void set_menu_bar(std::vector<platform::Menu> menus, platform::MenuHandler handler) override
    {
        menu_bar = std::move(menus);
        choose = std::move(handler);
    }

    // The top 25 rows lie outside the work area, which ends with the screen at 25 + 1055 = 1080.
    std::optional<platform::Monitor> monitor{{.bounds = {{0, 0}, {1920, 1080}}, .work_area = {{0, 25}, {1920, 1055}}}};
    std::vector<platform::Monitor> other_monitors;
    std::optional<platform::Point> cursor;
    std::optional<platform::WindowId> active;
    std::vector<platform::Menu> menu_bar;
    platform::MenuHandler choose;
    bool refuses_overlays = false;

    // The dialogs of all windows: what was shown, and what the user answers.
    std::vector<platform::FileDialog> file_dialogs;
    // One queue serves all windows, so answers go out in the order of asking, whichever window
    // asks.
    Answers<std::vector<Path>> chosen_files;
    std::vector<platform::MessageDialog> message_dialogs;
    Answers<bool> confirmations;
    std::vector<std::vector<platform::MenuItem>> popup_menus;
    std::vector<std::optional<platform::Point>> popup_points;
    Answers<std::optional<std::string>> popup_choices;
};

// A window under a window manager that grants every wish.
class FakeWindow final : public platform::Window {
public:
    static constexpr int title_bar_height = 30;

    // The members below are filled from `options`, not from `given`, which has been moved from by
    // then. This relies on `options` being declared before them.
    FakeWindow(FakeDisplay& display, platform::WindowOptions given)
        : options(std::move(given))
        , title(options.title)
        , position(options.position.value_or(platform::Point{100, 100}))
        , size(options.size)
        , m_display(display)
    {
    }

    void set_content(platform::WebView& view) override { content = &view; }
    Result<void> add_overlay(platform::WebView& view) override
    {
        // Refused before the view is touched, so it keeps its host and visibility and can be put
        // elsewhere.
        if (m_display.refuses_overlays)
            return failure("no child views here");
        fake(view).host = this;
        // An overlay stays hidden until place_overlay() shows it.
        fake(view).visible = false;
        return {};
    }
    void place_overlay(platform::WebView& view, platform::Rect area, bool shown) override
    {
        fake(view).area = area;
        fake(view).visible = shown;
    }
    void set_title(std::string const& text) override { title = text; }
    void set_appearance(platform::Appearance value) override { appearance = value; }

    // Showing gives no focus; that takes a call of focus() afterwards.
    void show() override { visible = true; }
    void hide() override
    {
        visible = false;
        // A hidden window cannot keep the focus. The signal is sent only if it had it.
        set_focused(false);
    }
    // Asking for focus while hidden, or for a window that takes none, also removes a focus it has.
    void focus() override { set_focused(visible && options.takes_focus); }
    // Leaves `visible` as it is and emits nothing, so a minimized window still reports that it is
    // visible.
    void set_minimized(bool value) override { minimized = value; }
    void set_maximized(bool value) override { change_geometry(maximized, value); }
    void set_fullscreen(bool value) override { change_geometry(fullscreen, value); }
    bool is_visible() const override { return visible; }
    bool is_focused() const override { return focused; }
    bool is_minimized() const override { return minimized; }
    bool is_maximized() const override { return maximized; }
    bool is_fullscreen() const override { return fullscreen; }

    platform::Rect frame() const override
    {
        // `position` is the corner of the frame while `size` is the content alone. Content of 1000
        // by 700 gives a frame of 1000 by 730, and a floating window has no title bar to add.
        return {position, {size.width, size.height + (options.floating ? 0 : title_bar_height)}};
    }
    platform::Size content_size() const override { return size; }
    // The primary monitor, wherever the window stands.
    std::optional<platform::Monitor> monitor() const override { return m_display.monitor; }
    void move_frame(platform::Point value) override { change_geometry(position, value); }
    void resize_content(platform::Size value) override { change_geometry(size, value); }
    void start_dragging() override { ++drags; }

    Task<std::vector<Path>> choose_files(platform::FileDialog dialog) override
    {
        // This is no coroutine, so the dialog is recorded at the call, even if the task is awaited
        // later. The two functions below do the same.
        m_display.file_dialogs.push_back(std::move(dialog));
        return m_display.chosen_files.next();
    }
    Task<bool> ask(platform::MessageDialog dialog) override
    {
        m_display.message_dialogs.push_back(std::move(dialog));
        return m_display.confirmations.next();
    }
    Task<std::optional<std::string>> popup_menu(
        std::vector<platform::MenuItem> items, std::optional<platform::Point> at) override
    {
        m_display.popup_menus.push_back(std::move(items));
        m_display.popup_points.push_back(at);
        return m_display.popup_choices.next();
    }
    // Set by a test alone; the dialogs above do not change it.
    bool has_dialog() const override { return dialog_is_up; }

    void set_focused(bool value)
    {
        // The new value is in place before the signal goes out, so a listener that asks
        // is_focused() gets the new state. Setting the same value twice emits once.
        if (std::exchange(focused, value) != value)
            focus_changed.emit(value);
    }

    platform::WindowOptions options;
    platform::WebView* content = nullptr;
    std::string title;
    platform::Appearance appearance = platform::Appearance::System;
    platform::Point position;
    platform::Size size;
    bool visible = false;
    bool focused = false;
    bool minimized = false;
    bool maximized = false;
    bool fullscreen = false;
    bool dialog_is_up = false;
    int drags = 0;

private:
    template<typename T>
    void change_geometry(T& property, T value)
    {
        // Like set_focused(), stores first and stays silent when nothing changed. It serves
        // position, size and the two full size states.
        if (std::exchange(property, value) != value)
            geometry_changed.emit();
    }

    // The display has to outlive its windows.
    FakeDisplay& m_display;
};

inline std::unique_ptr<platform::Window> FakeDisplay::create_window(platform::WindowOptions options)
{
    return std::make_unique<FakeWindow>(*this, std::move(options));
}

inline FakeWindow& fake(platform::Window& window)
{
    // Throws std::bad_cast for a window that is not a fake one, instead of reading wrong memory.
    return dynamic_cast<FakeWindow&>(window);
}

}
